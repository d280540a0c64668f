/*
 * Converts and rounds values, turns bare names into file handles or addresses, and answers
 * questions about the device. Most functions forward to the string, address and environment
 * helpers and keep nothing between calls. Two depend on shared state: `checkURL` reads the base
 * paths, which have to be filled in before a bare name can get one, and `handScale` counts its own
 * calls.
 */
#include "common/DrawGlobals.h"

#include "common/DataStore.h"
#include "common/EnvironmentManager.h"
#include "common/utilities/StringFunctions.h"
#include "common/utilities/UrlUtilities.h"
#include "runtime/Device.h"
#include "runtime/display/Window.h"
#include "runtime/storage/File.h"

namespace qm {
namespace {

constexpr auto AFTER_START = EnvironmentManager::Found::AfterStart;

} // namespace

QString DrawGlobals::boolToStr(bool value) {
    return StringFunctions::boolToStr(value);
}

bool DrawGlobals::strToBool(const QString& text) {
    return StringFunctions::strToBool(text);
}

double DrawGlobals::noNaN(double value, int decimals, double fallback) {
    if (std::isnan(value))
        return fallback;
    // Rounding goes through decimal text, so the result is the double nearest to what would be
    // printed: 2.346 with 2 decimals gives 2.35.
    return decimals == -1 ? value : QString::number(value, 'f', decimals).toDouble();
}

double DrawGlobals::sensibleTargetTime(double time, double minimum, double maximum, double step) {
    if (time <= 0)
        return time;
    double seconds = 0;
    // The limits come first and the rounding second. With a step of 0.5, 2300 ms splits into 2 s
    // and 0.3 and becomes 2500; 2700 has a fraction above the step and becomes 3000. A maximum of
    // 2300 can therefore still yield 2500.
    const double fraction = std::modf(std::min(std::max(time, minimum), maximum) / 1000, &seconds);
    if (fraction > 0)
        seconds += fraction > step ? 1 : step;
    return seconds * 1000;
}

double DrawGlobals::snapTo(double value, double step) {
    return StringFunctions::snapTo(value, step);
}

ColourMatrixFilter DrawGlobals::BlackAndWhite() {
    // Read as the usual rows of five, red, green and blue each become half the sum of all three,
    // so a grey of 100 turns into 150; alpha is kept.
    return {{0.5, 0.5, 0.5, 0, 0, 0.5, 0.5, 0.5, 0, 0, 0.5, 0.5, 0.5, 0, 0, 0, 0, 0, 1, 0}};
}

FilePro DrawGlobals::docsPath(const QString& name) {
    return FilePro("Documents/" + UrlUtilities::fileName(name));
}

FilePro DrawGlobals::cachePath(const QString& name) {
    return cachePathRaw(UrlUtilities::fileName(name));
}

// Keeps folders within the name: "a/b.png" stays below "a" here, while `cachePath` would drop that
// folder.
FilePro DrawGlobals::cachePathRaw(const QString& name) {
    return FilePro("Library/Caches/" + name);
}

bool DrawGlobals::existLocally(const QString& name, bool inDocuments) {
    return (inDocuments ? docsPath(name) : cachePath(name)).exists();
}

QString DrawGlobals::checkURL(QString name, bool inDocuments, const QString& prefix) {
    name = DataStore::pathToURL(name);
    // An empty name must stay empty, or it would come back as a bare folder; a slash means that
    // the name already says where it is.
    if (name.isEmpty() || name.contains('/'))
        return name;
    if (!prefix.isEmpty())
        return prefix + name;
    return (inDocuments ? iPadPathDocs : iPadPathCache) + name;
}

QString DrawGlobals::fileNameFromURL(const QString& url) {
    // Without a slash the whole text comes back, and after a trailing slash the empty text.
    return url.section('/', -1);
}

QString DrawGlobals::extensionFromFilename(const QString& name) {
    return File::extensionOf(name).value_or(QString());
}

QString DrawGlobals::removeFileExtension(const QString& name) {
    // Without a dot the index is -1, for which `left` returns the whole name. Only the last
    // extension goes: "a.tar.gz" becomes "a.tar".
    return name.left(name.lastIndexOf('.'));
}

QString DrawGlobals::removeChars(QString text, const QStringList& unwanted, const QString& replacement) {
    for (const QString& each : unwanted) {
        // An empty search text would match between all characters and scatter the replacement
        // through the text. Entries apply in list order, so later ones also see what earlier ones
        // put in.
        if (!each.isEmpty())
            text.replace(each, replacement);
    }
    return text;
}

QString DrawGlobals::firstCharUpper(const QString& text) {
    return text.left(1).toUpper() + text.mid(1);
}

bool DrawGlobals::isMac() {
    return Device::current().runtimeVersion.toUpper().contains("MAC");
}

bool DrawGlobals::isiPad1() {
    return EnvironmentManager::osMentions("iPad1", AFTER_START);
}

bool DrawGlobals::isiPhone1() {
    return EnvironmentManager::osMentions("iPhone1", AFTER_START);
}

bool DrawGlobals::isiPad2OrHigher() {
    return !isiPad1() && EnvironmentManager::osMentions("iPad", AFTER_START);
}

bool DrawGlobals::isRetinaiPad() {
    return Device::current().screenResolution.width() == 2048;
}

bool DrawGlobals::isIOS7OrHigher() {
    return EnvironmentManager::isIOS7orMore();
}

QString DrawGlobals::loginVersionInfo() {
    return "QM:" + getVersionNumber() + ':';
}

QString DrawGlobals::getEnvironment() {
    const Device& device = Device::current();
    return QString("%1, %2, %3, %4x%5")
        .arg(device.runtimeVersion, device.os, device.playerType.toLower())
        .arg(device.screenResolution.width())
        .arg(device.screenResolution.height());
}

Window* DrawGlobals::activeWindow() {
    return Window::active();
}

int DrawGlobals::handScale() {
    static int calls = 0;
    // The count lasts for the whole run: calls 1 to 99 return 0, and the 100th returns 1.
    return ++calls / 100;
}

} // namespace qm
