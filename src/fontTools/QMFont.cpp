/*
 * Reads, edits and saves vector fonts. Bytes are unzipped to XML and the XML is built into glyphs;
 * a failure on the way is logged and gives a null font. A font that keeps its XML can be edited
 * later: the setting is written to that XML and the glyphs are built from it anew. Saving runs the
 * other way, from XML to a zip archive to a file named after the font's unique code.
 */
#include "fontTools/QMFont.h"

#include "common/DrawGlobals.h"
#include "common/ui/utilities/SupportLog.h"
#include "fontTools/FontV1Compatible.h"
#include "fontTools/QMFontList.h"
#include "osprey/Debug.h"
#include "runtime/formats/Numbers.h"
#include "runtime/formats/Zip.h"
#include "runtime/time/Clock.h"

namespace qm {
namespace {

constexpr auto REPORTER = "fontTools::QMFont";
constexpr int PATH_DATA_VERSION = 2;
constexpr int NO_OFFSETS_VERSION = 21;

// The placeholders take the fill and the line width. The text ends inside the open `d` attribute,
// which the suffix closes, so a glyph of this version need only hold path data.
constexpr auto PATH_DATA_PREFIX =
    R"(<svg version="1.1" id="Layer_1" x="0px" y="0px" width="800px" height="600px" viewBox="0 0 800 600" )"
    R"(enable-background="new 0 0 800 600" xml:space="preserve" xmlns="http://www.w3.org/2000/svg" )"
    R"(xmlns:xlink="http://www.w3.org/1999/xlink" xmlns:aaa="http://www.w3.org/XML/1998/namespace">)"
    R"(<path fill="%1" stroke="#000000" stroke-width="%2" d=")";
constexpr auto PATH_DATA_SUFFIX = R"("/></svg>)";

int integerOf(const XmlElement& element, QAnyStringView attribute) {
    return toInt32(textToNumber(element.attribute(attribute)));
}

double lineWidthOf(const XmlElement& fontXML) {
    return textToNumber(fontXML.attribute("lineWidth"));
}

bool isFilled(const XmlElement& fontXML) {
    return DrawGlobals::strToBool(fontXML.attribute("filled"));
}

// The limit goes to the unzipping as well, because a small archive can hold a very large entry.
Result<XmlElement> firstEntryOf(const QByteArray& bytes) {
    const Result<QByteArray> entry = readFirstZipEntry(bytes, QMFont::MAX_SIZE);
    if (!entry)
        return Error{entry.error()};
    return XmlElement::parse(QString::fromUtf8(*entry));
}

void reportFailure(const QString& message) {
    Debug::error(message);
    SupportLog::report(REPORTER, message, LogLevel::CaughtError);
}

QMFontPtr unreadableFile(const QString& reason) {
    SupportLog::report(REPORTER, "createFromFile: " + reason, LogLevel::CaughtError);
    return nullptr;
}

} // namespace

// The code starts as the low 32 bits of the clock's milliseconds, which wrap around after about
// 49.7 days.
QMFont::QMFont(QString name, std::vector<FontCharacter> characters)
    : name(std::move(name)), characters(std::move(characters)),
      uniqueCode(static_cast<quint32>(Clock::date().toMSecsSinceEpoch())) {}

QMFontPtr QMFont::createFromXML(const XmlElement& fontXML, const QString& overrideTitle, bool keepThisXML) {
    auto font =
        std::make_shared<QMFont>(overrideTitle.isEmpty() ? fontXML.attribute("fontName") : overrideTitle);
    if (keepThisXML)
        font->customXML = fontXML;
    // A code of 0 counts as none and leaves the one from the clock. The cast keeps the bits of a
    // negative number: -294967296 becomes 4000000000.
    if (const int code = integerOf(fontXML, "uniqueCode"); code != 0)
        font->uniqueCode = static_cast<quint32>(code);
    font->spaceWidth = integerOf(fontXML, "spaceWidth");
    font->lineHeight = integerOf(fontXML, "lineHeight");
    font->ver = integerOf(fontXML, "ver");
    font->system = DrawGlobals::strToBool(fontXML.attribute("system"));

    // `ver` must be set by now, because `buildCharacters` chooses the glyph reader by it.
    Result<std::vector<FontCharacter>> glyphs = font->buildCharacters(fontXML);
    if (!glyphs) {
        SupportLog::report(REPORTER, "createFromXML: " + glyphs.error(), LogLevel::CaughtError);
        // The error's number, name, message and stack trace, of which only the message is known.
        Debug::error("Error opening font XML: 0\nError\n" + glyphs.error() + '\n');
        return nullptr;
    }
    font->characters = *std::move(glyphs);
    return font;
}

QMFontPtr QMFont::createFromBytes(const QByteArray& bytes, const QString& overrideTitle, bool keepThisXML) {
    const Result<XmlElement> fontXML = firstEntryOf(bytes);
    return fontXML ? createFromXML(*fontXML, overrideTitle, keepThisXML) : unreadableFile(fontXML.error());
}

QMFontPtr QMFont::createFromFile(const FilePro& file, const QString& overrideTitle, bool keepThisXML) {
    // Checked before reading, so that an oversized file is not loaded into memory.
    if (file.size() > MAX_SIZE)
        return unreadableFile("the file is too large");
    try {
        return createFromBytes(file.readFile().value_or(QByteArray()), overrideTitle, keepThisXML);
    } catch (const FileError& error) {
        return unreadableFile(error.what());
    }
}

// Gives all the glyphs or an error: the first bad glyph fails the whole font. It changes no
// member, so a caller can keep its old glyphs when this fails.
Result<std::vector<FontCharacter>> QMFont::buildCharacters(const XmlElement& fontXML) const {
    if (!fontXML)
        return Error{"there is no font element"};
    const std::vector<XmlElement> elements = fontXML.children();
    if (elements.size() > MAX_GLYPHS)
        return Error{"the font has too many glyphs"};

    QString prefix;
    QString suffix;
    if (ver == PATH_DATA_VERSION) {
        prefix = QString(PATH_DATA_PREFIX)
                     .arg(isFilled(fontXML) ? "#000000" : "none", numberToText(lineWidthOf(fontXML)));
        suffix = PATH_DATA_SUFFIX;
    }

    std::vector<FontCharacter> glyphs;
    qsizetype size = 0;
    for (const XmlElement& element : elements) {
        Result<FontCharacter> glyph = ver == NO_OFFSETS_VERSION
                                          ? FontCharacter::createFromV21XML(element)
                                          : FontCharacter::createFromFontXML(element, prefix, suffix);
        if (!glyph)
            return Error{glyph.error()};
        // The sum runs over the parsed glyphs, so many small drawings count like one large one,
        // and the loop ends as soon as the limit is passed.
        size += glyph->drawingSize();
        if (size > MAX_SIZE)
            return Error{"the font's drawings are too large"};
        glyphs.push_back(*std::move(glyph));
    }
    return glyphs;
}

// Searches the loaded list, then the custom files, then the built-in fonts, and settles for the
// list's first font. The files are not searched for the basic font.
QMFontPtr QMFont::getFontByName(const QString& name) {
    if (QMFontPtr listed = QMFontList::find(name))
        return listed;
    if (name != BASIC_FONT_NAME) {
        for (const FilePro& file : customFontFiles()) {
            // A file is named by a code, so it has to be read before its font's name is known. The
            // XML is kept, which makes the font editable.
            if (QMFontPtr font = createFromFile(file, {}, true); font && font->name == name)
                return font;
        }
    }
    return FontV1Compatible::getOldFont(name, QMFontList::firstFont());
}

// Compares names, not objects. A font that is not listed gives 0, the same as the first one.
int QMFont::getFontIndex(const QMFont& font) {
    const auto listed = std::ranges::find(QMFontList::fonts, font.name, &QMFont::name);
    return listed == QMFontList::fonts.end() ? 0 : static_cast<int>(listed - QMFontList::fonts.begin());
}

std::vector<FilePro> QMFont::customFontFiles() {
    std::vector<FilePro> files;
    for (const File& file : FilePro("Documents/").file.list()) {
        if (isQmFontFile(file))
            files.emplace_back(file.nativePath());
    }
    return files;
}

bool QMFont::isQmFontFile(const File& file) {
    return file.extension() == QMFONT_FILE_EXTENSION;
}

// The pointer leads into `characters` and must not be kept across a change of the stroke width or
// the fill, which replaces that list.
const FontCharacter* QMFont::getCharacter(int code) const {
    const auto glyph = std::ranges::find(characters, code, &FontCharacter::charCode);
    return glyph == characters.end() ? nullptr : &*glyph;
}

// Looks up the upper-case form, one UTF-16 unit at a time: `ß` needs the glyph for `S`, a space
// needs a glyph of its own, and a character stored as two surrogates needs one for each. Empty
// text passes.
bool QMFont::canDisplayString(const QString& text) const {
    if (std::ranges::all_of(text.toUpper(), [this](QChar unit) { return getCharacter(unit.unicode()); }))
        return true;
    Debug::warn("The current font chosen cannot display the string supplied to it. Change the font.");
    return false;
}

double QMFont::strokeWidth() const {
    return lineWidthOf(customXML);
}

// An equal width is skipped, which spares building every glyph again.
void QMFont::setStrokeWidth(double width) {
    if (width != strokeWidth())
        changeSetting("lineWidth", numberToText(width));
}

bool QMFont::filled() const {
    return isFilled(customXML);
}

void QMFont::setFilled(bool filled) {
    if (filled != this->filled())
        changeSetting("filled", DrawGlobals::boolToStr(filled));
}

// Works only on a font that kept its XML. The width and the fill reach the drawings through the
// path data prefix, so glyphs of other versions come out as they were.
void QMFont::changeSetting(const QString& attribute, const QString& value) {
    if (!customXML)
        return;
    customXML.setAttribute(attribute, value);
    // If building fails, the present glyphs stay.
    characters = buildCharacters(customXML).valueOr(characters);
}

XmlElement QMFont::getAsXML() {
    XmlElement fontXML = customXML ? customXML : XmlElement("font");
    fontXML.setAttribute("uniqueCode", uniqueCode);
    fontXML.setAttribute("fontName", name);
    fontXML.setAttribute("charSpace", charSpace);
    fontXML.setAttribute("spaceWidth", spaceWidth);
    fontXML.setAttribute("lineHeight", lineHeight);
    fontXML.setAttribute("system", DrawGlobals::boolToStr(system));
    // Kept XML already holds its glyph elements, and adding them again would double them.
    // Otherwise they are written from the list as full documents, with no version on the font, so
    // they can be read back without the prefix.
    if (!customXML) {
        for (const FontCharacter& glyph : characters)
            fontXML.appendChild(glyph.saveFontXML());
    }
    return fontXML;
}

std::optional<QByteArray> QMFont::getAsZipBytes() {
    Result<QByteArray> archive = writeZip({{.name = "font.xml", .data = getAsXML().toString().toUtf8()}});
    if (!archive) {
        reportFailure("getAsZipBytes: " + archive.error());
        return std::nullopt;
    }
    return *std::move(archive);
}

std::optional<FilePro> QMFont::saveToCustomFile() {
    const std::optional<QByteArray> bytes = getAsZipBytes();
    if (!bytes)
        return std::nullopt;
    FilePro file = ownFile();
    try {
        file.writeFile(*bytes);
    } catch (const FileError& error) {
        reportFailure(QString("saveToCustomFile: ") + error.what());
        return std::nullopt;
    }
    // Reached only after a successful write, so a failed save leaves the flag as it was.
    changed = false;
    return file;
}

void QMFont::deleteFontFile() const {
    ownFile().deleteFile();
}

// The name depends on the code alone: a renamed font is saved over its own file, and
// `deleteFontFile` finds the same one.
FilePro QMFont::ownFile() const {
    return DrawGlobals::docsPath(QString::number(uniqueCode) + '.' + QMFONT_FILE_EXTENSION);
}

} // namespace qm
