/*
 * Builds matrices for transform lists and for fitting a view box into a viewport. QTransform maps
 * row vectors, so in a product the left factor acts on a point first, and the order of factors
 * throughout depends on that. `viewBoxMatrix` takes its scale and offset from the rectangle that
 * `fit` works out.
 */
#include "svg/utils/TransformParser.h"

#include "svg/utils/NumberScanner.h"
#include "svg/utils/SVGUnits.h"

#include <QtMath>

#include <cmath>

namespace qm::TransformParser {

namespace {

QTransform itemMatrix(QStringView name, const std::vector<double>& args) {
    const double first = args.empty() ? 0 : args.front();
    const bool oneOrTwo = args.size() <= 2;
    // The constructor takes its six values in the order in which SVG lists them.
    if (name == u"matrix" && args.size() == 6)
        return {args[0], args[1], args[2], args[3], args[4], args[5]};
    if (name == u"translate" && oneOrTwo)
        return translation(first, args.size() == 2 ? args[1] : 0);
    if (name == u"scale" && oneOrTwo)
        return scaling(first, args.size() == 2 ? args[1] : first);

    const double angle = qDegreesToRadians(first);
    // Moves the centre to the origin, turns and moves back: "rotate(90 10 0)" leaves (10, 0) in
    // place and takes (20, 0) to (10, 10).
    if (name == u"rotate" && args.size() == 3)
        return translation(-args[1], -args[2]) * rotation(angle) * translation(args[1], args[2]);
    if (name == u"rotate")
        return rotation(angle);
    if (name == u"skewX")
        return {1, 0, std::tan(angle), 1, 0, 0};
    if (name == u"skewY")
        return {1, std::tan(angle), 0, 1, 0, 0};
    return {};
}

// Any other word, the empty one included, centres. The room is negative when sliced content
// overhangs the viewport, and the offset with it.
double alignedOffset(QStringView word, QStringView atStart, QStringView atEnd, double room) {
    if (word == atStart)
        return 0;
    return word == atEnd ? room : room / 2;
}

} // namespace

QTransform parseTransform(QStringView text, const QTransform& matrix) {
    QTransform list;
    while (true) {
        const qsizetype open = text.indexOf(u'(');
        const qsizetype close = open < 0 ? -1 : text.indexOf(u')', open);
        if (close < 0)
            return matrix * list;
        const std::vector<QStringView> words = NumberScanner::splitList(text.first(open));
        // A later item acts on the point earlier, so it goes to the left: "translate(10) scale(2)"
        // takes (1, 0) to (2, 0) and then to (12, 0). The name is the last word before the
        // parenthesis; what stands ahead of it is ignored.
        if (!words.empty())
            list =
                itemMatrix(words.back(), NumberScanner::numberList(text.sliced(open + 1, close - open - 1))) *
                list;
        text = text.sliced(close + 1);
    }
}

QRectF parseViewBox(QStringView text) {
    std::vector<QStringView> pieces = NumberScanner::splitList(text);
    // Pads a short list with null views, which read as 0, and drops surplus pieces.
    pieces.resize(4);
    return {SVGUnits::parseNum(pieces[0]), SVGUnits::parseNum(pieces[1]), SVGUnits::parseNum(pieces[2]),
            SVGUnits::parseNum(pieces[3])};
}

QRectF fit(QSizeF content, QSizeF viewport, QStringView rule) {
    if (rule == u"none")
        return {QPointF(), viewport};
    const double ratio = content.width() / content.height();
    const bool viewportIsWider = viewport.width() / viewport.height() > ratio;
    // "slice" reverses the choice. Content of 100 by 50 in a viewport of 400 by 100 becomes 200 by
    // 100 when it must fit, and 400 by 200 when it must cover; centred, it starts at x = 100 or y
    // = -50.
    const bool fillsHeight = viewportIsWider != rule.contains(u"slice");
    const QSizeF size = fillsHeight ? QSizeF(viewport.height() * ratio, viewport.height())
                                    : QSizeF(viewport.width(), viewport.width() / ratio);
    return {QPointF(alignedOffset(rule.left(4), u"xMin", u"xMax", viewport.width() - size.width()),
                    alignedOffset(rule.mid(4, 4), u"YMin", u"YMax", viewport.height() - size.height())),
            size};
}

QTransform viewBoxMatrix(const QRectF& viewBox, QSizeF viewport, QStringView rule) {
    const QRectF place = fit(viewBox.size(), viewport, rule);
    // The corner of the view box must reach the origin before scaling, or its offset would be
    // scaled into the result.
    return translation(-viewBox.x(), -viewBox.y()) *
           scaling(place.width() / viewBox.width(), place.height() / viewBox.height()) *
           translation(place.x(), place.y());
}

QTransform translation(double x, double y) {
    return {1, 0, 0, 1, x, y};
}

QTransform scaling(double x, double y) {
    return {x, 0, 0, y, 0, 0};
}

// A positive angle turns the x axis towards the y axis, which is clockwise where y points down.
QTransform rotation(double radians) {
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    return {cos, sin, -sin, cos, 0, 0};
}

} // namespace qm::TransformParser
