/*
 * Checks the hits that GoogleLog sends and the login reports of OrvelleAnalytics, as a local test
 * server receives them. GoogleLog first probes its endpoint with a GET and announces the answer on
 * the bus; hits go out as POSTs once that has happened. Tests therefore trigger a probe, wait for
 * the connection message, and then compare each form that arrives.
 */
#include "bus/OrvelleBus.h"
#include "runtime/storage/KeyValueStore.h"
#include "server/GoogleLog.h"
#include "server/OrvelleAnalytics.h"
#include "wire/WireTest.h"

namespace qm {
namespace {

using testing::ElementsAre;

class AnalyticsTest : public WireTest {
protected:
    AnalyticsTest() {
        Settings& settings = Settings::current();
        settings.analyticsUrl = server.address() + "/collect";
        settings.trackingId = "property";
        settings.appIdentifier = "example.app";
        settings.loginReportUrl = server.address() + "/qmgo/track";
        settings.devLoginReportUrl = server.address() + "/dev/qmgo/track";
        server.replies["GET /collect"] = server.replies["POST /collect"] = WireReply::ok();
    }

    // A probe must already have been set off, by a hit or by checkAvailable, or the wait has
    // nothing to end it. A message that carries false keeps it waiting.
    void awaitConnection() {
        bool connected = false;
        const auto listener =
            OrvelleBus::listen(GoogleLog::MSG_GOT_CONNECTION, [&](bool on) { connected = on; });
        await([&] { return connected; });
    }

    WireForm nextForm() {
        // The target is counted from the requests recorded at the time of the call, so call this
        // right after the hit is logged. If the request had already been recorded, this would wait
        // for another one.
        awaitRequests(server.requests.size() + 1);
        drain();
        return server.requests.back().form();
    }
};

TEST_F(AnalyticsTest, HitsAreDroppedWhileTheEndpointIsNotKnownToAnswer) {
    // This hit is given up, not queued, but it sets off the first probe.
    GoogleLog::logScreen("dropped");
    awaitConnection();
    // Cutting the request off makes the endpoint count as unknown again, so the next hit is
    // dropped too and starts the second GET.
    server.replies["POST /collect"] = {.cutsRequest = true};
    GoogleLog::logScreen("lost");
    nextForm();
    GoogleLog::logScreen("dropped");
    awaitConnection();

    EXPECT_TRUE(GoogleLog::checkAvailable());
    drain();
    EXPECT_THAT(server.routes(), ElementsAre("GET /collect", "POST /collect", "GET /collect"));
}

TEST_F(AnalyticsTest, EachHitCarriesTheCommonFieldsAndItsOwn) {
    // Stored and flushed before the first use of the log, so that the hits carry "machine" as
    // their cid instead of a newly made id.
    KeyValueStore earlierRun("machineID");
    earlierRun.setValue("machineID", "machine");
    earlierRun.flush();
    GoogleLog::checkAvailable();
    awaitConnection();
    const auto hit = [](WireForm fields) {
        fields.insert({{"v", "1"}, {"tid", "property"}, {"cid", "machine"}});
        fields.insert({{"an", "qmgo"}, {"av", "iOS v1"}, {"aid", "example.app"}});
        return fields;
    };

    GoogleLog::uid = "7";
    // The category is cut from 200 to 150 characters, the action and the label from 600 to 500.
    // The uid set above is expected in the event alone; the screen and exception hits go without
    // it.
    GoogleLog::logEvent(QString(200, 'c'), QString(600, 'a'), QString(600, 'l'));
    EXPECT_EQ(nextForm(), hit({{"t", "event"},
                               {"ExtUID", "7"},
                               {"ec", QString(150, 'c')},
                               {"ea", QString(500, 'a')},
                               {"el", QString(500, 'l')},
                               {"ev", "1"}}));
    GoogleLog::logScreen("ui.screens::Screen");
    EXPECT_EQ(nextForm(), hit({{"t", "screenview"}, {"cd", "ui.screens::Screen"}}));
    GoogleLog::logException("broke", true);
    EXPECT_EQ(nextForm(), hit({{"t", "exception"}, {"exd", "broke"}, {"exf", "1"}}));
}

TEST_F(AnalyticsTest, ANewMachineIdIsKeptForLaterRuns) {
    const QString id = GoogleLog::machineID();
    EXPECT_THAT(id.toStdString(), testing::MatchesRegex("[0-9a-f]{40}[0-9]{1,4}"));
    EXPECT_EQ(KeyValueStore("machineID").value("machineID").toString(), id);
}

TEST_F(AnalyticsTest, LoginReportsCarryTheUuidOnceAReplyHasGivenOne) {
    WireForm report{{"category", "authentication"},
                    {"action", "login"},
                    {"label", "success"},
                    {"orvelleId", "7"},
                    {"value", "-1"}};
    // The first report goes out without a uuid and its reply supplies "u-1". The second carries
    // it, and the empty uuid in that reply does not replace it. The third still carries it, and a
    // reply that is no object changes nothing either.
    for (const char* reply : {R"({"uuid":"u-1"})", R"({"uuid":""})", "[]"}) {
        server.replies["POST /qmgo/track"] = WireReply::ok(reply);
        OrvelleAnalytics::reportUserLogin("7");
        EXPECT_EQ(nextForm(), report);
        report["uuid"] = "u-1";
    }
    EXPECT_EQ(KeyValueStore("orvelleAnalyticsUuid").value("uuid").toString(), "u-1");
}

TEST_F(AnalyticsTest, TestServicesReportToTheDevelopmentEndpoint) {
    // The login is reported as in the test above; the services address is what moves it to the
    // other endpoint.
    Settings::current().servicesUrl = "https://services.test";
    OrvelleAnalytics::reportUserLogin("7");
    awaitRequests(1);
    EXPECT_THAT(server.routes(), ElementsAre("POST /dev/qmgo/track"));
}

} // namespace
} // namespace qm
