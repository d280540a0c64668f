/*
 * Collects an email address and a password for logging in. The constructor fills the card, hands
 * its fields and button to setUpFields and wires the links. findError judges what was typed, and
 * request packs it into the login message.
 */
#include "ui/screens/dialogs/DialogLogin.h"

#include "control/OrvelleUserManager.h"
#include "control/WorkflowManager.h"
#include "ui/symbols/FormSymbols.h"

namespace qm {

DialogLogin::DialogLogin() : _visual(addCentred<AssetExistingAccount>()) {
    setUpFields(
        {{*_visual->email, "Email"}, {.entry = *_visual->password, .label = "Password", .masked = true}},
        *_visual->login);
    _visual->email->fieldEntry->setText(OrvelleUserManager::email);
    _visual->password->fieldEntry->setText(OrvelleUserManager::password);

    _controls += _visual->passwordLink->on(
        PRESS, [] { OrvelleBus::tell(WorkflowManager::MSG_GOTO_FORGOTTENPASSWORD_LINK); });
    closeOnPress(*_visual->createAccount, OrvelleUserManager::MSG_SHOW_REGISTER_SCREEN);
    closeOnPress(*_visual->createLink, OrvelleUserManager::MSG_SHOW_REGISTER_SCREEN);
}

std::optional<QString> DialogLogin::findError() const {
    // Judged before the password is tested, so that one message can cover both: a bad password
    // alone is named by itself, but with a bad email as well the message speaks of credentials.
    const bool goodEmail = isValidEmail(_visual->email->text());
    if (!isValidPassword(_visual->password->text()))
        return goodEmail ? "Please enter a valid password" : "Please enter valid credentials";
    if (!goodEmail)
        return "Please enter a valid email address";
    return {};
}

PendingMessage DialogLogin::request() const {
    return {OrvelleUserManager::MSG_LOGIN_WITH_OBJECT,
            {.email = _visual->email->text(), .password = _visual->password->text()}};
}

} // namespace qm
