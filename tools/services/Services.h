// A stand-in for the online services and both analytics endpoints, for development and tests.
#pragma once

#include <QString>

#include <memory>

namespace qm::services {

/// Listens on 127.0.0.1 from construction to destruction, on threads of its own.
class Services {
public:
    /// Port 0 picks a free one. Throws std::runtime_error when the port or the folder cannot be used.
    Services(int port, const QString& dataFolder);
    ~Services();

    /// "http://127.0.0.1:PORT", without a trailing slash.
    QString address() const;

private:
    class Site;
    std::unique_ptr<Site> _site;
};

} // namespace qm::services
