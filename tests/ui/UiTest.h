#pragma once

#include "Main.h"
#include "bus/OrvelleBus.h"
#include "control/WorkflowManager.h"
#include "runtime/text/TextField.h"
#include "support/AppTest.h"
#include "ui/DisplayManager.h"

namespace qm {

/// The whole app on a stage, worked by presses and keys as a user works it.
class UiTest : public AppTest {
public:
    static constexpr QPointF BESIDE_DIALOG{4, 990};

    UiTest();

    /// Ends the app without warning, and starts it again.
    void restart();

    /// The visible views of a kind inside `root`, in painting order; with a name, only those of that name.
    template <class View = DisplayObject>
    static std::vector<View*> findAll(DisplayObject& root, const QString& name = {}) {
        std::vector<View*> found;
        walk(root, [&](DisplayObject& object) {
            if (auto* view = dynamic_cast<View*>(&object); view && (name.isEmpty() || object.name() == name))
                found.push_back(view);
        });
        return found;
    }

    /// The topmost such view on the stage. Throws when there is none.
    template <class View = DisplayObject>
    View& find(const QString& name = {}) {
        const auto found = findAll<View>(*stage, name);
        if (found.empty())
            throw std::runtime_error("not on show: " + name.toStdString() + " " + typeid(View).name());
        return *found.back();
    }

    template <class View = DisplayObject>
    bool shows(const QString& name = {}) {
        return !findAll<View>(*stage, name).empty();
    }

    QString textOf(const QString& name) { return find<TextField>(name).text(); }
    int openDialogs() { return find<DisplayManager>().popups->numChildren(); }

    static QPointF centreOf(const DisplayObject& view);
    void press(const DisplayObject& view) { stage->tap(centreOf(view)); }
    void press(const QString& name) { press(find(name)); }
    /// Presses the topmost text with these words.
    void pressWords(const QString& words);
    /// Replaces the text of the field in the view of that name.
    void type(const QString& name, const QString& text);
    void pressReturn() { stage->keyDown({.key = Qt::Key_Return, .text = "\r"}); }

    /// Runs the clock until a view of that kind shows and nothing is loading or fading in.
    template <class View>
    void waitFor() {
        ASSERT_TRUE(clock.runUntil([this] { return shows<View>(); }, 60'000));
        clock.advance(600);
    }

    void goToPictures(const QString& script);
    void goToVideo(const QString& script = "The dog runs. A cat sleeps.");

    /// Notes the message's id in `told` whenever it is told.
    template <class... Payloads>
    void note(Message<Payloads>... messages) {
        ((subscriptions += OrvelleBus::listen(messages, [this, id = messages.id] { _told.push_back(id); })),
         ...);
    }

    /// What was noted since the last call.
    std::vector<std::string_view> told() { return std::exchange(_told, {}); }

    /// The project of the script page or of the pictures page that was shown last.
    ProjectPtr project;
    Subscriptions subscriptions;

private:
    static void walk(DisplayObject& object, const std::function<void(DisplayObject&)>& visit);

    std::vector<std::string_view> _told;
};

} // namespace qm
