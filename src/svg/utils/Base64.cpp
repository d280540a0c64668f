/*
 * Converts between bytes and Base64 text with Qt's codec, cutting the input at its padding and
 * breaking the output into lines.
 */
#include "svg/utils/Base64.h"

namespace qm {

QByteArray Base64::decode(QStringView text) {
    const qsizetype padding = text.indexOf(u'=');
    return QByteArray::fromBase64((padding < 0 ? text : text.first(padding)).toLatin1());
}

QString Base64::encode(const QByteArray& bytes) {
    constexpr qsizetype BYTES_PER_LINE = 64;
    const QByteArray characters = bytes.toBase64();
    QByteArray text;
    qsizetype written = 0;
    for (qsizetype byteCount = BYTES_PER_LINE; byteCount <= bytes.size(); byteCount += BYTES_PER_LINE) {
        // Rounds down: 64 bytes end the line after 85 characters, 128 bytes after 170.
        const qsizetype wholeCharacters = byteCount * 4 / 3;
        text += characters.mid(written, wholeCharacters - written) + '\n';
        written = wholeCharacters;
    }
    return QString::fromLatin1(text + characters.mid(written));
}

} // namespace qm
