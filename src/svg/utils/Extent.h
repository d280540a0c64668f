#pragma once

#include <QPointF>

#include <limits>

namespace qm {

/// The running minimum and maximum of coordinates; NaN until the first number arrives on an axis.
struct Extent {
    double xMin = std::numeric_limits<double>::quiet_NaN();
    double xMax = xMin;
    double yMin = xMin;
    double yMax = xMin;

    void setXMinMax(double x) { widen(xMin, xMax, x); }
    void setYMinMax(double y) { widen(yMin, yMax, y); }
    void add(QPointF point) {
        setXMinMax(point.x());
        setYMinMax(point.y());
    }

    double width() const { return xMax - xMin; }
    double height() const { return yMax - yMin; }

private:
    static void widen(double& min, double& max, double value) {
        if (value < min || qIsNaN(min))
            min = value;
        if (value > max || qIsNaN(max))
            max = value;
    }
};

} // namespace qm
