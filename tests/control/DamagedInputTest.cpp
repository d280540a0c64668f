/*
 * Feeds randomly spoilt folios and library pictures to the player and the SVG engine, and fails on
 * a crash or on a load that outlasts its limit. A sound input is made once and damaged anew in
 * each round. What no longer parses as XML is skipped; the rest is loaded on the test's clock,
 * then played or painted. Counters of what got through keep the tests from passing on refusals
 * alone.
 */
#include "control/JotterFakeFolio.h"
#include "control/WorkflowTest.h"
#include "drawing/DrawCanvas.h"
#include "runtime/Resources.h"
#include "runtime/display/Rasterise.h"
#include "runtime/formats/Images.h"
#include "runtime/formats/Zip.h"
#include "support/Damage.h"
#include "svg/SVGViewer.h"

namespace qm {
namespace {

/// Runs of the clock, in milliseconds, beyond which a damaged input counts as hanging.
constexpr int LONGEST_LOAD_MS = 60'000;
constexpr int LONGEST_PLAY_MS = 30'000;

/// Real folios and pictures, as the app makes and reads them, spoilt at random.
class DamagedInput : public WorkflowTest {
public:
    // Spreads its picks evenly over the archive: with 100 names and a count of 8 it takes 0, 12,
    // 25, 37, 50, 62, 75 and 87. A count above the number of names repeats some.
    static QByteArrayList libraryPictures(int count) {
        const ZipReader pictures = *ZipReader::open(Resources::read("library/pictures.zip"));
        const QStringList names = pictures.names();
        QByteArrayList chosen;
        for (int index = 0; index < count; ++index)
            chosen << *pictures.read(names.at(index * names.size() / count));
        return chosen;
    }

    /// Loads the folio and plays a while of it, if it is XML at all.
    void play(const QByteArray& bytes) {
        // A refusal is a valid outcome, so it returns without a failure and without raising
        // `played`.
        const Result<XmlElement> folio = XmlElement::parseBytes(bytes);
        if (!folio)
            return;
        const auto canvas = stage->add<DrawCanvas>();
        canvas->setWidth(750);
        canvas->setHeight(422);
        canvas->createFromXML(*folio);
        // A failed assertion leaves only this method, so the callers' loops test HasFailure() to
        // stop at the first bad input.
        ASSERT_TRUE(clock.runUntil([&] { return !canvas->xmlToLoad(); }, LONGEST_LOAD_MS))
            << bytes.left(2000).toStdString();
        canvas->run();
        clock.advance(LONGEST_PLAY_MS);
        ++played;
        canvas->removeFromParent();
    }

    int played = 0;
};

TEST_F(DamagedInput, DamagedFoliosLoadAndPlayOrAreRefusedButNeverCrashOrHang) {
    enterScript("The dog runs in the park. A cat sleeps in the tree. A bird sings on the house.");
    OrvelleBus::tell(JotterFakeFolio::MSG_CONVERT_PROJECT_TO_FOLIO, project);
    runUntilOverlayGoes();
    // Both forms are read only after the overlay has gone, when the conversion has filled them.
    const QByteArray document = project->xmlOutput.toString().toUtf8();
    const QByteArray archive = project->folio.read();
    ASSERT_GE(project->xmlOutput.children("element").size(), 2U);

    Damage damage(71, {"&lt;", "&quot;", "\"", "<", "-", "1e308", "NaN", "yes", "&amp;lt;path d=&quot;"});
    for (int round = 0; round < 200 && !HasFailure(); ++round)
        play(damage(document));
    EXPECT_GT(played, 50) << "the damage is too heavy to reach the player";

    for (int round = 0; round < 50 && !HasFailure(); ++round) {
        if (const Result<QByteArray> inside = readFirstZipEntry(damage(archive)))
            play(*inside);
    }
}

TEST_F(DamagedInput, DamagedPicturesPaintOrAreRefusedButNeverCrashOrHang) {
    // Some pieces aim at particular traps: an entity that names itself, a `use` that can point at
    // its own ancestor, a scale that cannot be inverted, and 1e308, which overflows a double once
    // multiplied by ten.
    Damage damage(72, {"<", "\"", "-", "e", "1e308", "#", "url(#", "<use href=\"#a\"/>", " id=\"a\"",
                       "<!ENTITY a \"&a;\">", "transform=\"scale(0)\""});
    int painted = 0;
    for (const QByteArray& picture : libraryPictures(8)) {
        for (int round = 0; round < 25 && !HasFailure(); ++round) {
            const QByteArray bytes = damage(picture);
            const Result<XmlElement> document = XmlElement::parseBytes(bytes);
            if (!document)
                continue;
            for (const bool outlined : {false, true}) {
                SVGViewer viewer({.outlined = outlined, .nonWhiteColour = outlined ? 0x336699 : -1});
                viewer.setXml(*document);
                // Loading has to come to rest before the viewer is painted, or the picture might
                // be drawn half built.
                ASSERT_TRUE(clock.runUntil([&] { return clock.idle(); }, LONGEST_LOAD_MS))
                    << bytes.left(2000).toStdString();
                QImage image = *Images::create(200, 150);
                rasterise(viewer, image);
            }
            // Counts documents, not paintings: 8 pictures in 25 rounds give at most 200, though
            // each is drawn twice.
            ++painted;
        }
    }
    EXPECT_GT(painted, 80) << "the damage is too heavy to reach the engine";
}

} // namespace
} // namespace qm
