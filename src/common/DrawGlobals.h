#pragma once

#include "common/FilePro.h"
#include "runtime/display/Effects.h"

#include <QStringList>

namespace qm {

class Window;

/// The defaults, shared flags and small conventions of the drawing side.
class DrawGlobals {
public:
    static constexpr auto APP_DESCRIPTOR = "Quillmark Go";
    static constexpr auto VERSION_NUMBER = "2.2.0";
    static constexpr int FILE_VERSION = 2;
    static constexpr int DRAW_THUMBNAIL_WIDTH = 2 * 367;
    static constexpr int DRAW_THUMBNAIL_HEIGHT = 2 * 208;
    static constexpr int THUMBNAIL_WIDTH = 140;
    static constexpr int THUMBNAIL_HEIGHT = 105;
    static constexpr int ORDER_ITEM_THUMB = 110;
    static constexpr auto SVG_HEADER =
        R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE svg PUBLIC "-//W3C//DTD SVG 1.1//EN" "http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd" [
<!ENTITY ns_svg "http://www.w3.org/2000/svg">
<!ENTITY ns_xlink "http://www.w3.org/1999/xlink">
]>
)";

    /// Frames a second of a frame-stepped run.
    static inline double renderFrameRate = 25;
    /// Seconds.
    static inline double defaultPauseTime = 0.5;
    /// Milliseconds.
    static inline double defaultTransitionTime = 500;
    static inline double defaultImageQuality = 600;
    /// Seconds.
    static inline double defaultMaxDrawTime = 15;

    /// The `uniqueID` of the folio loaded last, after which local copies of its sounds are named.
    static inline QString canvasUID;
    static inline bool isCanvasPaused = false;
    static inline bool mouseButtonDown = false;
    static inline bool mouseShift = false;
    static inline bool mouseCtrl = false;
    /// What `checkURL` puts before a bare name.
    static inline QString iPadPathDocs, iPadPathCache;

    static inline QString machineID, basePath;
    static inline bool defaultLocal = true;
    static inline int defaultAutosaveTiming = 3;
    static inline std::optional<double> savedSize;
    static inline bool timelineShuffleInProgress = false;

    // Values in folios.

    static QString boolToStr(bool value);
    static bool strToBool(const QString& text);
    /// `fallback` for NaN; otherwise the value, rounded to `decimals` places unless that is -1.
    static double noNaN(double value, int decimals = -1, double fallback = 1);
    /// Brings a time (ms) above 0 within the limits, then up to the next `step` of a second or whole second.
    static double sensibleTargetTime(double time, double minimum, double maximum, double step = 0.5);
    static double snapTo(double value, double step);
    /// From the 750-unit view to the 1024-unit canvas, and back.
    static constexpr double getScaleDown() { return 1024.0 / 750; }
    static constexpr double getScaleUp() { return 750.0 / 1024; }
    static ColourMatrixFilter BlackAndWhite();

    // Files and names.

    /// These two keep only the name's last component.
    static FilePro docsPath(const QString& name);
    static FilePro cachePath(const QString& name);
    static FilePro cachePathRaw(const QString& name);
    static bool existLocally(const QString& name, bool inDocuments);
    static QString checkURL(QString name, bool inDocuments, const QString& prefix = {});
    static QString fileNameFromURL(const QString& url);
    static QString extensionFromFilename(const QString& name);
    static QString removeFileExtension(const QString& name);
    static QString removeChars(QString text, const QStringList& unwanted, const QString& replacement = {});
    static QString firstCharUpper(const QString& text);

    // The device and the app.

    /// The drawing side is always set up as for a phone.
    static constexpr bool isiPhone() { return true; }
    static constexpr bool getAndroidPhone() { return false; }
    static constexpr bool isiPad() { return false; }
    static constexpr bool isDevMode() { return false; }
    static constexpr bool desktopApp() { return false; }
    static bool isMac();
    static bool isiPad1();
    static bool isiPhone1();
    static bool isiPad2OrHigher();
    static bool isRetinaiPad();
    static bool isIOS7OrHigher();
    static QString getVersionNumber() { return VERSION_NUMBER; }
    static QString loginVersionInfo();
    static QString getEnvironment();
    static Window* activeWindow();
    /// Grows by one with every hundredth call.
    static int handScale();
    /// The window's title never changes.
    static void updateWindowHeader(const QString& /*text*/) {}
};

} // namespace qm
