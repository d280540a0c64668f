/*
 * Finds a name in a fixed table and unpacks the matching font from the resources, giving it the
 * name that was asked for.
 */
#include "fontTools/FontV1Compatible.h"

#include "runtime/Resources.h"

#include <array>

namespace qm {
namespace {

struct BuiltInFont {
    const char* name;
    const char* data;
};

constexpr std::array BUILT_IN_FONTS{
    BuiltInFont{FontV1Compatible::OldFont_BASIC_name, "FontV1Compatible_OldFont_BASIC"},
    BuiltInFont{"Block", "FontV1Compatible_OldFont_FILLED"},
    BuiltInFont{"Outline", "FontV1Compatible_OldFont_OUTLINE"},
    BuiltInFont{"Script", "FontV1Compatible_OldFont_SCRIPT"},
    BuiltInFont{"Marker", "FontV1Compatible_OldFont_MARKER"},
};

} // namespace

QMFontPtr FontV1Compatible::getOldFont(const QString& name, const QMFontPtr& fallback) {
    for (const BuiltInFont& font : BUILT_IN_FONTS) {
        // The comparison minds case, so `block` gets the fallback. A listed name returns whatever
        // the unpacking gives, even null.
        if (name == font.name)
            return QMFont::createFromBytes(Resources::read(QString("fonts/%1.qmfont").arg(font.data)), name);
    }
    return fallback;
}

} // namespace qm
