#pragma once

#include <QString>

namespace qm {

/// The cipher of the stored account details: AES-256 in OFB mode, under the key of the settings or
/// else one made for this installation. Both operations throw `FileError` when that one can be
/// neither read nor made.
class SecureString {
public:
    /// Base64 of a fresh initialisation vector and the enciphered UTF-8. The empty text stays empty.
    static QString encode(const QString& text);
    /// Empty for what does not decipher to a text, such as a value stored under another key.
    static QString decode(const QString& stored);
};

} // namespace qm
