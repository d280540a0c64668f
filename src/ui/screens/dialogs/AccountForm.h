#pragma once

#include "ui/screens/dialogs/DialogBase.h"

namespace qm {

class FormEntry;

/// What the login and registration forms share. A form hands on what passes its checks and closes at once;
/// it never hears the answer.
class AccountForm : public DialogBase {
protected:
    struct Field {
        FormEntry& entry;
        QString label;
        bool masked = false;
    };

    AccountForm() { closeOnPressBeside(*addVeil(*this, Theme::FORM_VEIL)); }

    /// Return moves on to the next field; in the last it does what the button does.
    void setUpFields(const std::vector<Field>& fields, DisplayObject& submitButton);

    /// Why the entries cannot be sent, if they cannot.
    virtual std::optional<QString> findError() const = 0;
    virtual PendingMessage request() const = 0;

    static bool isValidEmail(const QString& text);
    static bool isValidPassword(const QString& text) { return text.size() >= 6; }

private:
    void submit();
};

} // namespace qm
