#pragma once

#include "drawing/brushUtils/equiPathEmbue/BrushStamps.h"
#include "drawing/brushUtils/equiPathEmbue/EquiDraw.h"

#include <array>

namespace qm {

/// Draws a stroke list in the styles of a brush value (see `Brush`), as far as the plotter has come.
class MultiBrush final : public EquiDraw {
public:
    static constexpr std::array<Rgb, 24> rainbowPencilColors{
        0xD2D0C1, 0xCD8028, 0xD29D11, 0xE37128, 0xF06771, 0xD23931, 0xAF2C31, 0x90333E,
        0x863D50, 0x584A5D, 0x549EC3, 0x2C709D, 0x457AAE, 0x364D6D, 0x378C6D, 0x6EA748,
        0x365DA4, 0x456E42, 0xC1882E, 0x813424, 0x402E24, 0x292420, 0x525751, 0x1B1B19};

    MultiBrush(SpritePtr scope, CommandStructure input, const BrushProperties& settings);

    void create() override;
    /// Draws the samples up to the end of command `comIndex`, each of them once.
    void render() override;

    const std::vector<BrushStamp>& stamps() const { return _stamps; }

    /// The plotter's line width. The styles take theirs from the samples.
    int currentDrawWidth = 0;

private:
    /// These draw what lies between a sample and the one before it.
    void drawStep(int sample, GraphicsPath& nibMarks);
    void drawLine(int sample, const LineStyle& style);
    void drawDot(int sample);
    void addTooth(const BrushStamp& stamp);
    void addNibMark(int sample, GraphicsPath& nibMarks) const;

    LineStyle penFor(int sample) const;
    LineStyle inkOf(int sample, double width) const;

    BrushStyle _style;
    std::vector<BrushStamp> _stamps;
    /// The first sample that is not drawn yet.
    int _nextSample = 1;
    /// The sample at which the last line of this `render` ended, and its style.
    int _lineEnd = -1;
    LineStyle _lineStyle;
};

} // namespace qm
