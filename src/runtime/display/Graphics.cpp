/*
 * Turns the pen, fill and line calls of a drawing into brushes and strokes, and hands them to a
 * `ShapeList`. Colours, widths and gradients are brought into range on the way. The shapes build
 * on each other: a circle is drawn as an ellipse, an ellipse as a rounded rectangle, and that one
 * as lines and quarter arcs. Calls that draw report through `_changed`, while those that only set
 * a style or move the pen do not.
 */
#include "runtime/display/Graphics.h"

#include "runtime/display/paint/ShapeList.h"

#include <numbers>

namespace qm {
namespace {

constexpr double MAX_LINE_WIDTH = 1e6;
constexpr double MAX_MITER_LIMIT = 255;

/// Clamps into a range; what is not a number becomes `low`.
double within(double value, double low, double high) {
    // A NaN fails the comparison and so ends as `low`: `within(NaN, 0, 1)` is 0.
    return value > low ? std::min(value, high) : low;
}

QColor colourOf(Rgb rgb, double alpha) {
    QColor colour = QColor::fromRgb(rgb);
    colour.setAlphaF(static_cast<float>(within(alpha, 0, 1)));
    return colour;
}

QBrush brushOf(const Gradient& gradient) {
    if (gradient.stops.empty())
        return QColor(Qt::transparent);
    // A matrix that cannot be used leaves one flat colour, that of the last stop. The empty case
    // must be dealt with first, as `back()` needs a stop.
    if (!Geometry::usable(gradient.matrix))
        return colourOf(gradient.stops.back().colour, gradient.stops.back().alpha);

    constexpr double HALF = Gradient::SIDE / 2;
    // A focal point on the very edge would leave half of the plane unpainted.
    const double focus = std::isnan(gradient.focalPoint) ? 0 : std::clamp(gradient.focalPoint, -0.998, 0.998);
    // Both kinds are laid out in the gradient's own square, from -819.2 to 819.2, and the brush's
    // transform carries them into the drawing. A focal point of 0.5 lies at x = 409.6.
    QGradient paint = gradient.type == Gradient::Type::Linear
                          ? QGradient(QLinearGradient(-HALF, 0, HALF, 0))
                          : QGradient(QRadialGradient(0, 0, HALF, focus * HALF, 0));
    // Indexed by the value of `Gradient::Spread`, so the order must match that enum.
    constexpr QGradient::Spread SPREADS[]{QGradient::PadSpread, QGradient::ReflectSpread,
                                          QGradient::RepeatSpread};
    paint.setSpread(SPREADS[static_cast<int>(gradient.spread)]);

    // Stops at one offset make a sharp step, and would replace each other unless kept apart.
    constexpr double GAP = 1e-9;
    QGradientStops stops;
    for (const Gradient::Stop& stop : gradient.stops) {
        // The slight shrinking leaves room for the gaps below 1: two stops at 1 come out at 0.9999
        // and 0.999900001. A stop whose offset is below that of the one before it moves up to just
        // behind that one.
        const double offset = within(stop.offset, 0, 1) * (1 - 1e-4);
        stops.append({stops.isEmpty() ? offset : std::clamp(stops.back().first + GAP, offset, 1.0),
                      colourOf(stop.colour, stop.alpha)});
    }
    paint.setStops(stops);
    QBrush brush(paint);
    brush.setTransform(gradient.matrix);
    return brush;
}

/// Draws a quarter of an ellipse clockwise, from `quarter` right angles past the x axis.
void drawQuarter(ShapeList& shapes, QPointF centre, QSizeF radii, int quarter) {
    // Four quadratic curves stay within 0.02% of the true arc.
    constexpr int CURVES = 4;
    constexpr double STEP = std::numbers::pi / 2 / CURVES;
    // Full steps lie on the ellipse. The control point sits half a step on, pushed out by 1 /
    // cos(11.25°), about 1.02, where the tangents of both ends meet. The pen must already be at
    // the quarter's start.
    const auto at = [&](double step, double distance) {
        const double angle = (quarter * CURVES + step) * STEP;
        return centre + QPointF(std::cos(angle) * radii.width(), std::sin(angle) * radii.height()) * distance;
    };
    for (int step = 1; step <= CURVES; ++step)
        shapes.drawTo(at(step, 1), at(step - 0.5, 1 / std::cos(STEP / 2)));
}

} // namespace

QTransform Gradient::boxMatrix(const QRectF& box, double radians) {
    // The left factor applies first, so the square turns before it is scaled and moved. Unturned,
    // with a box from x = 0 to 100, -819.2 lands on 0 and 819.2 on 100.
    return QTransform().rotateRadians(radians) *
           QTransform(box.width() / SIDE, 0, 0, box.height() / SIDE, box.center().x(), box.center().y());
}

Graphics::Graphics(std::function<void()> changed)
    : _shapes(std::make_unique<ShapeList>()), _changed(std::move(changed)) {}

Graphics::~Graphics() = default;

void Graphics::clear() {
    // Must be read before the list is emptied. Clearing an empty drawing still resets its styles,
    // but reports nothing.
    const bool drawn = !_shapes->all().empty();
    *_shapes = {};
    if (drawn)
        _changed();
}

void Graphics::beginFill(Rgb colour, double alpha) {
    _shapes->beginFill(colourOf(colour, alpha));
}

void Graphics::beginGradientFill(const Gradient& gradient) {
    _shapes->beginFill(brushOf(gradient));
}

void Graphics::beginBitmapFill(const QImage& image, const QTransform& matrix, bool repeat) {
    // The transparent fill stands in for the bitmap, so what is drawn next keeps its bounds and
    // takes presses, and the fill before it does not run on.
    if (image.isNull() || !Geometry::usable(matrix)) {
        beginFill(0, 0);
        return;
    }
    QBrush brush(image);
    brush.setTransform(matrix);
    _shapes->beginFill(brush, repeat);
}

void Graphics::endFill() {
    _shapes->endFill();
}

void Graphics::lineStyle(const LineStyle& style) {
    // Has to come before the clamping, which would turn a NaN into 0, a hairline.
    if (std::isnan(style.width)) {
        noLine();
        return;
    }
    LineStyle sound = style;
    sound.width = within(style.width, 0, MAX_LINE_WIDTH);
    sound.miterLimit = within(style.miterLimit, 1, MAX_MITER_LIMIT);
    _shapes->setLine(sound, colourOf(style.colour, style.alpha));
}

void Graphics::lineGradientStyle(const Gradient& gradient) {
    // Keeps the width, caps and joins set last, so `lineStyle` must come first; calling it
    // afterwards replaces the gradient.
    _shapes->setLine(_shapes->lineStyle(), brushOf(gradient));
}

void Graphics::noLine() {
    _shapes->setLine({});
}

void Graphics::moveTo(double x, double y) {
    _shapes->moveTo({x, y});
}

void Graphics::lineTo(double x, double y) {
    _shapes->drawTo({x, y});
    _changed();
}

void Graphics::curveTo(double controlX, double controlY, double x, double y) {
    _shapes->drawTo({x, y}, QPointF(controlX, controlY));
    _changed();
}

void Graphics::drawPath(const GraphicsPath& path) {
    _shapes->setWinding(path.winding);
    size_t next = 0;
    for (const PathCommand command : path.commands) {
        // `first` is where this command's numbers start and `next` where they end: for a curve
        // after a move, 2 and 6. When the data runs out, the path stops there and keeps what it
        // has drawn.
        const size_t first = std::exchange(next, next + (command == PathCommand::CurveTo ? 4 : 2));
        if (next > path.data.size())
            break;
        const QPointF to(path.data[next - 2], path.data[next - 1]);
        if (command == PathCommand::MoveTo)
            _shapes->moveTo(to);
        else if (command == PathCommand::LineTo)
            _shapes->drawTo(to);
        else
            _shapes->drawTo(to, QPointF(path.data[first], path.data[first + 1]));
    }
    _changed();
}

void Graphics::drawRect(double x, double y, double width, double height) {
    const QRectF rect(x, y, width, height);
    _shapes->moveTo(rect.topLeft());
    // The last corner is the first again, so the line covers the left side too.
    for (const QPointF corner : {rect.topRight(), rect.bottomRight(), rect.bottomLeft(), rect.topLeft()})
        _shapes->drawTo(corner);
    _changed();
}

void Graphics::drawRoundRect(double x, double y, double width, double height, double cornerWidth,
                             double cornerHeight) {
    // Negative sizes are turned round first, since the radii are limited by the sides: 100 by 40
    // with corners of 60 by 60 gets radii of 30 and 20.
    const QRectF rect = QRectF(x, y, width, height).normalized();
    const QSizeF radii =
        QSizeF(within(cornerWidth, 0, rect.width()), within(cornerHeight, 0, rect.height())) / 2;
    if (!(radii.width() > 0 && radii.height() > 0)) {
        drawRect(x, y, width, height);
        return;
    }
    // The corners of this inner rectangle are the centres of the four arcs.
    const QRectF centres = Geometry::grown(rect, -radii.width(), -radii.height());
    // The outline runs clockwise from the lower end of the right side, where quarter 0 begins.
    // Each arc must start where the pen stands, so the order of the lines and quarters matters.
    const QPointF start(rect.right(), centres.bottom());
    _shapes->moveTo(start);
    drawQuarter(*_shapes, centres.bottomRight(), radii, 0);
    _shapes->drawTo({centres.left(), rect.bottom()});
    drawQuarter(*_shapes, centres.bottomLeft(), radii, 1);
    _shapes->drawTo({rect.left(), centres.top()});
    drawQuarter(*_shapes, centres.topLeft(), radii, 2);
    _shapes->drawTo({centres.right(), rect.top()});
    drawQuarter(*_shapes, centres.topRight(), radii, 3);
    _shapes->drawTo(start);
    _changed();
}

void Graphics::drawEllipse(double x, double y, double width, double height) {
    // Corners as large as the box leave no straight sides. Without `abs`, a negative size would be
    // cut to 0 and give a plain rectangle.
    drawRoundRect(x, y, width, height, std::abs(width), std::abs(height));
}

void Graphics::drawCircle(double centreX, double centreY, double radius) {
    drawEllipse(centreX - radius, centreY - radius, 2 * radius, 2 * radius);
}

} // namespace qm
