// What the script page shows under its field.
#pragma once

#include "ui/theme/Symbol.h"

namespace qm {

/// The sentence that is being worked on.
struct AssetSentenceText : Symbol {
    explicit AssetSentenceText(const QString& text);

    TextFieldPtr content;
};

/// The three steps in brief, for the space that a phone's keyboard would cover.
struct AssetScriptGuide : Symbol {
    AssetScriptGuide();
};

} // namespace qm
