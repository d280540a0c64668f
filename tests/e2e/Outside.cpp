/*
 * Wraps what surrounds the app in a test: the local services, a recorder that listens to a sound
 * source, and a speech synthesiser. The two long-running programs are children that end with their
 * objects, or with this process if it dies first. The recorder writes to a file that loudest()
 * measures while it grows, so a test can poll for sound.
 */
#include "e2e/Outside.h"

#include <QFile>
#include <QUrl>

#include <httplib.h>

#include <stdexcept>

namespace qm::e2e {
namespace {

std::string readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

void end(QProcess& process) {
    process.kill();
    process.waitForFinished();
}

} // namespace

LocalServices::LocalServices() {
    endWithThisProcess(_server);
    _server.setStandardErrorFile(_data.filePath("errors.txt"));
    // Port 0 asks for a free port, so tests side by side do not collide. The address is therefore
    // known only from the first line that the server prints.
    _server.start(QM_BIN_DIR "/qm-services", {"--port", "0", "--data", _data.filePath("services")});
    const auto address = firstLine(_server);
    if (!address)
        throw std::runtime_error("qm-services did not start: " + readAll(_data.filePath("errors.txt")));
    _address = QString::fromLatin1(*address);
}

LocalServices::~LocalServices() {
    end(_server);
}

std::optional<QByteArray> LocalServices::fetch(const QString& address) const {
    const QUrl url(address);
    // Host, port and path of the address are used, and a link that names no port goes to port 80.
    httplib::Client client(url.host().toStdString(), url.port(80));
    const httplib::Result reply = client.Get(url.path(QUrl::FullyEncoded).toStdString());
    if (!reply || reply->status != 200)
        return std::nullopt;
    return QByteArray::fromStdString(reply->body);
}

Ear::Ear(const QString& source) {
    endWithThisProcess(_recorder);
    _recorder.setStandardOutputFile(_folder.filePath("heard.raw"));
    // The format must agree with how loudest() reads the file: 16-bit samples, low byte first, one
    // channel.
    _recorder.start("parec", {"--device", source, "--raw", "--format=s16le", "--rate=22050", "--channels=1",
                              "--latency-msec=50"});
    if (!_recorder.waitForStarted())
        throw std::runtime_error("parec did not start");
}

Ear::~Ear() {
    end(_recorder);
}

double Ear::loudest() const {
    QFile file(_folder.filePath("heard.raw"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // Reads the recording from its start each time, so a loud moment still counts after it has
    // passed. The qualified name is needed because the method hides the free function.
    return e2e::loudest(file.readAll(), QSysInfo::LittleEndian);
}

double loudest(const QByteArray& samples, QSysInfo::Endian order) {
    int peak = 0;
    // An odd last byte is left out, as happens when the file is read in the middle of a write: 3
    // bytes give one sample.
    for (qsizetype at = 0; at + 1 < samples.size(); at += 2) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(samples.constData() + at);
        // Unsigned bytes keep the low one from spreading its sign over the high one. The bytes
        // 0x80 0x00, high byte first, give -32768, whose magnitude fits an int and makes the
        // result 1.0.
        const auto sample = static_cast<std::int16_t>(
            order == QSysInfo::BigEndian ? bytes[0] << 8 | bytes[1] : bytes[1] << 8 | bytes[0]);
        peak = std::max(peak, std::abs(int{sample}));
    }
    return peak / 32768.0;
}

QString speech(const QString& words, const QString& folder) {
    // The name is fixed, so a second speech in the same folder replaces the first.
    QString path = folder + "/speech.wav";
    runTool("espeak-ng", {"-w", path, words});
    return path;
}

} // namespace qm::e2e
