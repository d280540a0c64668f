#pragma once

#include "runtime/EventDispatcher.h"
#include "runtime/Result.h"

#include <QByteArray>

namespace qm {

/// Over two hours at 128 kbit/s.
inline constexpr qint64 MAX_SOUND_FILE_SIZE = qint64{128} << 20;

/// Gets the bytes of a sound file, in a later turn, from an http or https address, a file address, or a
/// path (a relative one starts at the storage folder). Throws `std::invalid_argument` for an empty address.
Subscription fetchSoundFile(const QString& address, std::function<void(const Result<QByteArray>&)> done,
                            std::function<void(Progress)> progress = {});

} // namespace qm
