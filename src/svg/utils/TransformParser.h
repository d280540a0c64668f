#pragma once

#include <QRectF>
#include <QStringView>
#include <QTransform>

/// Reads the attributes that place things: transform lists, view boxes and `preserveAspectRatio`.
namespace qm::TransformParser {

/// `matrix` followed by the transform list. An item with an unknown name or a wrong count of arguments has no
/// effect; an argument that is no number puts NaN into the result.
QTransform parseTransform(QStringView text, const QTransform& matrix = {});

/// The four numbers of a `viewBox`; missing ones are 0.
QRectF parseViewBox(QStringView text);

/// Where content of the given size lies in a viewport under a `preserveAspectRatio` rule.
/// The empty rule is the default one, "xMidYMid meet".
QRectF fit(QSizeF content, QSizeF viewport, QStringView rule);

/// The matrix that maps a view box to its place in a viewport.
QTransform viewBoxMatrix(const QRectF& viewBox, QSizeF viewport, QStringView rule);

/// Matrices made from their entries, since QTransform's own operations drop NaN with a warning.
QTransform translation(double x, double y);
QTransform scaling(double x, double y);
QTransform rotation(double radians);

} // namespace qm::TransformParser
