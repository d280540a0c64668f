/*
 * Starts the test program and teaches googletest to print Qt values. The printers stand in the
 * global namespace, that of the Qt types, because googletest finds them by the type of their
 * argument.
 */
#include "runtime/Application.h"
#include "runtime/Turn.h"
#include "support/AppTest.h"

#include <QDebug>

void PrintTo(const QString& text, std::ostream* out) {
    *out << QDebug::toString(text).toStdString();
}

// Shows at most 200 bytes but gives the full size, so that a failed comparison of files stays
// readable.
void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << QDebug::toString(bytes.left(200)).toStdString() << " (" << bytes.size() << " bytes)";
}

void PrintTo(const QPointF& point, std::ostream* out) {
    *out << QDebug::toString(point).toStdString();
}

void PrintTo(const QRectF& rect, std::ostream* out) {
    *out << QDebug::toString(rect).toStdString();
}

/// Read by LeakSanitizer: these system libraries keep their tables until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libpulse\nleak:libgst\nleak:libglib\nleak:libdbus\n";
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const qm::Application application(qm::Application::Display::Offscreen);
    // Turns an exception that a handler let out into a failure of the running test.
    qm::Turn::setErrorHandler(
        [](const QString& message) { ADD_FAILURE() << "escaped a handler: " << message.toStdString(); });
    return RUN_ALL_TESTS();
}
