/*
 * Tests how a project's takes become one MP3 voice and how that voice and the drawing document are
 * packed into the folio zip. The fixture records sine tones as takes, sends the convert message
 * over the bus, and then reads the result back from the zip or the cached voice file. Whether a
 * conversion had to encode is told by when the video page appears, and timing is checked by
 * finding the tones in the decoded MP3. Takes have to be recorded before converting, and files are
 * damaged only after a save or a conversion has written them.
 */
#include "control/JotterFakeFolio.h"
#include "control/VoiceoverManager.h"
#include "control/WorkflowTest.h"
#include "data/Take.h"
#include "runtime/audio/Mp3Decoder.h"
#include "runtime/formats/Zip.h"
#include "support/FailingDisk.h"

#include <numbers>

namespace qm {
namespace {

using testing::ElementsAre;

constexpr auto NOT_PREPARED = "Your video could not be prepared. Please try again.";
// Turns a sample index into milliseconds at 44.1 kHz, so sample 441 lies at 10 ms. This holds for
// decoded audio with one float per moment.
constexpr double MP3_SAMPLES_A_MS = 44.1;

class Conversion : public WorkflowTest {
public:
    // Gives the tests two sentences, so indexes 0 and 1 are valid until a test enters its own
    // script.
    Conversion() { enterScript("The dog runs. The cat sleeps."); }

    /// A tone at full scale, which is the hardest for the encoder.
    void record(std::size_t index, int ms, double hertz = 440) const {
        std::vector<float> samples(ms * Take::SAMPLE_RATE / 1000);
        for (int i = 0; float& sample : samples)
            sample = static_cast<float>(std::sin(2 * std::numbers::pi * hertz * i++ / Take::SAMPLE_RATE));
        sentence(index).keepTake(Take::fromSamples(samples));
    }

    /// Converts, and says whether that took an encoding.
    bool convertEncodes() {
        // Without encoding, the video page is already told when this call returns. Otherwise the
        // work goes on behind the overlay and has to be run to its end, so that the caller finds a
        // finished zip.
        OrvelleBus::tell(JotterFakeFolio::MSG_CONVERT_PROJECT_TO_FOLIO, project);
        const bool finishedAtOnce = told().contains("video page");
        if (!finishedAtOnce) {
            EXPECT_THAT(runUntilOverlayGoes(), ElementsAre("no overlay", "video page"));
        }
        return !finishedAtOnce;
    }

    File cachedVoice() const { return JotlyAllProjectsData::renderedVoiceoverFile(*project); }
    // Opens the folio anew on each call, so it shows the latest conversion. The folio has to exist
    // and be a readable zip, because the result is dereferenced unchecked.
    ZipReader zip() const { return *ZipReader::open(project->folio.read()); }

    /// From when to when, in milliseconds, the uploaded voice is heard.
    std::vector<std::pair<double, double>> soundsInZip() const {
        Mp3Decoder decoder(*zip().read("voiceover.mp3"));
        std::vector<float> samples(decoder.countFrames());
        // Cuts the buffer to what was really decoded, in case that is less than the announced
        // count.
        samples.resize(decoder.read(samples));
        std::vector<std::pair<double, double>> sounds;
        for (int i = 0; const float sample : samples) {
            const double time = i++ / MP3_SAMPLES_A_MS;
            // A sine passes through zero twice per period, so quiet samples occur inside a tone
            // too. They are skipped here and don't end the sound by themselves.
            if (std::abs(sample) < 0.2)
                continue;
            // Only a gap of more than 100 ms starts a new sound. A 440 Hz tone is quiet for far
            // less than that, while takes closer together than 100 ms would merge into one.
            if (sounds.empty() || time > sounds.back().second + 100)
                sounds.emplace_back(time, time);
            sounds.back().second = time;
        }
        return sounds;
    }
};

TEST_F(Conversion, EveryTakeOfALongScriptBeginsWithItsSentence) {
    QString script;
    while (script.size() < 3440)
        script += "Sentence " + QString::number(script.size()) + " says something about the weather today. ";
    enterScript(script);
    // Lengths run from 700 to 2199 ms and differ by at least 317 ms between neighbours: index 4
    // gives 1968 and index 5 gives 785. A take in the wrong place therefore fails the 5 ms check
    // below.
    const auto takeLength = [](std::size_t index) { return 700 + static_cast<int>(index * 317 % 1500); };
    for (std::size_t i = 0; i < project->sentences.size(); ++i) {
        // Leaves out the picture for 0, 1, 11, 22, 23, 33 and so on, which covers the start of the
        // script, single sentences and pairs. The loop above adds 65 sentences, so the last index,
        // 64, has a picture and sentence(i + 1) below stays in range.
        sentence(i).chooseNoImage = i % 11 == 0 || i % 22 == 1;
        record(i, takeLength(i));
    }
    ASSERT_TRUE(convertEncodes());

    // The times come from the document alone: a picture's sentence starts with its element, and a sentence
    // without one ends when the next does.
    const auto sounds = soundsInZip();
    ASSERT_EQ(sounds.size(), project->sentences.size());
    const auto elements = XmlElement::parseBytes(*zip().read("drawing"))->children();
    auto element = elements.begin();
    double elementStart = 0;
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        EXPECT_NEAR(sounds[i].second - sounds[i].first, takeLength(i), 5) << i;
        if (sentence(i).chooseNoImage) {
            // Only the last sentence of a run without pictures can be checked, as its end is the
            // start of the next element: 11 against the element of 12, but 23 and not 22 against
            // that of 24.
            if (i > 1 && !sentence(i + 1).chooseNoImage) {
                EXPECT_NEAR(sounds[i].first + sentence(i).timeInMS(), elementStart, 50) << i;
            }
            continue;
        }
        // The first element also covers the sentences before its own.
        EXPECT_NEAR(sounds[element == elements.begin() ? 0 : i].first, elementStart, 50) << i;
        // An element lasts for the sum of these three times, so the running total is the start of
        // the next one.
        for (const char* time : {"targetTime", "pauseTime", "transitionTime"})
            elementStart += element->attribute(time).toDouble();
        ++element;
    }
}

TEST_F(Conversion, TheZipHoldsThePlayedVoiceAndTheDocumentUnderAFreshId) {
    EXPECT_FALSE(convertEncodes());
    EXPECT_THAT(zip().names(), ElementsAre("drawing"));

    record(1, 1000);
    EXPECT_TRUE(convertEncodes());
    EXPECT_EQ(project->folio.name(), "upload.folio");
    EXPECT_EQ(*zip().read("voiceover.mp3"), cachedVoice().read());
    EXPECT_EQ(project->xmlOutput.attribute("uniqueID"), project->uniqueID);
    EXPECT_NE(XmlElement::parseBytes(*zip().read("drawing"))->attribute("uniqueID"), project->uniqueID);

    OrvelleBus::tell(VoiceoverManager::MSG_ACTUAL_DELETE_VOICEOVER, project->sentences[1]);
    EXPECT_FALSE(convertEncodes());
    EXPECT_THAT(zip().names(), ElementsAre("drawing"));
    EXPECT_EQ(project->xmlOutput.attribute("voiceOver"), "");
}

TEST_F(Conversion, TheCachedVoiceIsReusedExactlyWhenTakesAndSlotsAreTheSame) {
    // The cases build on each other, so their order matters: the first take creates the cached
    // voice that the later ones reuse or invalidate.
    const struct {
        const char* what;
        bool encodes;
        std::function<void()> change;
    } cases[] = {
        {"the first take", true, [this] { record(1, 1000); }},
        {"nothing", false, [] {}},
        {"another picture", false, [this] { sentence(0).selectedImageFilename = "other.svg"; }},
        {"no picture", true, [this] { sentence(0).chooseNoImage = true; }},
        {"a take of the same length", true, [this] { record(1, 1000, 880); }},
        {"a missing file", true, [this] { cachedVoice().remove(); }},
        {"a cut file", true, [this] { cachedVoice().write(cachedVoice().read().left(5000)); }},
    };
    for (const auto& [what, encodes, change] : cases) {
        change();
        OrvelleBus::tell(ProjectManager::MSG_SAVE_PROJECT);
        // Reopening means that reuse has to be decided from what was saved, not from what is still
        // in memory.
        reopen();
        EXPECT_EQ(convertEncodes(), encodes) << what;
        EXPECT_THAT(zip().names(), ElementsAre("drawing", "voiceover.mp3")) << what;
    }
}

TEST_F(Conversion, RefreshingNeverEncodesAndNeverPacksAnOutdatedVoice) {
    record(0, 1000);
    convertEncodes();
    for (const auto message :
         {JotterFakeFolio::MSG_REFRESH_OPTIONS, JotterFakeFolio::MSG_CONVERT_PROJECT_FOR_UPLOAD}) {
        // A new name for each message shows that the document was really written again while the
        // voice was kept.
        project->name += '!';
        OrvelleBus::tell(message, project);
        EXPECT_EQ(project->xmlOutput.attribute("name"), project->name);
        EXPECT_EQ(XmlElement::parseBytes(*zip().read("drawing"))->attribute("name"), project->name);
        EXPECT_TRUE(zip().contains("voiceover.mp3"));
    }

    // The longer take makes the cached voice outdated. Refreshing must then pack no voice at all,
    // and advancing the clock shows that no encoding was put off until later.
    record(0, 1200);
    OrvelleBus::tell(JotterFakeFolio::MSG_REFRESH_OPTIONS, project);
    clock.advance(1000);
    EXPECT_TRUE(told().isEmpty());
    EXPECT_FALSE(zip().contains("voiceover.mp3"));
}

TEST_F(Conversion, AFailedRefreshLeavesNoOutdatedZipAndCanBeRepeated) {
    record(0, 1000);
    convertEncodes();
    const FailingDisk disk(0, 1);
    OrvelleBus::tell(JotterFakeFolio::MSG_REFRESH_OPTIONS, project);
    EXPECT_FALSE(project->folio.exists());
    EXPECT_FALSE(project->folio.isNull()) << "the save-online button would wait for ever";

    // The failing disk is still in place here, but its single failure was used up by the refresh,
    // so the same work now succeeds.
    OrvelleBus::tell(JotterFakeFolio::MSG_CONVERT_PROJECT_FOR_UPLOAD, project);
    EXPECT_TRUE(zip().contains("voiceover.mp3"));
}

TEST_F(Conversion, AFailedWriteIsShownAndLeavesNoOutdatedVoiceWhereverItHappens) {
    // Lets a later disk operation fail in each round until the conversion gets through. The loop
    // has no other end, so a conversion that never succeeds would keep it running.
    for (int operation = 0;; ++operation) {
        SCOPED_TRACE(operation);
        record(0, 600);
        convertEncodes();
        const QByteArray outdated = cachedVoice().read();
        record(0, 800);
        // Both flags are set by hand to show that a successful conversion clears them and a failed
        // one leaves them set.
        VoiceoverManager::isVoiceoverDifferent = project->scriptChanged = true;

        const FailingDisk disk(operation, 1);
        OrvelleBus::tell(JotterFakeFolio::MSG_CONVERT_PROJECT_TO_FOLIO, project);
        const QStringList shown = runUntilOverlayGoes();
        const bool prepared = shown.contains("video page");
        EXPECT_EQ(VoiceoverManager::isVoiceoverDifferent, !prepared);
        EXPECT_EQ(project->scriptChanged, !prepared);
        // The voice may be missing or new, but must not be the one of the 600 ms take.
        EXPECT_FALSE(cachedVoice().exists() && cachedVoice().read() == outdated);
        if (prepared) {
            // Three writes and three renames are operations 0 to 5, so the first round without a
            // failure is 6 at the earliest.
            EXPECT_GE(operation, 6) << "three files are written and renamed";
            break;
        }
        EXPECT_THAT(shown, ElementsAre("no overlay", NOT_PREPARED));
        EXPECT_FALSE(project->folio.exists());
    }
}

TEST_F(Conversion, ImpossibleTimesEndWithTheMessage) {
    record(0, 3000);
    convertEncodes();
    // 2000 ms is too short for the 3000 ms take, and the others are far too long: 1e308 ms times
    // 44.1 samples even overflows a double to infinity.
    for (const double time : {2000.0, 1e15, 1e308}) {
        sentence(0).setTimeInMS(time);
        OrvelleBus::tell(WorkflowManager::MSG_PROCESS_SENTENCES, project);
        EXPECT_THAT(runUntilOverlayGoes(), ElementsAre("overlay", "no overlay", NOT_PREPARED));
        EXPECT_FALSE(cachedVoice().exists());
    }
}

TEST_F(Conversion, MissingEmptyAndOddTakeFilesGiveSilenceOrTheirWholeSamples) {
    enterScript("Missing. Empty. Odd. Whole.");
    for (std::size_t i = 0; i < 4; ++i)
        record(i, 1000);
    // Saving comes first so that the take files exist to be damaged, and reopening afterwards
    // makes the project depend on them.
    OrvelleBus::tell(ProjectManager::MSG_SAVE_PROJECT);
    sentence(0).voiceoverFile().remove();
    sentence(1).voiceoverFile().write({});
    sentence(2).voiceoverFile().append("\x7F");
    reopen();

    ASSERT_TRUE(convertEncodes());
    const auto near = [](double start) {
        return testing::Pair(testing::DoubleNear(start, 50), testing::DoubleNear(start + 1000, 50));
    };
    // The silent sentences keep their slots of 3100 ms, so the third is heard from about 6200 to
    // 7200 ms and the fourth from about 9300. The extra byte neither drops the third take nor
    // shifts the one after it.
    EXPECT_THAT(soundsInZip(), ElementsAre(near(2 * 3100), near(3 * 3100)));
}

} // namespace
} // namespace qm
