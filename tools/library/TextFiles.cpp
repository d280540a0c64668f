/*
 * Reads and writes whole files and splits list files into lines and words, with failures thrown
 * through fail.
 */
#include "library/TextFiles.h"

#include <QFile>
#include <QSaveFile>

#include <stdexcept>

namespace qm::library {

void fail(const QString& reason) {
    throw std::runtime_error(reason.toStdString());
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(path + ": " + file.errorString());
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    // QSaveFile puts the target in place only on commit, so a failed write leaves an earlier file
    // untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        fail(path + ": " + file.errorString());
}

QStringList readLines(const QString& path) {
    QStringList lines;
    for (const QString& line : QString::fromUtf8(readFile(path)).split('\n')) {
        const QString content = line.section('#', 0, 0).simplified();
        if (content.isEmpty())
            continue;
        // The raw line is tested because simplified has removed the indent. Blank and comment
        // lines in between do not end a continuation.
        if (line.startsWith(' ') && !lines.isEmpty())
            lines.last() += ' ' + content;
        else
            lines.append(content);
    }
    return lines;
}

QStringList readWords(const QString& path) {
    return readLines(path).join(' ').split(' ', Qt::SkipEmptyParts);
}

} // namespace qm::library
