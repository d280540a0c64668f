#pragma once

#include "Typeface.h"

#include <QByteArray>

namespace qm::fontPacker {

/// How the glyphs of a font are inked and set. Lengths are pixels.
struct Pen {
    double width = 0;
    /// The contours are filled, and the pen, unseen, only uncovers the fill as the hand goes round.
    bool fills = false;
    /// Added to the advance of every character.
    double tracking = 0;
};

/// The font XML of the repertoire. Throws when the typeface lacks one of its characters.
QByteArray fontXml(const QString& name, const Typeface& typeface, const Pen& pen);

} // namespace qm::fontPacker
