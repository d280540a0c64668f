#pragma once

#include "fontTools/QMFont.h"

namespace qm {

/// The loaded fonts, and the one last chosen for a text, for the whole run.
class QMFontList {
public:
    /// In the order added. Empty until a loader is called.
    static inline std::vector<QMFontPtr> fonts;
    static inline QMFontPtr lastUsedFont;

    /// The fallback of every lookup; null while the list is empty.
    static QMFontPtr firstFont() { return fonts.empty() ? nullptr : fonts.front(); }
    /// The first listed font of exactly that name, or null.
    static QMFontPtr find(const QString& name);

    /// Adds "Basic", marked as a system font. Neither loader lists a name twice.
    static void loadBaseFonts();
    /// Adds every font file of "Documents/" that can be read.
    static void loadCustomImportedFonts();
    static void cleanUpFonts() { fonts.clear(); }

private:
    static void add(const QMFontPtr& font);
};

} // namespace qm
