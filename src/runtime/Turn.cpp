#include "runtime/Turn.h"

#include <iostream>
#include <utility>
#include <vector>

namespace qm::Turn {
namespace {

int depth = 0;

std::vector<std::shared_ptr<const void>>& kept() {
    // Never destroyed: the objects in it must not outlive the platform that they use.
    static auto* objects = new std::vector<std::shared_ptr<const void>>;
    return *objects;
}

ErrorHandler& errorHandler() {
    static ErrorHandler handler = [](const QString& message) { std::cerr << message.toStdString() << '\n'; };
    return handler;
}

} // namespace

void run(const std::function<void()>& work) {
    ++depth;
    try {
        work();
    } catch (const std::exception& error) {
        errorHandler()(error.what());
    } catch (...) {
        errorHandler()("unknown exception");
    }
    // Releasing one object may hand over others.
    while (depth == 1 && !kept().empty())
        std::exchange(kept(), {}).clear();
    --depth;
}

void keepAlive(std::shared_ptr<const void> object) {
    if (object && (kept().empty() || kept().back() != object))
        kept().push_back(std::move(object));
}

ErrorHandler setErrorHandler(ErrorHandler handler) {
    return std::exchange(errorHandler(), std::move(handler));
}

} // namespace qm::Turn
