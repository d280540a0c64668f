#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/display/paint/ShapeList.h"

namespace qm {

struct RenderOptions;

/// The pixels that a mask lets through. While the mask only grows and stays in place, only its new
/// strokes are painted, so a long reveal costs no more at its end than at its start.
class MaskCoverage {
public:
    /// The mask in its own coordinates, if it is a plain rectangle.
    static std::optional<QRectF> asRectangle(const DisplayObject& mask);
    /// Whether the mask has a shape at `point` (own coordinates).
    static bool covers(const DisplayObject& mask, QPointF point);

    /// Returns an image of `size` that is opaque where the mask, mapped by `transform`, has shapes.
    const QImage& update(const DisplayObject& mask, const QTransform& transform, QSize size,
                         const RenderOptions& options);

private:
    /// A vector drawing of the mask, or some other part of it that is painted whole.
    struct Leaf {
        const DisplayObject* object;
        const ShapeList* shapes;
        QTransform transform;
        /// For a part that is painted whole, the epoch is its revision.
        ShapeList::Progress progress;
    };

    static void collect(const DisplayObject& object, const QTransform& transform, std::vector<Leaf>& leaves);
    static bool continues(const Leaf& before, const Leaf& now);

    QImage _image;
    /// As they were when last painted; their pointers are not followed.
    std::vector<Leaf> _painted;
};

} // namespace qm
