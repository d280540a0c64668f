#pragma once

namespace qm {

class Stage;

/// The stage, the scale of the app's 750-unit canvas on it, and the device tests.
class EnvironmentManager {
public:
    static constexpr double CANVAS_WIDTH = 750;

    /// The stage's width over the canvas's, fixed when the stage is given.
    static inline double appScale = 1;
    /// How much larger the form-error toast is on devices that are not iPhones.
    static inline double IPAD_DIALOG_SCALE = 1.5;

    static Stage* stage() { return _stage; }
    static void setStage(Stage* stage);

    /// Where the text must first stand in the OS string.
    enum class Found { Anywhere, AfterStart };
    /// Whether the runtime's OS string, which names the device's model, holds the text.
    static bool osMentions(const char* text, Found where = Found::Anywhere);

    static bool isIPad();
    static bool isIPhone();
    static bool isIOS();
    /// Really a test for a small screen: at most 960 pixels either way.
    static bool isIPhone4();
    static bool isIPhone5();
    static bool isIPhone6();
    static bool isIOS7orMore();

private:
    static inline Stage* _stage = nullptr;
};

} // namespace qm
