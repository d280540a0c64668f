/*
 * Drives the workflow's online actions by messages and compares what the user would be shown, in
 * order. Most tests set the connection and the account directly; one runs a real local site
 * through registering, publishing, saving and an outage. `told()` hands over the entries gathered
 * so far and starts a new list, so each check covers only what came since the last. Credits, links
 * to pages and the rating question are tested here as well.
 */
#include "control/ConnectionManager.h"
#include "control/CreditManager.h"
#include "control/OrvelleUserManager.h"
#include "control/WorkflowTest.h"
#include "runtime/Device.h"
#include "runtime/net/Browser.h"
#include "runtime/net/Reachability.h"
#include "runtime/storage/KeyValueStore.h"
#include "services/Services.h"
#include "support/FailingDisk.h"

namespace qm {
namespace {

using testing::ElementsAre;
using User = OrvelleUserManager;
using W = WorkflowManager;

constexpr auto SERVER_ERROR = "dark: There was an error with the server. Please try again later.";

class OnlineActions : public WorkflowTest {
public:
    // Adds the messages of these tests to those that the base class already lists, such as the
    // overlay's.
    OnlineActions() {
        note(User::MSG_SHOW_LOGIN_SCREEN, "login");
        note(User::MSG_SHOW_REGISTER_SCREEN, "register");
        note(CreditManager::MSG_USE_A_CREDIT, "credit spent");
        note(CreditManager::MSG_CREDIT_JUST_ISSUED, "credit issued");
        note(W::MSG_SHOW_UPLOADED_LINK_DETAILS, "link");
    }

    /// Serves the network until `message` has been told.
    template <class Payload>
    void await(Message<Payload> message) {
        // The listener exists only from here on, so a message told before the call is missed and
        // the wait fails. `heard` is declared first, so that it outlives the listener that writes
        // to it.
        bool heard = false;
        const Subscription listening = OrvelleBus::listen(message, [&] { heard = true; });
        ASSERT_TRUE(clock.pumpUntil([&] { return heard; })) << message.id;
    }
};

TEST_F(OnlineActions, TheGateAsksForAnAccountAndTheNetwork) {
    const QString toPublish = "dark: Please create a free Orvelle account to publish to Playvio.";
    const QString toSave = "dark: Create a free Orvelle account to save your video to the cloud.";
    const QString offline = "To publish a video make sure you’re connected to the internet.";
    // Publishing checks the network before the account: offline, both rows get only the connection
    // text. Saving checks the account first, and with an account but no network it says nothing.
    const struct {
        bool connected;
        QString email;
        QStringList publish, save;
    } cases[] = {
        {true, "", {"register", toPublish}, {"register", toSave}},
        {true, "a@example.org", {"login", toPublish}, {"login", toSave}},
        {false,
         "",
         {offline},
         {"To get your Orvelle account make sure you’re connected to the internet.", toSave}},
        {false, "a@example.org", {offline}, {}},
    };
    for (const auto& [connected, email, publish, save] : cases) {
        ConnectionManager::connected = connected;
        User::email = email;
        OrvelleBus::tell(W::MSG_PUBLISH_BUY_OR_REGISTER_FOR_VIDEO, project);
        EXPECT_EQ(told(), publish);
        OrvelleBus::tell(W::MSG_SAVE_FOLIO_ONLINE, project);
        EXPECT_EQ(told(), save);
    }
}

TEST_F(OnlineActions, ARegisteredUserIsLoggedInOnceTheSiteAnswersAndCanPublishAndSave) {
    // Held in an optional so that the site can be shut down in the middle of the test.
    std::optional<services::Services> site(std::in_place, 0, scratch.filePath("site"));
    // Set before the restart, so that the new run finds the site from its start.
    Settings::current().servicesUrl = Settings::current().siteUrl = site->address();
    restart();
    await(ConnectionManager::MSG_GOT_WEB_CONNECTION);
    OrvelleBus::tell(User::MSG_REGISTER_WITH_OBJECT, {"Ann", "Lee", "a@example.org", "secret"});
    await(User::MSG_REGISTER_SUCCESSFUL);

    // No login is sent after this restart: the run has to log the new user in by itself. The free
    // credit is already there before the site has answered.
    restart();
    EXPECT_EQ(CreditManager::credits, 1);
    await(User::MSG_LOGIN_SUCCESSFUL);
    enterScript("The dog runs.");
    OrvelleBus::tell(W::MSG_PROCESS_SENTENCES, project);
    runUntilOverlayGoes();

    // The credit is spent before the overlay goes and the link follows it, so the tally falls from
    // 1 to 0.
    OrvelleBus::tell(W::MSG_PUBLISH_BUY_OR_REGISTER_FOR_VIDEO, project);
    await(W::MSG_HIDE_LOADING);
    EXPECT_THAT(told(), ElementsAre("overlay", "credit spent", "no overlay", "link"));
    EXPECT_EQ(CreditManager::credits, 0);

    // A save needs a thumbnail; without one the user is told that the video is not ready.
    project->thumbnail = "picture";
    OrvelleBus::tell(W::MSG_SAVE_FOLIO_ONLINE, project);
    await(W::MSG_SHOW_MESSAGE_DIALOG);
    EXPECT_THAT(told(), ElementsAre("Your folio has been saved to your online storage!"));

    // The app still believes it is connected, so this publish passes the gate and fails at the
    // server instead. No credit may be spent on it.
    site.reset();
    OrvelleBus::tell(W::MSG_PUBLISH_BUY_OR_REGISTER_FOR_VIDEO, project);
    await(W::MSG_HIDE_LOADING);
    EXPECT_THAT(told(), ElementsAre("overlay", "no overlay", SERVER_ERROR));
    // The outage is noticed only at the next check, so the clock moves on first and the network is
    // served after that.
    clock.advance(Reachability::RECHECK_MS);
    await(ConnectionManager::MSG_LOST_WEB_CONNECTION);
    EXPECT_FALSE(ConnectionManager::connected);
}

TEST_F(OnlineActions, APublishEndsWithALinkOrAnErrorEvenOnAFullDisk) {
    const FailingDisk disk;
    OrvelleBus::tell(User::MSG_PUBLISH_PROGRESS, OrvelleBusAction::ACTION_PROGRESS, 0.5);
    // Half-way progress tells nothing. A finished upload without a link is an error that costs no
    // credit, even if it brings a code; below, a link without a code is enough.
    OrvelleBus::tell(User::MSG_PUBLISH_PROGRESS, OrvelleBusAction::ACTION_COMPLETE, PublishLinks{"", "code"});
    EXPECT_THAT(told(), ElementsAre("no overlay", SERVER_ERROR));
    OrvelleBus::tell(User::MSG_PUBLISH_PROGRESS, OrvelleBusAction::ACTION_COMPLETE, PublishLinks{"link", ""});
    EXPECT_THAT(told(), ElementsAre("credit spent", "no overlay", "link"));
}

TEST_F(OnlineActions, OnlySomeoneWhoNeverHadATallyGetsAFreeCredit) {
    // Spending without a tally stores 0. After the restart that 0 has to count as a tally, so
    // registering issues nothing, whereas a newcomer would get 1.
    OrvelleBus::tell(CreditManager::MSG_USE_A_CREDIT);
    restart();
    OrvelleBus::tell(User::MSG_REGISTER_SUCCESSFUL);
    EXPECT_TRUE(told().isEmpty());
    EXPECT_EQ(KeyValueStore("credit_info_key").value("creditAmount"), QJsonValue(0));
}

TEST_F(OnlineActions, EachLinkOpensItsOwnSettingAndNothingWhileThatIsEmpty) {
    QStringList opened;
    // Catches the addresses instead of opening them, for as long as the subscription lives.
    const Subscription browser = Browser::intercept([&](const QString& address) { opened.append(address); });
    const auto followAll = [&] {
        for (const auto link :
             {W::MSG_GOTO_LABS_BLOG, W::MSG_GOTO_FORGOTTENPASSWORD_LINK, W::MSG_GOTO_MANAGE_ACCOUNT_LINK,
              W::MSG_GOTO_TS_AND_CS, W::MSG_GOTO_WHYPLAYVIO_LINK, W::MSG_LAUNCH_IOS_RATING})
            OrvelleBus::tell(link);
        // Empties the list as it returns it, so each call reports only its own addresses, in the
        // order of the messages above.
        return std::exchange(opened, {}).join(' ');
    };
    // Being online rules out the connection as the reason why the rating link stays shut; only the
    // empty settings are left.
    ConnectionManager::connected = true;
    EXPECT_EQ(followAll(), "");

    // Replaces all the settings at once; those not listed go back to their defaults.
    Settings::current() = {.labsUrl = "a:labs",
                           .forgotPasswordUrl = "a:forgot",
                           .whyPlayvioUrl = "a:why",
                           .accountUrl = "a:account",
                           .termsUrl = "a:terms",
                           .iosAppId = "42",
                           .appStorePageUrl = "itms-apps://page/id",
                           .appStoreReviewsUrl = "itms-apps://reviews"};
    const QString pages = "a:labs a:forgot a:account a:terms a:why";
    // The system's version picks the rating address: 6.1 gets the reviews with the id as a
    // parameter, 8.1 the page with 42 appended, giving id42.
    Device::current().os = "iPhone OS 6.1 iPhone4,1";
    EXPECT_EQ(followAll(),
              pages + " itms-apps://reviews?id=42&onlyLatestVersion=true&pageNumber=0&sortOrdering=1");
    Device::current().os = "iPhone OS 8.1 iPhone7,2";
    EXPECT_EQ(followAll(), pages + " itms-apps://page/id42");
    EXPECT_EQ(KeyValueStore("rating_ios_key").value("yesRating"), QJsonValue(1));
    // Offline, only the rating link is held back; the five pages still open.
    ConnectionManager::connected = false;
    EXPECT_EQ(followAll(), pages);
}

TEST_F(OnlineActions, TheRatingCheckHasOneTurnARunAndTakesItOnlyWhenTheQuestionWouldMakeSense) {
    const auto keepAwake = [](bool on) {
        OrvelleBus::tell(on ? W::MSG_KEEP_AWAKE_MODE : W::MSG_NOT_KEEP_AWAKE_MODE);
    };
    // Flushed at once, so that the workflow reads the new value from storage. Clearing the blocker
    // writes 0 and does not remove the key.
    const auto rated = [](bool yes) {
        KeyValueStore store("rating_ios_key");
        store.setValue("yesRating", yes ? 1 : 0);
        store.flush();
    };
    const struct {
        const char* blocker;
        std::function<void(bool)> set;
    } blockers[] = {
        {"offline", [](bool on) { ConnectionManager::connected = !on; }},
        {"no account", [](bool on) { User::email = on ? "" : "a@example.org"; }},
        {"a video keeps the screen awake", keepAwake},
        {"the user has rated", rated},
    };
    for (const auto& [blocker, set] : blockers) {
        SCOPED_TRACE(blocker);
        // Gives back the turn that the previous blocker's round used up.
        restart();
        ConnectionManager::connected = true;
        User::email = "a@example.org";
        set(true);
        // A blocked check must not use up the turn: the same run still gets its yes once the
        // blocker is gone, and only then a no.
        EXPECT_FALSE(workflow().checkIfAndThenShowRating());
        set(false);
        EXPECT_TRUE(workflow().checkIfAndThenShowRating());
        EXPECT_FALSE(workflow().checkIfAndThenShowRating());
    }
    EXPECT_TRUE(told().isEmpty());
}

} // namespace
} // namespace qm
