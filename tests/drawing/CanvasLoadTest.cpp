/*
 * Loads folios into a canvas and checks what arrives, in what order, and what is released again.
 * Loading is spread over the clock: createFromXML makes the first element itself and the others
 * follow at intervals, so tests can act on a half-loaded canvas by advancing a little. Root
 * attributes supply the paper, hands, voiceover and backing track, and unusable values must fall
 * back without stopping the load. The memory tests hold weak pointers, which do not keep alive
 * what they watch.
 */
#include "bus/OrvelleBus.h"
#include "common/DataStore.h"
#include "common/DrawGlobals.h"
#include "drawing/FolioTest.h"
#include "drawing/TimeBasedID.h"
#include "runtime/Turn.h"

#include <malloc.h>

namespace qm {
namespace {

using CanvasLoad = FolioTest;

TEST_F(CanvasLoad, ElementsArriveOneAtATimeWithIdsOfTheirOwn) {
    // Taken before loading, because the ids made up during the load are counted from this moment.
    const quint32 loadTime = timeBasedID();
    canvas->createFromXML(folioXml({3, {{"elementID", "7"}}}));
    EXPECT_EQ(canvas->elementCount(), 1);
    clock.advance(10);
    EXPECT_EQ(canvas->elementCount(), 2);
    clock.advance(1000);
    EXPECT_EQ(loads.count, 1);
    EXPECT_TRUE(canvas->checkAllPrepared());
    EXPECT_EQ(record(0).elementID, 7);
    // All three elements carry the id 7. The first keeps it, and the third gets a time-based id
    // offset by its index.
    EXPECT_EQ(record(2).elementID, loadTime + 2);
    // An element takes 3700 ms by default, 2000 of drawing, 1200 of pause and 500 of transition,
    // so the third starts at 2 * 3700.
    EXPECT_EQ(view(2).startTime(), 7400);
    EXPECT_TRUE(clock.idle());
}

TEST_F(CanvasLoad, AnEmptyFolioIsLoadedAtOnceAndIgnoresTheControls) {
    canvas->createFromXML(folioXml({}));
    // With no element to wait for, the event is sent before createFromXML returns.
    EXPECT_EQ(loads.count, 1);
    canvas->run();
    canvas->pause();
    canvas->gotoNextPreviewPlayElement(true);
    canvas->gotoPrevious(true);
    canvas->moveForward();
    clock.advance(5000);
    EXPECT_EQ(finishes.count, 0);
}

TEST_F(CanvasLoad, ClearingCancellingAndLoadingAgainEndThePendingLoad) {
    const XmlElement folio = folioXml({4, Attributes()});
    canvas->createFromXML(folio);
    canvas->clear();
    clock.advance(1000);
    EXPECT_EQ(canvas->elementCount(), 0);

    canvas->createFromXML(folio);
    // Unlike clear, cancelling keeps the element that has already arrived. Neither way of ending a
    // load may report it as loaded.
    OrvelleBus::tell(DrawCanvas::CANCEL_LOADING_FOLIO);
    clock.advance(1000);
    EXPECT_EQ(canvas->elementCount(), 1);
    EXPECT_EQ(loads.count, 0);

    canvas->createFromXML(folio);
    // The second call replaces the first load while it is pending. Elements of both would give a
    // count above 2, and two loads left running would report twice.
    canvas->createFromXML(folioXml({2, Attributes()}));
    clock.advance(1000);
    EXPECT_EQ(canvas->elementCount(), 2);
    EXPECT_EQ(loads.count, 1);
}

TEST_F(CanvasLoad, ARunThatStartsEarlyDoesNotKeepTheLoadFromEnding) {
    canvas->createFromXML(folioXml({3, Attributes()}));
    canvas->run();
    clock.advance(20'000);
    EXPECT_EQ(loads.count, 1);
    EXPECT_EQ(finishes.count, 1);
}

TEST_F(CanvasLoad, ACanvasDroppedInMidRunLeavesNothingBehind) {
    load({2, Attributes()});
    canvas->run();
    clock.advance(2500);
    const std::vector<std::weak_ptr<void>> objects{canvas, canvas->hand(), canvas->getFirstDI(),
                                                   view(1).properties(), view(1).originalDrawing()};
    // The pointer is moved out of the fixture first, so the last reference held here goes when the
    // statement ends, inside the turn.
    Turn::run([this] { std::exchange(canvas, nullptr)->removeFromParent(); });
    EXPECT_TRUE(std::ranges::all_of(objects, &std::weak_ptr<void>::expired));
    EXPECT_TRUE(clock.idle());
    // The bus outlives the canvas, so a subscription left behind would now call into a destroyed
    // object.
    OrvelleBus::tell(DrawCanvas::REARRANGE_CANVAS);
}

TEST_F(CanvasLoad, ReloadingReleasesTheElementsBefore) {
    load({2, Attributes()});
    canvas->run();
    clock.advance(2500);
    // After 2500 ms the first element is drawn and its pause is running, so timers and the hand
    // may still refer to it when the new load begins.
    const std::vector<std::weak_ptr<void>> objects{canvas->getFirstDI(), canvas->getDrawImageAtIndex(1)};
    load({2, Attributes()});
    EXPECT_TRUE(std::ranges::all_of(objects, &std::weak_ptr<void>::expired));
}

TEST_F(CanvasLoad, AHundredNewCanvasesTakeNoMoreMemoryThanTen) {
    const auto heapAfter = [this](int reloads) {
        for (int reload = 0; reload < reloads; ++reload) {
            const auto fresh = stage->add<DrawCanvas>();
            fresh->createFromXML(folioXml({2, Attributes()}));
            clock.advance(200);
            fresh->run();
            clock.advance(500);
            fresh->removeFromParent();
        }
        return static_cast<double>(mallinfo2().uordblks);
    };
    // The first ten canvases fill caches that are made once. The ninety after them may add 250,000
    // bytes in total, under 2,800 each, so even a small leak per canvas shows.
    const double early = heapAfter(10);
    // The allocator's own cache of freed blocks counts as in use, and stays under this.
    EXPECT_LT(heapAfter(90) - early, 250'000);
}

TEST_F(CanvasLoad, ThePaperFollowsTheOptionsAndMalformedOnesReadAsAbsent) {
    const auto paper = [this](const QString& options) {
        load({}, {{"options", options}});
        return stage->snapshot();
    };
    const auto styled = [&](int style, double vignette = 0) {
        return paper(DrawOptions{.vignette = vignette, .paperStyle = style, .paperColour = 0xC0E0FF}
                         .getAsXML()
                         .toString());
    };
    const QImage plain = styled(1);
    EXPECT_EQ(plain.pixel(749, 421), 0xFFC0E0FF);
    EXPECT_EQ(styled(0), plain);
    // Styles outside the known range, 0 as well as 9, are drawn as style 1.
    EXPECT_EQ(styled(9), plain);
    for (int style = 2; style <= 8; ++style)
        EXPECT_NE(styled(style).copy(600, 300, 150, 122), plain.copy(600, 300, 150, 122)) << style;
    // Pixel (749, 421) is the far corner, where a stronger vignette leaves less of the paper's
    // blue.
    EXPECT_LT(qBlue(styled(0, 1).pixel(749, 421)), qBlue(styled(0, 0.4).pixel(749, 421)));
    EXPECT_EQ(paper("<drawingOptions").pixel(0, 0), 0xFFFFFFFF);
}

TEST_F(CanvasLoad, TheDefaultHandComesFromTheRoot) {
    const QString left = R"(<customHand md5="default_left"/>)";
    // A known defaultHandMD5 wins over customHand, and customHand counts when there is no such id.
    // An unknown id or malformed XML ends at default_right, just as an empty root does.
    const std::pair<Attributes, const char*> cases[]{
        {{{"defaultHandMD5", "default_nohand"}, {"customHand", left}}, "default_nohand"},
        {{{"defaultHandMD5", "unknown"}}, "default_right"},
        {{{"customHand", left}}, "default_left"},
        {{{"customHand", "<customHand"}}, "default_right"},
        {{}, "default_right"}};
    for (const auto& [root, id] : cases) {
        load({}, root);
        EXPECT_EQ(canvas->hand()->customHand()->getMD5(), id);
    }

    // The empty customHand adds nothing and does not stop customHand1 from being read. customHand3
    // comes after the gap at 2 and is not added, which leaves one hand beyond the fixed ones.
    load({}, {{"customHand", ""},
              {"customHand1", R"(<customHand handImage1="AAAA"/>)"},
              {"customHand3", R"(<customHand handImage1="BBBB"/>)"}});
    ASSERT_EQ(canvas->handsProxy()->hands().size(), CustomHand::NO_OF_FIXED_HANDS + 1);
    EXPECT_EQ(canvas->handsProxy()->hands().back()->obsoleteIndex, 1);
}

TEST_F(CanvasLoad, TheVoiceoverIsFoundByAPlainIdOnly) {
    const auto voiceoverOf = [this](const QString& id) {
        load({}, {{"uniqueID", id}, {"voiceOver", "exists"}, {"voiceOverVolume", "0"}});
        return canvas->voiceoverTrack();
    };
    DrawGlobals::cachePath("5.drawing.voiceover.mp3").writeFile("newer");
    DrawGlobals::cachePath("5.voiceover.mp3").writeFile("older");
    EXPECT_EQ(voiceoverOf("../5"), nullptr);
    EXPECT_EQ(voiceoverOf("6"), nullptr);
    // The refused id and the one without files must not have touched the files of folio 5.
    EXPECT_EQ(DrawGlobals::cachePath("5.voiceover.mp3").readFile(), "older");

    EXPECT_EQ(voiceoverOf("5")->url(), DataStore::cachePath() + "5.voiceover.mp3");
    // The file with .drawing in its name replaces the other one and is then played under the
    // shorter name.
    EXPECT_EQ(DrawGlobals::cachePath("5.voiceover.mp3").readFile(), "newer");
    DrawGlobals::cachePath("5.voiceover.temp").writeFile("unsaved");
    EXPECT_EQ(voiceoverOf("5")->url(), DataStore::cachePath() + "5.voiceover.temp");
    // A stored volume of 0 is read as full volume.
    EXPECT_EQ(canvas->voiceoverTrack()->volume(), 1);
}

TEST_F(CanvasLoad, ADocumentCannotChooseTheFolderOfItsBackingTrack) {
    // From a local name the last part alone is kept, after either kind of slash, and put behind
    // basePath. A name whose escapes would lead out of the folder gives no track, shown here by an
    // empty address. A web address is used unchanged.
    const struct {
        const char *named, *basePath, *address;
    } cases[]{{"song.mp3", "", "song.mp3"},
              {"song.mp3", "/music/", "/music/song.mp3"},
              {"file:///etc/song.mp3", "", "song.mp3"},
              {R"(..\..\song.mp3)", "/music/", "/music/song.mp3"},
              {"%2E%2E%2Fsong.mp3", "file:///music/", ""},
              {"http://127.0.0.1:1/song.mp3", "/music/", "http://127.0.0.1:1/song.mp3"}};
    for (const auto& [named, basePath, address] : cases) {
        canvas->createFromXML(folioXml({}, {{"backingTrack", named}}), basePath);
        EXPECT_EQ(canvas->backingTrack() ? canvas->backingTrack()->url() : QString(), address);
    }
}

TEST_F(CanvasLoad, ElementsCanBeInsertedAndTakenOut) {
    load({3, Attributes()});
    // The index names the element to insert after, so 0 puts the new one at position 1.
    const DrawImagePtr added = canvas->addElement(record().clone(), {.index = 0});
    EXPECT_EQ(canvas->getDrawImageIndex(added.get()), 1);
    clock.advance(1000);

    // Removing an element virtually takes it off the canvas but leaves its bitmap usable, whereas
    // deleteElement releases the bitmap too. The pointers held here keep both views alive for the
    // checks.
    canvas->deleteVirtualElement(*added);
    EXPECT_NE(added->originalDrawing(), nullptr);
    const DrawImagePtr deleted = canvas->getFirstDI();
    canvas->deleteElement(*deleted);
    EXPECT_EQ(deleted->originalDrawing(), nullptr);
    EXPECT_EQ(canvas->elementCount(), 2);
    EXPECT_EQ(canvas->getDrawImageByID(1), canvas->getFirstDI());
    canvas->removeElements();
    EXPECT_EQ(canvas->getFirstDI(), nullptr);
}

} // namespace
} // namespace qm
