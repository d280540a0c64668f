#pragma once

#include "runtime/Result.h"
#include "runtime/formats/Xml.h"

#include <QPointF>

#include <optional>

namespace qm {

/// One glyph of a vector font: a small SVG drawing, and where it stands in a line. Lengths are pixels.
struct FontCharacter {
    FontCharacter(int charCode, XmlElement svgXML, double sizX, double sizY);

    /// From a glyph element of any version but 21. With a prefix and a suffix, the element's `svgXML` text is
    /// the value of the attribute that the prefix opens, and cannot break out of it.
    static Result<FontCharacter> createFromFontXML(const XmlElement& element, const QString& prefix = {},
                                                   const QString& suffix = {});
    /// Version 21 stores no offsets, advance or overhang.
    static Result<FontCharacter> createFromV21XML(const XmlElement& element);

    /// Roughly the characters that the drawing holds. Entities can make that far more than its text had.
    qsizetype drawingSize() const;
    /// The `character` element. It leaves the overhang out.
    XmlElement saveFontXML() const;

    /// A UTF-16 unit.
    int charCode;
    XmlElement svgXML;
    /// x: the extra space after the glyph; y: its distance from the top of its line.
    QPointF offset;
    /// Only stored: the layout advances by the width and `offset`.
    std::optional<double> advance;
    /// The drawing is stretched to this width and height.
    QPointF siz;
    /// How far left of the pen the glyph starts.
    double overhang = 0;
};

} // namespace qm
