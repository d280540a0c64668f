#pragma once

#include <QString>

#include <functional>
#include <memory>

/// A turn is one call from the event loop into the app: a timer, a frame handler, an input event,
/// a network reply.
namespace qm::Turn {

/// Runs `work` as a turn. An exception that escapes it goes to the error handler and no further.
/// Every callback from the platform passes through here.
void run(const std::function<void()>& work);

/// Keeps an object alive until the current turn ends (outside a turn: until the next one does), so
/// that its owner can drop it from inside one of its own handlers.
void keepAlive(std::shared_ptr<const void> object);

using ErrorHandler = std::function<void(const QString& message)>;

/// Sets who hears of escaped exceptions, and returns who did before. At first they go to stderr.
ErrorHandler setErrorHandler(ErrorHandler handler);

} // namespace qm::Turn
