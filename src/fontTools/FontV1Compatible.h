#pragma once

#include "fontTools/QMFont.h"

namespace qm {

/// The five built-in fonts, "Basic", "Block", "Outline", "Script" and "Marker", which tools/fonts packs.
class FontV1Compatible {
public:
    static constexpr auto OldFont_BASIC_name = "Basic";

    /// A new object at every call, or `fallback` for any other name.
    static QMFontPtr getOldFont(const QString& name, const QMFontPtr& fallback = nullptr);
};

} // namespace qm
