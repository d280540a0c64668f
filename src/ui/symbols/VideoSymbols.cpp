/*
 * Builds the bars of the video page: the transport controls, the row of four options and the
 * account and publish buttons. Shared constants place the disc and caption of an option, so that
 * icon options and swatch options line up. Two places hold a pair of buttons on the same spot,
 * play with pause and show hand with hide hand. Both of a pair are created here, and the owner
 * decides by visibility which is seen.
 */
#include "ui/symbols/VideoSymbols.h"

namespace qm {

using namespace Theme;

namespace {

/// With the bars above and below, this fills the lowest stage exactly.
constexpr double OPTIONS_HEIGHT = 152;
constexpr double PUBLISH_BAR_HEIGHT = 120;

// Four columns share the page's width, less a margin of SPACE_S at either end.
constexpr QSizeF OPTION_SIZE((PAGE_WIDTH - 2 * SPACE_S) / 4, OPTIONS_HEIGHT);
constexpr QPointF DISC_CENTRE(OPTION_SIZE.width() / 2, 56);
constexpr double DISC_RADIUS = 36;

PressablePtr addTransportButton(Symbol& bar, const QString& name, int place, const Icon& icon) {
    constexpr double WIDTH = 120;
    // Place 0 is centred: its box starts 60 left of the middle and ends 60 right of it. Place -1
    // runs from -180 to -60. The bottom edges of box and bar coincide, so in a bar lower than
    // TOUCH_TARGET the top is negative and reaches above it.
    const QRectF box(bar.frame().center().x() + (place - 0.5) * WIDTH, bar.height() - TOUCH_TARGET, WIDTH,
                     TOUCH_TARGET);
    auto button = named(name, bar.add<Pressable>(box));
    // The button's origin is not the bar's, so this converts the bar's middle line into the
    // button's coordinates.
    addIcon(*button, icon, {WIDTH / 2, TOUCH_TARGET - bar.height() / 2});
    return button;
}

PressablePtr addIconOption(Sprite& panel, int column, const QString& caption, const QString& icon) {
    auto button = panel.add<OptionButton>(column, caption);
    addBadge(*button, {.name = icon, .colour = ACCENT}, DISC_CENTRE, DISC_RADIUS, ACCENT_TINT);
    return button;
}

} // namespace

VideoPlayControls::VideoPlayControls(QSizeF size) : Symbol(size) {
    fillBox(*this, frame(), SLATE);
    btnPrev = addTransportButton(*this, "btnPrev", -1, {"skip-back", PAPER, 28, true});
    btnPlay = addTransportButton(*this, "btnPlay", 0, {"play", ACCENT_ON_SLATE, 38, true});
    btnPause = addTransportButton(*this, "btnPause", 0, {"pause", ACCENT_ON_SLATE, 38, true});
    btnNext = addTransportButton(*this, "btnNext", 1, {"skip-forward", PAPER, 28, true});
}

OptionButton::OptionButton(int column, const QString& caption)
    : Pressable({QPointF(SPACE_S + column * OPTION_SIZE.width(), 0), OPTION_SIZE}) {
    // The disc ends at 56 + 36 = 92, which leaves 8 above the caption's box.
    addLabel(*this, caption, CAPTION.in(SLATE).centred(), {0, 100, width(), 32});
}

SwatchButton::SwatchButton(int column, const QString& caption) : OptionButton(column, caption) {
    fillCircle(*this, DISC_CENTRE, DISC_RADIUS, ACCENT_TINT);
    // It lies above the disc and is still empty; `AssetOptionsPanel` draws the shape into it.
    colourMe = named("colourMe", add());
}

AssetOptionsPanel::AssetOptionsPanel() : Symbol({PAGE_WIDTH, OPTIONS_HEIGHT}) {
    fillBox(*this, frame(), HAIRLINE);
    // The paper is 2 shorter than the hairline fill beneath, which leaves a line along the bottom.
    fillBox(*this, frame().adjusted(0, 0, 0, -2), PAPER);

    btnHand = named("btnHand", addIconOption(*this, 0, "Show hand", "hand"));
    btnNoHand = named("btnNoHand", addIconOption(*this, 0, "Hide hand", "hand"));
    // The stroke is drawn twice. The wide one in the disc's colour cuts a gap into the hand, and
    // the thin one on top leaves 3 of that gap on each side.
    Graphics& slash = btnNoHand->add()->graphics();
    for (const LineStyle& line :
         {LineStyle{.width = 9, .colour = ACCENT_TINT}, {.width = 3, .colour = ACCENT}}) {
        slash.lineStyle(line);
        slash.moveTo(DISC_CENTRE.x() - 18, DISC_CENTRE.y() - 18);
        slash.lineTo(DISC_CENTRE.x() + 18, DISC_CENTRE.y() + 18);
    }

    btnBackColour = named("btnBackColour", add<SwatchButton>(1, "Background"));
    const QRectF sheet = squareAt(DISC_CENTRE, 38);
    fillBox(*btnBackColour, sheet, ACCENT, 9);
    // Only the inner square belongs to `colourMe`, so changing that sprite leaves the accent
    // border around it alone.
    fillBox(*btnBackColour->colourMe, inset(sheet, 3), BLACK, 6);

    btnLineAndColour = named("btnLineAndColour", add<SwatchButton>(2, "Line colour"));
    Graphics& squiggle = btnLineAndColour->colourMe->graphics();
    // With the sprite at the disc's centre, the curve's points can be given around 0, 0.
    btnLineAndColour->colourMe->setPosition(DISC_CENTRE);
    squiggle.lineStyle({.width = 7});
    squiggle.moveTo(-20, 9);
    squiggle.curveTo(-9, -26, -2, -1);
    squiggle.curveTo(5, 27, 20, -9);

    btnTexture = named("btnTexture", addIconOption(*this, 3, "Paper", "scroll-text"));
}

AssetPublishSaveBar::AssetPublishSaveBar() : Symbol({PAGE_WIDTH, PUBLISH_BAR_HEIGHT}) {
    fillBox(*this, frame(), PAPER);
    QRectF half(SPACE_M, SPACE_S, (PAGE_WIDTH - 2 * SPACE_M - SPACE_S) / 2, TOUCH_TARGET);
    btnAccount = addButton(*this, "btnAccount", half,
                           {.label = "Save online", .icon = "cloud-upload", .look = SECONDARY});
    // This moves the box without resizing it. The two halves then lie SPACE_S apart with equal
    // outer margins.
    half.moveRight(PAGE_WIDTH - SPACE_M);
    btnPublish = addButton(*this, "btnPublish", half, {.label = "Publish", .icon = "send"});
}

} // namespace qm
