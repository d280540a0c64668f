#pragma once

#include "runtime/storage/File.h"

namespace qm {

/// A file's content at one moment. All projects share the files that an online save sends, so by the
/// time the services are ready for them they may hold another project.
struct FileSnapshot {
    /// Throws `FileError`.
    FileSnapshot(const File& file) : bytes(file.read()) {}

    QByteArray bytes;
};

} // namespace qm
