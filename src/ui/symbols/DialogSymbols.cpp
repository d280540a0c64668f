/*
 * Draws the cards, bars and menu items of the dialogs. A card is laid out from the top down:
 * nextRow hands out strips and moves _bottom past them, and finishCard, called after the last row,
 * sets the height and slips the shadow and face under the content. MessageCard lays out its text
 * first, and the cards built on it add their buttons below and then finish. The toast, the
 * recording bar and the menu items are drawn without rows.
 */
#include "ui/symbols/DialogSymbols.h"

namespace qm {

using namespace Theme;

namespace {

/// Narrow enough that no answer lies under a project row's bin, where a double press would land.
constexpr double MESSAGE_WIDTH = 600;
/// Leaves room for the rest of the card on the lowest stage.
constexpr double MAX_MESSAGE_HEIGHT = 640;

} // namespace

QRectF DialogCard::nextRow(double height, double gapAbove) {
    // The gap lies above the row. With _bottom at 100, a gap of 10 and a height of 50, the row
    // spans 110 to 160 and _bottom becomes 160.
    const QRectF row(PADDING, _bottom + gapAbove, frame().width() - 2 * PADDING, height);
    _bottom = row.bottom();
    return row;
}

void DialogCard::finishCard(double paddingBelow) {
    // The frame must be set before the shadow and face are drawn, as both take their size from it.
    setFrameSize({frame().width(), _bottom + paddingBelow});
    // The shadow must not take the presses meant for the veil.
    const auto shadow = std::make_shared<Sprite>();
    drawShadow(*shadow, frame(), DIALOG_RADIUS);
    shadow->setPointerEnabled(false);
    const auto face = std::make_shared<Sprite>();
    fillBox(*face, frame(), PAPER, DIALOG_RADIUS);
    // Indexes 0 and 1 put these under the rows that are already children, with the shadow lowest.
    addChildAt(shadow, 0);
    addChildAt(face, 1);
}

MessageCard::MessageCard(const QString& text) : DialogCard(MESSAGE_WIDTH) {
    // A row of no height fixes where the text starts and how wide it is. Its height is known only
    // after fitting, and a second row then moves _bottom past it.
    message = named("message", addParagraph(*this, {}, BODY.centred(), nextRow(0, SPACE_XS)));
    fitParagraph(*message, text, MAX_MESSAGE_HEIGHT);
    nextRow(message->height());
}

AssetMessageDialog::AssetMessageDialog(const QString& text) : MessageCard(text) {
    addButton(*this, "btnOK", nextRow(TOUCH_TARGET, SPACE_L), {.label = "OK"});
    finishCard();
}

void AssetMessageDialog::showAsLink() {
    const QString& text = message->text();
    // Without a line break lastIndexOf gives -1, so the link starts at 0 and takes the whole text.
    // For "Done", a break and "abc", the break is at 4, the start is 5 and the length is 8 - 5 =
    // 3.
    const int lastLine = int(text.lastIndexOf('\n')) + 1;
    TextFormat link = message->format();
    link.colour = RED;
    link.underline = true;
    message->addRange({.start = lastLine, .length = int(text.size()) - lastLine, .format = link});
    message->setCursor(Cursor::Pointing);
}

QuestionCard::QuestionCard(const QString& question, Answers answers) : MessageCard(question) {
    QRectF row = nextRow(TOUCH_TARGET, SPACE_L);
    if (answers == Answers::YesNoDelete) {
        // On the left, so that a double press lands on the "No" of the question that follows.
        bin = addButton(*this, "bin", {row.topLeft(), QSizeF(184, TOUCH_TARGET)},
                        {.label = "Delete", .icon = "trash-2", .look = DANGER});
        // Only the left edge moves, so "No" and "Yes" share what the bin leaves.
        row.setLeft(row.left() + bin->width() + SPACE_S);
    }
    QRectF half(row.topLeft(), QSizeF((row.width() - SPACE_S) / 2, TOUCH_TARGET));
    btnCross = addButton(*this, "btnCross", half, {.label = "No", .icon = "x", .look = NEUTRAL});
    // The same box slides to the right end, which leaves SPACE_S between the two answers.
    half.moveRight(row.right());
    btnTick = addButton(*this, "btnTick", half, {.label = "Yes", .icon = "check"});
    finishCard();
}

AssetErrorMessage::AssetErrorMessage(const QString& text) : Symbol({400, 0}) {
    constexpr double TEXT_LEFT = 64;
    errorMessage =
        named("errorMessage", addParagraph(*this, {}, CAPTION.in(WHITE),
                                           {TEXT_LEFT, SPACE_M, width() - TEXT_LEFT - SPACE_S, 0}));
    fitParagraph(*errorMessage, text, MAX_MESSAGE_HEIGHT / 2);
    // The symbol starts with no height and takes it from the fitted text; the box and icon below
    // are placed by this frame.
    setFrameSize({width(), errorMessage->height() + 2 * SPACE_M});

    drawShadow(*this, frame(), CONTROL_RADIUS);
    fillBox(*this, frame(), RED, CONTROL_RADIUS);
    addIcon(*this, {.name = "circle-alert", .colour = WHITE, .size = 30}, {36, frame().center().y()});
}

AssetRecordingBottom::AssetRecordingBottom() : Symbol({PAGE_WIDTH, GRID_STEP}) {
    constexpr double TEXT_LEFT = SPACE_M + TOUCH_TARGET + SPACE_M;
    constexpr double STOP_WIDTH = 184;
    const double middle = frame().center().y();

    fillBox(*this, frame(), SLATE);
    addBadge(*this, {.name = "mic", .colour = SLATE_SUNKEN, .size = 44}, {SPACE_M + TOUCH_TARGET / 2, middle},
             TOUCH_TARGET / 2, RED_ON_SLATE);

    const QRectF textBox = frame().adjusted(TEXT_LEFT, 0, -STOP_WIDTH - SPACE_L, 0);
    recordingTime = named("recordingTime",
                          addLabel(*this, "Not recording", HEADING.in(PAPER), textBox.translated(0, -18)));
    addLabel(*this, "Press anywhere to finish", DETAIL.in(MUTED_ON_SLATE), textBox.translated(0, 26));
    addButton(*this, "btnStop",
              {PAGE_WIDTH - SPACE_M - STOP_WIDTH, middle - TOUCH_TARGET / 2, STOP_WIDTH, TOUCH_TARGET},
              {.label = "Stop", .icon = "square", .look = {SLATE, PAPER}, .solidIcon = true});
}

AssetCancelImageSelection::AssetCancelImageSelection()
    : Button({0, 0, 2 * GRID_STEP, TOUCH_TARGET}, {.label = "Cancel", .icon = "x", .look = DARK}) {
    setName("btnCancel");
}

MenuItem::MenuItem(const QString& icon, const QString& label) : Pressable({0, 0, PAGE_WIDTH, 112}) {
    constexpr double TEXT_LEFT = 120;
    // One unit higher than the item, so that no seam shows between items at any scale.
    fillBox(*this, frame().adjusted(0, -1, 0, 0), SLATE_SUNKEN);
    // The line covers 109 to 111 of the item's 112 units, so a backing right below, which begins
    // one unit early at 111, does not hide it.
    fillBox(*this, {TEXT_LEFT, height() - 3, PAGE_WIDTH - TEXT_LEFT, 2}, SLATE);
    addIcon(*this, {.name = icon, .colour = ACCENT_ON_SLATE, .size = 40}, {64, frame().center().y()});
    addLabel(*this, label, TITLE.in(PAPER), frame().adjusted(TEXT_LEFT, 0, -SPACE_M, 0));
}

} // namespace qm
