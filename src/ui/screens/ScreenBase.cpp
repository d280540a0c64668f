/*
 * Keeps a page hidden until it can be laid out, then fades it in. The first layout is tried when
 * the page joins the stage or when a timer runs out, whichever comes first, and is repeated by
 * timer until the parent has a width. Aligning a page that has a size is what makes it visible.
 */
#include "ui/screens/ScreenBase.h"

#include "bus/OrvelleBus.h"
#include "control/WorkflowManager.h"
#include "runtime/time/Clock.h"
#include "runtime/time/Tween.h"
#include "server/GoogleLog.h"
#include "ui/symbols/PageSymbols.h"
#include "ui/theme/Veils.h"

namespace qm {
namespace {

constexpr double ALIGN_RETRY_MS = 50;
constexpr double FADE_MS = 500;

} // namespace

ScreenBase::ScreenBase(const QString& screenName) {
    GoogleLog::logScreen(screenName);
    ContainerBase::setVisible(false);
    _onAdded = on(ADDED_TO_STAGE, this, &ScreenBase::alignNow);
    alignLater();
}

void ScreenBase::alignLater() {
    _alignRetry = Clock::setTimeout(ALIGN_RETRY_MS, [this] { alignNow(); });
}

void ScreenBase::alignNow() {
    _onAdded.cancel();
    // The timer may still fire after the stage event has done the work, so a second call must do
    // nothing.
    if (_alignedAlready)
        return;
    // A width that was set beforehand is kept, together with the height that goes with it.
    if (wid <= 0) {
        if (!parent() || parent()->width() <= 0) {
            alignLater();
            return;
        }
        wid = parent()->width();
        hei = parent()->height();
    }
    _alignedAlready = true;
    alignControls();
}

void ScreenBase::alignControls() {
    ContainerBase::alignControls();
    // A visible page is left alone, or each new layout would restart the fade. A page hidden by
    // hand shows again at its next alignment.
    if (wid > 0 && hei > 0 && !visible())
        setVisible(true);
}

void ScreenBase::setVisible(bool visible) {
    ContainerBase::setVisible(visible);
    // A fade that is still running would go on changing the alpha of a page that is hidden or
    // starting afresh.
    _fade.cancel();
    if (!visible)
        return;
    setAlpha(0);
    _fade = Tween{
        .duration = FADE_MS, .easing = Easing::OutQuintic, .apply = [this](double alpha) {
            setAlpha(alpha);
        }}.start();
}

void ScreenBase::showMenu() {
    OrvelleBus::tell(WorkflowManager::MSG_SHOW_MENU);
}

void ScreenBase::showAbout() {
    OrvelleBus::tell(WorkflowManager::MSG_SHOW_ABOUT);
}

void ScreenBase::addAppHeader(const std::shared_ptr<SectionTitle>& title) {
    addTitleBarSpacer(*this, 0.001);
    addChildAligned(title, Alignment::ALIGN_TOP);
    const auto top = add<AssetAppTitleTop>();
    _controls += top->logo->on(PRESS, this, &ScreenBase::showAbout);
    _controls += top->menu->on(PRESS, this, &ScreenBase::showMenu);
}

} // namespace qm
