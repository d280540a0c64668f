#pragma once

#include "common/ui/controls/ContainerBase.h"

namespace qm {

class ScreenBase;

/// The root of everything that the user sees, and the only maker of pages and dialogs: each is its answer
/// to a bus message. It must be made before the managers, so that a dialog is there to hear what a manager
/// tells in answer to the same message.
class DisplayManager : public ContainerBase {
public:
    enum class Placing { Replace, Overlay };

    DisplayManager();

    void showScreen(const std::shared_ptr<ScreenBase>& screen, Placing placing = Placing::Replace);
    /// On top of the dialogs that are open. A dialog removes itself.
    void showPopupScreen(const std::shared_ptr<ContainerBase>& dialog);

    /// The layers above the background, bottom first.
    const std::shared_ptr<ContainerBase> screenHolder = std::make_shared<ContainerBase>();
    const std::shared_ptr<ContainerBase> popups = std::make_shared<ContainerBase>();
    const std::shared_ptr<ContainerBase> loading = std::make_shared<ContainerBase>();

private:
    void listenForPages();
    void listenForChoosers();
    void listenForQuestions();
    void listenForMessages();
    void listenForAccount();
    void showLoading();
    /// Escape does what a press beside the topmost dialog does, and nothing while the overlay is up.
    void keyDown(const KeyEvent& event);

    template <class Dialog, class... Arguments>
    void popUp(Arguments&&... arguments) {
        showPopupScreen(std::make_shared<Dialog>(std::forward<Arguments>(arguments)...));
    }

    /// The session is refreshed before every upload, but only the run's first login is announced.
    bool _isUserLoggedIn = false;
    Subscriptions _listeners;
    Subscription _onAddedToStage, _keys;
};

} // namespace qm
