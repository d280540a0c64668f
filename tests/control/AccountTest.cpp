/*
 * Runs the account's life against a scripted server: login, gate, refresh, registration and
 * logout. The tests start it with bus messages, as the app does, then compare the messages told in
 * answer, the requests that the server got, the live state in User and the account stored on disk.
 * Replies can be held back and given later, which lets the tests put answers out of order.
 */
#include "common/ui/utilities/SupportLog.h"
#include "control/OnlineFixture.h"
#include "data/StoredAccount.h"
#include "runtime/Device.h"
#include "support/FailingDisk.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Message<> MSG_NEXT{"msg_next"};

class AccountTest : public OnlineFixture {
protected:
    AccountTest() { note(MSG_NEXT); }

    static QString storedPassword() {
        // Without a stored account this is an empty password.
        return StoredAccount::load().value_or(StoredAccount()).credentials.password;
    }
};

TEST_F(AccountTest, ALoginDescribesTheClientIsReportedAndServesTheNextRun) {
    Settings::current().loginReportUrl = server.address() + "/qmgo/track";
    Device::current() = {.os = "Linux 6", .playerType = "Desktop", .appVersion = "1.2"};
    EXPECT_THAT(logIn(), ElementsAre(LOGGED_IN));
    // The login itself is request 0 and the report of it is request 1.
    awaitRequests(2);
    const WireForm login{{"username", EMAIL},
                         {"password", PASSWORD},
                         {"application", "qmgo"},
                         {"platform", "Linux 6"},
                         {"version", "QMGO:1.2:ios-iphone"},
                         {"environment", "Desktop"},
                         {"machineId", GoogleLog::machineID()}};
    EXPECT_EQ(server.requests.at(0).form(), login);
    EXPECT_EQ(server.requests.at(1).form()["orvelleId"], "1234567");

    restart();
    EXPECT_FALSE(User::sessionActive);
    OrvelleBus::tell(ConnectionManager::MSG_GOT_WEB_CONNECTION);
    // Checked before the reply is awaited, so the uid comes from the stored account. The login
    // that follows sends the same form as the first one.
    EXPECT_EQ(User::uid, "1234567");
    EXPECT_THAT(awaitTold(1), ElementsAre(LOGGED_IN));
    EXPECT_EQ(server.requests.at(2).form(), login);
}

TEST_F(AccountTest, TheGateAsksForTheRightDialogAndItsMessageFollowsOneLogin) {
    const auto gate = [&] {
        // The gate is given the message to tell once the user is logged in.
        OrvelleBus::tell(User::MSG_CREATE_OR_LOGIN_THEN_REDIRECT_IF_LOGIN, MSG_NEXT);
        return awaitTold(1);
    };
    // With no email known, the gate asks for a registration. A known email makes it ask for a
    // login instead.
    EXPECT_THAT(gate(), ElementsAre("msg_show_register_screen"));
    User::email = EMAIL;
    EXPECT_THAT(gate(), ElementsAre("msg_show_login_screen"));
    // The gate was asked twice, but its message is told once, and the next login does not repeat
    // it. With a session active, the gate tells it without a dialog.
    EXPECT_THAT(logIn(), ElementsAre(LOGGED_IN, "msg_next"));
    EXPECT_THAT(logIn(), ElementsAre(LOGGED_IN));
    EXPECT_THAT(gate(), ElementsAre("msg_next"));
}

TEST_F(AccountTest, ABrokenReplyIsAFailedLoginAndStoresNothing) {
    expectAfterBrokenReplies("POST /session",
                             [] {
                                 OrvelleBus::tell(User::MSG_LOGIN_WITH_OBJECT, {EMAIL, PASSWORD});
                             },
                             {LOGIN_FAILED});
    // A token with a line break in it could add a header line to later requests, so the login has
    // to fail.
    server.replies["POST /session"] = session("a\rx-evil: 1");
    EXPECT_THAT(logIn(), ElementsAre(LOGIN_FAILED));
    EXPECT_FALSE(StoredAccount::load());
    // What the user typed stays in memory, though nothing was stored.
    EXPECT_EQ(User::password, PASSWORD);

    // Well-formed JSON with a uid, but with nothing else, does not make a session.
    server.replies["POST /session"] = WireReply::ok(R"({"user":{"uid":"7"}})");
    EXPECT_THAT(logIn(), ElementsAre(LOGIN_FAILED));
    EXPECT_FALSE(User::sessionActive);
}

TEST_F(AccountTest, ThePasswordDoesNotFollowARedirectToAnotherHost) {
    ScriptedServer stranger;
    stranger.replies["POST /session"] = session("theirs");
    // Status 307 repeats the method and the body, so following it would send the password to the
    // other host.
    server.replies["POST /session"] = WireReply::redirect(307, stranger.address() + "/session");
    EXPECT_THAT(logIn(), ElementsAre(LOGIN_FAILED));
    EXPECT_THAT(stranger.requests, IsEmpty());
}

TEST_F(AccountTest, ARefreshNeedsASessionAndAFailedOneDropsItsMessage) {
    const auto refresh = [] { OrvelleBus::tell(User::MSG_REFRESH_SESSION_THEN_REDIRECT, MSG_NEXT); };
    User::email = User::password = "typed";
    // No session is active, so this sends nothing: the login below is the only request, and the
    // message of the refresh does not follow it.
    refresh();
    EXPECT_THAT(logIn(), ElementsAre(LOGGED_IN));
    EXPECT_EQ(server.requests.size(), 1);

    expectAfterBrokenReplies("POST /session", refresh, {LOGIN_FAILED});
    EXPECT_EQ(User::uid, "1234567");
    // Had the failed refresh kept its message, it would be told after this login.
    EXPECT_THAT(logIn(), ElementsAre(LOGGED_IN));
}

TEST_F(AccountTest, ASlowLoginStoresItsOwnPasswordAndNotALaterTypo) {
    // Without a scripted reply the first login stays open while the second one is refused.
    server.replies.clear();
    OrvelleBus::tell(User::MSG_LOGIN_WITH_OBJECT, {EMAIL, PASSWORD});
    awaitRequests(1);
    server.replies["POST /session"] = WireReply::of(401);
    EXPECT_THAT(logIn("typo"), ElementsAre(LOGIN_FAILED));
    server.answer(0, session("token"));
    EXPECT_THAT(awaitTold(1), ElementsAre(LOGGED_IN));
    // By now the typo was the latest password tried. The one that is stored has to be the one sent
    // with the request that succeeded.
    EXPECT_EQ(storedPassword(), PASSWORD);
    EXPECT_EQ(User::password, PASSWORD);
}

TEST_F(AccountTest, ARegistrationStoresTheDetailsButStartsNoSession) {
    QString reason;
    listeners += OrvelleBus::listen(User::MSG_REGISTER_FAIL, [&](const QString& text) { reason = text; });
    const auto signUp = [&](const WireReply& reply) {
        server.replies["POST /user"] = reply;
        OrvelleBus::tell(User::MSG_REGISTER_WITH_OBJECT, {"Ada", "King", EMAIL, PASSWORD});
        return awaitTold(1);
    };

    EXPECT_THAT(signUp(WireReply::of(400, R"({"err":"taken"})")), ElementsAre("msg_register_fail"));
    EXPECT_EQ(reason, "taken");
    EXPECT_FALSE(StoredAccount::load());
    // The reply has the same form as that of a login, yet the user still has to log in.
    EXPECT_THAT(signUp(session("token")), ElementsAre("msg_register_successful"));
    EXPECT_EQ(server.requests.at(1).form()["surname"], "King");
    EXPECT_EQ(storedPassword(), PASSWORD);
    EXPECT_FALSE(User::sessionActive);
}

TEST_F(AccountTest, ALogoutForgetsEverythingAndALateReplyDoesNotUndoIt) {
    logIn();
    // Keeps the refresh, which is request 1, unanswered until after the logout.
    server.replies.clear();
    OrvelleBus::tell(User::MSG_REFRESH_SESSION_THEN_REDIRECT, MSG_NEXT);
    awaitRequests(2);
    OrvelleBus::tell(User::MSG_LOGOUT);
    server.answer(1, session("late"));
    drain();

    // Neither a login nor the message of the refresh is told for the late reply.
    EXPECT_THAT(told, ElementsAre("msg_user_logged_out"));
    EXPECT_FALSE(User::sessionActive);
    EXPECT_EQ(User::uid + User::email + User::password, "");
    EXPECT_FALSE(StoredAccount::load());
}

TEST_F(AccountTest, AFullDiskDoesNotKeepTheUserOut) {
    // Writes fail while this object lives. The account cannot be stored, but the session starts
    // all the same.
    const FailingDisk disk;
    EXPECT_THAT(logIn(), ElementsAre(LOGGED_IN));
}

TEST_F(AccountTest, NoFileHoldsThePasswordOrTheTokenEvenWhenTheServerQuotesThem) {
    logIn();
    // The error reply repeats the token and the password, so a log that copied the body would hold
    // them.
    const WireReply quote = WireReply::of(400, QByteArray("token-1 ") + PASSWORD);
    server.replies["POST /playvio/render/quillmark"] = quote;
    OrvelleBus::tell(Workflow::MSG_PUBLISH_BUY_OR_REGISTER_FOR_VIDEO, project);
    awaitTold(4);
    server.replies["POST /session"] = quote;
    logIn();

    // Shows that the failure did reach the log; otherwise the search below could pass on an empty
    // one.
    EXPECT_TRUE(SupportLog::getLog().contains("/session: HTTP status 400"));
    QByteArray stored = SupportLog::getLog().toUtf8();
    for (const File& store : File::storageFolder().resolve("Stores").list())
        stored += store.read();
    for (const char* secret : {PASSWORD, EMAIL, "token-1"})
        EXPECT_FALSE(stored.contains(secret)) << secret;
}

} // namespace
} // namespace qm
