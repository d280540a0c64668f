/*
 * Follows the saving of a folio online, request by request, against a scripted server. A save
 * looks the name up, creates a place or asks before overwriting, then sends the thumbnail and last
 * the folio. Each test sets the replies for the routes, starts a save and compares the requests
 * received with the texts told. The login in the constructor is request 0, so the saves' own
 * requests start at 1.
 */
#include "control/OnlineFixture.h"
#include "runtime/time/Clock.h"

namespace qm {
namespace {

using testing::ElementsAre;

constexpr auto FIND = "GET /folios/findFolio";
constexpr auto CREATE = "POST /folios";
constexpr auto PUT_THUMB = "PUT /folios/7/files/thumb";
constexpr auto PUT_FOLIO = "PUT /folios/7/files/folio";
constexpr auto QUESTION = "msg_approval_needed_to_overwrite_online_folio";
constexpr auto SAVED = "Your folio has been saved to your online storage!";
constexpr auto OOPS = "Oops! There was a problem uploading your folio to your online storage. "
                      "Please check your internet connection.";

// Starts out logged in, with replies under which a new folio is created with id 7 and saved.
class OnlineSaveTest : public OnlineFixture {
protected:
    OnlineSaveTest() {
        server.replies[FIND] = WireReply::ok("{}");
        server.replies[CREATE] = WireReply::ok(R"({"id":7})");
        server.replies[PUT_THUMB] = server.replies[PUT_FOLIO] = WireReply::ok();
        // Comes after the replies are set, and takes its own message out of `told`, so the tests
        // start with an empty list.
        logIn();
    }

    /// Without the session refresh.
    void save() { OrvelleBus::tell(User::MSG_UPLOAD_FOLIO_TO_CLOUD, project); }
};

TEST_F(OnlineSaveTest, ANewFolioGoesUpUnderTheRefreshedToken) {
    // Only the second login gets this token, so finding it on the last upload proves that the
    // refreshed one is used.
    server.replies["POST /session"] = session("token-2");
    OrvelleBus::tell(Workflow::MSG_SAVE_FOLIO_ONLINE, project);
    EXPECT_THAT(awaitTold(2), ElementsAre(LOGGED_IN, SAVED));

    ASSERT_THAT(server.routes().sliced(1), ElementsAre("POST /session", FIND, CREATE, PUT_THUMB, PUT_FOLIO));
    // The test's clock stands still while requests are served, so the identifier can be compared
    // exactly.
    const QString now = QString::number(Clock::date().toMSecsSinceEpoch());
    EXPECT_EQ(server.requests[2].query, "name=Bees%20%26%20honey");
    EXPECT_EQ(server.requests[3].form(), (WireForm{{"name", "Bees & honey"}, {"identifier", now}}));
    EXPECT_EQ(server.requests[4].body, "png");
    EXPECT_EQ(server.requests[5].body, "zip");
    EXPECT_EQ(server.requests[5].header(TOKEN_HEADER), "token-2");
}

TEST_F(OnlineSaveTest, AnExistingFolioIsOverwrittenOnlyAfterAYesAndOnlyOnce) {
    server.replies[FIND] = WireReply::ok(R"({"exists":true,"id":"7"})");
    save();
    // Comes before the lookup is answered, when nothing has been asked yet, so it must not count
    // as a yes to the later question.
    OrvelleBus::tell(User::MSG_CONFIRM_PROJECT_OVERWRITE);
    EXPECT_THAT(awaitTold(1), ElementsAre(QUESTION));
    drain();
    EXPECT_EQ(server.routes().last(), FIND);

    OrvelleBus::tell(User::MSG_CONFIRM_PROJECT_OVERWRITE);
    EXPECT_THAT(awaitTold(1), ElementsAre(SAVED));
    // The yes was used up by the save above, so a second one sends nothing. CREATE is missing from
    // the list because the folio found already has its id.
    OrvelleBus::tell(User::MSG_CONFIRM_PROJECT_OVERWRITE);
    drain();
    EXPECT_THAT(server.routes().sliced(1), ElementsAre(FIND, PUT_THUMB, PUT_FOLIO));
}

TEST_F(OnlineSaveTest, AFailedLookupOrSaveLocationIsNeverSilent) {
    expectAfterBrokenReplies(FIND, [&] { save(); }, {OOPS});
    expectAfterBrokenReplies(CREATE, [&] { save(); }, {OOPS});
    // These replies succeed but give no usable id. With ".." the upload path would climb out of
    // the folios, so the save has to stop at CREATE.
    for (const char* noId : {"{}", "null", R"({"id":""})", R"({"id":".."})"}) {
        server.replies[CREATE] = WireReply::ok(noId);
        save();
        EXPECT_THAT(awaitTold(1), ElementsAre(OOPS)) << noId;
        EXPECT_EQ(server.routes().last(), CREATE);
    }
}

TEST_F(OnlineSaveTest, AFailedUploadEndsTheSaveThereAndTheNextSaveWorks) {
    // 8 << 20 is 8,388,608 bytes, large enough that the upload cannot pass in one small piece; the
    // last check shows that it arrives whole.
    project->folio.write(QByteArray(8 << 20, 'z'));
    for (const char* route : {PUT_THUMB, PUT_FOLIO}) {
        for (const WireReply& reply : {WireReply::of(500), WireReply{.cutsRequest = true}}) {
            server.replies[route] = reply;
            save();
            EXPECT_THAT(awaitTold(1), ElementsAre(OOPS));
            EXPECT_EQ(server.routes().last(), route);
        }
        // The thumbnail has to succeed again before the folio's round, since the folio is sent
        // only after it.
        server.replies[route] = WireReply::ok();
    }
    save();
    EXPECT_THAT(awaitTold(1), ElementsAre(SAVED));
    EXPECT_EQ(server.requests.back().body.size(), 8 << 20);
}

TEST_F(OnlineSaveTest, AProjectWithoutANameIsSavedAsUntitled) {
    project->name.clear();
    save();
    EXPECT_THAT(awaitTold(1), ElementsAre(SAVED));
    // Lookup and creation must agree on the substitute name, or the next save would not find the
    // folio.
    EXPECT_EQ(server.requests.at(1).query, "name=untitled");
    EXPECT_EQ(server.requests.at(2).form()["name"], "untitled");
}

TEST_F(OnlineSaveTest, WithoutItsFilesNothingIsSentAndTheUserIsTold) {
    project->folio.remove();
    save();
    // The folio is still missing too, so the second text shows that the thumbnail is checked
    // first.
    project->thumbnail.clear();
    save();
    drain();
    EXPECT_THAT(told,
                ElementsAre(OOPS, "Your video isn't ready to be saved yet. Please try again in a moment."));
    // The one request is the login.
    EXPECT_EQ(server.requests.size(), 1);
}

TEST_F(OnlineSaveTest, ASlowSaveStillSendsItsOwnFolioAfterAnotherProjectWasSaved) {
    // Without a reply the server leaves the request open, which holds the first save between its
    // thumbnail and its folio.
    server.replies.erase(PUT_THUMB);
    save();
    // Login, lookup, creation and thumbnail make four, so the open request is number 3.
    awaitRequests(4);

    // Changes the same project and file that the waiting save began with; that save must have kept
    // its own bytes.
    project->name = "Another";
    project->folio.write("another zip");
    server.replies[PUT_THUMB] = WireReply::ok();
    save();
    EXPECT_THAT(awaitTold(1), ElementsAre(SAVED));
    EXPECT_EQ(server.requests.back().body, "another zip");

    // Lets the first save go on: it has to send "zip", though the file now holds "another zip".
    server.answer(3, WireReply::ok());
    EXPECT_THAT(awaitTold(1), ElementsAre(SAVED));
    EXPECT_EQ(server.requests.back().body, "zip");
}

} // namespace
} // namespace qm
