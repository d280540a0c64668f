/*
 * Checks publishing and online saving against a server whose replies the tests choose, and once
 * against a local service. publish() first renews the session and then uploads the folio, so a
 * good run shows the overlay, the login notice, the end of the overlay and the link dialog. The
 * failure tests spoil the renewal or the upload and expect the overlay to go all the same,
 * followed by an error message.
 */
#include "control/OnlineFixture.h"
#include "services/Services.h"

namespace qm {
namespace {

using testing::ElementsAre;

constexpr auto RENDER = "POST /playvio/render/quillmark";
constexpr auto OVERLAY = "msg_show_loading";
constexpr auto NO_OVERLAY = "msg_hide_loading";
constexpr auto LINK_DIALOG = "msg_show_uploaded_link_details";
constexpr auto SERVER_ERROR = "There was an error with the server. Please try again later.";

class PublishTest : public OnlineFixture {
protected:
    // Keeps the links that the dialog is given, because the log holds just the message's name.
    PublishTest() {
        listeners += OrvelleBus::listen(Workflow::MSG_SHOW_UPLOADED_LINK_DETAILS,
                                        [this](const PublishLinks& shown) { links = shown; });
    }

    void publish() { OrvelleBus::tell(Workflow::MSG_PUBLISH_BUY_OR_REGISTER_FOR_VIDEO, project); }

    PublishLinks links;
};

TEST_F(PublishTest, TheUploadReportsItsProgressAndEndsInTheLinkDialog) {
    std::vector<double> fractions;
    // Limited to progress actions, because std::get<double> throws when the variant holds another
    // type.
    listeners += OrvelleBus::listen(
        User::MSG_PUBLISH_PROGRESS, [&](const auto& sent) { fractions.push_back(std::get<double>(sent)); },
        OrvelleBusAction::ACTION_PROGRESS);
    logIn();
    // 4 << 20 is 4,194,304 bytes. The checks ask for at least one report, in rising order and
    // ending at 1, so they do not depend on how the body is cut up.
    project->folio.write(QByteArray(4 << 20, 'z'));
    server.replies["POST /session"] = session("token-2");
    server.replies[RENDER] = WireReply::ok(R"({"url":"https://v.example/1","embedCode":"<iframe>"})");

    publish();
    EXPECT_THAT(awaitTold(4), ElementsAre(OVERLAY, LOGGED_IN, NO_OVERLAY, LINK_DIALOG));
    // The upload is the last request and must carry the renewed token, not the one from logIn().
    EXPECT_EQ(server.requests.back().header(TOKEN_HEADER), "token-2");
    EXPECT_EQ(links.url, "https://v.example/1");
    EXPECT_EQ(links.embedCode, "<iframe>");
    // back() on an empty vector is undefined, so an upload without reports has to stop the test
    // here.
    ASSERT_FALSE(fractions.empty());
    EXPECT_TRUE(std::ranges::is_sorted(fractions));
    EXPECT_EQ(fractions.back(), 1);
}

TEST_F(PublishTest, TheOverlayGoesWhateverBecomesOfTheUpload) {
    const QStringList failure{OVERLAY, LOGGED_IN, NO_OVERLAY, SERVER_ERROR};
    logIn();
    server.replies[RENDER] = WireReply::ok();
    const auto publishAndSend = [&] {
        // Counted before publishing: the renewal and the upload add two, so after 3 requests it
        // waits for 5. With both sent, what follows hits the upload and not the renewal.
        const size_t before = server.requests.size();
        publish();
        awaitRequests(before + 2);
        drain();
    };
    expectAfterBrokenReplies(RENDER, publishAndSend, failure);

    // The reply stays unfinished, so it takes the 60 seconds on the clock to end the wait.
    server.replies[RENDER] = WireReply::partial("{", true);
    publishAndSend();
    clock.advance(60'000);
    EXPECT_EQ(awaitTold(4), failure);

    project->folio = {};
    // publishAndSend() would insist on a second request, which this case does not ask for with its
    // empty folio.
    publish();
    EXPECT_EQ(awaitTold(4), failure);
}

TEST_F(PublishTest, TheOverlayGoesWhateverBecomesOfTheRefresh) {
    logIn();
    expectAfterBrokenReplies("POST /session", [&] { publish(); },
                             {OVERLAY, NO_OVERLAY, SERVER_ERROR, LOGIN_FAILED});

    const auto interruptedBy = [&](const std::function<void()>& interruption) {
        server.replies["POST /session"] = WireReply::partial("{", true);
        publish();
        awaitRequests(server.requests.size() + 1);
        drain();
        interruption();
        // A login failure may follow, as in the list above, so just the first three messages are
        // compared.
        return awaitTold(3).mid(0, 3);
    };
    const QStringList failure{OVERLAY, NO_OVERLAY, SERVER_ERROR};
    EXPECT_EQ(interruptedBy([&] { clock.advance(60'000); }), failure);
    EXPECT_EQ(interruptedBy([] { OrvelleBus::tell(User::MSG_LOGOUT); }), failure);

    server.replies["POST /session"] = session("token");
    logIn("");
    publish();
    EXPECT_EQ(awaitTold(3), failure);
}

TEST_F(PublishTest, TheStandInFindsASavedFolioAgainAndServesAPublishedOne) {
    const services::Services standIn(0, scratch.filePath("services"));
    // Set before restart(), so that the app starts with these addresses.
    Settings::current().servicesUrl = Settings::current().siteUrl = standIn.address();
    restart();
    await([] { return ConnectionManager::connected; });
    OrvelleBus::tell(User::MSG_REGISTER_WITH_OBJECT, {"Ada", "King", EMAIL, PASSWORD});
    EXPECT_THAT(awaitTold(1), ElementsAre("msg_register_successful"));
    logIn();

    OrvelleBus::tell(Workflow::MSG_SAVE_FOLIO_ONLINE, project);
    EXPECT_THAT(awaitTold(2), ElementsAre(LOGGED_IN, "Your folio has been saved to your online storage!"));
    // The copy saved a moment ago is found, so the user is asked before it is overwritten.
    OrvelleBus::tell(Workflow::MSG_SAVE_FOLIO_ONLINE, project);
    EXPECT_THAT(awaitTold(2), ElementsAre(LOGGED_IN, "msg_approval_needed_to_overwrite_online_folio"));

    publish();
    EXPECT_THAT(awaitTold(4), ElementsAre(OVERLAY, LOGGED_IN, NO_OVERLAY, LINK_DIALOG));
    // Without a value the download is still running. A failed one gives an empty body, which ends
    // the wait and then fails the comparison.
    std::optional<QByteArray> served;
    const auto download =
        Http::download(links.url, 100, [&](const auto& body) { served = body.valueOr({}); });
    await([&] { return served.has_value(); });
    EXPECT_EQ(served, "zip");
}

TEST_F(PublishTest, WithNoAddressesTheAppIsOfflineAndSaysSo) {
    Settings::current().servicesUrl.clear();
    restart();
    publish();
    OrvelleBus::tell(Workflow::MSG_SAVE_FOLIO_ONLINE, project);
    EXPECT_THAT(awaitTold(3),
                ElementsAre("To publish a video make sure you’re connected to the internet.",
                            "To get your Orvelle account make sure you’re connected to the internet.",
                            Workflow::USER_MESSAGE_SAVE_ONLINE));
    EXPECT_THAT(logIn(), ElementsAre(LOGIN_FAILED));
    // Checked after the failed login, so nothing which that attempt scheduled may still be
    // waiting.
    EXPECT_TRUE(clock.idle());
}

} // namespace
} // namespace qm
