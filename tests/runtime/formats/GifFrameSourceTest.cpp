/*
 * Feeds GIF files built in memory to GifFrameSource and compares the composed frames, pixel by
 * pixel, with what a viewer should see. Small layered pictures cover disposal, transparency,
 * interlacing and clipping, and are turned into strings for comparison. The same layered file is
 * then cut short and damaged at random, to check that a read gives either complete frames or none.
 */
#include "runtime/formats/GifFrameSource.h"

#include "support/AppTest.h"
#include "support/TestGif.h"

#include <random>

namespace qm {
namespace {

using testing::ElementsAre;

/// The colour index of each pixel as a digit, or a dot where it is transparent.
std::vector<std::string> picturesOf(const TestGif& file) {
    // A failed read is reported with EXPECT because ASSERT needs a function that returns void.
    GifFrameSource gif;
    EXPECT_EQ(gif.read(file.bytes()), GifFrameSource::STATUS_OK);
    std::vector<std::string> pictures;
    for (int index = 0; index < gif.getFrameCount(); ++index) {
        const QImage image = gif.getFrame(index).bitmapData;
        std::string& text = pictures.emplace_back();
        // Rows follow each other without a separator, so in a 2 by 2 picture "...1" means that the
        // lower right pixel alone is set. The red channel carries the colour index.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                text += qAlpha(image.pixel(x, y)) == 0 ? "." : std::to_string(qRed(image.pixel(x, y)));
    }
    return pictures;
}

// Four frames on a strip of four pixels, with each kind of disposal followed by a frame that shows
// its effect. A pixel list shorter than its rectangle repeats, so {1} fills all three pixels of
// the first frame.
TestGif layeredGif() {
    return {.size = {4, 1},
            .frames = {{.rect = {0, 0, 3, 1}, .pixels = {1}},
                       {.rect = {1, 0, 3, 1},
                        .pixels = {2, 7, 2},
                        .disposal = TestGif::TO_PREVIOUS,
                        .transparentIndex = 7},
                       {.rect = {0, 0, 2, 1}, .pixels = {3}, .disposal = TestGif::TO_BACKGROUND},
                       {.rect = {3, 0, 1, 1}, .pixels = {7}}}};
}

TEST(GifFrameSource, GivesFramesDelaysAndSizeUntilCleared) {
    GifFrameSource gif;
    ASSERT_EQ(gif.read(TestGif::counting({100, 0, 2500}, {30, 20}).bytes()), GifFrameSource::STATUS_OK);
    EXPECT_EQ(gif.getFrameCount(), 3);
    // Index 3 lies past the last frame and gives 0 instead of failing. The second frame's own
    // delay of 0 is passed on as it is.
    EXPECT_THAT((std::array{gif.getDelay(0), gif.getDelay(1), gif.getDelay(2), gif.getDelay(3)}),
                ElementsAre(100, 0, 2500, 0));
    EXPECT_EQ(gif.getFrameSize(), QSize(30, 20));
    EXPECT_EQ(gif.getFrame(2).bitmapData.pixel(29, 19), TestGif::colour(2));
    EXPECT_EQ(gif.getImage().bitmapData.pixel(0, 0), TestGif::colour(0));

    gif.clearData();
    EXPECT_EQ(gif.getFrames(), nullptr);
    EXPECT_TRUE(gif.getImage().bitmapData.isNull());
}

TEST(GifFrameSource, ComposesFramesByDisposalAndTransparency) {
    // Frame two draws 2, nothing, 2 over "111." and gives "1212". It is then undone to "111.", and
    // the third frame makes that "331.". Clearing the third frame's two pixels leaves "..1.", to
    // which the last adds its 7. That 7 is visible because the last frame names no transparent
    // index.
    EXPECT_THAT(picturesOf(layeredGif()), ElementsAre("111.", "1212", "331.", "..17"));
}

TEST(GifFrameSource, PutsInterlacedRowsInOrder) {
    // The rows are listed in the order an interlaced file stores them: every eighth row from 0,
    // every eighth from 4, every fourth from 2, then the odd ones. Each row's colour is its target
    // row number, so correct placing reads 0 to 9.
    const TestGif::Frame frame{
        .rect = {0, 0, 1, 10}, .pixels = {0, 8, 4, 2, 6, 1, 3, 5, 7, 9}, .interlaced = true};
    EXPECT_THAT(picturesOf({.size = {1, 10}, .frames = {frame}}), ElementsAre("0123456789"));
}

TEST(GifFrameSource, CutsOffWhatLiesOutsideTheScreen) {
    // The second frame lies wholly outside the screen, and both it and the first are cleared after
    // showing, so the clearing has to be clipped as well as the drawing.
    const TestGif gif{.size = {2, 2},
                      .frames = {{.rect = {1, 1, 5, 5}, .pixels = {1}, .disposal = TestGif::TO_BACKGROUND},
                                 {.rect = {900, 0, 2, 2}, .pixels = {2}, .disposal = TestGif::TO_BACKGROUND},
                                 {.rect = {0, 0, 1, 1}, .pixels = {3}}}};
    EXPECT_THAT(picturesOf(gif), ElementsAre("...1", "....", "3..."));
}

TEST(GifFrameSource, RefusesSmallFilesThatWouldFillTheMemory) {
    const TestGif::Frame dot{.rect = {0, 0, 1, 1}, .pixels = {1}};
    // Each entry breaks a different limit: the side, the total of several frames at the largest
    // side, and the number of frames. The braces {5, dot} make five copies of dot, since 5 cannot
    // itself be a frame.
    const std::vector<TestGif> giants{
        {.size = {65'535, 65'535}, .frames = {dot}},
        {.size = {GifFrameSource::MAX_SIDE, GifFrameSource::MAX_SIDE}, .frames = {5, dot}},
        {.size = {1, 1}, .frames = {GifFrameSource::MAX_FRAMES + 1, dot}}};
    for (const TestGif& giant : giants) {
        GifFrameSource gif;
        EXPECT_EQ(gif.read(giant.bytes()), GifFrameSource::STATUS_TOO_LARGE);
        EXPECT_EQ(gif.getFrameCount(), 0);
    }
}

TEST(GifFrameSource, RefusesAFileCutShortAnywhere) {
    const QByteArray file = layeredGif().bytes();
    // Covers every shorter length, from the empty file to the one that lacks just its last byte.
    for (qsizetype length = 0; length < file.size(); ++length) {
        GifFrameSource gif;
        EXPECT_EQ(gif.read(file.first(length)), GifFrameSource::STATUS_FORMAT_ERROR) << length;
        EXPECT_EQ(gif.getFrames(), nullptr);
    }
}

TEST(GifFrameSource, RandomDamageGivesWholeFramesOrNone) {
    TestGif source = layeredGif();
    source.size = {12, 12};
    source.frames.push_back({.rect = {1, 1, 11, 11}, .pixels = {1, 2, 3}, .interlaced = true});
    const QByteArray intact = source.bytes();
    std::mt19937 random(20'260'103);
    int decoded = 0;
    constexpr int ROUNDS = 3000;
    for (int round = 0; round < ROUNDS; ++round) {
        QByteArray file = intact;
        for (auto hits = 1 + random() % 6; hits > 0; --hits)
            file[static_cast<qsizetype>(random() % file.size())] = static_cast<char>(random());

        GifFrameSource gif;
        const bool accepted = gif.read(file) == GifFrameSource::STATUS_OK;
        decoded += accepted ? 1 : 0;
        // Frames exist exactly when the read was accepted, so a refused file leaves no partial
        // result behind.
        ASSERT_EQ(accepted, gif.getFrameCount() > 0) << round;
        for (int index = 0; index < gif.getFrameCount(); ++index) {
            ASSERT_FALSE(gif.getFrame(index).bitmapData.isNull()) << round;
            ASSERT_EQ(gif.getFrame(index).bitmapData.size(), gif.getFrameSize()) << round;
        }
    }
    // Between 300 and 2700 of the 3000 files have to be accepted. Outside that range one of the
    // two outcomes would hardly be exercised.
    EXPECT_GT(decoded, ROUNDS / 10);
    EXPECT_LT(decoded, ROUNDS * 9 / 10);
}

} // namespace
} // namespace qm
