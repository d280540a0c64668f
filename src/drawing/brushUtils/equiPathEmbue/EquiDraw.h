#pragma once

#include "drawing/brushUtils/BrushProperties.h"
#include "drawing/brushUtils/equiPathEmbue/IEquiDraw.h"
#include "drawing/brushUtils/equiPathEmbue/structures/CommandStructure.h"
#include "drawing/brushUtils/equiPathEmbue/structures/ProcessedStructure.h"
#include "runtime/display/Sprite.h"

namespace qm {

/// The base of the brushes: resamples a stroke list, and draws nothing itself.
class EquiDraw : public IEquiDraw {
public:
    /// The distance between samples, in pixels of the picture.
    static constexpr double SAMPLE_PIXELS = 1.5;

    /// There are no samples when the settings' scale is not positive and finite, or when the strokes
    /// are too long for `ProcessCommands`.
    EquiDraw(SpritePtr scope, CommandStructure input, const BrushProperties& settings);

    void create() override {}
    void render() override {}
    void cleanUp() override {}

    /// In the units of the stroke list.
    double spacing() const { return SAMPLE_PIXELS / _brushProperties.theScale; }
    int noShapes() const { return _processedStructure.length(); }

    /// The command that the plotter has reached.
    int comIndex = 0;

protected:
    /// Where the marks go.
    Sprite& scope() const { return *_scope; }
    const BrushProperties& brushProperties() const { return _brushProperties; }
    const ProcessedStructure& processedStructure() const { return _processedStructure; }

private:
    SpritePtr _scope;
    BrushProperties _brushProperties;
    ProcessedStructure _processedStructure;
};

} // namespace qm
