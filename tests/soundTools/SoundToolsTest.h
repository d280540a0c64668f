#pragma once

#include "common/DrawGlobals.h"
#include "services/LoopbackServer.h"
#include "support/AppTest.h"
#include "support/TestSounds.h"

namespace qm {

/// Has "tone.mp3", three seconds long, in "Documents/".
class SoundToolsTest : public AppTest {
protected:
    static constexpr double SILENT = -1;

    SoundToolsTest() { DrawGlobals::docsPath("tone.mp3").writeFile(mp3); }

    /// Of the one sound that is playing.
    double position() const { return playing() ? speaker.heard().front().position : SILENT; }
    double volume() const { return playing() ? speaker.heard().front().playback.volume : SILENT; }
    int passes() const { return playing() ? speaker.heard().front().playback.passes : 0; }

    /// The web address of a folder in which every ".mp3" file is the same tone.
    QString serveTone() {
        _server.http().Get(R"(/.*\.mp3)", [this](const httplib::Request&, httplib::Response& reply) {
            reply.set_content(mp3.toStdString(), "audio/mpeg");
        });
        _server.start(0);
        return _server.address() + "/";
    }

    template <class... Events>
    void record(EventDispatcher& source, Events... names) {
        ((_recording += source.on(names, [this, names] { events.emplace_back(names.name); })), ...);
    }

    bool waitForEvents(std::size_t count) {
        return clock.pumpUntil([&] { return events.size() >= count; });
    }

    const QByteArray mp3 = mp3OfSeconds(3);
    std::vector<std::string> events;

private:
    bool playing() const {
        EXPECT_LE(speaker.heard().size(), 1);
        return !speaker.heard().empty();
    }

    services::LoopbackServer _server;
    Subscriptions _recording;
};

} // namespace qm
