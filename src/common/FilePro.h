#pragma once

#include "runtime/EventDispatcher.h"
#include "runtime/net/Http.h"
#include "runtime/storage/File.h"

#include <istream>
#include <optional>

namespace qm {

/// A handle on one file, named by a path relative to the app's storage folder; an absolute path or a
/// file address stands for itself. Writes are all-or-nothing; failures throw `FileError`.
class FilePro : public EventDispatcher {
public:
    /// An upload raises `PROGRESS` and this; then `COMPLETE` and `UPLOAD_COMPLETE_DATA`, or else `IO_ERROR`.
    static constexpr Event<int> HTTP_STATUS{"httpStatus"};
    /// With the reply's body.
    static constexpr Event<QByteArray> UPLOAD_COMPLETE_DATA{"uploadCompleteData"};
    /// With the cause, which may be a status other than 200.
    static constexpr Event<QString> IO_ERROR{"ioError"};

    /// Stands for no file yet.
    FilePro() = default;
    explicit FilePro(const QString& path);
    /// A copy names the same file; listeners and an upload stay with the original.
    FilePro(const FilePro& other);
    FilePro& operator=(const FilePro& other);

    static FilePro appStorageResolvePath(const QString& path) { return FilePro(path); }
    static FilePro desktopPath(const QString& name);

    /// As given at construction; empty when none was.
    QString path;
    File file;

    QString filename() const;
    std::optional<QString> extension() const { return file.extension(); }
    bool exists() const { return file.exists(); }
    qint64 size() const { return file.size(); }
    FilePro clone() const { return FilePro(path); }

    /// Nothing when the file is missing.
    std::optional<QByteArray> readFile() const;
    std::optional<QByteArray> data() const { return readFile(); }
    /// The empty text when the file is missing.
    QString readTextFile() const;
    std::unique_ptr<std::istream> getStream() const;
    static void closeStream(std::unique_ptr<std::istream> stream) { stream.reset(); }

    /// A sound effect's file (".sfx." in its address) is written in a later turn, any other at once.
    void writeFile(const QByteArray& bytes, bool append = false) const;
    void writeTextFile(const QString& text) const;
    /// Adds the text and a line feed.
    void appendTextFile(const QString& text) const;
    void deleteFile() const { file.remove(); }

    /// Starts a multipart upload in place of any under way; it ends with this handle. The HTTP client needs
    /// no trial request before a large file, so `testUpload` changes nothing.
    void upload(const HttpRequest& request, const QString& uploadDataFieldName = Http::UPLOAD_FIELD,
                bool testUpload = false);
    /// No further event of the upload is raised.
    void cancel();

private:
    void uploadEnded(const HttpReply& reply);

    Subscription _transfer, _replyData;
};

} // namespace qm
