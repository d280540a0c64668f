/*
 * Keeps new contents under temporary names and lets the presence of one commit file decide whether
 * they replace the old ones or are dropped. The constructor settles what an earlier run left
 * behind; the caller then stages files, commits once at the end, and the destructor runs the same
 * recovery to carry out the result. The decision lives in file names on disk, so it outlasts the
 * process.
 */
#include "data/FileTransaction.h"

#include "common/ui/utilities/SupportLog.h"

namespace qm {
namespace {

constexpr QLatin1String STAGED(".staged");
constexpr QLatin1String COMMIT(".commit");

// A file that is missing or cannot be read counts as different, so it gets staged.
bool holds(const File& file, const QByteArray& bytes) {
    try {
        return file.size() == bytes.size() && file.read() == bytes;
    } catch (const FileError&) {
        return false;
    }
}

// Renames by cutting off the ending: "a.thumb.staged" loses 7 characters and becomes "a.thumb".
void putInPlace(const File& file, QLatin1String ending) {
    file.moveTo(File(file.nativePath().chopped(ending.size())));
}

} // namespace

void FileTransaction::recover(const File& folder) {
    const std::vector<File> files = folder.list();
    const auto commit =
        std::ranges::find_if(files, [](const File& file) { return file.name().endsWith(COMMIT); });
    const bool committed = commit != files.end();
    for (const File& file : files) {
        if (!file.name().endsWith(STAGED))
            continue;
        if (committed)
            putInPlace(file, STAGED);
        else
            file.remove();
    }
    // Must stay last. If recovery stops halfway, the commit file is still there and the next run
    // moves the remaining staged files instead of deleting them.
    if (committed)
        putInPlace(*commit, COMMIT);
}

FileTransaction::FileTransaction(File folder) : _folder(std::move(folder)) {
    recover(_folder);
}

FileTransaction::~FileTransaction() {
    try {
        recover(_folder);
    } catch (const FileError& error) {
        // The outcome is settled, and the next recovery carries it out.
        SupportLog::report("data::FileTransaction", QString("recover: ") + error.what(),
                           LogLevel::CaughtError);
    }
}

void FileTransaction::stage(const File& file, const QByteArray& bytes) {
    if (holds(file, bytes))
        return;
    File(file.nativePath() + STAGED).write(bytes);
    _hasStaged = true;
}

void FileTransaction::commit(const File& file, const QByteArray& bytes) {
    // With nothing staged there is only one file to replace, so no marker is needed.
    if (_hasStaged)
        File(file.nativePath() + COMMIT).write(bytes);
    else
        file.write(bytes);
}

} // namespace qm
