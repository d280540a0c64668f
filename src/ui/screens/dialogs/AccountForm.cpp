/*
 * Wires up a form's fields and button so that they all end in submit(), which either reports the
 * first problem or sends the request and closes. The derived form supplies the checks and the
 * request.
 */
#include "ui/screens/dialogs/AccountForm.h"

#include "control/WorkflowManager.h"
#include "ui/symbols/FormSymbols.h"

#include <QRegularExpression>

namespace qm {

void AccountForm::setUpFields(const std::vector<Field>& fields, DisplayObject& submitButton) {
    TextFieldPtr previous;
    for (const auto& [entry, label, masked] : fields) {
        const TextFieldPtr& input = entry.fieldEntry;
        entry.fieldHeader->setText(label);
        input->setMasked(masked);
        // The handler keeps its own pointer to the next field, so it does not depend on the list.
        if (previous)
            _controls += previous->on(TextField::SUBMIT, [input] { startTyping(*input); });
        previous = input;
    }
    // After the loop this is the last field, so the list must not be empty.
    _controls += previous->on(TextField::SUBMIT, this, &AccountForm::submit);
    _controls += submitButton.on(PRESS, this, &AccountForm::submit);
}

bool AccountForm::isValidEmail(const QString& text) {
    // Both cases are spelled out: ignoring case would also let in the Kelvin sign and the long s.
    static const QString LABEL = "[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?";
    static const QRegularExpression ADDRESS(QRegularExpression::anchoredPattern(
        "[A-Za-z0-9!#$%&'*+/=?^_`{|}~.-]+@" + LABEL + "(\\." + LABEL + ")*"));
    // The whole text must match. "a@b" passes, as no dot is required, while "a@-b.c" and "a@b..c"
    // fail.
    return ADDRESS.match(text).hasMatch();
}

void AccountForm::submit() {
    if (const auto error = findError())
        OrvelleBus::tell(WorkflowManager::MSG_SHOW_FORM_ERROR, *error);
    else
        tellAndHide(request());
}

} // namespace qm
