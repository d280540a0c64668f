#pragma once

#include "runtime/display/Effects.h"
#include "runtime/display/GraphicsPath.h"

#include <QImage>
#include <QRectF>
#include <QTransform>

#include <functional>
#include <memory>

namespace qm {

class ShapeList;

struct Gradient {
    enum class Type { Linear, Radial };
    enum class Spread { Pad, Reflect, Repeat };

    struct Stop {
        /// 0 to 1.
        double offset = 0;
        Rgb colour = 0;
        double alpha = 1;
    };

    /// A gradient is defined on a square of this side around the origin: a linear one runs from its
    /// left edge to its right, a radial one from its centre to its edges.
    static constexpr double SIDE = 1638.4;

    Type type = Type::Linear;
    std::vector<Stop> stops;
    /// From that square into the drawing's coordinates.
    QTransform matrix;
    Spread spread = Spread::Pad;
    /// Where a radial gradient starts on the square's x axis, from -1 to 1.
    double focalPoint = 0;

    /// The matrix that turns the square by `radians` and then fits it to `box`.
    static QTransform boxMatrix(const QRectF& box, double radians = 0);
};

struct LineStyle {
    enum class Caps { Round, Square, None };
    enum class Joins { Round, Bevel, Miter };

    /// 0 is a hairline: one pixel at any scale. A width that is not a number draws no line.
    double width = 0;
    Rgb colour = 0;
    double alpha = 1;
    Caps caps = Caps::Round;
    Joins joins = Joins::Round;
    double miterLimit = 3;
    /// When false, the line keeps its width however the drawing is scaled.
    bool scaled = true;

    bool operator==(const LineStyle&) const = default;
};

/// The vector drawing of a sprite, made with a pen that starts at the origin. A fill is painted
/// under the lines that were drawn while it was open. Coordinates that are not finite paint nothing.
class Graphics {
public:
    /// `changed` is called whenever the drawing changes.
    explicit Graphics(std::function<void()> changed);
    ~Graphics();

    /// Also forgets the fill and the line style.
    void clear();

    /// Beginning a fill ends the one before. A fill of alpha 0 still has bounds and takes presses.
    void beginFill(Rgb colour, double alpha = 1);
    void beginGradientFill(const Gradient& gradient);
    void beginBitmapFill(const QImage& image, const QTransform& matrix = {}, bool repeat = true);
    /// Fills what was drawn since the fill began, as if each outline were closed.
    void endFill();

    void lineStyle(const LineStyle& style);
    /// Paints the current line style with a gradient in place of its colour.
    void lineGradientStyle(const Gradient& gradient);
    void noLine();

    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double controlX, double controlY, double x, double y);
    /// The open fill takes the path's winding rule; without a path it is even-odd.
    void drawPath(const GraphicsPath& path);
    void drawRect(double x, double y, double width, double height);
    /// The corners are quarters of an ellipse `cornerWidth` by `cornerHeight`: twice the radii.
    void drawRoundRect(double x, double y, double width, double height, double cornerWidth,
                       double cornerHeight);
    void drawEllipse(double x, double y, double width, double height);
    void drawCircle(double centreX, double centreY, double radius);

    /// For the renderer.
    const ShapeList& shapes() const { return *_shapes; }

private:
    std::unique_ptr<ShapeList> _shapes;
    std::function<void()> _changed;
};

} // namespace qm
