#pragma once

#include "runtime/formats/Xml.h"

namespace qm {

/// The options that hold for a whole folio, and their `drawingOptions` element.
struct DrawOptions {
    /// Kept and written, like the three perspectives, but not acted on.
    bool threeDMode = false;
    /// The vignette's alpha.
    double vignette = 0;
    double xPerspective = 0, yPerspective = 0, zPerspective = 0;
    int paperStyle = 1;
    int paperColour = 0xFFFFFF;
    bool loopSound = false;
    bool zoomAtEnd = true;

    void reset() { *this = {}; }
    XmlElement getAsXML() const;
    /// An absent number reads as 0, not as its default: no `paperColour` means black paper.
    void setFromXML(const XmlElement& xml);
    DrawOptions clone() const;
    bool shouldHighlightPaper() const;

    bool operator==(const DrawOptions&) const = default;
};

} // namespace qm
