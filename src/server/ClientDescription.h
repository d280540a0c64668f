#pragma once

#include <QString>

namespace qm {

/// What the app says of itself with every login and registration.
struct ClientDescription {
    QString application;
    QString platform;
    QString version;
    QString environment;
    QString machineId;

    /// This installation on this device.
    static ClientDescription current();
};

} // namespace qm
