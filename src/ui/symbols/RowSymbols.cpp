/*
 * Builds the rows of the sentence and project lists out of cards, square tiles, labels and counts.
 * Texts that vary from row to row start empty and are kept as members for the owner to fill.
 * Stacking order matters throughout, since children added later lie above earlier ones and could
 * take their presses. The picture switch keeps its state in what is visible: `show` moves the
 * frame and swaps the veils.
 */
#include "ui/symbols/RowSymbols.h"

namespace qm {

using namespace Theme;

namespace {

constexpr double CARD_SIDE_MARGIN = 12;
/// The side of the squares that a sentence row's controls sit in, and of the tiles drawn in them.
constexpr double CELL = 150;
constexpr QRectF LEFT_CELL(0, 0, CELL, CELL);
constexpr QRectF RIGHT_CELL(CELL, 0, CELL, CELL);
constexpr double TILE_MARGIN = 5;
constexpr QPointF CELL_ICON_CENTRE(CELL / 2, 58);
constexpr QPointF CELL_CORNER(CELL - 20, 20);

// Only the cell's left edge is used, so this fits cells whose top is at 0. The box runs from 100
// to 132 inside a height of 150.
constexpr QRectF captionBox(const QRectF& cell) {
    return {cell.left(), 100, CELL, 32};
}

void addCellFace(Sprite& parent, const QRectF& cell, const QString& icon, const QString& caption) {
    addIcon(parent, {.name = icon, .colour = MUTED, .size = 44}, cell.topLeft() + CELL_ICON_CENTRE);
    // The face can lie above a veil that takes presses, so the label must let them through. The
    // icon already does, by way of `addIcon`.
    addLabel(parent, caption, CAPTION.centred(), captionBox(cell))->setPointerEnabled(false);
}

/// A small disc on the corner of a tile.
SpritePtr addCornerBadge(Sprite& parent, const QString& icon) {
    auto badge = parent.add();
    badge->setPointerEnabled(false);
    // The paper disc is 3 wider all round than the accent disc on it, which leaves a ring that
    // parts the badge from the tile.
    fillCircle(*badge, CELL_CORNER, 22, PAPER);
    addBadge(*badge, {.name = icon, .colour = WHITE, .size = 22}, CELL_CORNER, 19, ACCENT);
    return badge;
}

void drawRecordFace(Sprite& sprite, const QString& caption, ButtonLook look) {
    fillBox(sprite, inset(LEFT_CELL, TILE_MARGIN), look.fill.value_or(PAPER), CONTROL_RADIUS);
    addIcon(sprite, {.name = "mic", .colour = look.ink, .size = 52}, CELL_ICON_CENTRE);
    addLabel(sprite, caption, CAPTION.in(look.ink).centred(), captionBox(LEFT_CELL));
}

// The label's box has no height because `addLabel` centres on the box's middle. `left.y()` is
// therefore the middle line of both icon and number.
TextFieldPtr addCount(Sprite& panel, const QString& icon, QPointF left) {
    addIcon(panel, {.name = icon, .colour = ACCENT, .size = 26}, left + QPointF(SPACE_S, 0));
    return addLabel(panel, {}, DETAIL.in(SLATE), {left.x() + 34, left.y(), 72, 0});
}

} // namespace

// Nothing is drawn until this is called, as the constructor only sets a height of 0. The touch
// area covers the full frame, including the margins around the card.
void RowBacking::setHeight(double height) {
    setFrameSize({PAGE_WIDTH, height});
    graphics().clear();
    drawTouchArea(*this, frame());
    drawCard(*this, frame().adjusted(CARD_SIDE_MARGIN, CARD_SIDE_MARGIN, -CARD_SIDE_MARGIN, -4));
}

AssetSentencePanel::AssetSentencePanel() : backing(named("backing", add<RowBacking>())) {
    constexpr double TEXT_MARGIN = 30;
    words = named("words", addParagraph(*this, {}, BODY, {TEXT_MARGIN, 34, PAGE_WIDTH - 2 * TEXT_MARGIN, 0}));
    words->setEllipsis(false);
    // The box starts with no height and the field grows with its text. The backing does not follow
    // by itself: its height must be set once the words are in.
    words->setAutoSize(true);
}

// The layers from the bottom are the selected tile's frame, the content, the two veils, then the
// faces and the pencil badge. Content put in later therefore still lies under the veils and is
// dimmed by them.
AssetNoImageChoice::AssetNoImageChoice(bool picturesOnOffer) : Symbol({2 * CELL, CELL}), _tiles(add()) {
    content = named("content", add());
    darkLeft = named("darkLeft", add<Pressable>(LEFT_CELL));
    darkRight = named("darkRight", add<Pressable>(RIGHT_CELL));
    for (const auto& veil : {darkLeft, darkRight})
        fillBox(*veil, inset(veil->frame(), TILE_MARGIN), MIST, CONTROL_RADIUS, 0.7);

    addCellFace(*this, RIGHT_CELL, "image-off", "No picture");
    _changeHint = addCornerBadge(*this, "pencil");
    if (!picturesOnOffer) {
        addCellFace(*this, LEFT_CELL, "search-x", "No match");
        // The left veil still exists and `show` still toggles it; only its cursor changes.
        darkLeft->setCursor(Cursor::Arrow);
    }
    show(Side::Picture);
}

// The visible veil is the one over the side that is not selected, so a press on it is a press for
// the other choice. The frame is redrawn on each call, after a clear that removes the one on the
// old side.
void AssetNoImageChoice::show(Side side) {
    const bool picture = side == Side::Picture;
    darkLeft->setVisible(!picture);
    darkRight->setVisible(picture);
    _changeHint->setVisible(picture);
    _tiles->graphics().clear();
    drawFrame(*_tiles, inset(picture ? LEFT_CELL : RIGHT_CELL, TILE_MARGIN), WHITE, ACCENT, CONTROL_RADIUS,
              3);
}

AssetTimingForSentence::AssetTimingForSentence() : Symbol({250, CELL}) {
    setPointerEnabled(false);
    addIcon(*this, {.name = "clock", .colour = MUTED, .size = 32}, {96, CELL / 2});
    timing = named("timing", addLabel(*this, {}, TITLE.in(MUTED), frame().adjusted(120, 0, 0, 0)));
}

// Three faces of the same size are stacked: the plain one, `recorded` and then `recordBacking`.
// The topmost visible one hides those below, so the owner picks the state by visibility.
AssetVoiceoverRecord::AssetVoiceoverRecord() : Pressable(LEFT_CELL) {
    drawRecordFace(*this, "Record", DANGER);
    recorded = named("recorded", add());
    recorded->setPointerEnabled(false);
    drawRecordFace(*recorded, "Recorded", SECONDARY);
    addCornerBadge(*recorded, "check");
    recordBacking = named("recordBacking", add());
    drawRecordFace(*recordBacking, "Recording", {WHITE, RED});
}

AssetProjectPanel::AssetProjectPanel() : Symbol({PAGE_WIDTH, 208}) {
    setCursor(Cursor::Pointing);
    add<RowBacking>()->setHeight(height());
    const double middle = 108;

    const QRectF picture(32, middle - 55, 196, 110);
    const auto well = add();
    drawFrame(*well, inset(picture, -4), WHITE, HAIRLINE, SPACE_XS);
    thumbnail = named("thumbnail", add<Thumbnail>());
    thumbnail->setPosition(picture.topLeft());
    // The clip is in the thumbnail's own coordinates, so it starts at the origin and not at the
    // picture's position.
    thumbnail->setClipRect(QRectF({}, picture.size()));

    const QRectF binBox = squareAt({684, middle}, TOUCH_TARGET);
    btnBin = addButton(*this, "btnBin", binBox, {.icon = "trash-2", .look = DANGER, .margin = SPACE_XS});

    const double left = picture.right() + SPACE_M;
    const double textWidth = binBox.left() - SPACE_XS - left;
    projectName = named("projectName", addLabel(*this, {}, ACTION, {left, 30, textWidth, 40}));
    script = named("script", addParagraph(*this, {}, DETAIL, {left, 72, textWidth, 72}));
    // The counts stand 112 apart and each needs 34 + 72 = 106, which leaves 6 between them.
    countSentence = named("countSentence", addCount(*this, "text-align-start", {left, 168}));
    countImage = named("countImage", addCount(*this, "image", {left + 112, 168}));
    countAudio = named("countAudio", addCount(*this, "mic", {left + 224, 168}));
}

AssetNoProjects::AssetNoProjects() : Symbol({PAGE_WIDTH, 240}) {
    setPointerEnabled(false);
    addBadge(*this, {.name = "folder-open", .colour = ACCENT, .size = 56}, {PAGE_WIDTH / 2, 60}, 60, PAPER);
    addLabel(*this, "No projects yet", TITLE.centred(), {0, 144, PAGE_WIDTH, 48});
    addLabel(*this, "Your work is saved here as you go.", DETAIL.centred(), {0, 192, PAGE_WIDTH, 40});
}

} // namespace qm
