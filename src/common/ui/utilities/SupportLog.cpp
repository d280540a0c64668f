/*
 * Writes each report as a single line at the end of a text file in the cache folder. The line is
 * put together from the level, the date, the reporter and the message, where level and reporter
 * may be absent. The file last reported to is remembered, and reading the log goes by that memory,
 * not by the path.
 */
#include "common/ui/utilities/SupportLog.h"

#include "common/DataStore.h"
#include "common/FilePro.h"
#include "osprey/Debug.h"
#include "runtime/time/Clock.h"

namespace qm {
namespace {

/// The log that this run has reported to, if any.
FilePro logInUse;

SupportLog::Reporter plainValue(const char* type, const Debug::Value& value) {
    SupportLog::Reporter reporter(type);
    reporter.text += '=' + value.text;
    return reporter;
}

/// "Sat Dec 26 17:30:00 GMT+0100 2026".
QString dateText(const QDateTime& date) {
    // The sign is taken off first, as division and remainder would otherwise carry it into the
    // digits. An offset of -12600 seconds is 210 minutes and gives "GMT-0330".
    const int minutes = std::abs(date.offsetFromUtc()) / 60;
    const QString zone =
        QString::asprintf("GMT%c%02d%02d", date.offsetFromUtc() < 0 ? '-' : '+', minutes / 60, minutes % 60);
    return date.toString("ddd MMM d HH:mm:ss ") + zone + date.toString(" yyyy");
}

void dropOldestLines(const FilePro& log) {
    const QByteArray text = log.file.read();
    // The offset just behind the last line dropped. A text with fewer line ends than are to be
    // removed is dropped whole, leaving the file empty.
    qsizetype kept = 0;
    for (int line = 0; line < SupportLog::LINES_TO_REMOVE; ++line) {
        const qsizetype end = text.indexOf('\n', kept);
        kept = end < 0 ? text.size() : end + 1;
    }
    log.file.write(text.sliced(kept));
}

} // namespace

SupportLog::Reporter SupportLog::Reporter::value(bool value) {
    return plainValue("Boolean", value);
}

SupportLog::Reporter SupportLog::Reporter::value(int value) {
    return plainValue("int", value);
}

SupportLog::Reporter SupportLog::Reporter::value(unsigned value) {
    return plainValue("uint", value);
}

SupportLog::Reporter SupportLog::Reporter::value(double value) {
    return plainValue("Number", value);
}

SupportLog::Reporter SupportLog::Reporter::value(const QString& value) {
    return plainValue("String", value);
}

// A line looks like "** 4 >> Sat Dec 26 17:30:00 GMT+0100 2026: drawing::DrawImage (message)". The
// try block spans the whole body, so a failure to trim is handled like a failure to write.
void SupportLog::report(const Reporter& reporter, const QString& message, LogLevel level) noexcept try {
    QString line = dateText(Clock::date()) + ": ";
    if (level != LogLevel::None)
        line.prepend(QString("** %1 >> ").arg(static_cast<int>(level)));
    if (!reporter.text.isEmpty())
        line += reporter.text + ' ';
    // Messages quote outside input, which must not pass for further reports.
    line = QString(line + '(' + message + ')').replace('\n', ' ').replace('\r', ' ');

    const FilePro log(DataStore::cachePath() + SUPPORT_LOG_FILENAME);
    // The size is looked at only when the file differs from the one used before, not for each
    // line. The exchange comes first, so `getLog` knows the file even if trimming or appending
    // then fails.
    if (std::exchange(logInUse, log).file != log.file && log.size() > LOG_MAX_SIZE)
        dropOldestLines(log);
    log.appendTextFile(line);
} catch (const std::exception& error) {
    Debug::error(QString("The support log cannot be written: ") + error.what());
}

QString SupportLog::getLog() {
    return logInUse.readTextFile();
}

} // namespace qm
