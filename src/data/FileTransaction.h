#pragma once

#include "runtime/storage/File.h"

namespace qm {

/// Replaces several files of one folder together: whatever fails, and whenever the process dies,
/// `recover` leaves all of them old or all of them new.
///
/// New content waits beside its file as NAME.staged. The last file is written as NAME.commit, and
/// from that moment the change counts: all that remains is to rename them, the commit file last.
class FileTransaction {
public:
    /// Finishes or undoes a transaction that was cut short. Throws `FileError`.
    static void recover(const File& folder);

    /// Recovers first. Throws `FileError`.
    explicit FileTransaction(File folder);
    FileTransaction(const FileTransaction&) = delete;
    FileTransaction& operator=(const FileTransaction&) = delete;
    /// Puts the files in place, or drops them when there was no commit.
    ~FileTransaction();

    /// Does nothing when the file holds these bytes already. Throws `FileError`.
    void stage(const File& file, const QByteArray& bytes);
    /// Adds the last file. Once this returns, the new contents are safe. Throws `FileError`.
    void commit(const File& file, const QByteArray& bytes);

private:
    File _folder;
    bool _hasStaged = false;
};

} // namespace qm
