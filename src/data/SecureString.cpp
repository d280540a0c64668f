/*
 * Enciphers a text under a random vector that is stored in front of it, so that equal texts give
 * different results, and deciphers it again. Both directions look the key up on each call, in the
 * settings first.
 */
#include "data/SecureString.h"

#include "common/Settings.h"
#include "runtime/formats/Aes.h"
#include "runtime/storage/File.h"

#include <QStringDecoder>

namespace qm {
namespace {

QByteArray installationKey() {
    const File file = File::storageFolder().resolve("account.key");
    QByteArray key = file.exists() ? QByteArray::fromHex(file.read()) : QByteArray();
    // A key file that is absent or holds anything but a key of the full length is replaced, and
    // what was stored under the former key then no longer deciphers.
    if (key.size() != Aes::KEY_BYTES) {
        key = Aes::randomBytes(Aes::KEY_BYTES);
        file.write(key.toHex() + '\n');
    }
    return key;
}

QByteArray key() {
    const QString& configured = Settings::current().accountKey;
    return configured.isEmpty() ? installationKey() : QByteArray::fromHex(configured.toLatin1());
}

} // namespace

QString SecureString::encode(const QString& text) {
    if (text.isEmpty())
        return {};
    const QByteArray vector = Aes::randomBytes(Aes::VECTOR_BYTES);
    return QString::fromLatin1((vector + Aes::applyOfb(key(), vector, text.toUtf8())).toBase64());
}

QString SecureString::decode(const QString& stored) {
    const QByteArray bytes = QByteArray::fromBase64(stored.toLatin1());
    // Keeps both slices below in range.
    if (bytes.size() <= Aes::VECTOR_BYTES)
        return {};
    // `Stateless` makes a character cut off at the end count as an error.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString text =
        utf8(Aes::applyOfb(key(), bytes.first(Aes::VECTOR_BYTES), bytes.sliced(Aes::VECTOR_BYTES)));
    return utf8.hasError() ? QString() : text;
}

} // namespace qm
