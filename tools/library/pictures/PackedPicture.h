#pragma once

#include "library/pictures/Drawing.h"

#include <QByteArray>

namespace qm::library {

/// The SVG document of a drawing as the library holds it: a flat list of paths, centred in a square of
/// `PICTURE_SIDE`, in which the hand draws the outlines and then colours them in along invisible lines.
QByteArray packPicture(const Drawing& source);

} // namespace qm::library
