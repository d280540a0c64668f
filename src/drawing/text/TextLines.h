#pragma once

#include "drawing/DrawImage.h"

namespace qm {

/// The lines of a text element, each a row of glyph views and spacers, and where all of them stand.
class TextLines : public Sprite {
public:
    using Glyph = std::shared_ptr<DrawImage>;

    void startLine() { add(); }
    /// These two add to the line started last.
    void addGlyph(const Glyph& glyph) { lastLine().addChild(glyph); }
    void addSpacer(int width);

    /// In the order of writing: line by line, and in each from the left, or `backwards` from the right.
    std::vector<Glyph> glyphs(bool backwards) const;

    /// Moves the glyphs from the start of their lines to their places; so it is called once for a layout.
    void place(int spacing, int lineHeight);
    /// "right", "center" or "middle"; anything else is left.
    void align(const QString& alignment);

private:
    Sprite& line(int index) const { return static_cast<Sprite&>(*childAt(index)); }
    Sprite& lastLine() const { return line(numChildren() - 1); }
};

} // namespace qm
