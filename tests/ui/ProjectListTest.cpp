/*
 * Works the list of saved projects through the menu and checks what its rows count and draw, and
 * what a press, a drag, the bin and the back button do. Projects get there over the bus, by
 * MSG_SAVE_PROJECT, or by a walk through the app's own pages. The list is opened after that, and
 * its rows run from the last stored to the first, which the row indexes rely on.
 */
#include "control/ProjectManager.h"
#include "runtime/display/Bitmap.h"
#include "runtime/formats/Images.h"
#include "ui/UiTest.h"
#include "ui/controls/ProjectPanelControl.h"
#include "ui/controls/Scroller.h"
#include "ui/screens/ScreenBrowseProjects.h"
#include "ui/screens/ScreenImageAndVoice.h"
#include "ui/symbols/RowSymbols.h"

namespace qm {
namespace {

class ProjectList : public UiTest {
public:
    static ProjectPtr store(const QString& name, const QByteArray& thumbnail = {}) {
        auto stored = std::make_shared<ProjectData>();
        stored->name = name;
        stored->script = "The dog runs.";
        stored->thumbnail = thumbnail;
        OrvelleBus::tell(ProjectManager::MSG_SAVE_PROJECT, stored);
        return stored;
    }

    void openList() {
        press("menu");
        pressWords("Open project");
        waitFor<ScreenBrowseProjects>();
    }

    std::vector<ProjectPanelControl*> rows() { return findAll<ProjectPanelControl>(*stage); }
};

TEST_F(ProjectList, BackRemovesOnlyTheTopListAndLeavesThePageAsItWas) {
    type("script", "half a thought");
    openList();
    EXPECT_TRUE(shows<AssetNoProjects>());
    // This puts a second list over the first, so the first press of btnPrev uncovers the lower
    // list and the second uncovers the page.
    openList();
    press("btnPrev");
    EXPECT_TRUE(shows<ScreenBrowseProjects>());
    press("btnPrev");
    EXPECT_FALSE(shows<ScreenBrowseProjects>());
    EXPECT_EQ(textOf("script"), "half a thought");
}

TEST_F(ProjectList, ARowCountsItsProjectAndOpensItInPlaceOfBothPages) {
    goToPictures("The dog runs. Xqzzy vrrk. A cat sleeps.");
    // Kept here because `project` is replaced when another page is shown.
    const ProjectPtr stored = project;
    stored->sentences[1]->setVoiceoverBytes(QByteArray(100, 1));
    OrvelleBus::tell(ProjectManager::MSG_NEW_PROJECT);
    openList();
    // Three sentences, two pictures, as the made-up words in the middle find none, and one
    // recording, which sits on that middle sentence.
    EXPECT_EQ(textOf("countSentence") + textOf("countImage") + textOf("countAudio"), "321");

    press(*rows().at(0));
    waitFor<ScreenImageAndVoice>();
    EXPECT_EQ(project, stored);
    EXPECT_EQ(find<DisplayManager>().screenHolder->numChildren(), 1);
}

TEST_F(ProjectList, ADamagedThumbnailLeavesItsHolderEmpty) {
    const QByteArray png = Images::encodePng(*Images::create(196, 110, 0xFF00FF00));
    // Forty bytes hold the PNG signature (8) and the size header (25) but no pixel data.
    store("damaged", png.left(40));
    store("whole", png);
    openList();
    EXPECT_EQ(findAll<Bitmap>(*rows().at(0)).size(), 1);
    EXPECT_EQ(findAll<Bitmap>(*rows().at(1)).size(), 0);
}

TEST_F(ProjectList, TheBinAsksFirstAndADeletionScrollsToTheTop) {
    for (int count = 0; count < 12; ++count)
        store(QString("\"%1\"").arg(count));
    openList();
    note(ProjectManager::MSG_LOAD_PROJECT);

    // A drag that begins and ends on a row opens nothing.
    stage->pointerDown({300, 900});
    stage->pointerMove({300, 700});
    clock.advance(500);
    stage->pointerUp({300, 700});
    EXPECT_EQ(find<Scroller>().scrollY(), 200);

    // The names run from 11 down to 0, so index 2 is 9. A plain press("btnBin") would take the
    // topmost bin instead.
    press(*findAll(*rows().at(2), "btnBin").at(0));
    EXPECT_EQ(textOf("message"), R"(Delete ""9"". Are you sure?)");
    EXPECT_LE(find("btnTick").boundsIn(*stage).right(), find("btnBin").boundsIn(*stage).left())
        << "a double press on a bin could confirm the deletion";
    press("btnTick");
    EXPECT_EQ(rows().size(), 11);
    EXPECT_EQ(find<Scroller>().scrollY(), 0);
    EXPECT_THAT(told(), testing::IsEmpty());
}

} // namespace
} // namespace qm
