/*
 * Gathers a new user's names, email address and password, with a tick for the terms. The
 * constructor wires the card, findError reports the first thing that is wrong, and request turns
 * the entries into the registration message. Whether the terms are accepted is not stored apart:
 * it is the visibility of the tick, which the press handler flips and findError reads.
 */
#include "ui/screens/dialogs/DialogRegister.h"

#include "control/OrvelleUserManager.h"
#include "control/WorkflowManager.h"
#include "ui/symbols/FormSymbols.h"

namespace qm {
namespace {

// Compared with the size of the text, so one letter is refused and two pass.
constexpr int SHORTEST_NAME = 2;

} // namespace

DialogRegister::DialogRegister() : _visual(addCentred<AssetNewAccout>()) {
    setUpFields({{*_visual->firstname, "First name"},
                 {*_visual->surname, "Last name"},
                 {*_visual->email, "Email"},
                 {.entry = *_visual->password, .label = "Password", .masked = true}},
                *_visual->signup);

    const SpritePtr& tick = _visual->termstick->tick;
    tick->setVisible(false);
    _controls += _visual->termstick->on(PRESS, [tick] { tick->setVisible(!tick->visible()); });
    _controls += _visual->termslink->on(PRESS, [] { OrvelleBus::tell(WorkflowManager::MSG_GOTO_TS_AND_CS); });
    closeOnPress(*_visual->signInLink, OrvelleUserManager::MSG_SHOW_LOGIN_SCREEN);
}

std::optional<QString> DialogRegister::findError() const {
    // One error is returned at a time, in the order of these tests. With no tick and a one-letter
    // name, the user hears of the terms first.
    if (!_visual->termstick->tick->visible())
        return "Please read and accept the terms and conditions";
    if (_visual->firstname->text().size() < SHORTEST_NAME)
        return "Oops – please tell us your first name.";
    if (_visual->surname->text().size() < SHORTEST_NAME)
        return "We need your last name to create an account.";
    if (!isValidEmail(_visual->email->text()))
        return "Please enter a valid email address.";
    if (!isValidPassword(_visual->password->text()))
        return "Please enter a password of 6 characters or more.";
    return {};
}

PendingMessage DialogRegister::request() const {
    // The email address is sent as the username.
    return {OrvelleUserManager::MSG_REGISTER_WITH_OBJECT,
            {.firstname = _visual->firstname->text(),
             .surname = _visual->surname->text(),
             .username = _visual->email->text(),
             .password = _visual->password->text()}};
}

} // namespace qm
