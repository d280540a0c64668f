/*
 * Checks the page that plays the finished video: the player's buttons, the pickers for colours and
 * paper, and saving and publishing. The page appears before its folio has loaded, so tests of that
 * interval begin with `goToLoadingVideo`, the others with `goToVideo`, which waits until the video
 * plays. Bus messages gathered by `note` show what the page set off, and as `told` empties the
 * list, each check sees only what came since the one before.
 */
#include "control/JotterFakeFolio.h"
#include "control/ProjectManager.h"
#include "drawing/DrawCanvas.h"
#include "runtime/formats/Images.h"
#include "ui/UiTest.h"
#include "ui/controls/QuillmarkPlayer.h"
#include "ui/controls/Scroller.h"
#include "ui/screens/ScreenYourVideo.h"
#include "ui/symbols/SampleSymbols.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using W = WorkflowManager;

class VideoPage : public UiTest {
public:
    /// The player's buttons that are on offer.
    QString offered() {
        QStringList names;
        for (const char* name : {"btnPrev", "btnPlay", "btnPause", "btnNext"}) {
            // Searches inside the player only, because the page around it has a btnPrev of its
            // own. Names come out in the order of the loop, so "Prev Pause Next" means playing and
            // a lone "Play" means the end.
            if (!findAll(find<QuillmarkPlayer>(), name).empty())
                names.append(QString(name).mid(3));
        }
        return names.join(' ');
    }

    /// Stops at the moment that the page appears, before its folio has loaded.
    void goToLoadingVideo() {
        goToPictures("The dog runs. A cat sleeps.");
        press("btnNext");
        // `waitFor` would run the clock 600 ms further, time in which the folio could load.
        ASSERT_TRUE(clock.runUntil([this] { return shows<ScreenYourVideo>(); }));
    }

    QRgb thumbnailCorner() { return Images::decode(project->thumbnail)->pixel(0, 0); }
    QImage videoArea() { return stage->snapshot().copy(find<QuillmarkPlayer>().boundsIn(*stage).toRect()); }
};

TEST_F(VideoPage, PlaysPausesAndStartsAgainAfterTheEnd) {
    goToVideo();
    EXPECT_EQ(Images::decode(project->thumbnail)->size(), QSize(196, 110));
    EXPECT_EQ(Hand::globalOffset, find<QuillmarkPlayer>().localToGlobal({}));
    EXPECT_EQ(offered(), "Prev Pause Next");

    press("btnPause");
    const QImage paused = videoArea();
    // If the video still ran, 20 seconds would change the picture or bring it to its end.
    clock.advance(20'000);
    EXPECT_EQ(videoArea(), paused);
    EXPECT_EQ(offered(), "Prev Play Next");

    press("btnPlay");
    clock.advance(20'000);
    EXPECT_EQ(offered(), "Play");

    // Opening a picker pauses the video, although it has ended.
    press("btnTexture");
    press("btnCancel");
    // From the end, play has to start over: the buttons of a running video return, and 20 seconds
    // later it has ended again.
    press("btnPlay");
    EXPECT_EQ(offered(), "Prev Pause Next");
    clock.advance(20'000);
    EXPECT_EQ(offered(), "Play");
}

TEST_F(VideoPage, PressesDuringLoadingDoNotKeepTheVideoFromPlaying) {
    goToLoadingVideo();
    // btnNoHand has to come before btnHand, since pressing it is what brings btnHand on show, and
    // a press on a view that is not there throws.
    for (const char* button : {"btnPause", "btnPlay", "btnNext", "btnPrev", "btnNoHand", "btnHand"})
        press(button);
    clock.advance(1000);
    EXPECT_EQ(offered(), "Prev Pause Next");
    clock.advance(20'000);
    EXPECT_EQ(offered(), "Play");
}

TEST_F(VideoPage, EachOptionRebuildsTheFolioAndItsThumbnail) {
    goToVideo();
    const JotlyProjectOptionsData& options = project->options;
    note(JotterFakeFolio::MSG_REFRESH_OPTIONS);

    press("btnNoHand");
    EXPECT_EQ(project->xmlOutput.attribute("defaultHandMD5"), "default_nohand");
    EXPECT_TRUE(shows("btnHand"));

    press("btnBackColour");
    press(*findAll<AssetColourSample>(*stage).at(4));
    // The option changes with the press, but the thumbnail is made anew only after some time.
    clock.advance(1000);
    EXPECT_EQ(options.backgroundColour, 0xFFFAFA);
    EXPECT_EQ(thumbnailCorner(), 0xFFFFFAFA);
    EXPECT_EQ(findAll(find("btnBackColour"), "colourMe").at(0)->colourTransform(),
              ColourTransform::tint(0xFFFAFA));

    press("btnLineAndColour");
    press(*findAll<AssetColourSample>(*stage).at(0));
    EXPECT_EQ(options.lineColour, 0xFFFF00);
    EXPECT_FALSE(options.multiColourMode);
    press("btnLineAndColour");
    press(find<AssetMultiColourSample>());
    EXPECT_TRUE(options.multiColourMode);
    // One refresh each for the hand, the background, the line colour and the multicolour mode.
    // Reading them also empties the list, so the papers below count from zero.
    EXPECT_EQ(told().size(), 4);

    // Pairs of vignette and paper style, in the order in which the samples are painted. Only style
    // 0 comes with a vignette as well.
    const std::pair<bool, int> papers[] = {{false, 0}, {true, 0},  {false, 1},
                                           {false, 2}, {false, 3}, {false, 4}};
    for (size_t index = 0; index < std::size(papers); ++index) {
        press("btnTexture");
        press(*findAll<TextureSample>(*stage).at(index));
        EXPECT_EQ(std::pair(options.vignette, options.paperStyle), papers[index]);
        EXPECT_EQ(told().size(), 1);
    }
}

TEST_F(VideoPage, TheLastLineColourClearsTheCancelBarAndCancellingLeavesTheVideoPaused) {
    goToVideo();
    note(ProjectManager::MSG_PROJECT_OPTIONS_CHANGED);
    press("btnLineAndColour");
    EXPECT_EQ(findAll<AssetColourSample>(*stage).size(), 262);
    // Far beyond the end on purpose: the scroller has to stop at its last position.
    find<Scroller>().setScrollY(1e6);
    // `find` gives the sample painted last. It ends at 1334 - 300 + 150 = 1184, which leaves 150
    // below it for the cancel bar.
    EXPECT_EQ(find<AssetColourSample>().boundsIn(*stage), QRectF(300, 1334 - 300, 150, 150));
    press("btnCancel");
    EXPECT_THAT(told(), IsEmpty());
    EXPECT_EQ(offered(), "Prev Play Next");
}

TEST_F(VideoPage, SavingOnlineWaitsForTheThumbnailButPublishingDoesNot) {
    goToLoadingVideo();
    note(JotterFakeFolio::MSG_CONVERT_PROJECT_FOR_UPLOAD, ProjectManager::MSG_SAVE_PROJECT,
         W::MSG_SAVE_FOLIO_ONLINE, W::MSG_SHOW_PUBLISH_CONFIRM);
    press("btnAccount");
    // The account button needs the thumbnail, which does not exist before the folio has loaded, so
    // nothing is told yet.
    EXPECT_THAT(told(), IsEmpty());
    press("btnPublish");
    // Publishing goes ahead at once. The save that is still waiting runs later and converts and
    // stores the project a second time.
    EXPECT_THAT(told(), ElementsAre("msg_convert_project_for_upload", "msg_save_project",
                                    "msg_show_publish_confirm"));
    clock.advance(1000);
    EXPECT_THAT(told(),
                ElementsAre("msg_convert_project_for_upload", "msg_save_project", "msg_save_folio_online"));
}

TEST_F(VideoPage, LeavingEndsTheWaitingSaveAndEverythingElse) {
    goToLoadingVideo();
    note(W::MSG_SAVE_FOLIO_ONLINE, JotterFakeFolio::MSG_REFRESH_OPTIONS);
    press("btnAccount");
    // The first btnPrev in painting order is the page's own; press("btnPrev") would take the
    // topmost, the player's.
    press(*findAll(*stage, "btnPrev").at(0));
    // A page that still listened would answer this with a refresh of its folio.
    OrvelleBus::tell(ProjectManager::MSG_PROJECT_OPTIONS_CHANGED);
    clock.advance(5000);
    EXPECT_THAT(told(), IsEmpty());
    EXPECT_TRUE(clock.idle());
}

TEST_F(VideoPage, AFolioWithoutElementsShowsItsPaperAndOffersPlay) {
    XmlElement folio("drawing");
    folio.setAttribute("options", DrawOptions{.paperColour = 0x336699}.getAsXML().toString());
    const auto player = stage->add<QuillmarkPlayer>(folio);
    int loads = 0;
    subscriptions += player->on(QuillmarkPlayer::COMPLETE, [&] { ++loads; });
    clock.advance(100);
    press("btnPlay");
    // Pressing play on a folio with nothing to draw neither loads it again nor leaves the play
    // state: "Play" is still what is offered.
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(offered(), "Play");
    EXPECT_EQ(stage->snapshot().pixel(375, 211), 0xFF336699);

    player->setWidth(375);
    EXPECT_EQ(player->height(), 273);
}

} // namespace
} // namespace qm
