#pragma once

#include <QByteArray>
#include <QString>

/// The files that `qm_embed` (cmake/Embed.cmake) builds into the program.
namespace qm::Resources {

/// The bytes of, say, "hands/zip.svg", without a copy. Throws `std::out_of_range` for an unknown name.
QByteArray read(const QString& name);
bool contains(const QString& name);

/// For `QM_EMBED` only.
bool add(const char* name, const char* begin, const char* end);

} // namespace qm::Resources

// The first argument names a variable, which parentheses would not allow.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define QM_EMBED(symbol, name, path)                                                                         \
    asm(".pushsection .rodata\n" #symbol "_begin: .incbin \"" path "\"\n" #symbol "_end:\n.popsection");     \
    extern "C" [[gnu::visibility("hidden")]] const char symbol##_begin[], symbol##_end[];                    \
    static const bool symbol = qm::Resources::add(name, symbol##_begin, symbol##_end);
// NOLINTEND(bugprone-macro-parentheses)
