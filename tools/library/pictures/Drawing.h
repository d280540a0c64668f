#pragma once

#include <QPainterPath>
#include <QPolygonF>
#include <QRgb>

#include <vector>

namespace qm::library {

/// The side of the square that every packed picture fills.
constexpr double PICTURE_SIDE = 800;
constexpr QRgb INK = 0xFF000000;

/// One filled area or one line, in a plain colour and absolute coordinates.
struct Mark {
    QPainterPath path;
    QRgb colour = INK;
    /// 0 for a filled area. Lines have round ends and joins.
    double width = 0;

    bool isLine() const { return width > 0; }
};

/// A picture as a flat list of marks, the lowest first.
using Drawing = std::vector<Mark>;

/// Whether a colour is the near black that artists draw their outlines in.
inline bool isInk(QRgb colour) {
    return qRed(colour) < 48 && qGreen(colour) < 48 && qBlue(colour) < 48;
}

inline Mark lineThrough(const QPolygonF& points, double width) {
    Mark line{.path = {}, .colour = INK, .width = width};
    line.path.addPolygon(points);
    return line;
}

} // namespace qm::library
