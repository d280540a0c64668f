/*
 * Resolves a path to a file once, at construction, then reads and writes through that file. An
 * upload's callbacks are passed on as this handle's events, and two subscriptions tie the transfer
 * and the delayed reply to the handle's life.
 */
#include "common/FilePro.h"

#include "common/ui/utilities/SupportLog.h"
#include "common/utilities/UrlUtilities.h"
#include "osprey/Debug.h"
#include "runtime/time/Clock.h"

#include <fstream>

namespace qm {

// An empty path is kept apart, so that it stands for no file and is not resolved against the
// storage folder.
FilePro::FilePro(const QString& path)
    : path(path), file(path.isEmpty() ? File() : File::storageFolder().resolve(path)) {}

FilePro::FilePro(const FilePro& other) : EventDispatcher(), path(other.path), file(other.file) {}

// Takes over only the names; this handle's own listeners and upload are left as they were.
FilePro& FilePro::operator=(const FilePro& other) {
    path = other.path;
    file = other.file;
    return *this;
}

// Fills in `file` alone. `path` stays empty, so `filename` and `clone` know nothing of the desktop
// file, whereas a copy does.
FilePro FilePro::desktopPath(const QString& name) {
    FilePro handle;
    handle.file = File::desktopFolder().resolve(name);
    return handle;
}

QString FilePro::filename() const {
    return UrlUtilities::fileName(path);
}

std::optional<QByteArray> FilePro::readFile() const {
    return exists() && !file.isFolder() ? std::optional(file.read()) : std::nullopt;
}

QString FilePro::readTextFile() const {
    return QString::fromUtf8(readFile().value_or(QByteArray()));
}

// Unlike `readFile`, this throws when the file cannot be opened.
std::unique_ptr<std::istream> FilePro::getStream() const {
    auto stream = std::make_unique<std::ifstream>(file.nativePath().toStdString(), std::ios::binary);
    if (!*stream)
        throw FileError(file.nativePath() + ": cannot be opened");
    return stream;
}

void FilePro::writeFile(const QByteArray& bytes, bool append) const {
    // The closure holds its own copies of file and bytes, since a deferred write may run after
    // this handle and the caller's data are gone. Until then a reader still finds the earlier
    // content.
    const auto write = [file = file, bytes, append] { append ? file.append(bytes) : file.write(bytes); };
    if (file.address().contains(".sfx."))
        Clock::callSoon(write);
    else
        write();
}

void FilePro::writeTextFile(const QString& text) const {
    file.write(text.toUtf8());
}

void FilePro::appendTextFile(const QString& text) const {
    file.append(text.toUtf8() + '\n');
}

void FilePro::upload(const HttpRequest& request, const QString& uploadDataFieldName, bool /*testUpload*/) {
    // A failure to cancel the previous upload is only reported; the new one starts regardless.
    try {
        cancel();
    } catch (const std::exception& error) {
        SupportLog::report("common::FilePro", "upload: " + uploadDataFieldName + ": " + error.what(),
                           LogLevel::CaughtError);
        Debug::error("Upload Error: " + uploadDataFieldName + " : " + error.what());
    }
    _transfer =
        Http::upload(request, file, uploadDataFieldName,
                     {.onSendProgress = [this](const Progress& sent) { dispatch(PROGRESS, sent); },
                      .onStatus = [this](const HttpReply& reply) { dispatch(HTTP_STATUS, reply.status); },
                      .onDone = [this](const HttpReply& reply) { uploadEnded(reply); }});
}

void FilePro::cancel() {
    _transfer.cancel();
    // The transfer may be over while its reply still waits for the next turn, so both have to be
    // cancelled.
    _replyData.cancel();
}

void FilePro::uploadEnded(const HttpReply& reply) {
    if (const auto failure = reply.failure())
        return dispatch(IO_ERROR, *failure);
    // In a turn of its own, because a listener of `COMPLETE` may drop this handle.
    _replyData = Clock::setTimeout(0, [this, body = reply.body] { dispatch(UPLOAD_COMPLETE_DATA, body); });
    // Comes last because the handle may be gone on return. The reply is already scheduled by then,
    // and listeners get it after `COMPLETE`.
    dispatch(COMPLETE);
}

} // namespace qm
