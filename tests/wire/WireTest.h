#pragma once

#include "common/Settings.h"
#include "runtime/net/Http.h"
#include "support/AppTest.h"
#include "wire/ScriptedServer.h"

namespace qm {

/// The fixture of tests over loopback. The online services are at `server`.
class WireTest : public AppTest {
protected:
    WireTest() { Settings::current().servicesUrl = server.address(); }

    void await(const std::function<bool()>& done) { ASSERT_TRUE(clock.pumpUntil(done)); }
    void awaitRequests(size_t count) {
        await([&] { return server.requests.size() >= count; });
    }

    /// Lets what is under way arrive, by making a few round trips behind it.
    void drain() {
        ScriptedServer other;
        other.replies["GET /"] = WireReply::ok();
        for (int trip = 0; trip < 3; ++trip) {
            bool back = false;
            const auto call = Http::send({.url = other.address()}, {.onDone = [&](auto&) { back = true; }});
            await([&] { return back; });
        }
    }

    ScriptedServer server;
};

} // namespace qm
