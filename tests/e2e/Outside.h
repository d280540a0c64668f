#pragma once

#include "e2e/Desktop.h"

namespace qm::e2e {

/// The stand-in for the online services, on loopback, keeping its data in a folder of its own.
class LocalServices {
public:
    /// Returns once it answers. Throws `std::runtime_error`.
    LocalServices();
    ~LocalServices();

    QString address() const { return _address; }
    QString dataFolder() const { return _data.path(); }
    /// Fetches an address of the stand-in, and gives the body of a 200 reply or nothing.
    std::optional<QByteArray> fetch(const QString& address) const;

private:
    QTemporaryDir _data;
    QProcess _server;
    QString _address;
};

/// Listens to the speaker of a sound server: records what is played into it from now on.
class Ear {
public:
    explicit Ear(const QString& source);
    ~Ear();

    /// The loudest sample heard so far, from 0 to 1.
    double loudest() const;

private:
    QTemporaryDir _folder;
    QProcess _recorder;
};

/// The loudest of 16-bit samples, from 0 to 1.
double loudest(const QByteArray& samples, QSysInfo::Endian order);

/// Text spoken by a synthetic voice, as a WAV file.
QString speech(const QString& words, const QString& folder);

} // namespace qm::e2e
