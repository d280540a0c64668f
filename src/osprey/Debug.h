#pragma once

#include "runtime/formats/Numbers.h"

#include <QString>

#include <memory>

namespace qm {

class Console;

/// The app-wide debug log. Its lines go to the developer console and nowhere else.
class Debug {
public:
    static constexpr auto LOG_COLOUR = "1:";
    static constexpr auto WARN_COLOUR = "2:";
    static constexpr auto ERR_COLOUR = "3:";

    /// A text, a number or a boolean, as text.
    struct Value {
        QString text;

        Value(QString value) : text(std::move(value)) {}
        Value(const char* value) : text(value) {}
        Value(bool value) : text(value ? "true" : "false") {}
        template <class Number>
        requires std::is_arithmetic_v<Number> Value(Number value)
            : text(numberToText(static_cast<double>(value))) {}
    };

    static void log(const Value& value);
    static void warn(const Value& value);
    static void error(const Value& value);

    /// Entries are dropped while no console is attached, or once it is gone.
    static void attachToConsole(const std::shared_ptr<Console>& console);
};

} // namespace qm
