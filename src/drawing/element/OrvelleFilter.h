#pragma once

#include "runtime/formats/Xml.h"

#include <QString>

namespace qm {

/// One filter setting of an element. Folios keep these records, but none is applied to the picture.
struct OrvelleFilter {
    static constexpr QLatin1StringView TYPE_BLUR{"blur"};
    static constexpr QLatin1StringView TYPE_GLOW{"glow"};
    static constexpr QLatin1StringView TYPE_DROP{"drop"};
    static constexpr QLatin1StringView TYPE_INNER{"inner"};
    static constexpr QLatin1StringView TYPE_BEVEL{"bevel"};
    static constexpr QLatin1StringView TYPE_BRIGHTNESS{"brightness"};
    static constexpr QLatin1StringView TYPE_SATURATION{"saturation"};
    static constexpr QLatin1StringView TYPE_CONTRAST{"contrast"};
    static constexpr QLatin1StringView TYPE_GREYSCALE{"greyscale"};

    /// Stands for the default of the filter's type, in code and in folios.
    static constexpr double DEFAULT = -1;

    explicit OrvelleFilter(QString type, double distance = DEFAULT, double amount = DEFAULT,
                           double blurX = DEFAULT, double blurY = DEFAULT, double angle = DEFAULT,
                           int colour = 0);

    /// An absent attribute reads as 0, not as the default.
    static OrvelleFilter createFromXML(const XmlElement& xml);
    XmlElement getAsXML() const;
    OrvelleFilter clone() const { return createFromXML(getAsXML()); }

    static QString getDescriptiveName(const QString& type);
    QString descriptiveName() const { return getDescriptiveName(filterType); }

    bool useDistance() const { return filterType != TYPE_GLOW && filterType != TYPE_BLUR; }
    bool useAngle() const { return useDistance(); }
    bool useAmount() const { return filterType != TYPE_BLUR; }
    bool useColour() const { return useAmount(); }

    bool operator==(const OrvelleFilter&) const = default;

    QString filterType;
    double distance;
    double amount;
    double blurX;
    double blurY;
    double angle;
    int colour;
};

} // namespace qm
