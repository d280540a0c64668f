/*
 * Lays out rows of glyphs and spacers. A caller starts a line, fills it, then calls `place` to set
 * the glyphs side by side and stack the lines, and last `align`, which needs the widths that
 * placing produces. Nearly transparent rectangles give spacers and whole lines their extent.
 */
#include "drawing/text/TextLines.h"

#include "runtime/formats/Numbers.h"

namespace qm {
namespace {

/// A font's `lineHeight` comes on top of this.
constexpr double LINE_DISTANCE = 50;

/// Not to be seen, but it has bounds and takes presses.
void drawFiller(Sprite& sprite, double width, double height) {
    // Clearing first keeps a redrawn filler from piling up on the old one.
    sprite.graphics().clear();
    sprite.graphics().beginFill(0xFFFFFF, 0.01);
    sprite.graphics().drawRect(0, 0, width, height);
    sprite.graphics().endFill();
}

void placeAcross(Sprite& line, int spacing) {
    int pen = 0;
    for (const DisplayObjectPtr& child : line.children()) {
        const auto* glyph = dynamic_cast<const DrawImage*>(child.get());
        const double advance = glyph ? glyph->textWidth + glyph->kerningWidth + spacing : child->width();
        // The pen is added to the child's own x, so an offset it already has is kept. A second
        // pass would shift it again.
        child->setX(child->x() + pen);
        pen = toInt32(pen + advance);
    }
    // Drawn after the loop, when the pen holds the full advance of the line, including the spacing
    // after the last glyph.
    drawFiller(line, pen, line.height());
}

} // namespace

void TextLines::addSpacer(int width) {
    drawFiller(*lastLine().add(), width, 1);
}

std::vector<TextLines::Glyph> TextLines::glyphs(bool backwards) const {
    std::vector<Glyph> all;
    for (int index = 0; index < numChildren(); ++index) {
        const auto lineStart = std::ssize(all);
        for (const DisplayObjectPtr& child : line(index).children()) {
            if (Glyph glyph = std::dynamic_pointer_cast<DrawImage>(child))
                all.push_back(std::move(glyph));
        }
        // Reversing from the line's first glyph leaves earlier lines alone: lines AB and CD give
        // B, A, D, C.
        if (backwards)
            std::reverse(all.begin() + lineStart, all.end());
    }
    return all;
}

void TextLines::place(int spacing, int lineHeight) {
    for (int index = 0; index < numChildren(); ++index) {
        placeAcross(line(index), spacing);
        line(index).setY(index * (LINE_DISTANCE + lineHeight));
    }
}

void TextLines::align(const QString& alignment) {
    int longest = 0;
    for (const DisplayObjectPtr& line : children())
        longest = std::max(longest, toInt32(line->width()));
    // A single line has no longer one to be aligned with.
    if (longest == 0 || numChildren() == 1)
        return;
    const double share = alignment == "right" ? 1 : alignment == "center" || alignment == "middle" ? 0.5 : 0;
    // With a longest line of 100, one of 60 moves by 40 for "right" and by 20 for "center".
    for (const DisplayObjectPtr& line : children())
        line->setX(toInt32((longest - line->width()) * share));
}

} // namespace qm
