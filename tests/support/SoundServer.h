#pragma once

#include <QProcess>
#include <QTemporaryDir>

namespace qm {

/// A private PulseAudio server with a virtual microphone and speaker. While it exists, this process and those
/// that it starts use it in place of the machine's. Make it before anything opens a sound device.
class SoundServer {
public:
    /// What is played into this sink is heard by the default microphone, which is stereo at 48,000 Hz.
    static constexpr auto MOUTH = "mouth";
    /// The source that gives what the default speaker plays.
    static constexpr auto EAR = "speaker.monitor";

    /// Returns once the server answers. Throws `std::runtime_error`.
    SoundServer();
    ~SoundServer();

    /// Starts to play a sound file to the microphone.
    void speak(const QString& path);
    void unplugMicrophone();
    /// Ends the server, as a crash would.
    void kill();

private:
    QTemporaryDir _folder;
    QProcess _server;
    QProcess _speech;
};

} // namespace qm
