/*
 * Runs the `qm-probe` program's script command as a separate process in the scratch folder and
 * checks its exit status, its output and the folio it writes. A test puts its input files in
 * place, calls `run`, and then reads the output from `probe`.
 */
#include "runtime/audio/Wav.h"
#include "runtime/formats/Json.h"
#include "runtime/formats/Xml.h"
#include "runtime/formats/Zip.h"
#include "runtime/storage/File.h"
#include "support/AppTest.h"

#include <QProcess>

namespace qm {
namespace {

class ScriptCommand : public AppTest {
public:
    File file(const QString& name) const { return File(scratch.filePath(name)); }

    void writeSilence(const QString& name, int rate, std::size_t seconds) const {
        WavWriter wav(rate, rate);
        wav.write(std::vector<float>(seconds * rate));
        file(name).write(wav.finish());
    }

    /// Runs the command in the scratch folder, and gives its exit status.
    int run(const QString& arguments) {
        probe.setWorkingDirectory(scratch.path());
        // The arguments are split at spaces, so no file name may contain one.
        probe.start(QM_BIN_DIR "/qm-probe", ("script " + arguments).split(' '));
        EXPECT_TRUE(probe.waitForFinished(120'000));
        return probe.exitCode();
    }

    // A member, so that a test can read what the command printed after `run` has returned.
    QProcess probe;
};

TEST_F(ScriptCommand, TurnsAScriptAndItsTakesIntoAFolioOfMeasuredPictures) {
    file("in.txt").write("A dog. It is so!\nA house.");
    writeSilence("takes/1.wav", 22'050, 2);
    ASSERT_EQ(run("in.txt --takes takes --folio out.folio"), 0) << probe.readAllStandardError().toStdString();

    const QJsonValue first = *parseJson(probe.readLine());
    EXPECT_EQ(first["word"].toString(), "dog");
    // The second line is for the second sentence, which keeps its leading space, loses its end
    // mark and has no word to picture.
    EXPECT_EQ(probe.readLine(),
              "{\"picture\":\"\",\"text\":\" It is so\",\"timeInMS\":3500,\"word\":\"\"}\n");

    const ZipReader zip = *ZipReader::open(file("out.folio").read());
    EXPECT_TRUE(zip.contains("voiceover.mp3"));
    const std::vector<XmlElement> elements = XmlElement::parseBytes(*zip.read("drawing"))->children();
    // Three sentences give two elements, as the middle one has no picture.
    ASSERT_EQ(elements.size(), 2U);
    EXPECT_EQ(elements[0].attribute("descName"), first["picture"].toString());
    EXPECT_NEAR(elements[1].attribute("currentPosX").toInt(), 700, 100);
}

TEST_F(ScriptCommand, RefusesInputThatItCannotUse) {
    file("in.txt").write("A dog.");
    file("pictureless.txt").write("It is so.");
    // These bytes do not occur in valid UTF-8.
    file("binary.txt").write("\xFF\xFE");
    // Serves two cases: a take at 44,100 Hz, twice the rate accepted above, and a folder standing
    // where the folio should be written.
    writeSilence("fast/0.wav", 44'100, 1);
    for (const char* arguments :
         {"missing.txt", "binary.txt", "in.txt --takes missing", "in.txt --takes fast", "in.txt --folio fast",
          "pictureless.txt --folio out.folio"}) {
        EXPECT_EQ(run(arguments), 2) << arguments;
        // A refused run prints nothing here, so a reader of the output does not mistake part of a
        // result for a whole one.
        EXPECT_EQ(probe.readAllStandardOutput(), "") << arguments;
        EXPECT_TRUE(probe.readAllStandardError().contains("qm-probe: ")) << arguments;
    }
}

} // namespace
} // namespace qm
