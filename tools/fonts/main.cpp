// Packs the five built-in fonts: qm-pack-fonts STROKE_FONT_FOLDER CONTOUR_FONT_FILE OUTPUT_FOLDER

#include "FontXml.h"
#include "Typeface.h"

#include <QDir>
#include <QGuiApplication>

#include <zip.h>

#include <array>
#include <iostream>
#include <stdexcept>

namespace qm::fontPacker {
namespace {

// One font to build: what to read, how to scale and ink it, and what to call it.
struct Recipe {
    const char* name;
    const char* fileSuffix;
    /// A file of the stroke font folder, or none for the contour font.
    const char* strokeFont;
    // The height of the "H" in pixels, whichever reader is used.
    double capHeight;
    Pen pen;
};

constexpr std::array RECIPES{
    Recipe{"Basic", "BASIC", "EMSReadability.svg", 33, {.width = 3, .tracking = 0.5}},
    Recipe{"Script", "SCRIPT", "EMSAllure.svg", 38, {.width = 2.2}},
    Recipe{"Marker", "MARKER", "EMSTech.svg", 32, {.width = 4.6, .tracking = 3}},
    Recipe{"Block", "FILLED", nullptr, 35, {.width = 9, .fills = true, .tracking = 0.5}},
    Recipe{"Outline", "OUTLINE", nullptr, 35, {.width = 1.5, .tracking = 2}},
};

void writeFontFile(const QString& path, const QByteArray& xml) {
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    // The final 0 leaves the buffer with the caller: libzip does not copy it, so the XML must live
    // until zip_close has read it.
    zip_source_t* source = archive ? zip_source_buffer(archive, xml.constData(), xml.size(), 0) : nullptr;
    // The checks run in order, and the archive reaches the disk only in zip_close, so its result
    // counts too.
    if (!source || zip_file_add(archive, "font.xml", source, 0) < 0 || zip_close(archive) < 0)
        throw std::runtime_error("cannot write " + path.toStdString());
}

void packFonts(const QDir& strokeFonts, const QString& contourFont, const QDir& output) {
    output.mkpath(".");
    // Fonts written before a failing recipe stay in the output folder.
    for (const Recipe& recipe : RECIPES) {
        const Typeface typeface =
            recipe.strokeFont ? readStrokeTypeface(strokeFonts.filePath(recipe.strokeFont), recipe.capHeight)
                              : readContourTypeface(contourFont, recipe.capHeight);
        writeFontFile(output.filePath(QString("FontV1Compatible_OldFont_%1.qmfont").arg(recipe.fileSuffix)),
                      fontXml(recipe.name, typeface, recipe.pen));
    }
}

} // namespace
} // namespace qm::fontPacker

int main(int argc, char** argv) {
    // Qt picks its platform plugin when the application object is made, so this must come first;
    // it lets the tool run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    // The program's own name counts as the first of the four.
    if (arguments.size() != 4) {
        std::cerr << "usage: qm-pack-fonts STROKE_FONT_FOLDER CONTOUR_FONT_FILE OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        qm::fontPacker::packFonts(arguments[1], arguments[2], arguments[3]);
    } catch (const std::exception& error) {
        std::cerr << "qm-pack-fonts: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
