#pragma once

#include "runtime/audio/ManualSpeaker.h"
#include "runtime/display/Stage.h"
#include "runtime/time/ManualClock.h"

#include <QTemporaryDir>

namespace qm {

/// A world of its own for a test, a benchmark or an instrument: a manual clock and speaker, an empty storage
/// folder, default settings, an empty bus and a stage of 750 by 1334.
class Harness {
public:
    Harness();
    ~Harness();

    ManualClock clock;
    ManualSpeaker speaker;
    /// Holds the storage folder; free for other scratch files.
    QTemporaryDir scratch;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
};

} // namespace qm
