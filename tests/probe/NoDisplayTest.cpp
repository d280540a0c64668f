#include "support/AppTest.h"

#include <QProcess>

namespace qm {
namespace {

using NoDisplay = AppTest;

// Where no window can be opened, whether nothing names a display or the display named is not there,
// the app and the command that opens it say so in one line, and leave no core behind.
TEST_F(NoDisplay, TheAppAndTheRunCommandSayItInOneLine) {
    const struct {
        QString program;
        QStringList settings;
        QString says;
    } cases[] = {
        {QM_BIN_DIR "/quillmark", {}, "Quillmark Go cannot start: there is no display that it can open"},
        {QM_BIN_DIR "/quillmark", {"DISPLAY=:7391"}, "(could not connect to display :7391)"},
        {QM_BIN_DIR "/quillmark", {"QT_QPA_PLATFORM=xcb"}, "Quillmark Go cannot start"},
        {QM_SOURCE_DIR "/run", {}, "Quillmark Go needs a display"},
    };
    for (const auto& [program, settings, says] : cases) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(name);
        for (const QString& setting : settings)
            environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
        environment.insert("QUILLMARK_STORAGE", scratch.filePath("storage"));

        QProcess app;
        app.setProcessEnvironment(environment);
        app.start(program, {});
        ASSERT_TRUE(app.waitForFinished(60'000));
        const QString error = app.readAllStandardError();
        const std::string trace = (program + ' ' + settings.join(' ') + ": " + error).toStdString();
        EXPECT_EQ(app.exitStatus(), QProcess::NormalExit) << trace;
        EXPECT_EQ(app.exitCode(), 1) << trace;
        EXPECT_EQ(error.count('\n'), 1) << trace;
        EXPECT_TRUE(error.contains(says)) << trace;
    }
}

} // namespace
} // namespace qm
