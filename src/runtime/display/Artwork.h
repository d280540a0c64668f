#pragma once

#include "runtime/display/DisplayObject.h"

#include <QByteArray>

namespace qm {

/// Shows one of the app's own SVG drawings in the coordinates of its view box, which are also its
/// bounds. It is sharp at any scale, and as cheap to paint as a bitmap while the scale stays.
/// Never give it outside input: pictures and folio elements go through the SVG engine.
class Artwork : public DisplayObject {
public:
    /// An embedded file (see `Resources`); with an `elementId`, only that top-level element, in its
    /// place and with its own bounds. Throws when there is no such drawing.
    explicit Artwork(const QString& resource, const QString& elementId = {});

    /// For a drawing that the code has adjusted, such as an icon with its colour filled in.
    static std::shared_ptr<Artwork> fromSvg(const QByteArray& svg);

    class Drawing;
    explicit Artwork(std::shared_ptr<Drawing> drawing);

protected:
    std::optional<QRectF> measure() const override;
    void paint(Renderer& renderer) const override;

private:
    /// Shared by all views of the same drawing.
    std::shared_ptr<Drawing> _drawing;
};

} // namespace qm
