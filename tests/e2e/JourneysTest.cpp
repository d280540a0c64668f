/*
 * Plays whole user journeys against the real app and then checks what it left behind: project
 * files, takes, saved folios and the published video. The fixtures build on each other, from a
 * silent and offline Journey to one with a sound server and one with local services too, each
 * adding its addresses to the environment before the app opens. Tests click through the stage by
 * landmarks, close the app and inspect the files, some of them also while it runs.
 */
#include "e2e/Journey.h"
#include "runtime/audio/Mp3Decoder.h"
#include "runtime/formats/Xml.h"
#include "runtime/formats/Zip.h"
#include "support/SoundServer.h"

#include <QFile>
#include <QFileInfo>

#include <gmock/gmock.h>

#include <numeric>

namespace qm::e2e {
namespace {

using namespace Stage;

constexpr auto SCRIPT_TEXT = "The dog runs in the park. A cat sleeps on the tree.";
/// Long enough to outlast the countdown and the part of the take that is waited for.
constexpr auto SPOKEN = "The dog runs in the park. The dog runs in the park. The dog runs in the park.";
/// Louder than any hiss: the voice is in the take.
constexpr double SPEECH_LEVEL = 0.05;

QByteArray readFile(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty, so a test can poll for one that is yet to
    // appear.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

XmlElement parsed(const QByteArray& bytes) {
    Result<XmlElement> xml = XmlElement::parseBytes(bytes);
    if (!xml)
        throw std::runtime_error("not XML: " + xml.error().toStdString());
    return *std::move(xml);
}

/// Changes of the picture that only a folio being drawn makes.
constexpr int DRAWN_FRAMES = 5;

/// A sound server with a speaking user at its microphone.
class VoicedJourney : public Journey {
public:
    // Members are built before this body runs, so the variable is read with the sound server
    // object in place. It replaces the dead address that the base constructor had set.
    VoicedJourney() { environment.insert("PULSE_SERVER", qEnvironmentVariable("PULSE_SERVER")); }

    void speak() { sound.speak(_speech); }

    /// The takes in storage, joined.
    QByteArray takes() const {
        QByteArray joined;
        // QDir sorts by name unless told otherwise, so the takes are joined in the same order at
        // each call and two results can be compared byte for byte.
        for (const QString& name : documents().entryList({"*.voiceover"}, QDir::Files))
            joined += readFile(documents().filePath(name));
        return joined;
    }

    SoundServer sound;

private:
    // Must stay ahead of the speech file: members are initialised in the order of their
    // declaration, and the speech is written into this folder.
    QTemporaryDir _folder;
    QString _speech = speech(SPOKEN, _folder.path());
};

TEST_F(VoicedJourney, AVideoWithAPictureChangedATakeAndNewOptionsIsAllThereWhenReopened) {
    open();
    enterScript(SCRIPT_TEXT);
    // The row as the app proposes it, kept to show later that the chosen picture and the take
    // changed it.
    const QImage proposedRow = waitForStill().copy(ROW.toRect());
    app->click(PICTURE);
    waitFor(CHOOSER);
    // The landmark may show while the chooser is still moving. The click below needs a stage at
    // rest to hit the right choice.
    waitForStill();
    app->click(SECOND_CHOICE);
    waitFor(PICTURES_PAGE);
    recordTake(0, [this] { speak(); });
    // Holds both the new picture and the first take. The same pixels are expected again after the
    // project is reopened.
    const QImage changedRow = waitForStill().copy(ROW.toRect());
    recordTake(1, [this] { speak(); });
    EXPECT_NE(changedRow, proposedRow);

    {
        // Listens from before the video page opens, so the start of the voice is not missed, and
        // stops at the end of this block.
        const Ear ear(SoundServer::EAR);
        app->click(NEXT);
        waitFor(VIDEO_PAGE);
        waitForChanges(VIDEO, DRAWN_FRAMES, "the video to be drawn");
        EXPECT_TRUE(eventually([&] { return ear.loudest() > SPEECH_LEVEL; })) << "the take is not heard";
    }

    app->click(HAND);
    // Limited to the options, because the playing video beside them would keep the whole stage
    // from coming to rest.
    waitForStill(OPTIONS);
    app->click(BACKGROUND);
    waitFor(CHOOSER);
    waitForStill();
    app->click(SAND_COLOUR);
    waitFor(VIDEO_PAGE);
    app->click(PAPER);
    waitFor(CHOOSER);
    waitForStill();
    app->click(RECYCLED_PAPER);
    waitFor(VIDEO_PAGE);
    const QImage options = waitForStill(OPTIONS).copy(OPTIONS.toRect());
    close();

    // Read after the app has ended, so nothing is still to be written. This copy is also the
    // measure for the second closing further down.
    const XmlElement stored = parsed(projectFile()).child("options");
    EXPECT_EQ(stored.attribute("showHand"), "no");
    // The colour is compared as decimal text: white, 0xFFFFFF, is "16777215".
    EXPECT_NE(stored.attribute("backgroundColour"), QString::number(0xFFFFFF));
    EXPECT_NE(stored.attribute("paperStyle"), "0");
    // The takes are read as 16-bit samples with the high byte first. The other order would turn
    // even quiet noise into large values.
    EXPECT_GT(loudest(takes(), QSysInfo::BigEndian), SPEECH_LEVEL);
    // Two takes of 2 s at 22,050 samples a second and 2 bytes a sample make 176,400 bytes.
    EXPECT_GE(takes().size(), 2 * 2 * 22'050 * 2)
        << "two takes of 2 s at least: 1.5 s waited for and 1 s of tail";
    const QByteArray takesBefore = takes();

    open();
    app->click(MENU);
    waitForStill();
    app->click(OPEN_PROJECT);
    waitForStill();
    app->click(FIRST_PROJECT);
    waitFor(PICTURES_PAGE_RECORDED);
    EXPECT_EQ(waitForStill().copy(ROW.toRect()), changedRow) << "the picture or the take is lost";
    app->click(NEXT);
    waitFor(VIDEO_PAGE);
    // Polled because the options may still be changing when the landmark appears. Equality is
    // exact, pixel by pixel, against the picture taken before the first closing.
    EXPECT_TRUE(eventually([&] { return app->stage(OPTIONS) == options; })) << "the options are lost";
    close();
    // Opening, playing and closing a project must not alter it, neither its options nor its takes.
    EXPECT_EQ(parsed(projectFile()).child("options").toString(), stored.toString());
    EXPECT_EQ(takes(), takesBefore);
}

/// The stand-in for the online services as well, which the app uses for all of its addresses.
class OnlineJourney : public VoicedJourney {
public:
    OnlineJourney() {
        // The services are a member and so are running before this body. Journey removed these
        // variables in its own constructor, which ran earlier, so the values set here stand.
        const QString address = services.address();
        environment.insert("QUILLMARK_SERVICES_URL", address);
        environment.insert("QUILLMARK_SITE_URL", address + '/');
        environment.insert("QUILLMARK_ANALYTICS_URL", address + "/collect");
        for (const char* report : {"QUILLMARK_LOGIN_REPORT_URL", "QUILLMARK_DEV_LOGIN_REPORT_URL"})
            environment.insert(report, address + "/qmgo/track");
    }

    /// The folios saved online, by the time of their last change.
    std::vector<QFileInfo> savedFolios() const {
        std::vector<QFileInfo> folios;
        for (const QFileInfo& file : QDir(services.dataFolder() + "/services").entryInfoList({"*.folio"}))
            folios.push_back(file);
        return folios;
    }

    LocalServices services;
};

TEST_F(OnlineJourney, ANewUserSavesOnlineOverwritesAndPublishesAVideoThatComesWithItsVoice) {
    open();
    enterScript(SCRIPT_TEXT);
    recordTake(0, [this] { speak(); });
    app->click(NEXT);
    waitFor(VIDEO_PAGE);

    app->click(SAVE_ONLINE);
    waitFor(MESSAGE); // the invitation to register, over the form
    app->click(MESSAGE_OK);
    waitFor(REGISTER_FORM);
    typeInto(FIRST_NAME, "Ann");
    typeInto(LAST_NAME, "Lee");
    // These entries come back in the login form, which is why the login below types nothing.
    typeInto(EMAIL, "ann@example.com");
    typeInto(PASSWORD, "a long secret");
    app->click(TERMS);
    app->click(SIGN_UP);
    waitFor(MESSAGE);
    dismissMessages();

    app->click(SAVE_ONLINE);
    waitFor(MESSAGE); // the invitation again, now over the login form
    app->click(MESSAGE_OK);
    waitFor(LOGIN_FORM); // filled in with what was registered
    app->click(LOG_IN);
    waitFor(MESSAGE); // logged in
    dismissMessages();

    app->click(SAVE_ONLINE);
    // Waits for the file itself and not just for the message, so the time read below belongs to a
    // finished first save.
    waitUntil([&] { return savedFolios().size() == 1; }, "a folio saved online");
    waitFor(MESSAGE);
    dismissMessages();
    const QDateTime firstSave = savedFolios().at(0).lastModified();

    app->click(SAVE_ONLINE);
    waitFor(QUESTION); // whether to overwrite
    app->click(YES);
    // The name and number of files do not tell an overwrite from no save at all, so the time of
    // the last change has to.
    waitUntil([&] { return savedFolios().at(0).lastModified() != firstSave; }, "the folio to be overwritten");
    // Still one file: the second save took the place of the first and did not add another.
    EXPECT_EQ(savedFolios().size(), 1U);
    const Result<ZipReader> saved = ZipReader::open(readFile(savedFolios().at(0).filePath()));
    ASSERT_TRUE(saved) << saved.error().toStdString();
    EXPECT_TRUE(saved->contains("drawing"));
    waitFor(MESSAGE);
    dismissMessages();

    app->click(PUBLISH);
    waitFor(QUESTION);
    app->click(YES);
    waitFor(LINK_DETAILS);
    app->click(OPEN_LINK);
    // The script that stands in for the browser writes the address with a line break, which is
    // trimmed off below.
    waitUntil([&] { return !readFile(fileOfBrowser()).isEmpty(); }, "the link to be opened");
    const QString link = QString::fromUtf8(readFile(fileOfBrowser())).trimmed();
    close();

    // The app has ended by now, so the video must come from the services alone.
    const std::optional<QByteArray> fetched = services.fetch(link);
    ASSERT_TRUE(fetched) << qPrintable(link);
    const Result<ZipReader> published = ZipReader::open(*fetched);
    ASSERT_TRUE(published) << published.error().toStdString();
    EXPECT_EQ(published->names(), QStringList({"drawing", "voiceover.mp3"}));
    EXPECT_GE(parsed(*published->read("drawing")).children("element").size(), 2U);
    Mp3Decoder voice(*published->read("voiceover.mp3"));
    std::vector<float> samples(voice.countFrames());
    // The buffer is made for the announced number of frames, then cut to what was really decoded,
    // so no unfilled rest is left in it.
    samples.resize(voice.read(samples));
    // Keeps the largest magnitude: 0.1, -0.3, 0.2 give 0.3. The start at zero makes a voice
    // without samples fail the check.
    const auto louder = [](float peak, float sample) { return std::max(peak, std::abs(sample)); };
    EXPECT_GT(std::accumulate(samples.begin(), samples.end(), 0.0F, louder), SPEECH_LEVEL)
        << "the voice is silent";
}

// Uses the plain Journey, whose environment names a sound server that does not exist and no
// service addresses.
TEST_F(Journey, WithoutSoundOrNetworkAVideoIsMadeAndPlaysSilently) {
    open();
    enterScript(SCRIPT_TEXT);
    app->click(RECORD);
    // The message lies over the recording bar, so it has to go before the stop button can be
    // pressed.
    waitFor(MESSAGE); // that the recording cannot start, over the recording bar
    dismissMessages();
    app->click(STOP);
    waitFor(PICTURES_PAGE); // and the sentence has no take
    app->click(NEXT);
    waitFor(VIDEO_PAGE);
    waitForChanges(VIDEO, DRAWN_FRAMES, "the video to be drawn");
    close();

    EXPECT_THAT(documents().entryList({"*.voiceover"}, QDir::Files), testing::IsEmpty());
    const QDir caches(documents().filePath("../Library/Caches"));
    // Nothing is uploaded here, so the folio is taken from the app's cache folder. It must hold
    // the drawing and no voice, as no take was made.
    const Result<ZipReader> folio = ZipReader::open(readFile(caches.filePath("upload.folio")));
    ASSERT_TRUE(folio) << folio.error().toStdString();
    EXPECT_EQ(folio->names(), QStringList({"drawing"}));
    EXPECT_GE(parsed(*folio->read("drawing")).children("element").size(), 2U);
}

} // namespace
} // namespace qm::e2e
