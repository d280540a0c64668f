/*
 * Builds small fonts as XML text, wraps them in zip archives and feeds them to `QMFont`, then
 * checks the metrics, glyphs and log lines that come out. The helpers stack up: `glyph` goes into
 * `fontText`, which `read` parses directly and `fontFile` packs as a file's bytes. Tests of saving
 * and lookup go through the documents folder and the static list `QMFontList::fonts`, so what a
 * lookup finds depends on what the test stored or listed before it.
 */
#include "common/DrawGlobals.h"
#include "common/ui/utilities/SupportLog.h"
#include "fontTools/QMFontList.h"
#include "runtime/formats/Zip.h"
#include "support/AppTest.h"
#include "support/FailingDisk.h"

#include <random>

namespace qm {
namespace {

// The drawing is escaped because it sits inside a quoted attribute. Both values go to one `arg`
// call, which leaves a "%1" within either of them alone; chained calls would replace it.
QString glyph(const QString& attributes, const QString& drawing = "<svg/>") {
    return QString(R"(<character %1 svgXML="%2"/>)").arg(attributes, drawing.toHtmlEscaped());
}

QString fontText(const QString& attributes, const QString& glyphs = {}) {
    return QString("<font %1>%2</font>").arg(attributes, glyphs);
}

// The parse result is dereferenced unchecked, so the pieces passed in must form well-formed XML.
QMFontPtr read(const QString& attributes, const QString& glyphs = {}) {
    return QMFont::createFromXML(*XmlElement::parse(fontText(attributes, glyphs)));
}

// The font goes in the first entry under an arbitrary name, with a decoy called font.xml behind
// it, so a font that loads shows that the position counts and not the name.
QByteArray fontFile(const QString& text) {
    return *writeZip({{"any name", text.toUtf8()}, {"font.xml", "ignored"}});
}

class QMFontTest : public AppTest {
protected:
    // The list is static and would otherwise carry its fonts into the next test.
    ~QMFontTest() override { QMFontList::cleanUpFonts(); }

    // The space width serves as a tag that tells which file a font was read from.
    static void store(const QString& fileName, const QString& fontName, int spaceWidth = 0) {
        const QString attributes = QString(R"(fontName="%1" spaceWidth="%2")").arg(fontName).arg(spaceWidth);
        DrawGlobals::docsPath(fileName).writeFile(fontFile(fontText(attributes)));
    }
};

TEST_F(QMFontTest, AbsentMetricsReadAsZeroAndTheCodeComesFromTheClock) {
    // The low 32 bits of this time are 77, and a code of 0 in the XML is replaced by them.
    clock.setDate(QDateTime::fromMSecsSinceEpoch((qint64{400} << 32) + 77));
    const QMFontPtr font = read(R"(uniqueCode="0" charSpace="9" lineHeight="tall" system="true")");
    EXPECT_EQ(font->uniqueCode, 77U);
    EXPECT_EQ(font->charSpace, 5);
    EXPECT_EQ(font->spaceWidth, 0);
    EXPECT_EQ(font->lineHeight, 0);
    EXPECT_FALSE(font->system);
}

// The character code 65 occurs twice, and the first glyph wins: the second has no placement, yet A
// keeps its offset of 1, 2. The negative overhang of B reads as 0.
TEST_F(QMFontTest, Version21IgnoresThePlacementThatOtherVersionsRead) {
    const QString glyphs =
        glyph(R"(charCode="65" sizX="3" sizY="4" offsetX="1" offsetY="2" advance="5" overhang="6")") +
        glyph(R"(charCode="65")") + glyph(R"(charCode="66" overhang="-2")");
    const QMFontPtr placed = read("", glyphs);
    EXPECT_EQ(placed->getCharacter('A')->offset, QPointF(1, 2));
    EXPECT_EQ(placed->getCharacter('A')->advance, 5);
    EXPECT_EQ(placed->getCharacter('A')->overhang, 6);
    EXPECT_EQ(placed->getCharacter('B')->overhang, 0);
    // Small letters are covered by the capitals, but the space has no glyph here and the font has
    // no space width.
    EXPECT_TRUE(placed->canDisplayString("ab"));
    EXPECT_FALSE(placed->canDisplayString("a b"));

    // Copied, because the font is a temporary that is gone at the end of this statement.
    const FontCharacter plain = *read(R"(ver="21")", glyphs)->getCharacter('A');
    EXPECT_EQ(plain.siz, QPointF(3, 4));
    EXPECT_EQ(plain.offset, QPointF());
    EXPECT_FALSE(plain.advance);
    EXPECT_EQ(plain.overhang, 0);
}

// In version 2 the attribute holds bare path data rather than a drawing, and the font builds the
// path element around it.
TEST_F(QMFontTest, Version2SettingsRedrawTheGlyphsAndTravelWithTheFile) {
    const QMFontPtr font = read(R"(ver="2" lineWidth="3")", glyph(R"(charCode="65")", "M0 0L9 9"));
    EXPECT_EQ(font->characters[0].svgXML.child("path").attribute("fill"), "none");
    font->setFilled(true);
    font->setStrokeWidth(1.5);

    // The same checks run on the changed font and on one read back from its saved bytes, so a
    // setting that changed the glyphs in memory but was not written would show.
    for (const QMFontPtr& changed : {font, QMFont::createFromBytes(*font->getAsZipBytes())}) {
        const XmlElement path = changed->characters.at(0).svgXML.child("path");
        EXPECT_EQ(path.attribute("fill"), "#000000");
        EXPECT_EQ(path.attribute("stroke-width"), "1.5");
        EXPECT_EQ(path.attribute("d"), "M0 0L9 9");
    }
}

TEST_F(QMFontTest, Version2PathDataCannotAddMarkup) {
    // Pasted in unescaped, this text would close the attribute and add an image element. The
    // "&amp;" would show one decoding too many, and the "%1" a second round of placeholder
    // filling.
    const QString hostile = R"(M0 0"/><image href="file:///etc/passwd"/><path d="&amp; %1)";
    const XmlElement drawing = read(R"(ver="2")", glyph("", hostile))->characters.at(0).svgXML;
    ASSERT_EQ(drawing.children().size(), 1U);
    EXPECT_EQ(drawing.child("path").attribute("d"), hostile);
}

TEST_F(QMFontTest, AFontWithoutKeptXmlIsSavedAsVersion0WithoutOverhangs) {
    const QMFontPtr font = QMFont::getFontByName("Script");
    font->name = "Écriture";
    // Larger than a signed 32-bit number can hold (2,147,483,647), so the file name below also
    // shows that the code is treated as unsigned.
    font->uniqueCode = 4'000'000'000;
    font->changed = true;
    // Without kept XML there is nothing to redraw from, so the width stays 0.
    font->setStrokeWidth(9);
    EXPECT_EQ(font->strokeWidth(), 0);

    const std::optional<FilePro> file = font->saveToCustomFile();
    ASSERT_TRUE(file);
    EXPECT_EQ(file->file, FilePro("Documents/4000000000.qmfont").file);
    EXPECT_FALSE(font->changed);
    EXPECT_EQ(ZipReader::open(*file->readFile())->names(), QStringList{"font.xml"});

    // No built-in font has this name and the list is empty, so a hit must come from the file just
    // written.
    const QMFontPtr saved = QMFont::getFontByName("Écriture");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->uniqueCode, font->uniqueCode);
    const FontCharacter& before = *font->getCharacter('f');
    const FontCharacter& after = *saved->getCharacter('f');
    EXPECT_EQ(after.svgXML.toString(), before.svgXML.toString());
    EXPECT_EQ(after.offset, before.offset);
    EXPECT_EQ(after.siz, before.siz);
    // Makes the next check mean something: the overhang was there and got lost in saving.
    EXPECT_GT(before.overhang, 0);
    EXPECT_EQ(after.overhang, 0);

    saved->deleteFontFile();
    EXPECT_FALSE(file->exists());
}

TEST_F(QMFontTest, AFontThatCannotBeSavedSaysSoAndStaysChanged) {
    const QMFontPtr font = QMFont::getFontByName("Basic");
    font->changed = true;
    const FailingDisk disk(0, 1);
    EXPECT_FALSE(font->saveToCustomFile());
    // Shows that the false result came with a real disk failure.
    EXPECT_TRUE(disk.hasFailed());
    // A successful save clears this flag, so a font that failed to save still counts as unsaved.
    EXPECT_TRUE(font->changed);
    EXPECT_TRUE(SupportLog::getLog().contains("saveToCustomFile: "));
}

TEST_F(QMFontTest, DamagedAndGiantFontsAreRefusedAndLogged) {
    const QByteArray sound = fontFile(fontText("", glyph("")));
    // Entity b stands for 1000 times a, which is 1000 characters long, so one glyph swells to a
    // million characters and the twenty below to 20 million.
    const QString swelling = QString(R"(<!DOCTYPE svg [<!ENTITY a "%1"><!ENTITY b "%2">]><svg id="&b;"/>)")
                                 .arg(QString(1000, 'x'), QString("&a;").repeated(1000));
    // The log prefix tells how far a font got: createFromFile for bytes that do not unpack, parse
    // or fit the size limit, createFromXML for a parsed font whose glyphs are refused. One bad
    // glyph refuses the whole font.
    const std::vector<std::pair<QByteArray, QString>> cases{
        {{}, "createFromFile: "},
        {sound.left(sound.size() / 2), "createFromFile: "},
        {fontFile("<font>"), "createFromFile: "},
        {fontFile(fontText("", QString(QMFont::MAX_SIZE, ' '))), "createFromFile: "},
        {fontFile(fontText("", glyph("") + glyph("", "<svg>"))), "createFromXML: "},
        {fontFile(fontText("", glyph("").repeated(QMFont::MAX_GLYPHS + 1))), "createFromXML: "},
        {fontFile(fontText("", glyph("", swelling).repeated(20))), "createFromXML: "},
    };
    // Without this, the refusals below could be due to the helpers and not to the damage.
    ASSERT_TRUE(QMFont::createFromBytes(sound));
    for (const auto& [bytes, logged] : cases) {
        // The log grows from case to case, so the count is compared before and after; a refusal
        // logs exactly one such line.
        const qsizetype before = SupportLog::getLog().count(logged);
        EXPECT_FALSE(QMFont::createFromBytes(bytes));
        EXPECT_EQ(SupportLog::getLog().count(logged), before + 1);
    }
    EXPECT_FALSE(QMFont::createFromFile(DrawGlobals::docsPath("missing.qmfont")));
}

TEST_F(QMFontTest, RandomlyDamagedFontsAreRefusedOrSurviveBeingWrittenBack) {
    // A fixed seed, so that a failing round can be repeated.
    std::mt19937 random(101);
    const auto damaged = [&random](QByteArray bytes) {
        for (int hits = 1 + int(random() % 3); hits > 0; --hits)
            bytes[random() % bytes.size()] = char(random());
        return bytes;
    };
    const QString metrics = R"(charCode="65" sizX="30" sizY="35" offsetX="2" offsetY="9" overhang="1")";
    const std::array sources{
        fontText(R"(ver="2" lineWidth="3" spaceWidth="20")", glyph(metrics, "M0 0L9 9").repeated(2)),
        fontText(R"(uniqueCode="7" lineHeight="4")", glyph(metrics, R"(<svg><path d="M0 0L9 9"/></svg>)"))};

    int readable = 0;
    for (int round = 0; round < 600; ++round) {
        const QByteArray text = sources[round % 2].toUtf8();
        // Damage done before zipping leaves the archive's checksums right and so reaches the XML
        // parser; every third round damages the finished archive instead. As 2, 3 and 5 share no
        // factor, 30 rounds go through each combination of source, damage and flag.
        const QByteArray file =
            round % 3 ? *writeZip({{"font.xml", damaged(text)}}) : damaged(fontFile(text));
        const QMFontPtr font = QMFont::createFromBytes(file, {}, round % 5 == 0);
        if (!font)
            continue;
        ++readable;
        // Whatever was accepted must be writable and readable again with the same number of
        // glyphs.
        const QMFontPtr again = QMFont::createFromBytes(*font->getAsZipBytes());
        ASSERT_TRUE(again) << "round " << round;
        EXPECT_EQ(again->characters.size(), font->characters.size()) << "round " << round;
    }
    // Guards against a loop that passes because nearly everything was refused.
    EXPECT_GT(readable, 30);
}

TEST_F(QMFontTest, LookupTriesTheListThenFilesThenBuiltInFontsThenTheFirstListed) {
    store("1.qmfont", "Basic", 101);
    store("2.qmfont", "Marker", 102);
    store("3.zip", "Stray");
    DrawGlobals::docsPath("0.qmfont").writeFile("damaged");

    // A .zip in the folder is not considered, and with an empty list there is no first font to
    // fall back on.
    EXPECT_FALSE(QMFont::getFontByName("Stray"));
    // The stored Basic does not replace the built-in one, whereas the stored Marker is taken ahead
    // of its namesake.
    EXPECT_NE(QMFont::getFontByName("Basic")->spaceWidth, 101);
    EXPECT_EQ(QMFont::getFontByName("Marker")->spaceWidth, 102);
    // Two lookups give two objects, and neither is put in the list.
    EXPECT_NE(QMFont::getFontByName("Block"), QMFont::getFontByName("Block"));
    EXPECT_TRUE(QMFontList::fonts.empty());

    QMFontList::fonts = {std::make_shared<QMFont>("First"), std::make_shared<QMFont>("Marker")};
    EXPECT_EQ(QMFont::getFontByName("Marker"), QMFontList::fonts[1]);
    // Names are matched by case, so "marker" finds nothing and gets the first listed font.
    EXPECT_EQ(QMFont::getFontByName("marker"), QMFontList::fonts[0]);
}

TEST_F(QMFontTest, LoadersListEachNameOnce) {
    store("1.qmfont", "Mine", 1);
    store("2.qmfont", "Mine", 2);
    // A folder with a font's file name must be passed over.
    DrawGlobals::docsPath("0.qmfont").file.createFolder();
    // The second round must add nothing, as the names are listed by then.
    for (int round = 0; round < 2; ++round) {
        QMFontList::loadBaseFonts();
        QMFontList::loadCustomImportedFonts();
    }
    ASSERT_EQ(QMFontList::fonts.size(), 2U);
    EXPECT_TRUE(QMFontList::fonts[0]->system);
    EXPECT_EQ(QMFontList::fonts[1]->spaceWidth, 1);
    EXPECT_EQ(QMFont::getFontIndex(QMFont("Mine")), 1);
    // An unknown name gives 0, the same as the first font, so the index does not tell whether the
    // font was found.
    EXPECT_EQ(QMFont::getFontIndex(QMFont("Other")), 0);
}

TEST_F(QMFontTest, BuiltInFontsCoverAsciiAccentsAndQuotes) {
    QString wanted = "ÀÄÅÆÇÉÑÖØÜßàâäåæçèéêíñóôöøœùü‘’“”–—…€";
    // The space is left out, which makes 94 characters.
    for (char16_t code = u'!'; code <= u'~'; ++code)
        wanted += code;
    for (const QString name : {"Basic", "Block", "Outline", "Script", "Marker"}) {
        const QMFontPtr font = QMFont::getFontByName(name);
        ASSERT_TRUE(font);
        EXPECT_EQ(font->name, name);
        for (const QChar character : wanted) {
            const FontCharacter* found = font->getCharacter(character.unicode());
            EXPECT_TRUE(found && found->svgXML.child("path")) << qPrintable(name + " lacks " + character);
        }
    }
}

} // namespace
} // namespace qm
