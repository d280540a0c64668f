#pragma once

#include <QString>

namespace qm {

enum class LogLevel { None = 0, Warning = 2, InvalidContent = 3, CaughtError = 4 };

/// The file in which warnings, invalid content and caught errors are kept for support.
class SupportLog {
public:
    static constexpr auto SUPPORT_LOG_FILENAME = "supportLog.txt";
    static constexpr qint64 LOG_MAX_SIZE = 500 * 1024;
    static constexpr int LINES_TO_REMOVE = 250;

    /// Who reports: nobody, a class by its qualified name ("drawing::DrawImage"), or a plain value.
    struct Reporter {
        QString text;

        Reporter() = default;
        Reporter(const char* qualifiedClassName) : text(qualifiedClassName) {}

        static Reporter value(bool value);
        static Reporter value(int value);
        static Reporter value(unsigned value);
        static Reporter value(double value);
        static Reporter value(const QString& value);
    };

    /// Appends one line. It is called from error handlers, so it never throws.
    static void report(const Reporter& reporter, const QString& message,
                       LogLevel level = LogLevel::None) noexcept;

    /// The whole log; empty until the first report of this run.
    static QString getLog();
};

} // namespace qm
