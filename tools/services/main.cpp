// qm-services: runs the stand-in for the online services until it is interrupted or terminated.
#include "Services.h"

#include <QCommandLineParser>

#include <csignal>
#include <iostream>
#include <stdexcept>

namespace {

void serve(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addOptions({{"port", "The port; 0 picks a free one.", "N"}, {"data", "The data folder.", "DIR"}});
    bool portIsValid = false;
    const bool parsed = parser.parse(arguments) && parser.positionalArguments().isEmpty();
    const int port = parser.value("port").toUShort(&portIsValid);
    if (!parsed || !portIsValid || parser.value("data").isEmpty())
        throw std::runtime_error("usage: qm-services --port N --data DIR");

    // Blocked before the server's threads start, so that only sigwait receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const qm::services::Services services(port, parser.value("data"));
    std::cout << services.address().toStdString() << '\n' << std::flush;
    int received = 0;
    sigwait(&stopSignals, &received);
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    try {
        serve(QCoreApplication::arguments());
    } catch (const std::exception& error) {
        std::cerr << "qm-services: " << error.what() << '\n';
        return 2;
    }
    return 0;
}
