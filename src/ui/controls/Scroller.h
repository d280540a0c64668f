#pragma once

#include "runtime/display/ScrollPane.h"

namespace qm {

/// The scroll pane of the long lists. Its bar stays in view.
class Scroller : public ScrollPane {
public:
    explicit Scroller(bool scrollDisabled = false);

    /// A pane set up as the app's lists are: vertical, with the theme's bar.
    static std::shared_ptr<Scroller> forList(const DisplayObjectPtr& content);

    /// While scrolling is disabled the content becomes a plain child, and is not clipped.
    DisplayObjectPtr setScrollContent(const DisplayObjectPtr& content) override;
    /// The pane then takes no input at all: presses pass through it and all that it holds.
    void disableScroll();
    void enableScroll();
    bool scrollDisabled() const { return _scrollDisabled; }

protected:
    void scrollEnd() override;

private:
    bool _scrollDisabled;
    DisplayObjectPtr _disabledScrollContent;
};

} // namespace qm
