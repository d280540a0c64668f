/*
 * Turns each logged value into one console entry, led by the prefix from which the console picks
 * its colour.
 */
#include "osprey/Debug.h"

#include "osprey/Console.h"

namespace qm {
namespace {

// Weak, so that the log does not keep the console alive.
std::weak_ptr<Console> attached;

void push(const char* prefix, const QString& text) {
    if (const auto console = attached.lock())
        console->pushToTranscript(prefix + text);
}

} // namespace

void Debug::log(const Value& value) {
    push(LOG_COLOUR, value.text);
}

void Debug::warn(const Value& value) {
    push(WARN_COLOUR, value.text);
}

void Debug::error(const Value& value) {
    push(ERR_COLOUR, value.text);
}

void Debug::attachToConsole(const std::shared_ptr<Console>& console) {
    attached = console;
    console->setupMessageTypeIdentifiers(LOG_COLOUR, WARN_COLOUR, ERR_COLOUR);
}

} // namespace qm
