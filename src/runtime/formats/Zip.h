#pragma once

#include "runtime/Result.h"

#include <QByteArray>
#include <QDateTime>
#include <QStringList>

#include <memory>
#include <vector>

namespace qm {

/// The most that one ZIP entry or zlib stream may inflate to, unless the caller says less.
inline constexpr qsizetype MAX_INFLATED_SIZE = qsizetype{256} << 20;

/// A ZIP archive in memory, whose entries are inflated on demand.
class ZipReader {
public:
    static Result<ZipReader> open(const QByteArray& archive);

    /// In the archive's order.
    QStringList names() const;
    bool contains(const QString& name) const;
    Result<QByteArray> read(const QString& name, qsizetype maxSize = MAX_INFLATED_SIZE) const;

private:
    struct Archive;
    std::shared_ptr<Archive> _archive;
};

/// The content of an archive's first entry, whatever its name.
Result<QByteArray> readFirstZipEntry(const QByteArray& archive, qsizetype maxSize = MAX_INFLATED_SIZE);

struct ZipEntry {
    QString name;
    QByteArray data;
    /// The deflate level: 1 is fastest, 9 smallest, and 0 only wraps data that will not shrink.
    int level = 6;
    /// Null for one fixed time.
    QDateTime modified;
};

/// Empty entries are stored and all others deflated. The same entries always give the same bytes.
Result<QByteArray> writeZip(const std::vector<ZipEntry>& entries);

Result<QByteArray> inflateZlib(const QByteArray& stream, qsizetype maxSize = MAX_INFLATED_SIZE);

} // namespace qm
