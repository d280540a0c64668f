#pragma once

#include <QString>

#include <optional>
#include <utility>

namespace qm {

/// Why an operation gave no value, in words for the support log.
struct Error {
    QString reason;
};

/// A value, or the reason why there is none. Whatever reads outside input returns one.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : _value(std::move(value)) {}
    Result(Error error) : _reason(std::move(error.reason)) {}

    explicit operator bool() const { return _value.has_value(); }

    /// These throw `std::bad_optional_access` on an error.
    T& operator*() & { return _value.value(); }
    const T& operator*() const& { return _value.value(); }
    T operator*() && { return std::move(_value).value(); }
    T* operator->() { return &_value.value(); }
    const T* operator->() const { return &_value.value(); }

    T valueOr(T fallback) const { return _value.value_or(std::move(fallback)); }
    const QString& error() const { return _reason; }

private:
    std::optional<T> _value;
    QString _reason;
};

} // namespace qm
