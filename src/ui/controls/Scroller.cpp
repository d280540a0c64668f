/*
 * Holds its content in one of two ways, scrolled by the pane or as a plain child, depending on
 * `_scrollDisabled` at the moment the content is set.
 */
#include "ui/controls/Scroller.h"

#include "ui/theme/Theme.h"

namespace qm {

Scroller::Scroller(bool scrollDisabled) : _scrollDisabled(scrollDisabled) {
    showScrollBars();
}

std::shared_ptr<Scroller> Scroller::forList(const DisplayObjectPtr& content) {
    auto scroller = std::make_shared<Scroller>();
    scroller->setName("scroller");
    scroller->setDirection(Direction::Vertical);
    scroller->setScrollBarColour(Theme::SCROLL_BAR);
    scroller->setScrollContent(content);
    return scroller;
}

DisplayObjectPtr Scroller::setScrollContent(const DisplayObjectPtr& content) {
    if (_scrollDisabled) {
        addChild(content);
        _disabledScrollContent = content;
        return content;
    }
    if (const auto plainChild = std::exchange(_disabledScrollContent, nullptr))
        removeChild(*plainChild);
    return ScrollPane::setScrollContent(content);
}

void Scroller::disableScroll() {
    _scrollDisabled = true;
    setEnabled(false);
    setPointerEnabled(false);
}

// Content that was set while scrolling was disabled stays a plain child until `setScrollContent`
// is called again.
void Scroller::enableScroll() {
    if (std::exchange(_scrollDisabled, false)) {
        setEnabled(true);
        setPointerEnabled(true);
    }
}

void Scroller::scrollEnd() {
    // The base goes first, so that the bars end up shown whatever it did to them.
    ScrollPane::scrollEnd();
    showScrollBars();
}

} // namespace qm
