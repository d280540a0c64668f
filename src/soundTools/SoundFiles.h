#pragma once

#include "common/ui/utilities/SupportLog.h"
#include "runtime/audio/Sound.h"

#include <optional>

/// Where the sounds of tracks and effects are found, and their local copies in "Documents/".
namespace qm::SoundFiles {

inline constexpr Event<> DOWNLOAD_ERROR{"download_error"};
inline constexpr Event<Progress> DOWNLOAD_PROGRESS{"download_progress"};

/// The address as the logs name it.
QString request(const QString& url);
/// The address to load from: a bare name is a file in "Documents/".
QString locate(const QString& url);
/// Logs the attempt. False when the load could not even start.
bool startLoading(Sound& sound, const QString& url, const SupportLog::Reporter& reporter);

/// The address's file name, if "Documents/" holds a file of that name.
std::optional<QString> existingCopy(const QString& url);
/// Shows the progress, and raises `DOWNLOAD_PROGRESS` and `DOWNLOAD_ERROR` on `owner`.
Subscription download(const QString& url, EventDispatcher& owner,
                      std::function<void(const QByteArray&)> done);
/// Writes a copy and gives its name: the address's file name or, without an address, the current
/// folio's id and `ending`. Both come from documents, so anything but a plain name is refused.
Result<QString> storeCopy(const QByteArray& file, const QString& url, const QString& ending);

} // namespace qm::SoundFiles
