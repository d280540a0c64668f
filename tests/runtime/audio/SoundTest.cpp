/*
 * Loads MP3 files and raw samples into a Sound and checks the decoded data, the events and what
 * the test speaker hears. The fixture writes bytes to a file in the storage folder and loads it by
 * address; the outcome is reported when the test clock next turns, and the events list keeps it in
 * order. Time moves by hand, so positions and ends can be compared exactly.
 */
#include "runtime/audio/Sound.h"

#include "runtime/storage/File.h"
#include "support/AppTest.h"
#include "support/TestSounds.h"

#include <QtEndian>

#include <random>

namespace qm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Counted from the zero crossings of the 100 ms that follow `positionMs`.
double frequencyAt(const SoundData& data, double positionMs) {
    // At 44,100 samples a second, 4410 samples last 100 ms, so 30 rises mean 300 Hz. Results come
    // in steps of 10, hence the tolerance of 10 in the tests. Past the end of the sound the buffer
    // keeps its zeros, which count as no rise.
    std::vector<float> samples(4410);
    data.readFrom(positionMs)->read(samples);
    int rises = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        rises += samples[i - 1] < 0 && samples[i] >= 0 ? 1 : 0;
    return rises * 10;
}

class SoundTest : public AppTest {
protected:
    void startLoading(const QByteArray& bytes) {
        const File file = File::storageFolder().resolve("a sound.mp3");
        file.write(bytes);
        sound->load(file.address());
    }

    void load(const QByteArray& bytes) {
        startLoading(bytes);
        // Advancing by 0 runs the waiting turn, in which the load reports, without moving the
        // time.
        clock.advance(0);
    }

    std::shared_ptr<Sound> sound = std::make_shared<Sound>();
    std::vector<std::string> events;
    // The subscriptions are declared after the sound and the events, so they are destroyed first
    // and no callback can reach a list that is gone.
    Subscription onLoaded = sound->on(Sound::COMPLETE, [this] { events.emplace_back("loaded"); });
    Subscription onError = sound->on(Sound::IO_ERROR, [this] { events.emplace_back("error"); });
};

TEST_F(SoundTest, DecodesAnMp3FromAnyPosition) {
    load(mp3OfTones({300, 600, 900}));
    ASSERT_THAT(events, ElementsAre("loaded"));
    EXPECT_NEAR(sound->length(), 3050, 50);
    EXPECT_NEAR(frequencyAt(*sound->data(), 880), 300, 10);
    EXPECT_NEAR(frequencyAt(*sound->data(), 1050), 600, 10);
    EXPECT_NEAR(frequencyAt(*sound->data(), 2500), 900, 10);
    EXPECT_EQ(frequencyAt(*sound->data(), 1e12), 0);
}

TEST_F(SoundTest, WhatIsNoSoundFailsInALaterTurnAndCannotBePlayed) {
    startLoading("<html>Not found</html>");
    EXPECT_THAT(events, IsEmpty());
    clock.advance(0);
    for (const char* address : {"missing.mp3", "/dev/zero", "/"}) {
        sound->load(address);
        clock.advance(0);
    }
    EXPECT_THAT(events, ElementsAre("error", "error", "error", "error"));
    EXPECT_FALSE(sound->play({}));
}

TEST_F(SoundTest, DamagedMp3FilesAreReadToAnEnd) {
    const QByteArray intact = mp3OfSeconds(1);
    std::mt19937 random(7);
    std::vector<float> samples(std::size_t{1} << 20);
    for (int round = 0; round < 100; ++round) {
        // At least one byte is kept, so the modulo by the file's size below never divides by zero.
        QByteArray file = intact.first(static_cast<qsizetype>(1 + random() % intact.size()));
        for (int hit = 0; hit < 200; ++hit)
            file[static_cast<qsizetype>(random() % file.size())] = static_cast<char>(random());
        if (const auto data = SoundData::fromMp3(file)) {
            ASSERT_GT((*data)->lengthInMs(), 0) << round;
            // The buffer holds about 24 seconds and the intact file lasts one, so a full buffer
            // would mean that reading does not come to an end.
            ASSERT_LT((*data)->readFrom(0)->read(samples), samples.size()) << round;
        }
    }
}

TEST_F(SoundTest, SamplesAreBigEndianAndKeptWithinFullScale) {
    const std::array<float, 3> given{0.25F, -7.0F, std::nanf("")};
    // Three floats take 12 bytes. The 3 bytes after them make no whole sample and are left out, so
    // exactly three samples come back: 0.25 as given, -7 cut to -1, and NaN turned into 0.
    QByteArray bytes(sizeof given + 3, 0);
    qToBigEndian<float>(given.data(), given.size(), bytes.data());
    sound->loadPCM(bytes);

    std::vector<float> samples(8);
    samples.resize(sound->data()->readFrom(0)->read(samples));
    EXPECT_THAT(samples, ElementsAre(0.25F, -1.0F, 0.0F));
    EXPECT_THROW(sound->loadPCM("abc"), std::invalid_argument);
}

TEST_F(SoundTest, AChannelFollowsTheClockThroughItsLoopsAndEndsOnce) {
    sound->loadPCM(QByteArray(qsizetype{4} * Sound::PCM_SAMPLE_RATE, 0));
    int ends = 0;
    // The first pass has 600 ms left and two passes of 1000 ms follow, 2600 ms in all. The
    // position counts on across passes, from 400 up to 3000, and stays there.
    const auto channel = *sound->play({.startMs = 400, .loops = 3, .onComplete = [&] { ++ends; }});

    clock.advance(2599);
    EXPECT_EQ(channel->position(), 2999);
    EXPECT_EQ(speaker.heard().at(0).playback.passes, 3);
    EXPECT_EQ(ends, 0);

    clock.advance(5000);
    EXPECT_EQ(channel->position(), 3000);
    EXPECT_THAT(speaker.heard(), IsEmpty());
    EXPECT_EQ(ends, 1);
}

TEST_F(SoundTest, APlayBegunWhileLoadingIsHeardFromWhereItHasGot) {
    startLoading(mp3OfSeconds(2));
    auto channel = *sound->play({.startMs = 5, .onComplete = {}});
    // Time passes but the load's turn does not run, so nothing is heard yet. When it does run, the
    // sound joins in at 5 + 300 = 305 ms.
    clock.stall(300);
    EXPECT_THAT(speaker.heard(), IsEmpty());
    clock.advance(0);
    EXPECT_EQ(speaker.heard().at(0).position, 305);

    channel.reset();
    EXPECT_THAT(speaker.heard(), IsEmpty());
}

} // namespace
} // namespace qm
