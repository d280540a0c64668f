/*
 * Checks how dialogs, toasts, the menu and the loading overlay stack, take presses and close. A
 * test tells a bus message to open something, presses controls by name or taps at a bare place,
 * and then reads the number of open dialogs and the messages it had noted. Addresses meant for the
 * browser are caught by Browser::intercept and compared as text. Time is moved by hand with
 * clock.advance, so a timeout can be checked to the millisecond.
 */
#include "common/Settings.h"
#include "control/ConnectionManager.h"
#include "control/OrvelleUserManager.h"
#include "control/ProjectManager.h"
#include "control/VoiceoverManager.h"
#include "runtime/Device.h"
#include "runtime/Turn.h"
#include "runtime/audio/Microphone.h"
#include "runtime/net/Browser.h"
#include "ui/UiTest.h"
#include "ui/screens/dialogs/DialogLogin.h"
#include "ui/screens/dialogs/DialogYesNo.h"
#include "ui/symbols/DialogSymbols.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using W = WorkflowManager;
using Dialogs = UiTest;

constexpr Message<int> YES{"yes"}, NO{"no"}, DELETE{"delete"};

TEST_F(Dialogs, TheOverlayIsOneHoweverOftenShownAndBlocksTheDialogsUnderIt) {
    OrvelleBus::tell(W::MSG_SHOW_LOADING);
    OrvelleBus::tell(W::MSG_SHOW_LOADING);
    OrvelleBus::tell(W::MSG_SHOW_MESSAGE_DIALOG, "under");
    EXPECT_EQ(find<DisplayManager>().loading->numChildren(), 1);
    // This press lands on the overlay, so the message below stays open; the overlay itself is not
    // counted by openDialogs.
    press("btnOK");
    EXPECT_EQ(openDialogs(), 1);

    OrvelleBus::tell(W::MSG_HIDE_LOADING);
    press("btnOK");
    EXPECT_EQ(openDialogs(), 0);
    clock.advance(1000);
    EXPECT_TRUE(clock.idle()) << "a spinner is still turning";
}

TEST_F(Dialogs, MessagesStackAndTheDarkOneHidesThePage) {
    OrvelleBus::tell(W::MSG_SHOW_MESSAGE_DIALOG, "first");
    OrvelleBus::tell(W::MSG_SHOW_MESSAGE_DIALOG_BLACK, "second");
    EXPECT_EQ(textOf("message"), "second");
    EXPECT_EQ(stage->snapshot().pixel(5, 200), 0xFF3D3D3D);
    stage->tap(BESIDE_DIALOG);
    EXPECT_EQ(textOf("message"), "first");
}

TEST_F(Dialogs, AQuestionTellsOnlyTheAnswerPressedWithItsPayload) {
    std::vector<int> payloads;
    for (const auto answer : {YES, NO, DELETE})
        subscriptions += OrvelleBus::listen(answer, [&](int payload) { payloads.push_back(payload); });
    // The payloads tell the answers apart: yes carries 1, no carries 2, and the caller chooses
    // what the bin sends, if anything.
    const auto ask = [&](const PendingMessage& onDelete) {
        find<DisplayManager>().showPopupScreen(std::make_shared<DialogYesNoDelete>(
            "Well?", PendingMessage(YES, 1), onDelete, PendingMessage(NO, 2)));
    };
    for (const char* button : {"btnTick", "btnCross", "bin"}) {
        ask({DELETE, 3});
        press(button);
        EXPECT_EQ(openDialogs(), 0) << button;
    }

    // With an empty delete message the bin does not close the question, nor does a press on its
    // text. The tap beside it does, but tells no answer, so the payloads remain the three from the
    // loop.
    ask({});
    press("bin");
    press("message");
    EXPECT_EQ(openDialogs(), 1);
    stage->tap(BESIDE_DIALOG);
    EXPECT_EQ(openDialogs(), 0);
    EXPECT_THAT(payloads, ElementsAre(1, 2, 3));
}

TEST_F(Dialogs, TheReplaceQuestionQuotesAtMost120Characters) {
    const auto question = [&](const QString& text) {
        OrvelleBus::tell(VoiceoverManager::MSG_SHOW_REPLACE_VOICEOVER, std::make_shared<SentenceData>(text));
        return textOf("message");
    };
    EXPECT_EQ(question(" two words"), "Replace the existing voiceover for \"two words\"?");
    // The text is 130 characters long with its leading space. The limit is applied first, leaving
    // the space and 119 letters, and the space is dropped afterwards, so 119 letters are quoted
    // and not 120.
    EXPECT_EQ(question(' ' + QString(129, 'a')),
              "Replace the existing voiceover for \"" + QString(119, 'a') + "...\"?");
}

TEST_F(Dialogs, OnlyTheFirstLoginIsAnnouncedAndRatingIsAskedOnlyOnline) {
    // Of these three messages only the first opens a dialog: the repeated login is silent, and the
    // rating question needs a connection.
    OrvelleBus::tell(OrvelleUserManager::MSG_LOGIN_SUCCESSFUL);
    OrvelleBus::tell(OrvelleUserManager::MSG_LOGIN_SUCCESSFUL);
    OrvelleBus::tell(W::MSG_SHOW_IOS_RATING_DIALOG);
    EXPECT_EQ(openDialogs(), 1);
    EXPECT_EQ(textOf("message"), "You're logged in!");

    ConnectionManager::connected = true;
    note(W::MSG_LAUNCH_IOS_RATING);
    OrvelleBus::tell(W::MSG_SHOW_IOS_RATING_DIALOG);
    press("btnTick");
    EXPECT_THAT(told(), ElementsAre("msg_launch_ios_rating"));
}

TEST_F(Dialogs, TheAboutTextOpensTheLabsSiteButThePlaceBesideItOnlyCloses) {
    Settings::current().labsUrl = "https://labs.example/blog";
    QStringList opened;
    subscriptions += Browser::intercept([&](const QString& address) { opened.append(address); });

    press("logo");
    // The feedback line shows just the host of labsUrl, while the press further down opens the
    // whole address, path included.
    EXPECT_EQ(textOf("message"), "Quillmark Go!\nVersion " + Device::current().appVersion +
                                     "\nAn app from Orvelle Labs\n\nWhat would make this app better?\n"
                                     "Give us feedback at\nlabs.example");
    press("btnOK");
    EXPECT_THAT(opened, IsEmpty());

    press("menu");
    pressWords("About");
    press("message");
    EXPECT_THAT(opened, ElementsAre("https://labs.example/blog"));
    EXPECT_EQ(openDialogs(), 0);
}

TEST_F(Dialogs, WithoutALabsSiteTheAboutTextAsksForNoFeedbackThere) {
    QStringList opened;
    subscriptions += Browser::intercept([&](const QString& address) { opened.append(address); });
    note(W::MSG_GOTO_LABS_BLOG);
    press("logo");
    EXPECT_EQ(textOf("message"), "Quillmark Go!\nVersion " + Device::current().appVersion +
                                     "\nAn app from Orvelle Labs\n\nWhat would make this app better?");
    stage->pointerMove(centreOf(find("message")));
    EXPECT_EQ(stage->cursor(), Cursor::Arrow) << "a link to nowhere";
    press("message");
    EXPECT_THAT(told(), IsEmpty());
    EXPECT_THAT(opened, IsEmpty());
    EXPECT_EQ(openDialogs(), 0);
}

TEST_F(Dialogs, EscapeDoesWhatAPressBesideTheTopmostDialogDoes) {
    Settings::current().labsUrl = "https://labs.example/blog";
    Microphone::use(
        [microphone = std::make_shared<Microphone>()](const MicrophoneSettings&) { return microphone; });
    goToPictures("The dog runs.");
    // Messages that an answer would tell. Dismissing may tell none of them, except in the
    // recording case, where one is expected.
    note(W::MSG_GOTO_LABS_BLOG, ProjectManager::MSG_DELETE_PROJECT, W::MSG_NO_IMAGE_SELECTED,
         VoiceoverManager::MSG_USER_FINISH_RECORD_VOICEOVER);
    // dialogsLeft is 1 where a message lies under the toast dismissed, where the overlay holds the
    // press back from the message, or where the chooser stays open.
    const struct {
        const char* what;
        std::function<void()> open;
        int dialogsLeft;
    } cases[] = {
        {"about", [] { OrvelleBus::tell(W::MSG_SHOW_ABOUT); }, 0},
        {"question", [] { OrvelleBus::tell(W::MSG_CONFIRM_DELETE_PROJECT, std::make_shared<ProjectData>()); },
         0},
        {"menu", [] { OrvelleBus::tell(W::MSG_SHOW_MENU); }, 0},
        {"login, typing",
         [this] {
             OrvelleBus::tell(W::MSG_SHOW_YOUR_ACCOUNT);
             type("email", "ann@");
         },
         0},
        {"toast over a message",
         [] {
             OrvelleBus::tell(W::MSG_SHOW_MESSAGE_DIALOG, "under");
             OrvelleBus::tell(W::MSG_SHOW_FORM_ERROR, "over");
         },
         1},
        {"recording", [this] { press("voiceover"); }, 0},
        {"picture chooser", [] { OrvelleBus::tell(W::MSG_SHOW_SELECT_IMAGE, QStringList{"missing.svg"}); },
         1},
        {"overlay over a message",
         [] {
             OrvelleBus::tell(W::MSG_SHOW_MESSAGE_DIALOG, "under");
             OrvelleBus::tell(W::MSG_SHOW_LOADING);
         },
         1},
    };
    for (const auto& [what, open, dialogsLeft] : cases) {
        SCOPED_TRACE(what);
        std::vector<std::vector<std::string_view>> outcomes;
        for (const bool escape : {false, true}) {
            open();
            // Drops what opening told, so that outcomes holds only what closing tells.
            told();
            if (escape)
                stage->keyDown({.key = Qt::Key_Escape, .text = "\x1b"});
            else
                stage->tap(BESIDE_DIALOG);
            EXPECT_EQ(openDialogs(), dialogsLeft);
            outcomes.push_back(told());
            // Some cases leave a dialog or the overlay behind, so both layers are emptied by hand
            // to give the Escape round and the next case the same start.
            Turn::run([this] {
                find<DisplayManager>().popups->removeChildren();
                find<DisplayManager>().loading->removeChildren();
            });
        }
        EXPECT_EQ(outcomes[0], outcomes[1]);
        EXPECT_EQ(outcomes[1].size(), what == std::string_view("recording") ? 1U : 0U);
    }
    // The factory was set through a static function and would otherwise still be in place for
    // later tests.
    Microphone::use({});
}

TEST_F(Dialogs, AToastTakesTheFirstPressOrGoesByItself) {
    note(W::MSG_SHOW_MENU);
    OrvelleBus::tell(W::MSG_SHOW_FORM_ERROR, "one");
    EXPECT_EQ(find<AssetErrorMessage>().scaleX(), 1.5);
    clock.advance(1000);
    OrvelleBus::tell(W::MSG_SHOW_FORM_ERROR, "two");
    // The two toasts are open together, each with its own time. The first is 1000 + 2499 = 3499 ms
    // old after this and still shown; two more milliseconds take it past 3500 and it goes, while
    // the second, only 2501 ms old, stays.
    clock.advance(2499);
    EXPECT_EQ(openDialogs(), 2);
    clock.advance(2);
    EXPECT_EQ(openDialogs(), 1);
    // The remaining toast takes this press, so it closes and the menu button below tells nothing.
    press("menu");
    EXPECT_EQ(openDialogs(), 0);
    EXPECT_THAT(told(), IsEmpty());
}

TEST_F(Dialogs, TheMenuClosesOnAPressAboveOrBelowItsItems) {
    note(ProjectManager::MSG_SAVE_PROJECT, ProjectManager::MSG_NEW_PROJECT, W::MSG_SHOW_ABOUT);
    for (const QPointF place : {QPointF(100, 60), BESIDE_DIALOG}) {
        press("menu");
        stage->tap(place);
        EXPECT_EQ(openDialogs(), 0);
    }
    EXPECT_THAT(told(), IsEmpty());

    press("menu");
    pressWords("Create new");
    // The current project has to be saved before the new one replaces it, so the order counts.
    EXPECT_THAT(told(), ElementsAre("msg_save_project", "msg_new_project"));
    press("menu");
    pressWords("Your account");
    EXPECT_TRUE(shows<DialogLogin>());
    EXPECT_EQ(openDialogs(), 1);
}

TEST_F(Dialogs, TheLinkButtonOpensOnlyWebAddresses) {
    QStringList opened;
    subscriptions += Browser::intercept([&](const QString& address) { opened.append(address); });
    // Only web addresses may reach the browser. The other two are still shown on the button, but
    // pressing it opens nothing; in all three cases the dialog stays until btnClose.
    for (const QString url : {"file:///etc/passwd", "javascript:alert(1)", "https://playvio.example/v/1"}) {
        OrvelleBus::tell(W::MSG_SHOW_UPLOADED_LINK_DETAILS, {.url = url, .embedCode = "<iframe>"});
        EXPECT_EQ(textOf("theLinkButton"), "Go to Playvio " + url);
        EXPECT_EQ(textOf("theEmbedCode"), "<iframe>");
        press("theLinkButton");
        EXPECT_EQ(openDialogs(), 1);
        press("btnClose");
    }
    EXPECT_THAT(opened, ElementsAre("https://playvio.example/v/1"));
}

} // namespace
} // namespace qm
