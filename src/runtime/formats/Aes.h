// AES-256 in output feedback mode, and the random bytes that its keys and vectors are made of.
#pragma once

#include <QByteArray>

namespace qm::Aes {

inline constexpr int KEY_BYTES = 32;
inline constexpr int VECTOR_BYTES = 16;

/// Enciphers or deciphers, which are the same in this mode; the result is as long as `bytes`.
/// Throws `std::invalid_argument` for a key or an initialisation vector of the wrong length.
QByteArray applyOfb(const QByteArray& key, const QByteArray& vector, const QByteArray& bytes);

/// Unguessable bytes from the system's generator.
QByteArray randomBytes(int count);

} // namespace qm::Aes
