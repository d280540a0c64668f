/*
 * Prepares an isolated environment for the app and offers the steps that tests are made of. The
 * constructor fills the environment, a derived fixture or test may change it, and open() hands it
 * to a new AppWindow, so changes after that miss the running app. Steps judge progress by
 * screenshots: they act, then poll the stage through waitUntil, which saves a picture and throws
 * when time runs out. They use the app unchecked, so they belong between open() and close().
 */
#include "e2e/Journey.h"

#include <QCoreApplication>
#include <QFile>

#include <stdexcept>

namespace qm::e2e {
namespace {

/// Opens nothing: notes each address that the app hands to the browser.
constexpr auto BROWSER = R"(#!/bin/sh
printf '%s\n' "$1" >> "$(dirname "$0")/opened.txt"
)";

} // namespace

Journey::Journey() {
    environment = _desktop.environment();
    environment.insert("QUILLMARK_STORAGE", _storage.path());
    environment.insert("HOME", _home.path());
    environment.insert("XDG_RUNTIME_DIR", _home.path());
    environment.insert("XDG_CONFIG_HOME", _home.path());
    // No sound server unless a journey brings one.
    environment.insert("PULSE_SERVER", "unix:" + _home.filePath("no-sound-server"));
    // The environment starts as a copy of this process's own, so addresses set there would
    // otherwise reach the app.
    for (const char* address : {"QUILLMARK_SERVICES_URL", "QUILLMARK_SITE_URL", "QUILLMARK_ANALYTICS_URL",
                                "QUILLMARK_LOGIN_REPORT_URL", "QUILLMARK_DEV_LOGIN_REPORT_URL"})
        environment.remove(address);

    QFile browser(_home.filePath("xdg-open"));
    browser.open(QIODevice::WriteOnly);
    browser.write(BROWSER);
    browser.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    browser.close();
    // The folder goes in front, so a lookup of xdg-open by name finds the script above before the
    // one of the system. This needs the execute permission set above.
    environment.insert("PATH", _home.path() + ':' + environment.value("PATH"));
    environment.insert("BROWSER", browser.fileName());
}

AppWindow& Journey::open() {
    app.emplace(_desktop, environment);
    waitFor(Stage::SCRIPT_PAGE);
    return *app;
}

void Journey::close() {
    // On failure the app stays in place, since its output is still needed for the message. After
    // success there is none until the next open().
    if (!app->close())
        throw std::runtime_error("the app did not end well:\n" + app->output());
    app.reset();
}

void Journey::waitFor(const Stage::Landmark& landmark, std::chrono::milliseconds timeout) {
    // Each try takes a new screenshot. In the message the colour is padded to six hexadecimal
    // digits, so 255 reads 0000ff.
    waitUntil([&] { return landmark.on(app->stage()); },
              QString("the stage to show %1 at %2, %3")
                  .arg(landmark.colour, 6, 16, QChar('0'))
                  .arg(landmark.point.x())
                  .arg(landmark.point.y()),
              timeout);
}

void Journey::waitUntil(const std::function<bool()>& condition, const QString& what,
                        std::chrono::milliseconds timeout) {
    if (eventually(condition, timeout))
        return;
    // Kept after the test, for its failure message to point at.
    const QString shot =
        QDir::temp().filePath(QString("unexpected-%1.png").arg(QCoreApplication::applicationPid()));
    // The process id in the name keeps test processes that run side by side from overwriting each
    // other's picture. A later failure in the same process replaces it.
    app->stage().save(shot);
    throw std::runtime_error(
        QString("waited in vain for %1; %2 shows the stage. The app said:\n").arg(what, shot).toStdString() +
        app->output());
}

QImage Journey::waitForStill(const QRectF& area) {
    QImage now = app->stage();
    waitUntil(
        [&] {
            // The new shot goes into now and the one before it into before, so two neighbouring
            // shots are compared. The first pair is taken without a pause, later ones at least 100
            // ms apart.
            const QImage before = std::exchange(now, app->stage());
            return now.copy(area.toRect()) == before.copy(area.toRect());
        },
        "the stage to come to rest");
    return now;
}

void Journey::waitForChanges(const QRectF& area, int changes, const QString& what) {
    QImage last = app->stage(area);
    int seen = 0;
    waitUntil(
        [&] {
            // Changes that fall between two polls count as one, so the stage may have changed more
            // often than was seen, but not less often.
            if (QImage now = app->stage(area); now != last) {
                ++seen;
                last = std::move(now);
            }
            return seen >= changes;
        },
        what);
}

void Journey::dismissMessages() {
    // Several messages in a row are pressed away one by one. With none on show this returns at
    // once after the stage rests, so a caller that expects a message must wait for it first.
    while (Stage::MESSAGE.on(waitForStill(Stage::MESSAGE_BUTTONS)))
        app->click(Stage::MESSAGE_OK);
}

void Journey::typeInto(QPointF field, const QString& text) {
    app->click(field);
    // Selecting and deleting what is there makes the text replace it. Otherwise a field that is
    // already filled in would keep its old content as well.
    app->key("ctrl+a");
    app->key("BackSpace");
    app->type(text);
}

void Journey::enterScript(const QString& script) {
    typeInto(Stage::SCRIPT, script);
    app->click(Stage::NEXT);
    waitFor(Stage::PICTURES_PAGE);
}

void Journey::recordTake(int row, const std::function<void()>& speak) {
    const QPointF down(0, row * Stage::ROW_STEP);
    app->click(Stage::RECORD + down);
    waitFor(Stage::RECORDING);
    // The bar must have settled before its changes are counted below, or its own appearance could
    // count towards the five.
    waitForStill();
    speak();
    // The bar counts down from 3 and then counts the seconds of the take in halves, rounded, so the fifth
    // change of its text comes 1.5 s into the take.
    waitForChanges(Stage::RECORDING_TIME, 5, "the take to go on for a while");
    app->click(Stage::STOP);
    // The landmark moves down with the row, so the take of an earlier row cannot satisfy the wait
    // for this one.
    waitFor({Stage::PICTURES_PAGE_RECORDED.point + down, Stage::PICTURES_PAGE_RECORDED.colour});
}

QByteArray Journey::projectFile() const {
    QByteArray bytes;
    EXPECT_TRUE(eventually([&] {
        const QStringList projects = documents().entryList({"*.jotly"}, QDir::Files);
        QFile file(documents().filePath(projects.value(0)));
        // A missing, second or still empty project file means another try. When time runs out, the
        // test is marked as failed but goes on with the bytes read last, which may be none.
        return projects.size() == 1 && file.open(QIODevice::ReadOnly) && !(bytes = file.readAll()).isEmpty();
    }));
    return bytes;
}

} // namespace qm::e2e
