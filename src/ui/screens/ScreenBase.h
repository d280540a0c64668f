#pragma once

#include "common/ui/controls/ContainerBase.h"

namespace qm {

class AssetAppTitleTop;
class SectionTitle;

/// A full page. It logs its screen view, stays hidden until it has a size, and then fades in.
class ScreenBase : public ContainerBase {
public:
    void alignControls() override;
    /// Showing always fades in from nothing; hiding is immediate.
    void setVisible(bool visible) override;

protected:
    /// `screenName` is the page's name in the web analytics.
    explicit ScreenBase(const QString& screenName);

    /// Takes the container's size unless the page has one already, trying again until there is one.
    void alignNow();
    void showMenu();
    void showAbout();
    /// Adds the app's title bar, with its logo and menu at work, and the section title under it.
    void addAppHeader(const std::shared_ptr<SectionTitle>& title);

    /// The handlers of the page's own controls.
    Subscriptions _controls;

private:
    void alignLater();

    bool _alignedAlready = false;
    Subscription _onAdded, _alignRetry, _fade;
};

} // namespace qm
