/*
 * Fills the shared list of loaded fonts; both loaders go through one adding step, which keeps the
 * font already listed when a name comes again.
 */
#include "fontTools/QMFontList.h"

#include "fontTools/FontV1Compatible.h"
#include "osprey/Debug.h"

namespace qm {

QMFontPtr QMFontList::find(const QString& name) {
    const auto font = std::ranges::find(fonts, name, &QMFont::name);
    return font == fonts.end() ? nullptr : *font;
}

void QMFontList::loadBaseFonts() {
    if (const QMFontPtr basic = QMFont::getFontByName(FontV1Compatible::OldFont_BASIC_name)) {
        basic->system = true;
        add(basic);
    }
}

void QMFontList::loadCustomImportedFonts() {
    for (const FilePro& file : QMFont::customFontFiles()) {
        // The XML is kept because stroke width and fill cannot be changed without it.
        if (const QMFontPtr font = QMFont::createFromFile(file, {}, true))
            add(font);
    }
}

void QMFontList::add(const QMFontPtr& font) {
    if (find(font->name))
        Debug::log("in font list");
    else
        fonts.push_back(font);
}

} // namespace qm
