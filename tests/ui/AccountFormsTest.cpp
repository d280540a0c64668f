/*
 * Drives the login and registration dialogs as a user would, by typing and pressing on a simulated
 * stage, and checks what they refuse, send and open. Screens are brought up by telling a message
 * on OrvelleBus; the fixture's refusalOf then presses a button and reads the toast, if one came.
 * The table-driven tests reuse one open dialog, so the order of their rows matters.
 */
#include "control/OrvelleUserManager.h"
#include "ui/UiTest.h"
#include "ui/screens/dialogs/DialogLogin.h"
#include "ui/screens/dialogs/DialogRegister.h"
#include "ui/symbols/FormSymbols.h"

namespace qm {
namespace {

using Account = OrvelleUserManager;

class AccountForms : public UiTest {
public:
    /// The toast that the button brings up, or nothing when the form was accepted.
    QString refusalOf(const QString& button) {
        press(button);
        if (!shows("errorMessage"))
            return {};
        QString text = textOf("errorMessage");
        // The toast would take the next press itself, so it has to go before the caller types or
        // presses again.
        stage->tap(BESIDE_DIALOG);
        return text;
    }
};

TEST_F(AccountForms, LoginRefusesBadDetailsWithOneToast) {
    const QString badEmail = "Please enter a valid email address";
    const struct {
        QString email, password, refusal;
    } cases[] = {
        {"ann@example.com", "12345", "Please enter a valid password"},
        {"ann", "12345", "Please enter valid credentials"},
        {"ann@example.com ", "123456", badEmail},
        {"ann@-example.com", "123456", badEmail},
        {"ann@example-.com", "123456", badEmail},
        {"ann@example..com", "123456", badEmail},
        {"\u212Aim@example.com", "123456", badEmail},
        {".A!#$%&'*+/=?^_`{|}~-..@X", "123456", ""},
    };
    OrvelleBus::tell(Account::MSG_SHOW_LOGIN_SCREEN);
    // The accepted row has to be last: its login closes the dialog, and a later row would find no
    // fields to type into.
    for (const auto& [email, password, refusal] : cases) {
        type("email", email);
        type("password", password);
        EXPECT_EQ(refusalOf("login"), refusal) << email.toStdString();
        EXPECT_EQ(shows<DialogLogin>(), !refusal.isEmpty());
    }
}

TEST_F(AccountForms, LoginCanBeTypedWithoutThePointerAndReopensWithTheLastDetails) {
    OrvelleBus::tell(Account::MSG_SHOW_LOGIN_SCREEN);
    type("email", "ann@example.com");
    // Return in the email field moves on to the password, so the text that follows needs no tap;
    // the second Return submits the form.
    pressReturn();
    stage->inputText("secret1");
    pressReturn();
    EXPECT_FALSE(shows<DialogLogin>());

    OrvelleBus::tell(WorkflowManager::MSG_SHOW_YOUR_ACCOUNT);
    EXPECT_EQ(find<FormEntry>("email").text(), "ann@example.com");
    EXPECT_EQ(find<FormEntry>("password").text(), "secret1");
    EXPECT_TRUE(find<FormEntry>("password").fieldEntry->masked());
}

TEST_F(AccountForms, RegistrationChecksItsEntriesInOrder) {
    Registration sent;
    subscriptions +=
        OrvelleBus::listen(Account::MSG_REGISTER_WITH_OBJECT, [&](const Registration& r) { sent = r; });
    OrvelleBus::tell(Account::MSG_SHOW_REGISTER_SCREEN);

    // Two presses leave the terms unaccepted and the third accepts them. The entries are still
    // empty at this point, so this refusal also shows that the terms are checked before them.
    press("termstick");
    press("termstick");
    EXPECT_EQ(refusalOf("signup"), "Please read and accept the terms and conditions");
    press("termstick");
    const struct {
        QString entry, bad, good, refusal;
    } steps[] = {
        {"firstname", "A", "Al", "Oops – please tell us your first name."},
        {"surname", "B", "Bo", "We need your last name to create an account."},
        {"email", "al@", "al@example.com", "Please enter a valid email address."},
        {"password", "12345", "123456", "Please enter a password of 6 characters or more."},
    };
    // The entries after the current one are still empty, so each refusal must name the first bad
    // entry, and correcting it moves the next refusal one field on.
    for (const auto& [entry, bad, good, refusal] : steps) {
        type(entry, bad);
        EXPECT_EQ(refusalOf("signup"), refusal);
        type(entry, good);
    }

    EXPECT_EQ(refusalOf("signup"), "");
    EXPECT_FALSE(shows<DialogRegister>());
    EXPECT_EQ(QStringList({sent.firstname, sent.surname, sent.username, sent.password}),
              QStringList({"Al", "Bo", "al@example.com", "123456"}));
}

TEST_F(AccountForms, TheFormsLeadToEachOtherAndStayOpenForWebLinks) {
    note(WorkflowManager::MSG_GOTO_FORGOTTENPASSWORD_LINK, WorkflowManager::MSG_GOTO_TS_AND_CS);
    OrvelleBus::tell(Account::MSG_SHOW_LOGIN_SCREEN);
    for (const char* control : {"createAccount", "createLink"}) {
        press("passwordLink");
        press(control);
        press("termslink");
        press("signInLink");
        // told() also empties its list, so both rounds expect just these two messages.
        EXPECT_THAT(told(), testing::ElementsAre("msg_goto_forgottenpassword_link", "msg_goto_ts_and_cs"));
        EXPECT_EQ(openDialogs(), 1);
    }
    stage->tap(BESIDE_DIALOG);
    EXPECT_EQ(openDialogs(), 0);
}

} // namespace
} // namespace qm
