#pragma once

#include "library/pictures/Drawing.h"

#include <QByteArray>

namespace qm::library {

/// The `d` attribute for a mark: absolute moves, lines and quadratic curves only, so that the SVG engine
/// makes exactly one plotter command of each. No command is longer than `longestCommand`, and a smooth
/// stretch is cut into equal parts where its shape allows. Control points stay inside the picture's square,
/// since the player counts them when it places a picture.
QByteArray pathData(const Mark& mark, double longestCommand);

} // namespace qm::library
