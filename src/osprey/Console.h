#pragma once

#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace qm {

/// The developer console: a draggable panel with a transcript whose entries are coloured by kind.
/// It starts hidden, and collects entries all the same.
class Console : public Sprite {
public:
    static constexpr auto TOGGLE_CONSOLE_MOBILE = "toggle_console_mobile";

    explicit Console(double height = 500, double width = 500, const QString& name = {});

    /// Adds a line. One that begins with a kind's identifier loses it and takes that kind's colour.
    void pushToTranscript(const QString& entry);
    void setupMessageTypeIdentifiers(const QString& log, const QString& warning, const QString& error);
    void toggleShow(Stage& stage);

    const TextField& transcript() const { return *_transcript; }

private:
    struct Kind {
        QString identifier;
        Rgb colour;
    };

    void followPointer(const PointerEvent& event);

    std::vector<Kind> _kinds;
    SpritePtr _container;
    std::shared_ptr<TextField> _transcript;
    Subscriptions _stageInput;
    Subscription _drag;
};

} // namespace qm
