#pragma once

#include <QPainterPath>
#include <QPolygonF>

#include <vector>

namespace qm::library {

/// A run of straight pieces that is addressed by the distance along it.
class Polyline {
public:
    /// `points` must not be empty.
    explicit Polyline(QPolygonF points);

    /// The subpaths of `path`, with curves cut finely enough for the pieces not to pass for corners.
    static std::vector<Polyline> flatten(const QPainterPath& path);

    double length() const { return _distances.back(); }
    /// Distances beyond the ends give the ends.
    QPointF at(double distance) const;
    /// The smooth stretches between the corners.
    std::vector<Polyline> splitAtCorners() const;

private:
    QPolygonF _points;
    std::vector<double> _distances;
};

} // namespace qm::library
