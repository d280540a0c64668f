/*
 * Resolves sound addresses, starts loads and manages the copies in "Documents/". locate sends bare
 * names to that folder, and existingCopy and storeCopy derive a copy's name the same way, so a
 * file stored under its address is found again later. download only delivers bytes; its caller
 * decides whether to store them.
 */
#include "soundTools/SoundFiles.h"

#include "common/DrawGlobals.h"
#include "common/ui/utilities/GlobalProgress.h"
#include "common/utilities/IDUtil.h"
#include "common/utilities/UrlUtilities.h"
#include "runtime/audio/SoundFetch.h"

namespace qm::SoundFiles {
namespace {

QString copyName(const QString& url) {
    // A file name "my%20hit.mp3" becomes "my hit.mp3". Decoding can also bring in a slash, so
    // callers test the result with isPlainName afterwards.
    return QString::fromUtf8(QByteArray::fromPercentEncoding(UrlUtilities::fileName(url).toUtf8()));
}

} // namespace

QString request(const QString& url) {
    return DrawGlobals::checkURL(url, true);
}

QString locate(const QString& url) {
    const QString address = request(url);
    // "boom.mp3" becomes a path in the folder, while an address containing a slash, or an empty
    // one, is returned as it is.
    return address.isEmpty() || address.contains('/') ? address
                                                      : DrawGlobals::docsPath(address).file.nativePath();
}

bool startLoading(Sound& sound, const QString& url, const SupportLog::Reporter& reporter) {
    SupportLog::report(reporter, "SoundURL after checkURL: " + request(url), LogLevel::CaughtError);
    try {
        sound.load(locate(url));
        // True means only that the load has begun; a later failure arrives as the sound's IO_ERROR
        // event.
        return true;
    } catch (const std::exception& error) {
        SupportLog::report(reporter, "set: " + url + " (" + request(url) + ") : " + error.what(),
                           LogLevel::CaughtError);
        return false;
    }
}

std::optional<QString> existingCopy(const QString& url) {
    const QString name = copyName(url);
    if (!IDUtil::isPlainName(name) || !DrawGlobals::docsPath(name).exists())
        return std::nullopt;
    return name;
}

Subscription download(const QString& url, EventDispatcher& owner,
                      std::function<void(const QByteArray&)> done) {
    if (url.isEmpty()) {
        // Raised before the function returns, so listeners must already be attached.
        owner.dispatch(DOWNLOAD_ERROR);
        return {};
    }
    GlobalProgress::showProgress(-1);
    // Holds owner by reference, so the download must not outlive it. The progress display is
    // finished on success and failure alike, before the outcome is passed on.
    const auto ended = [&owner, done = std::move(done)](const Result<QByteArray>& file) {
        GlobalProgress::showProgress(1);
        if (file)
            done(*file);
        else
            owner.dispatch(DOWNLOAD_ERROR);
    };
    return fetchSoundFile(locate(url), ended, [&owner](Progress progress) {
        // An unknown total shows as -1, which also avoids a division by zero.
        GlobalProgress::showProgress(progress.total > 0 ? progress.loaded / progress.total : -1);
        owner.dispatch(DOWNLOAD_PROGRESS, progress);
    });
}

Result<QString> storeCopy(const QByteArray& file, const QString& url, const QString& ending) {
    const QString stem = url.isEmpty() ? DrawGlobals::canvasUID : copyName(url);
    if (!IDUtil::isPlainName(stem))
        return Error{"\"" + stem + "\" cannot name a file"};
    // Without an address, a folio id "abc" and the ending ".sfx.7.mp3" give "abc.sfx.7.mp3". With
    // an address the ending is ignored.
    const QString name = url.isEmpty() ? stem + ending : stem;
    try {
        DrawGlobals::docsPath(name).file.write(file);
    } catch (const FileError& error) {
        return Error{error.what()};
    }
    return name;
}

} // namespace qm::SoundFiles
