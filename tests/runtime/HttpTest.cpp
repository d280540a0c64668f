/*
 * Exercises the HTTP client, the reachability watch and the browser opener, the first two against
 * servers on the local machine. A test scripts `server.replies` under keys such as "PUT /a", sends
 * through `start` or `fetch`, then reads `replies` for what the caller was told and
 * `server.requests` for what went over the wire. Calls finish asynchronously, so tests `await`
 * what must happen and `drain` before claiming that nothing more did.
 */
#include "runtime/net/Browser.h"
#include "runtime/net/Reachability.h"
#include "wire/WireTest.h"

#include <httplib.h>

namespace qm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HttpTest : public WireTest {
protected:
    // Emptying `replies` first makes their count belong to this request alone, and the handle
    // stored in `call` replaces that of the request before.
    void start(HttpRequest request) {
        replies.clear();
        call = Http::send(std::move(request), {.onDone = [this](auto& reply) { replies.push_back(reply); }});
    }

    HttpReply fetch(HttpRequest request) {
        start(std::move(request));
        // Nothing may have arrived yet: even a request refused at once must not call back from
        // inside `send`.
        EXPECT_THAT(replies, IsEmpty());
        await([&] { return !replies.empty(); });
        return replies.at(0);
    }

    std::vector<HttpReply> replies;
    Subscription call;
};

TEST_F(HttpTest, ARequestThatCannotStartAnswersLaterAndSendsNothing) {
    // No address, a path without a host, a scheme other than HTTP, and a header value whose line
    // break would begin a second header on the wire.
    const HttpRequest requests[] = {{.url = ""},
                                    {.url = "/session"},
                                    {.url = "file:///etc/passwd"},
                                    {.url = server.address(), .headers = {{"x-token", "a\r\nx-evil: 1"}}}};
    for (const HttpRequest& request : requests)
        EXPECT_TRUE(fetch(request).transferError) << request.url.toStdString();
    drain();
    EXPECT_THAT(server.requests, IsEmpty());
}

TEST_F(HttpTest, ARedirectKeepsHeadersAndBodyWithinTheOrigin) {
    ScriptedServer stranger;
    server.replies["PUT /a"] = WireReply::redirect(307, "/b");
    // A 307 asks for the same method and body again. The first hop stays on the server; the second
    // names another port and so another origin, where the client stops and hands the 307 itself to
    // the caller.
    server.replies["PUT /b"] = WireReply::redirect(307, stranger.address() + "/c");

    const HttpReply reply = fetch({.url = server.address() + "/a",
                                   .method = HttpMethod::Put,
                                   .headers = {{"x-token", "secret"}},
                                   .body = "folio"});
    drain();
    EXPECT_EQ(reply.failure(), "HTTP status 307");
    // Stops the test on a mismatch, since the next lines index the second request.
    ASSERT_THAT(server.routes(), ElementsAre("PUT /a", "PUT /b"));
    EXPECT_EQ(server.requests[1].header("x-token"), "secret");
    EXPECT_EQ(server.requests[1].body, "folio");
    EXPECT_THAT(stranger.requests, IsEmpty());
}

TEST_F(HttpTest, ADownloadFollowsRedirectsAnywhereButNotForever) {
    ScriptedServer mirror;
    mirror.replies["GET /picture"] = WireReply::ok("pixels");
    server.replies["GET /picture"] = WireReply::redirect(302, mirror.address() + "/picture");
    server.replies["GET /loop"] = WireReply::redirect(302, "/loop");
    server.replies["GET /local"] = WireReply::redirect(302, "file:///etc/passwd");
    const auto download = [&](const char* path, qint64 maxBytes) {
        std::optional<QByteArray> bytes;
        call = Http::download(server.address() + path, maxBytes,
                              [&](const auto& result) { bytes = result.valueOr("failed"); });
        await([&] { return bytes.has_value(); });
        return bytes;
    };

    // "pixels" has 6 bytes, so a cap of 6 still admits it and a cap of 5 does not.
    EXPECT_EQ(download("/picture", 6), "pixels");
    EXPECT_EQ(download("/picture", 5), "failed");
    EXPECT_EQ(download("/loop", 6), "failed");
    // The generous cap keeps size from being the reason for this failure.
    EXPECT_EQ(download("/local", 1 << 20), "failed");
}

TEST_F(HttpTest, ADroppedPostIsNotSentAgain) {
    server.replies["POST /user"] = {};
    EXPECT_TRUE(fetch({.url = server.address() + "/user", .method = HttpMethod::Post, .form = {{"a", "b"}}})
                    .transferError);
    drain();
    // The request did reach the server before the transfer failed. Sending it again could carry
    // out the same action twice, so one request and one reply are all there may be.
    EXPECT_EQ(server.requests.size(), 1);
    EXPECT_EQ(replies.size(), 1);
}

TEST_F(HttpTest, TheCapCountsTheInflatedReply) {
    // `qCompress` puts a four-byte length before the zlib stream; HTTP's deflate coding wants the
    // stream alone. 8 MiB of one letter shrink to some kilobytes, so only a count taken after
    // inflation can exceed the cap.
    const QByteArray deflated = qCompress(QByteArray(8 << 20, 'x')).sliced(4);
    server.replies["GET /"] = WireReply::of(200, deflated, "Content-Encoding: deflate\r\n");
    const HttpReply reply = fetch({.url = server.address()});
    EXPECT_TRUE(reply.transferError);
    EXPECT_LE(reply.body.size(), 1 << 20);
}

TEST_F(HttpTest, CancellingClosesTheConnectionInSilence) {
    start({.url = server.address()});
    // Cancelling is only of interest once the server holds the request on an open connection.
    awaitRequests(1);
    call.cancel();
    await([&] { return !server.isOpen(0); });
    EXPECT_THAT(replies, IsEmpty());
    EXPECT_TRUE(clock.idle());
}

TEST_F(HttpTest, ASelfSignedCertificateIsRefused) {
    const std::shared_ptr<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::shared_ptr<X509> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const uchar*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer equal to subject, signed with its own key, is what makes the certificate self-signed.
    // The signature covers the other fields, so signing comes last.
    X509_set_issuer_name(certificate.get(), name);
    // Offsets are seconds from now: valid from an hour ago until an hour ahead, so the dates give
    // no ground for refusal.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    httplib::SSLServer impostor(certificate.get(), key.get());
    const int port = impostor.bind_to_any_port("127.0.0.1");
    // The thread joins when it leaves scope, before `impostor` is destroyed, so `stop` must have
    // ended the listening by then or the join would wait for ever.
    const std::jthread serving([&] { impostor.listen_after_bind(); });
    await([&] { return impostor.is_running(); });

    const HttpReply reply = fetch({.url = QString("https://127.0.0.1:%1/").arg(port)});
    impostor.stop();
    EXPECT_EQ(reply.status, 0);
    EXPECT_THAT(reply.transferError.value_or("").toStdString(), testing::HasSubstr("self-signed"));
}

TEST_F(HttpTest, ReachabilityReportsTheFirstFindingAndThenOnlyChanges) {
    std::vector<bool> findings;
    const auto watch = Reachability::watch(server.address(), [&](bool found) { findings.push_back(found); });
    // A finding arrives with the reply, which may come after other traffic on a busy machine: wait for
    // the findings expected so far, then let anything further arrive.
    const auto check = [&](double wait, const WireReply& reply, size_t expected) {
        // Taken before the clock moves, because advancing it is what sends the next request.
        // `expected` is a running total of findings, not an increase.
        const size_t next = server.requests.size();
        clock.advance(wait);
        awaitRequests(next + 1);
        server.answer(next, reply);
        await([&] { return findings.size() >= expected; });
        drain();
    };

    check(0, WireReply::of(404), 0);
    check(Reachability::RECHECK_MS, WireReply::ok(), 1);
    EXPECT_THAT(findings, ElementsAre(true));
    // Silence and the 503 after it are two failures in a row, yet together they add a single
    // `false`. The total of 1 is already met here, so this call does not wait for a finding.
    check(Reachability::RECHECK_MS, WireReply::silence(), 1);
    clock.advance(10'000);
    check(Reachability::RETRY_MS, WireReply::of(503), 2);
    EXPECT_THAT(findings, ElementsAre(true, false));
    check(Reachability::RETRY_MS, WireReply::ok(), 3);
    EXPECT_THAT(findings, ElementsAre(true, false, true));
}

TEST(BrowserTest, AnAddressFromOutsideOpensOnlyAsAWebPage) {
    QStringList opened;
    const auto interception = Browser::intercept([&](const QString& address) { opened.append(address); });
    // The refused ones have no web scheme: nothing at all, a file, a script, and text shaped like
    // a command option.
    for (const char* address : {"", "file:///etc/passwd", "javascript:go()", "--help", "https://x.example/v"})
        Browser::open(address);
    Browser::openTrusted("");
    EXPECT_THAT(opened, ElementsAre("https://x.example/v"));
}

} // namespace
} // namespace qm
