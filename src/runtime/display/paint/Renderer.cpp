#include "runtime/display/paint/Renderer.h"

#include "runtime/display/paint/Compositor.h"

#include <QScopedValueRollback>

namespace qm {
namespace {

/// Stroking costs more than linear time in the length of a path, so long ones go in pieces of this
/// many elements.
constexpr int PIECE_LENGTH = 48;

QPen penOf(const LineStyle& line, const QBrush& brush, double unit) {
    constexpr Qt::PenCapStyle CAPS[]{Qt::RoundCap, Qt::SquareCap, Qt::FlatCap};
    constexpr Qt::PenJoinStyle JOINS[]{Qt::RoundJoin, Qt::BevelJoin, Qt::SvgMiterJoin};
    QPen pen(brush, line.scaled ? line.width : line.width * unit, Qt::SolidLine,
             CAPS[static_cast<int>(line.caps)], JOINS[static_cast<int>(line.joins)]);
    pen.setMiterLimit(line.miterLimit);
    pen.setCosmetic(!line.scaled || line.width == 0);
    return pen;
}

/// Copies about `PIECE_LENGTH` elements from `next` on, and moves `next` past them.
QPainterPath takePiece(const QPainterPath& path, int& next) {
    QPainterPath piece(path.elementAt(std::max(0, next - 1)));
    for (const int end = std::min(next + PIECE_LENGTH, path.elementCount()); next < end; ++next) {
        const QPainterPath::Element element = path.elementAt(next);
        if (element.isMoveTo()) {
            piece.moveTo(element);
        } else if (element.isLineTo()) {
            piece.lineTo(element);
        } else {
            piece.cubicTo(element, path.elementAt(next + 1), path.elementAt(next + 2));
            next += 2;
        }
    }
    return piece;
}

bool isInvisible(const QBrush& brush) {
    return brush.style() == Qt::SolidPattern && brush.color().alpha() == 0;
}

} // namespace

Renderer::Renderer(QImage& target, const QRect& clip, const QTransform& transform,
                   const RenderOptions& options)
    : _target(target), _options(options), _state{transform, clip & target.rect()}, _painter(&target),
      _painterClip(target.rect()) {
    _painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                            QPainter::SmoothPixmapTransform);
}

void Renderer::clear(const QColor& colour) {
    QPainter& painter = this->painter();
    painter.resetTransform();
    painter.fillRect(_state.clip, colour);
}

void Renderer::drawChild(const DisplayObject& child) {
    if (!child.visible() || child.isMask() || (child.alpha() == 0 && !_options.coverage))
        return;
    const QScopedValueRollback restore(_state);
    _state.transform = child.transform() * _state.transform;
    if (!_options.coverage)
        _state.opacity *= child.alpha();
    draw(child, true);
}

void Renderer::drawContent(const DisplayObject& object) {
    const QScopedValueRollback restore(_state);
    draw(object, false);
}

void Renderer::draw(const DisplayObject& object, bool asChild) {
    if (!Geometry::usable(_state.transform) || pixelsOf(object.paintedExtent()).isEmpty() ||
        _options.outOfTime())
        return;
    if (object._effects || _state.opacity < 1)
        Compositor(*this, object, asChild).draw();
    else
        object.paint(*this);
}

void Renderer::drawShapes(const ShapeList& shapes, const ShapeList::Progress& since) {
    for (size_t index = since.shape; index < shapes.all().size() && !_options.outOfTime(); ++index) {
        const Shape& shape = shapes.all()[index];
        const bool scaled = !shape.line || shape.line->scaled;
        if ((isInvisible(shape.brush) && !_options.coverage) || (scaled && pixelsOf(shape.reach).isEmpty()))
            continue;
        if (shape.line)
            stroke(shape, index == since.shape ? since.element : 0);
        else if (isBackdrop(shapes))
            clear(_options.coverage ? Qt::black : shape.brush.color());
        else
            fill(shape);
    }
}

/// Whether the drawing is one opaque colour all over the clip, which needs no outline traced.
bool Renderer::isBackdrop(const ShapeList& shapes) const {
    const std::optional<QRectF> rectangle = shapes.asRectangle();
    if (!rectangle || _state.opacity < 1 || !Geometry::isAxisAligned(_state.transform))
        return false;
    const QBrush& brush = shapes.all().front().brush;
    return brush.style() == Qt::SolidPattern && brush.isOpaque() &&
           _state.transform.mapRect(*rectangle).contains(_state.clip);
}

void Renderer::fill(const Shape& shape) {
    QPainter& painter = this->painter();
    if (_options.coverage || shape.tiled) {
        painter.fillPath(shape.path, _options.coverage ? QBrush(Qt::black) : shape.brush);
        return;
    }
    painter.save();
    painter.setClipPath(shape.path, Qt::IntersectClip);
    painter.setTransform(shape.brush.transform(), true);
    painter.drawImage(0, 0, shape.brush.textureImage());
    painter.restore();
}

void Renderer::stroke(const Shape& shape, int firstElement) {
    const QPen pen = penOf(*shape.line, _options.coverage ? QBrush(Qt::black) : shape.brush, _options.unit);
    const bool isLong = firstElement > 0 || shape.path.elementCount() > 2 * PIECE_LENGTH;
    // Translucent pieces would show where they overlap.
    if (!isLong || !shape.divisible() || !pen.brush().isOpaque() || _state.opacity < 1) {
        painter().strokePath(shape.path, pen);
        return;
    }
    for (int next = firstElement; next < shape.path.elementCount() && !_options.outOfTime();)
        painter().strokePath(takePiece(shape.path, next), pen);
}

void Renderer::drawImage(const QRectF& rect, const QImage& image, bool smooth) {
    QPainter& painter = this->painter();
    if (_options.coverage) {
        painter.fillRect(rect, Qt::black);
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    painter.drawImage(rect, image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

void Renderer::drawPixels(QPoint position, const QImage& image) {
    QPainter& painter = this->painter();
    painter.resetTransform();
    painter.drawImage(position, image);
}

QRectF Renderer::visibleRect() const {
    return _state.transform.inverted().mapRect(QRectF(_state.clip));
}

QPainter& Renderer::painter() {
    if (_painterClip != _state.clip) {
        _painterClip = _state.clip;
        _painter.resetTransform();
        _painter.setClipRect(_state.clip);
    }
    if (_painter.transform() != _state.transform)
        _painter.setTransform(_state.transform);
    _painter.setOpacity(_state.opacity);
    return _painter;
}

QRect Renderer::pixelsOf(const Geometry::Extent& extent) const {
    if (!extent)
        return {};
    // The extra pixel holds hairlines and smoothed edges.
    return Geometry::touchedPixels(Geometry::grown(_state.transform.mapRect(*extent), 1, 1)) & _state.clip;
}

} // namespace qm
