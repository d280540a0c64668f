/*
 * Runs ServerAdapter against a local test server and checks both directions: the route, headers
 * and encoding of each request, and the Response made from each kind of reply. Calls return
 * subscriptions that the fixture holds while it waits, and the handler collects the responses in
 * order. The time-out runs on the test clock, while the network traffic is awaited for real. Two
 * tests need no traffic: the table of routes, and the argument checks of an online save.
 */
#include "server/ServerAdapter.h"

#include "server/FolioUploadRequest.h"
#include "wire/WireTest.h"

namespace qm {
namespace {

constexpr auto TOKEN_HEADER = "x-orv-auth-token";

class ServerAdapterTest : public WireTest {
protected:
    // Sets the reply, empties the list and waits for one response, so it can be called repeatedly
    // within a test.
    Response statusAnsweredWith(const WireReply& reply) {
        server.replies["GET /status"] = reply;
        responses.clear();
        calls += adapter.getStatus(keep);
        await([&] { return !responses.empty(); });
        return responses.at(0);
    }

    ServerAdapter adapter{"token"};
    std::vector<Response> responses;
    ResponseHandler keep = [this](const Response& response) { responses.push_back(response); };
    // Declared last and so destroyed first, while the handler and the list that pending calls
    // refer to still exist.
    Subscriptions calls;
};

TEST_F(ServerAdapterTest, EachOperationSendsWhatItsRouteSays) {
    // An empty token or type means that the header must be absent, not merely blank. The call is
    // started by the caller as an argument, and its request is recorded during the wait below.
    const auto expectSent = [&](Subscription call, const char* route, const QByteArray& fields,
                                std::optional<QByteArray> token, std::optional<QByteArray> type) {
        awaitRequests(server.requests.size() + 1);
        // The request has arrived by now, and the reply does not matter here.
        call.cancel();
        const WireRequest& request = server.requests.back();
        EXPECT_EQ(request.route, route);
        EXPECT_EQ(request.route.startsWith("GET") ? request.query : request.body, fields) << route;
        EXPECT_EQ(request.header(TOKEN_HEADER), token) << route;
        EXPECT_EQ(request.header("content-type"), type) << route;
    };
    constexpr auto FORM = "application/x-www-form-urlencoded";
    const ClientDescription client{"app", "os", "v", "env", "m"};
    // Everything outside the plain characters is percent-encoded: the plus as %2B, since a bare
    // one can be read as a space, the space as %20, and é as its two UTF-8 bytes.
    const QByteArray login = "username=a%2Bb%40x&password=p%26%3D%20%C3%A9"
                             "&application=app&platform=os&version=v&environment=env&machineId=m";

    // The adapter holds a token, yet the status, login and registration requests go out without
    // it.
    expectSent(adapter.getStatus({}), "GET /status", "", {}, {});
    expectSent(adapter.login({}, "a+b@x", "p&= é", client), "POST /session", login, {}, FORM);
    expectSent(adapter.registerUser({}, "a+b@x", "p&= é", "Ada", "King", client), "POST /user",
               login + "&firstname=Ada&surname=King", {}, FORM);
    // The percent sign is encoded too, so the name's %41 travels as %2541 and does not turn into
    // an A.
    expectSent(adapter.getFolio("1+1 & #%41", {}), "GET /folios/findFolio", "name=1%2B1%20%26%20%23%2541",
               "token", {});
    expectSent(adapter.requestNewSaveLocation({}, "A", "12"), "POST /folios", "name=A&identifier=12", "token",
               FORM);
    expectSent(adapter.uploadThumbnail({}, "png", "7"), "PUT /folios/7/files/thumb", "png", "token",
               "image/jpeg");
    // The slash, question mark and hash in the identifier are encoded, which keeps it a single
    // path segment and stops it from reaching another route.
    expectSent(adapter.uploadFolio({}, "zip", "../user?x#"), "PUT /folios/..%2Fuser%3Fx%23/files/folio",
               "zip", "token", "application/zip");
    // With no session token the header is left out altogether.
    adapter.sessionToken.clear();
    expectSent(adapter.getFolio("A", {}), "GET /folios/findFolio", "name=A", {}, {});
}

TEST_F(ServerAdapterTest, APublishIsOneMultipartFieldUnderItsOwnHeaders) {
    const File folio(scratch.filePath("upload.folio"));
    // The length is given because the zero byte would otherwise end the text. The content also
    // holds a line break followed by two dashes, which looks like the start of a multipart
    // delimiter.
    const QByteArray zip("PK\0\r\n--\xFF", 8);
    folio.write(zip);
    // The token passed here is sent, not the "token" that the adapter was made with.
    calls += adapter.publishToPlayvio(folio, "fresh", {});
    awaitRequests(1);

    const WireRequest& request = server.requests.at(0);
    // The boundary is taken from the body's first line, less its two leading dashes, so the test
    // does not depend on how it is chosen.
    const QByteArray boundary = request.body.first(request.body.indexOf('\r')).sliced(2);
    EXPECT_EQ(request.route, "POST /playvio/render/quillmark");
    EXPECT_EQ(request.header("content-type"), "multipart/form; boundary=" + boundary);
    EXPECT_EQ(request.header(TOKEN_HEADER), "fresh");
    // Counts the 8 bytes of the file, without the multipart text around them.
    EXPECT_EQ(request.header("x-upload-content-length"), "8");
    EXPECT_FALSE(request.header("application-name"));
    EXPECT_TRUE(request.body.contains(R"(form-data; name="Filedata")"));
    EXPECT_TRUE(request.body.endsWith("\r\n\r\n" + zip + "\r\n--" + boundary + "--\r\n"));
}

TEST_F(ServerAdapterTest, OnlyACompleteReplyWithStatus200Succeeds) {
    // With status 200 the body is read as JSON where it parses, so "12" becomes a number, and is
    // otherwise kept as text. With the other statuses an "err" field becomes the server's message,
    // or else the plain text does; the object without "err" gives none. In the last case the
    // connection ends before the body is complete, so the call fails despite its 200.
    const std::pair<WireReply, Response> cases[] = {
        {WireReply::ok("OK"), {.success = true, .status = 200, .dataStore = "OK"}},
        {WireReply::ok("12"), {.success = true, .status = 200, .dataStore = 12}},
        {WireReply::ok("{oops"), {.success = true, .status = 200, .dataStore = "{oops"}},
        {WireReply::of(201, "{}"), {.status = 201, .serverErrorMsg = std::nullopt}},
        {WireReply::of(204), {.status = 204}},
        {WireReply::of(400, R"({"err":"taken"})"), {.status = 400, .serverErrorMsg = "taken"}},
        {WireReply::of(401, "who?", "WWW-Authenticate: Basic realm=\"x\"\r\n"),
         {.status = 401, .serverErrorMsg = "who?"}},
        {WireReply::of(418, "tea"), {.status = 418, .serverErrorMsg = "tea"}},
        {WireReply::of(500, "down"), {.status = 500, .serverErrorMsg = "down"}},
        {WireReply::partial("{}", false), {.status = 200, .errorMsg = "{}"}}};
    for (const auto& [reply, expected] : cases) {
        SCOPED_TRACE(reply.bytes.toStdString());
        const Response response = statusAnsweredWith(reply);
        EXPECT_EQ(response.success, expected.success);
        EXPECT_EQ(response.status, expected.status);
        EXPECT_TRUE(response.dataStore == expected.dataStore);
        EXPECT_EQ(response.errorMsg, expected.errorMsg);
        EXPECT_EQ(response.serverErrorMsg, expected.serverErrorMsg);
    }
}

TEST_F(ServerAdapterTest, TheTimeOutCoversOnlyTheWaitForTheStatus) {
    server.replies["GET /folios/findFolio"] = WireReply::partial("slow ", true);
    calls += adapter.getStatus(keep);
    // Waiting for each request in turn fixes their numbers: 0 is the status call, which gets no
    // reply, and 1 is the folio call.
    awaitRequests(1);
    calls += adapter.getFolio("A", keep);
    awaitRequests(2);
    // Lets the first part of the folio reply arrive before the clock moves. That reply then has
    // its status, and the time-out no longer applies to it.
    drain();

    clock.advance(59'999);
    EXPECT_EQ(responses.size(), 0);
    // The 60,000th millisecond ends the status call. Status 0 says that no reply came.
    clock.advance(1);
    ASSERT_EQ(responses.size(), 1);
    EXPECT_FALSE(responses[0].success);
    EXPECT_EQ(responses[0].status, 0);
    await([&] { return !server.isOpen(0); });

    // Ten more minutes do not end the folio call, and its two pieces are joined once the rest
    // arrives.
    clock.advance(600'000);
    server.answer(1, {"rest"});
    await([&] { return responses.size() == 2; });
    EXPECT_EQ(responses.at(1).dataStore.toString(), "slow rest");
}

TEST(ConfigurationsTest, EveryRouteSitsUnderTheBaseAndCarriesOnlyItsFirstTokenHeader) {
    // The two trailing slashes must not show up in the addresses below.
    Settings::current().servicesUrl = "https://api.example/v1//";
    const Configurations configurations;
    QStringList routes;
    // Routes without a header or type would end in spaces, which trimmed removes.
    for (const auto& [label, url, method, header, type] : configurations.servicesData)
        routes << QStringList{label, method, url, header, type}.join(' ').trimmed();
    EXPECT_EQ(
        routes,
        QStringList({"GETSTATUS GET https://api.example/v1/status",
                     "LOGIN POST https://api.example/v1/session", "USER POST https://api.example/v1/user",
                     "LOGOUT DELETE https://api.example/v1/session x-orv-auth-token",
                     "RENDER POST https://api.example/v1/playvio/render/quillmark x-orv-auth-token "
                     "application/zip",
                     "FOLIO_FIND GET https://api.example/v1/folios/findFolio x-orv-auth-token",
                     "NEW_SAVE POST https://api.example/v1/folios x-orv-auth-token",
                     "SAVE_THUMB PUT https://api.example/v1/folios/ x-orv-auth-token image/jpeg",
                     "SAVE_FOLIO PUT https://api.example/v1/folios/ x-orv-auth-token "
                     "application/zip"}));
    EXPECT_EQ(configurations.indexOf("SAVE_FOLIO"), 8);
    EXPECT_THROW(configurations.indexOf("save_folio"), std::out_of_range);
}

TEST_F(ServerAdapterTest, AnOnlineSaveRefusesMissingArgumentsInOrder) {
    const auto refuses = [](const char* message) {
        return testing::ThrowsMessage<std::invalid_argument>(testing::StrEq(message));
    };
    // All three arguments are missing at first, and each further line supplies one more, which
    // shows the order of the checks.
    EXPECT_THAT([] { FolioUploadRequest(nullptr, "", ""); }, refuses("serverAdapter cannot be null"));
    EXPECT_THAT([&] { FolioUploadRequest(&adapter, "", ""); }, refuses("saveName cannot be empty"));
    EXPECT_THAT([&] { FolioUploadRequest(&adapter, "A", ""); }, refuses("sessionToken cannot be empty"));
}

} // namespace
} // namespace qm
