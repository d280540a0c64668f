#pragma once

#include <QByteArray>
#include <QString>

/// Digests in lower-case hexadecimal, for telling contents apart. None of them protects a secret.
namespace qm::Digest {

QString md5(const QByteArray& bytes);
QString sha1(const QByteArray& bytes);

} // namespace qm::Digest
