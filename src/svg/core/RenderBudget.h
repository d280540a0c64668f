#pragma once

#include <QtGlobal>

#include <ctime>
#include <optional>

namespace qm {

/// What one document may cost. A few bytes of SVG can ask for any number of copies, points and pixels, so
/// whatever allocates asks here first. Once the budget is exhausted nothing more is rendered, and the
/// document completes with what it has. Real drawings stay far below it.
class RenderBudget {
public:
    static constexpr double MAX_BYTES = 512.0 * 1024 * 1024;
    static constexpr double MAX_PROCESSOR_SECONDS = 4;
    /// Levels of nodes, copies included; painting and lookups recurse through them.
    static constexpr int MAX_DEPTH = 400;

    /// Rough sizes in bytes, with what the display keeps for each.
    static constexpr double NODE = 1200;
    static constexpr double XML_ITEM = 100;
    static constexpr double OUTLINE = 400;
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
    /// False when the bytes are not there, which exhausts the budget.
    bool spend(double bytes);
    bool exhausted() const;

private:
    std::clock_t timeSpent() const;

    double _bytesLeft = MAX_BYTES;
    std::clock_t _timeSpent = 0;
    std::optional<std::clock_t> _runningSince;
};

} // namespace qm
