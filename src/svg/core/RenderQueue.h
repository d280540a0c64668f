#pragma once

#include "runtime/Subscription.h"

#include <QtGlobal>

#include <deque>
#include <vector>

namespace qm {

class SVGDocument;
class SVGNode;

/// Runs the steps of a document's nodes at frame ticks. A tick runs what was scheduled before it, in that
/// order, which makes the first pass over a tree breadth-first. An empty queue does not listen to the clock.
class RenderQueue {
public:
    using Step = void (SVGNode::*)();

    explicit RenderQueue(SVGDocument& document) : _document(document) {}

    void schedule(SVGNode& node, Step step);
    /// Schedules a node's render because one that it refers to has rendered. Nodes that refer to each other
    /// would do so for ever, so a node never wakes itself and a chain of wakes has a greatest length.
    void wake(SVGNode& node);
    void cancel(const SVGNode& node);
    void clear();

    bool empty() const { return _entries.empty(); }
    std::vector<SVGNode*> waitingNodes() const;

private:
    struct Entry {
        SVGNode* node = nullptr;
        Step step = nullptr;
        /// How many wakes led to this step.
        int wakes = 0;
        quint64 tick = 0;
    };

    void tick();

    SVGDocument& _document;
    std::deque<Entry> _entries;
    Entry _running;
    quint64 _tick = 0;
    Subscription _onFrame;
};

} // namespace qm
