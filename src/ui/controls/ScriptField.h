#pragma once

#include "ui/theme/Symbol.h"

namespace qm {

/// The box in which the script is typed. It is as high as the device leaves free above its keyboard.
class ScriptField : public Symbol {
public:
    static constexpr int MAX_CHARS = 3500;

    ScriptField();

    TextFieldPtr input;

private:
    Subscription _onPress;
};

} // namespace qm
