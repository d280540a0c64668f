/*
 * Runs node steps in rounds, one per clock frame. `schedule` stamps each entry with the coming
 * tick, and `tick` works from the front until the queue is empty or an entry is stamped later.
 */
#include "svg/core/RenderQueue.h"

#include "runtime/Turn.h"
#include "runtime/time/Clock.h"
#include "svg/SVGViewer.h"
#include "svg/core/SVGDocument.h"

namespace qm {
namespace {

constexpr int MAX_WAKES = 8;

} // namespace

void RenderQueue::schedule(SVGNode& node, Step step) {
    if (_document.stopped())
        return;
    // A step scheduled while tick 5 runs is stamped 6, so it waits for the next frame instead of
    // prolonging this one.
    _entries.push_back({.node = &node, .step = step, .tick = _tick + 1});
    if (!_onFrame.active())
        _onFrame = Clock::onFrame([this] { tick(); });
}

void RenderQueue::wake(SVGNode& node) {
    if (node.invalidDisplay() || &node == _running.node || _running.wakes >= MAX_WAKES)
        return;
    node.invalidateDisplay();
    // The new entry continues the running chain: a step with 7 wakes passes on 8, and a step with
    // 8 wakes nobody. The check covers an invalidation that queued nothing for this node.
    if (!_entries.empty() && _entries.back().node == &node)
        _entries.back().wakes = _running.wakes + 1;
}

void RenderQueue::cancel(const SVGNode& node) {
    std::erase_if(_entries, [&](const Entry& entry) { return entry.node == &node; });
}

void RenderQueue::clear() {
    _entries.clear();
    _onFrame.cancel();
}

std::vector<SVGNode*> RenderQueue::waitingNodes() const {
    std::vector<SVGNode*> nodes(_entries.size());
    std::ranges::transform(_entries, nodes.begin(), &Entry::node);
    return nodes;
}

void RenderQueue::tick() {
    if (_document.viewer.isSuspended)
        return;
    // Whoever hears of the completion usually drops the document.
    Turn::keepAlive(_document.shared_from_this());
    const RenderBudget::Stopwatch stopwatch(_document.budget);

    ++_tick;
    while (!_entries.empty() && _entries.front().tick <= _tick) {
        // Copied and removed first, because the step may itself schedule, cancel or clear entries.
        _running = _entries.front();
        _entries.pop_front();
        try {
            std::invoke(_running.step, _running.node);
        } catch (const std::exception&) {
            // One node's failure must not keep the document from completing.
            schedule(*_running.node, &SVGNode::reportFirstRender);
        }
    }
    // A wake from outside a tick then starts a new chain at zero.
    _running = {};
    if (_entries.empty())
        _onFrame.cancel();
}

} // namespace qm
