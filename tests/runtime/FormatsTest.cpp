/*
 * Checks the readers and writers of numbers, XML, zip, JSON, images and digests. Most tests send a
 * value out and back in, then feed the reader damaged, oversized or endlessly growing input, which
 * must come back as a failure and not as a partial result.
 */
#include "runtime/formats/Digest.h"
#include "runtime/formats/Images.h"
#include "runtime/formats/Json.h"
#include "runtime/formats/Numbers.h"
#include "runtime/formats/Xml.h"
#include "runtime/formats/Zip.h"
#include "support/AppTest.h"

namespace qm {
namespace {

TEST(Numbers, AreWrittenInTheirShortestFormAndReadBack) {
    // Plain digits are used up to 1e20 and down to 1e-6; beyond these the exponent form begins.
    const std::pair<double, const char*> cases[]{{1, "1"},
                                                 {-0.5, "-0.5"},
                                                 {0.1 + 0.2, "0.30000000000000004"},
                                                 {1e20, "100000000000000000000"},
                                                 {1e21, "1e+21"},
                                                 {1e-6, "0.000001"},
                                                 {1e-7, "1e-7"},
                                                 {-HUGE_VAL, "-Infinity"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(numberToText(value), text);
        EXPECT_EQ(textToNumber(QString(text)), value);
    }
    EXPECT_EQ(textToNumber(u" 0xFF "), 255);
    EXPECT_EQ(textToNumber(u""), 0);
    EXPECT_TRUE(std::isnan(textToNumber(u"12px")));
    // The fraction is dropped, and the 32 bits of 4294967295 are all ones, which is -1 when
    // signed.
    EXPECT_EQ(toInt32(4294967295.9), -1);
    EXPECT_EQ(toInt32(std::nan("")), 0);
}

TEST(Xml, AnyTextSurvivesInAnAttributeAndAsContent) {
    // A parser turns a raw line break or tab in an attribute into a space, and "]]>" may not stand
    // unescaped in content, so these need escaping as much as the quotes do.
    const QString text = "<a b=\"c\"> & 'é'\n\t😀 ]]>";
    XmlElement root("root");
    root.setAttribute("value", text);
    root.appendChild(XmlElement("child")).appendText(text);
    for (const auto& read : {XmlElement::parse(root.toString()), XmlElement::parseBytes(root.toAscii())}) {
        ASSERT_TRUE(read) << read.error().toStdString();
        EXPECT_EQ(read->attribute("value"), text);
        EXPECT_EQ(read->child("child").text(), text);
    }
    // Where `char` is signed, bytes above 127 are negative, so this rules them out along with
    // zero.
    EXPECT_TRUE(std::ranges::all_of(root.toAscii(), [](char byte) { return byte > 0; }));
}

TEST(Xml, FilesOfDrawingProgramsLoad) {
    // The byte E9 is é in the declared encoding, and the prefix's namespace comes from an entity.
    // The external entity is declared but not used, which must not stop the file from loading.
    const auto svg =
        XmlElement::parseBytes("<?xml version='1.0' encoding='ISO-8859-1'?><!-- made by hand -->"
                               "<!DOCTYPE svg PUBLIC 'a' 'b' [<!ENTITY ns 'urn:links'>"
                               "<!ENTITY secret SYSTEM 'file:///etc/passwd'>]>"
                               "<svg xmlns:l='&ns;'><a l:href='caf\xE9'><![CDATA[<x>]]></a></svg>");
    ASSERT_TRUE(svg) << svg.error().toStdString();
    const QString* link = svg->child("a").findAttribute("urn:links", "href");
    EXPECT_EQ(link ? *link : QString(), "café");
    EXPECT_EQ(svg->child("a").text(), "<x>");
}

TEST(Xml, MalformedInputAndBombsAreRefusedWithAReason) {
    QString bomb = "<!DOCTYPE a [<!ENTITY e0 'laughter'>";
    // Twelve levels of ten make 10^12 copies of an eight-letter word from a text of about a
    // kilobyte.
    for (int level = 1; level <= 12; ++level)
        bomb += QString("<!ENTITY e%1 '%2'>").arg(level).arg(QString("&e%1;").arg(level - 1).repeated(10));
    for (const QString& text :
         QStringList{"", "plain", "<a>", "<a></b>", bomb + "]><a>&e12;</a>",
                     "<!DOCTYPE a [<!ENTITY e '&e;'>]><a>&e;</a>",
                     QString("<g>").repeated(200'000) + QString("</g>").repeated(200'000)})
        EXPECT_FALSE(XmlElement::parse(text).error().isEmpty()) << text.left(60).toStdString();

    const auto external =
        XmlElement::parse("<!DOCTYPE a [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><a>&e;</a>");
    // Refusing the document and reading it without the file's contents both pass. "root" is an
    // account name to be expected in that file.
    EXPECT_FALSE(external && external->text().contains("root"));
}

TEST(Zip, EntriesComeBackWholeOrNotAtAll) {
    const QByteArray big(100'000, 'x');
    // The 0 keeps "sound" uncompressed, so that its letters can be found and changed in the
    // archive's bytes below.
    QByteArray archive = *writeZip({{"naïve.txt", big}, {"stored", "sound", 0}, {"empty", {}}});
    const ZipReader zip = *ZipReader::open(archive);
    EXPECT_THAT(zip.names(), testing::ElementsAre("naïve.txt", "stored", "empty"));
    EXPECT_EQ(*zip.read("naïve.txt"), big);
    EXPECT_EQ(*zip.read("empty"), "");
    // One byte less than the entry holds, so it is refused, not cut short.
    EXPECT_FALSE(zip.read("naïve.txt", 99'999));
    EXPECT_FALSE(zip.read("missing"));

    // A zip's directory is found from its end, so a shortened archive does not open.
    EXPECT_FALSE(ZipReader::open(archive.chopped(10)));
    // The new word is as long as the old one, so the archive still opens and the checksum gives
    // the change away on reading. This alters `archive` itself and therefore comes last.
    EXPECT_FALSE(ZipReader::open(archive.replace("sound", "noise"))->read("stored"));
}

TEST(Zip, AZlibStreamInflatesUnderItsCap) {
    // `qCompress` puts a length of four bytes before the zlib stream.
    const QByteArray stream = qCompress(QByteArray(100'000, 'x')).mid(4);
    EXPECT_EQ(inflateZlib(stream)->size(), 100'000);
    EXPECT_FALSE(inflateZlib(stream, 50'000));
    // Cuts off the four bytes of the checksum and two of the data.
    EXPECT_FALSE(inflateZlib(stream.chopped(6)));
}

TEST(Json, ReadsAnyOneValue) {
    EXPECT_EQ(parseJson(R"({"a": [1, "é"]})")->toObject()["a"][1].toString(), "é");
    EXPECT_EQ(parseJson(" 5 ")->toInt(), 5);
    // Two values, a bare word and 100,000 open brackets are refused like text that breaks off.
    for (const QByteArray& text : QByteArrayList{"", "{", "1, 2", "OK", QByteArray(100'000, '[')})
        EXPECT_FALSE(parseJson(text).error().isEmpty()) << text.left(9).toStdString();
}

TEST(Images, ImpossibleSizesAreRefused) {
    for (const auto& [width, height] : {std::pair(0.5, 9.0), {std::nan(""), 9}, {20'000, 1}, {9000, 9000}})
        EXPECT_FALSE(Images::create(width, height));
    // Built with `QImage` directly, as `Images::create` refuses this width; the decoder has to
    // refuse it too.
    QImage wide(20'000, 1, QImage::Format_RGB32);
    wide.fill(0);
    EXPECT_FALSE(Images::decode(Images::encodePng(wide)));
}

TEST(Digests, MatchThePublishedVectors) {
    EXPECT_EQ(Digest::md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Digest::sha1("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
}

} // namespace
} // namespace qm
