#pragma once

#include "common/FilePro.h"
#include "fontTools/FontCharacter.h"

#include <memory>
#include <optional>
#include <vector>

namespace qm {

class QMFont;
using QMFontPtr = std::shared_ptr<QMFont>;

/// A vector font, whose glyphs the hand writes stroke by stroke, and its ".qmfont" file.
class QMFont {
public:
    /// The most bytes of a font file and of its XML, and the most characters that its drawings expand to.
    static constexpr qsizetype MAX_SIZE = qsizetype{16} << 20;
    static constexpr std::size_t MAX_GLYPHS = 8192;

    explicit QMFont(QString name = {}, std::vector<FontCharacter> characters = {});

    // These three give null, and log why, for a font that cannot be read. A title replaces the stored name.

    static QMFontPtr createFromXML(const XmlElement& fontXML, const QString& overrideTitle = {},
                                   bool keepThisXML = true);
    static QMFontPtr createFromBytes(const QByteArray& bytes, const QString& overrideTitle = {},
                                     bool keepThisXML = false);
    static QMFontPtr createFromFile(const FilePro& file, const QString& overrideTitle = {},
                                    bool keepThisXML = false);

    /// Looks in the font list, then in "Documents/", then among the built-in fonts, and falls back on the
    /// first listed font. Null when the list is empty too.
    static QMFontPtr getFontByName(const QString& name);
    /// The place in the font list of the first font of the same name; 0 when there is none.
    static int getFontIndex(const QMFont& font);
    /// The font files of "Documents/".
    static std::vector<FilePro> customFontFiles();

    /// The first glyph of that code, or null; valid until the glyphs change.
    const FontCharacter* getCharacter(int code) const;
    /// Whether there is a glyph for every character of the upper-cased text, blanks included.
    bool canDisplayString(const QString& text) const;

    // These two settings live in `customXML`, and show only in a version 2 font. Without a kept XML they
    // read 0 and false and cannot be changed.

    double strokeWidth() const;
    void setStrokeWidth(double width);
    bool filled() const;
    void setFilled(bool filled);

    /// The kept XML itself, brought up to date, or else a new element of version 0.
    XmlElement getAsXML();
    /// None, and logged, when the archive cannot be made.
    std::optional<QByteArray> getAsZipBytes();
    /// Writes the font's own file in "Documents/". None, and logged, when it cannot; the font then stays
    /// changed.
    std::optional<FilePro> saveToCustomFile();
    void deleteFontFile() const;

    QString name;
    std::vector<FontCharacter> characters;
    /// Written to files, but never read back.
    int charSpace = 5;
    /// The gap that a blank or a tab leaves.
    int spaceWidth = 25;
    /// Lines are 50 pixels plus this apart.
    int lineHeight = 5;
    /// 2: glyphs are bare path data; 21: whole documents without offsets; any other: with offsets.
    int ver = 0;
    bool system = false;
    bool changed = false;
    /// Names the font's file.
    quint32 uniqueCode;
    /// The XML that the font was read from, when the reader was asked to keep it.
    XmlElement customXML;

private:
    static constexpr auto BASIC_FONT_NAME = "Basic";
    static constexpr auto QMFONT_FILE_EXTENSION = "qmfont";

    static bool isQmFontFile(const File& file);
    Result<std::vector<FontCharacter>> buildCharacters(const XmlElement& fontXML) const;
    void changeSetting(const QString& attribute, const QString& value);
    FilePro ownFile() const;
};

} // namespace qm
