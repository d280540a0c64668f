#pragma once

#include "e2e/AppWindow.h"
#include "e2e/Outside.h"
#include "e2e/StageLayout.h"

#include <QDir>

#include <gtest/gtest.h>

namespace qm::e2e {

/// A user's way through the app, from outside: a private desktop, storage folder and home, and what
/// the app leaves there. A step that does not come about throws, which ends the test.
class Journey : public testing::Test {
public:
    Journey();

    /// Settings that point the app at nothing. Journeys add the services and the sound server.
    QProcessEnvironment environment;

    /// Starts the app and waits for its first page.
    AppWindow& open();
    /// Closes the window as the user would, and expects the app to end well.
    void close();

    /// Waits until the stage shows the landmark.
    void waitFor(const Stage::Landmark& landmark, std::chrono::milliseconds timeout = 60s);
    /// Waits until the condition holds; `what` names it in the failure.
    void waitUntil(const std::function<bool()>& condition, const QString& what,
                   std::chrono::milliseconds timeout = 60s);
    /// Waits until that part of the stage has not changed for a moment, and gives the whole stage. A
    /// playing video is never still.
    QImage waitForStill(const QRectF& area = {{}, Stage::WINDOW});
    /// Waits until that part of the stage has changed so many times.
    void waitForChanges(const QRectF& area, int changes, const QString& what);
    /// Presses away the messages on show.
    void dismissMessages();

    void typeInto(QPointF field, const QString& text);
    /// Writes the script and goes on to the pictures page.
    void enterScript(const QString& script);
    /// Records a take on the pictures page, spoken into the microphone that `speak` feeds.
    void recordTake(int row, const std::function<void()>& speak);

    /// In the storage folder's "Documents".
    QDir documents() const { return QDir(_storage.filePath("Documents")); }
    /// The one project file in storage, once there is one.
    QByteArray projectFile() const;
    QString fileOfBrowser() const { return _home.filePath("opened.txt"); }

    std::optional<AppWindow> app;

private:
    QTemporaryDir _storage;
    QTemporaryDir _home;
    // The window opens as tall as the screen less 64 pixels, which the app leaves for a window frame.
    Desktop _desktop{Stage::WINDOW + QSize(50, 64)};
};

} // namespace qm::e2e
