/*
 * Runs a PulseAudio server of its own in a temporary folder and steers it with the command line
 * clients. The constructor points this process at the server's socket and then polls until the
 * devices answer. Speech is played by a separate client into the sink whose monitor feeds the
 * microphone. The destructor stops both processes before it takes the address out of the
 * environment.
 */
#include "support/SoundServer.h"

#include <QDeadlineTimer>

#include <sys/prctl.h>

#include <csignal>

namespace qm {
namespace {

// True if `pactl` ran and succeeded. It finds the server through PULSE_SERVER, which must be set
// by then.
bool control(const QStringList& arguments) {
    QProcess client;
    client.start("pactl", arguments);
    return client.waitForFinished() && client.exitCode() == 0;
}

void end(QProcess& process) {
    process.kill();
    process.waitForFinished();
}

} // namespace

SoundServer::SoundServer() {
    const QString socket = _folder.filePath("socket");
    qputenv("PULSE_SERVER", "unix:" + socket.toLocal8Bit());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME"})
        environment.insert(name, _folder.path());
    _server.setProcessEnvironment(environment);
    // Runs in the child before the server starts, so that the kernel kills the server even if the
    // tests crash and no destructor runs.
    _server.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    // Idle sinks stall without `norewinds`, and Qt ignores monitors, hence the remapped one.
    _server.start("pulseaudio", {"-n", "--exit-idle-time=-1", "--use-pid-file=no", "--disable-shm=yes",
                                 "--load=module-null-sink sink_name=speaker norewinds=1",
                                 "--load=module-null-sink sink_name=mouth rate=48000 channels=2 norewinds=1",
                                 "--load=module-remap-source source_name=microphone master=mouth.monitor",
                                 "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket});

    const QDeadlineTimer deadline(20'000);
    // The command fails until the socket answers and the microphone exists, so it doubles as the
    // test for readiness. Waiting 10 ms for the server's end paces the loop and notices an early
    // exit.
    while (!control({"set-default-source", "microphone"})) {
        if (_server.state() == QProcess::NotRunning || _server.waitForFinished(10) || deadline.hasExpired())
            throw std::runtime_error("pulseaudio did not start: " +
                                     _server.readAllStandardError().toStdString());
    }
    control({"set-default-sink", "speaker"});
}

SoundServer::~SoundServer() {
    end(_speech);
    kill();
    qunsetenv("PULSE_SERVER");
}

void SoundServer::speak(const QString& path) {
    // A `QProcess` can't be started while it runs, so earlier speech is cut off first.
    end(_speech);
    _speech.start("paplay", {"--device", MOUTH, path});
}

void SoundServer::unplugMicrophone() {
    control({"unload-module", "module-remap-source"});
}

void SoundServer::kill() {
    end(_server);
}

} // namespace qm
