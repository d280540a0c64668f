#pragma once

#include <QPolygonF>

namespace qm::fontPacker {

/// Rounds off the shallow bends of a coarse polyline; its corners and its long straight lines stay.
QPolygonF smoothed(const QPolygonF& stroke);

/// The same line in steps of about `step`. The plotter gives every command the same time, so even steps
/// make the hand write at an even speed.
QPolygonF evenlyStepped(const QPolygonF& stroke, double step);

} // namespace qm::fontPacker
