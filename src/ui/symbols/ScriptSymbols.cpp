/*
 * Builds the current sentence, sized to its text, and a card that lists the steps from a table.
 * The sentence takes its final height only after the text is fitted, while the card's height
 * follows from the number of steps.
 */
#include "ui/symbols/ScriptSymbols.h"

namespace qm {

using namespace Theme;

namespace {

struct GuideStep {
    const char* icon;
    const char* title;
    const char* detail;
};

constexpr GuideStep GUIDE_STEPS[] = {
    {"pen-line", "Write a few sentences", "Each one becomes a scene of your video."},
    {"mic", "Pick pictures, add your voice", "We suggest a picture for every sentence."},
    {"clapperboard", "Watch it being drawn", "A hand draws in time with your words."},
};

constexpr double STEP_HEIGHT = 112;

} // namespace

AssetSentenceText::AssetSentenceText(const QString& text) : Symbol({PAGE_WIDTH - 2 * SPACE_L, 0}) {
    // Any higher, and the text would run under the loading circle.
    constexpr double MAX_HEIGHT = 3 * TITLE.lineHeight();
    // The frame has no height yet; `fitParagraph` gives the field its real one, and the symbol's
    // frame then copies it.
    content = named("content", addParagraph(*this, {}, TITLE.in(BLACK).centred(), frame()));
    fitParagraph(*content, text, MAX_HEIGHT);
    setFrameSize({content->width(), content->height()});
}

AssetScriptGuide::AssetScriptGuide() : Symbol({640, std::size(GUIDE_STEPS) * STEP_HEIGHT + 2 * SPACE_M}) {
    constexpr double RADIUS = 40;
    QRectF row(SPACE_L, SPACE_M, width() - SPACE_L - SPACE_S, STEP_HEIGHT);
    const double badgeX = row.left() + RADIUS;
    drawCard(*this, frame());
    // This joins the first badge's centre to the last one's: three rows of 112 give a line of 224.
    // The badges are children, so they cover it where they meet.
    fillBox(*this, {badgeX - 1, row.center().y(), 2, height() - 2 * row.center().y()}, HAIRLINE);
    for (const GuideStep& step : GUIDE_STEPS) {
        addBadge(*this, {.name = step.icon, .colour = ACCENT}, {badgeX, row.center().y()}, RADIUS,
                 ACCENT_TINT);
        const QRectF textBox = row.adjusted(2 * RADIUS + SPACE_M, 0, 0, 0);
        addLabel(*this, step.title, ACTION, textBox.translated(0, -18));
        addLabel(*this, step.detail, DETAIL, textBox.translated(0, 18));
        // The same box is moved down for each step, so the table's order is the order on the card.
        row.translate(0, STEP_HEIGHT);
    }
}

} // namespace qm
