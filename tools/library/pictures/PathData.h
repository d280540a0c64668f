#pragma once

#include <QByteArray>
#include <QPainterPath>

namespace qm::library {

/// The `d` attribute for a path: absolute moves, lines and quadratic curves only, so that the SVG engine
/// makes exactly one plotter command of each. No command is longer than `longestCommand`, and a smooth
/// stretch is cut into equal parts where its shape allows.
QByteArray pathData(const QPainterPath& path, double longestCommand);

} // namespace qm::library
