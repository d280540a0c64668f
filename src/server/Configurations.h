#pragma once

#include "runtime/EventDispatcher.h"

#include <QString>

namespace qm {

/// One call that the online services offer.
struct Route {
    QString label;
    /// The services' base address and the route's path.
    QString url;
    QString method;
    /// The request header that carries the session token; empty for none.
    QString header;
    /// The content type of a byte body; empty for none.
    QString type;
};

/// The route table of the online services, at the base address of the settings.
class Configurations : public EventDispatcher {
public:
    Configurations();

    const std::vector<Route> servicesData;

    /// The first route with that label. Throws `std::out_of_range` when there is none.
    int indexOf(const QString& label) const;
};

} // namespace qm
