#pragma once

#include "runtime/display/DisplayObject.h"

#include <QImage>

namespace qm {

/// Shows an image, one pixel to a unit, with its top-left corner at the origin.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(const QImage& image = {}, bool smoothing = true);

    const QImage& image() const { return _levels.front(); }
    void setImage(const QImage& image);

    bool smoothing() const { return _smoothing; }
    void setSmoothing(bool smoothing);

protected:
    std::optional<QRectF> measure() const override;
    void paint(Renderer& renderer) const override;

private:
    const QImage& levelFor(double scale) const;

    /// The image, then copies of half the size each, made when first needed.
    mutable std::vector<QImage> _levels;
    bool _smoothing;
};

} // namespace qm
