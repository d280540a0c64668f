#pragma once

#include <QByteArray>
#include <QStringList>

/// The packer's file access. Every failure throws `std::runtime_error` with the file's name.
namespace qm::library {

QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);

/// The lines of a list in assets/library that are neither blank nor comments. An indented line continues the
/// one before it.
QStringList readLines(const QString& path);
/// The blank-separated words of those lines.
QStringList readWords(const QString& path);

[[noreturn]] void fail(const QString& reason);

} // namespace qm::library
