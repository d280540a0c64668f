/*
 * Gets a sound file's bytes by HTTP or from the disk and hands them, or an error, to one callback.
 * A local file is read in a zero-delay timer, not during the call.
 */
#include "runtime/audio/SoundFetch.h"

#include "runtime/net/Http.h"
#include "runtime/storage/File.h"
#include "runtime/time/Clock.h"

#include <stdexcept>

namespace qm {
namespace {

Result<QByteArray> readFile(const File& file) {
    // Checked before reading, so that an oversized file is not loaded into memory first.
    if (file.size() == 0 || file.size() > MAX_SOUND_FILE_SIZE)
        return Error{file.nativePath() + " is missing, empty or too large"};
    try {
        return file.read();
    } catch (const FileError& error) {
        return Error{error.what()};
    }
}

} // namespace

Subscription fetchSoundFile(const QString& address, std::function<void(const Result<QByteArray>&)> done,
                            std::function<void(Progress)> progress) {
    if (address.isEmpty())
        throw std::invalid_argument("the address is empty");
    if (Http::isWebAddress(address))
        return Http::download(address, MAX_SOUND_FILE_SIZE, std::move(done), std::move(progress));
    // The path is resolved now, not when the timer fires. `progress` plays no part for a local
    // file.
    return Clock::setTimeout(
        0, [file = File::storageFolder().resolve(address), done = std::move(done)] { done(readFile(file)); });
}

} // namespace qm
