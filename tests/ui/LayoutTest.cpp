/*
 * Checks layout rules across whole screens: that buttons are big enough and reachable at several
 * stage heights, that theme colours contrast, and that pages and scrollers behave while they have
 * no size or are disabled. The Layout test walks through the pages and then the dialogs, many of
 * them filled with very long text, and puts each through expectUsable. The PageBase tests build
 * single controls on a bare stage and move the clock by hand.
 */
#include "control/OrvelleUserManager.h"
#include "control/VoiceoverManager.h"
#include "ui/UiTest.h"
#include "ui/controls/Scroller.h"
#include "ui/screens/ScreenBase.h"
#include "ui/theme/Button.h"

namespace qm {
namespace {

using W = WorkflowManager;

// The parameter is the stage height, taken from the Values list below; the width stays 750.
class Layout : public UiTest, public testing::WithParamInterface<int> {
public:
    Layout() { stage->resize({750, double(GetParam())}); }

    /// Every button of the topmost view is whole, large enough, uncovered and shows the pointing cursor.
    void expectUsable(const ContainerBase& layer, const char* what) {
        // The last child is drawn on top, so this is the view in front. The layer must not be
        // empty, since back() needs an element.
        DisplayObject& view = *layer.children().back();
        const auto buttons = findAll<Pressable>(view);
        EXPECT_FALSE(buttons.empty()) << what;
        for (Pressable* button : buttons) {
            SCOPED_TRACE(what + (": " + button->name()).toStdString());
            const QRectF box = button->globalTransform().mapRect(button->frame());
            EXPECT_GE(std::min(box.width(), box.height()), Theme::TOUCH_TARGET);
            EXPECT_TRUE(QRectF(0, 0, 750, GetParam()).contains(box));
            // Two opposite corners, 2 units in from the edge, show up a button that is partly
            // covered or clipped where its centre alone would pass.
            for (const QPointF point : {inset(box, 2).topLeft(), inset(box, 2).bottomRight()}) {
                stage->pointerMove(point);
                EXPECT_EQ(stage->objectAt(point), button);
                EXPECT_EQ(stage->cursor(), Cursor::Pointing);
            }
        }
    }

    void expectPageUsable(const char* what) { expectUsable(*find<DisplayManager>().screenHolder, what); }

    void expectDialogUsable(const char* what) {
        ContainerBase& popups = *find<DisplayManager>().popups;
        expectUsable(popups, what);
        popups.removeChildren();
    }
};

TEST_P(Layout, EveryButtonCanBePressed) {
    expectPageUsable("script");
    goToPictures("The dog runs. A cat sleeps.");
    expectPageUsable("pictures");
    OrvelleBus::tell(W::MSG_SHOW_PROJECTS_BROWSE);
    expectPageUsable("projects");
    press("btnPrev");
    press("btnNext");
    clock.advance(1000);
    expectPageUsable("video");

    // 22 characters 200 times make 4400, a length that must not push the buttons off the stage or
    // shrink them.
    const QString longText = QString("All work and no play. ").repeated(200);
    OrvelleBus::tell(W::MSG_SHOW_MENU);
    expectDialogUsable("menu");
    OrvelleBus::tell(W::MSG_SHOW_MESSAGE_DIALOG, longText);
    expectDialogUsable("message");
    project->name = longText;
    OrvelleBus::tell(W::MSG_CONFIRM_DELETE_PROJECT, project);
    expectDialogUsable("question");
    OrvelleBus::tell(VoiceoverManager::MSG_SHOW_REPLACE_VOICEOVER, std::make_shared<SentenceData>(longText));
    expectDialogUsable("replace");
    OrvelleBus::tell(OrvelleUserManager::MSG_SHOW_LOGIN_SCREEN);
    expectDialogUsable("login");
    OrvelleBus::tell(OrvelleUserManager::MSG_SHOW_REGISTER_SCREEN);
    expectDialogUsable("register");
    OrvelleBus::tell(W::MSG_SHOW_UPLOADED_LINK_DETAILS, {longText, longText});
    expectDialogUsable("link");
    OrvelleBus::tell(W::MSG_USER_CHOOSE_TEXTURE, project);
    expectDialogUsable("texture");
}

INSTANTIATE_TEST_SUITE_P(StageHeights, Layout, testing::Values(1000, 1334, 1625));

// Relative luminance as WCAG defines it, from 0 for black to 1 for white; colour is read as
// 0xRRGGBB.
double luminance(Rgb colour) {
    const auto linear = [colour](int shift) {
        const double value = (colour >> shift & 0xFF) / 255.0;
        // Undoes the sRGB curve: a channel of 10 is 0.039 and takes the straight part, one of 11
        // is 0.043 and takes the power.
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(16) + 0.7152 * linear(8) + 0.0722 * linear(0);
}

TEST(ThemeColours, EveryInkStandsOutFromItsSurfaces) {
    using namespace Theme;
    const std::pair<std::vector<Rgb>, std::vector<Rgb>> groups[] = {
        {{SLATE, MUTED, ACCENT, RED}, {WHITE, PAPER, MIST, ACCENT_TINT, RED_TINT}},
        {{PAPER, MUTED_ON_SLATE, ACCENT_ON_SLATE}, {SLATE, SLATE_RAISED, SLATE_SUNKEN}},
    };
    for (const auto& [inks, surfaces] : groups) {
        for (const Rgb ink : inks) {
            for (const Rgb surface : surfaces) {
                // Below 1 when the ink is the darker of the two: black on white gives 0.05 / 1.05,
                // and its inverse, 21, is the contrast meant. Taking the larger lets both groups
                // share one limit, 4.5, which WCAG sets for normal text.
                const double ratio = (luminance(ink) + 0.05) / (luminance(surface) + 0.05);
                EXPECT_GE(std::max(ratio, 1 / ratio), 4.5) << std::hex << ink << " on " << surface;
            }
        }
    }
}

using PageBase = AppTest;

TEST_F(PageBase, APageWaitsForItsContainersSizeAndFadesInOnce) {
    struct Page : ScreenBase {
        Page() : ScreenBase("page") {}
    };
    const auto container = stage->add<ContainerBase>();
    const auto page = container->add<Page>();
    clock.advance(200);
    EXPECT_FALSE(page->visible());

    container->setWidth(750);
    container->setHeight(900);
    clock.advance(51);
    EXPECT_TRUE(page->visible());
    EXPECT_LT(page->alpha(), 0.5);
    EXPECT_EQ(page->height(), 900);

    clock.advance(550);
    // A size change after the fade must not start it again: alpha stays 1 and nothing is left
    // running on the clock.
    page->setHeight(1000);
    EXPECT_EQ(page->alpha(), 1);
    EXPECT_TRUE(clock.idle());
}

TEST_F(PageBase, ADisabledScrollerHoldsItsContentUnclippedUntilItGetsOneToScroll) {
    const auto tall = [] {
        auto content = std::make_shared<Sprite>();
        fillBox(*content, {0, 0, 100, 500}, 0);
        return content;
    };
    const auto scroller = stage->add<Scroller>(true);
    const auto plain = scroller->setScrollContent(tall());
    EXPECT_EQ(stage->objectAt({50, 400}), plain.get());

    scroller->enableScroll();
    scroller->setScrollContent(tall());
    EXPECT_EQ(plain->parent(), nullptr);
    scroller->setScrollY(1000);
    // The content is 500 high, so 400 is the furthest it goes and keeps its last 100 in view.
    EXPECT_EQ(scroller->scrollY(), 400);
}

TEST_F(PageBase, ADisabledScrollerLetsNoPressOrWheelReachWhatItHolds) {
    const auto scroller = stage->add<Scroller>();
    scroller->setWidth(100);
    scroller->setHeight(100);
    const auto content = std::make_shared<Sprite>();
    fillBox(*content, {0, 0, 100, 500}, 0);
    const auto button = content->add();
    fillBox(*button, {0, 0, 50, 50}, 0);
    int presses = 0;
    const Subscription onPress = button->on(DisplayObject::PRESS, [&] { ++presses; });
    scroller->setScrollContent(content);

    const auto pressAndTurnTheWheel = [&] {
        // The tap comes first because the wheel moves the button out of reach: scrolled by 100, it
        // lies above the visible part.
        stage->tap({25, 25});
        stage->wheel({25, 25}, 100);
        clock.advance(500);
    };

    scroller->disableScroll();
    pressAndTurnTheWheel();
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(scroller->scrollY(), 0);

    scroller->enableScroll();
    pressAndTurnTheWheel();
    // One press and a scroll of 100, not two and 200: what was done while disabled is not made up
    // for later.
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(scroller->scrollY(), 100);
}

} // namespace
} // namespace qm
