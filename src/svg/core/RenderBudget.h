#pragma once

#include "runtime/time/WorkLimit.h"

#include <optional>

namespace qm {

/// What one document may cost. A few bytes of SVG can ask for any number of copies, points and pixels, so
/// whatever allocates asks here first. Once the budget is exhausted nothing more is rendered, and the
/// document completes with what it has. Real drawings stay far below it.
class RenderBudget {
public:
    static constexpr double MAX_BYTES = 512.0 * 1024 * 1024;
    static constexpr double MAX_PROCESSOR_MS = 3000;
    /// Levels of nodes, copies included; painting and lookups recurse through them.
    static constexpr int MAX_DEPTH = 400;

    /// Rough sizes in bytes, with what the display keeps for each.
    static constexpr double NODE = 1200;
    static constexpr double XML_ITEM = 100;
    /// A painted fill or line, measured with what the display keeps for it.
    static constexpr double OUTLINE = 1500;
    static constexpr double COORDINATE = 60;
    static constexpr double PIXEL = 8;
    static constexpr double TEXT_FIELD = 8000;
    static constexpr double CHARACTER = 2000;

    /// Processor time counts while one of these exists.
    class Stopwatch {
    public:
        explicit Stopwatch(RenderBudget& budget);
        Stopwatch(const Stopwatch&) = delete;
        Stopwatch& operator=(const Stopwatch&) = delete;
        ~Stopwatch();

    private:
        RenderBudget& _budget;
    };

    double bytesLeft() const { return _bytesLeft; }
    double msLeft() const { return _running ? _running->msLeft() : _msLeft; }
    /// False when the bytes are not there, which exhausts the budget.
    bool spend(double bytes);
    bool exhausted() const;

private:
    double _bytesLeft = MAX_BYTES;
    double _msLeft = MAX_PROCESSOR_MS;
    std::optional<WorkLimit> _running;
};

} // namespace qm
