/*
 * Records voice-overs with a simulated microphone and clock, and checks the take, its time and
 * what the user is told. A start begins a countdown of 3000 ms, after which samples are kept until
 * 1000 ms after the stop. speak() feeds the microphone and moves the clock together, so the length
 * of a take follows from the times passed to it. Several tests make an old take first and expect
 * it back unchanged when a new one is not completed.
 */
#include "control/VoiceoverManager.h"
#include "control/WorkflowTest.h"
#include "data/Take.h"
#include "runtime/Application.h"
#include "support/FailingDisk.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using V = VoiceoverManager;

QByteArray steadyTake(float level, int ms) {
    // Multiplying first keeps parts of a second: 3500 ms gives three and a half times SAMPLE_RATE,
    // where dividing first would give three.
    return Take::fromSamples(std::vector(ms * Take::SAMPLE_RATE / 1000, level));
}

class Recording : public WorkflowTest {
public:
    Recording() {
        Microphone::use([this](const MicrophoneSettings&) -> Microphone::Opened {
            const auto opened = std::make_shared<Microphone>();
            // Held weakly, so that the app alone keeps the microphone alive and expired() shows
            // when it has let go.
            microphone = opened;
            return opened;
        });
        note(V::MSG_RECORDING_ERROR, "microphone error");
        enterScript("The dog runs. The cat sleeps.");
    }
    // The factory captures `this`, so it must not outlive the fixture.
    ~Recording() override { Microphone::use({}); }

    /// Lets time pass, in which the microphone hears a steady level.
    void speak(float level, int ms) {
        for (; ms > 0; ms -= 20) {
            // Locked anew at each step, as the app may open or close the microphone in between. A
            // step delivers 20 ms of samples before the clock moves, and the last one may move it
            // by less: 9 ms at the end of 3749.
            if (const auto open = microphone.lock())
                open->deliverSamples(std::vector(Take::SAMPLE_RATE / 50, level));
            clock.advance(std::min(ms, 20));
        }
    }

    void start(std::size_t index = 0) {
        OrvelleBus::tell(V::MSG_START_RECORD_VOICEOVER_FOR_SENTENCE, project->sentences.at(index));
    }
    static void stop() { OrvelleBus::tell(V::MSG_USER_FINISH_RECORD_VOICEOVER); }

    /// Gives the first sentence a take of three seconds.
    void recordOldTake() {
        start();
        // The countdown takes 3000 of these, which leaves 2000 ms, and the second after the stop
        // makes it 3000.
        speak(0.25, 5000);
        stop();
        speak(0.25, 1000);
    }

    void expectOldTake() {
        EXPECT_FALSE(V::isRecording);
        EXPECT_EQ(sentence(0).voiceoverBytes(), steadyTake(0.25, 3000));
        // The sentence lasts 1500 ms longer than its take.
        EXPECT_EQ(sentence(0).timeInMS(), 4500);
    }

    std::weak_ptr<Microphone> microphone;
};

TEST_F(Recording, ATakeRunsFromTheCountdownsEndToASecondAfterTheStopAndIsSaved) {
    noteText(V::MSG_VOICEOVER_TIMER_MESSAGE, "");
    note(V::MSG_END_RECORD_VOICEOVER_FOR_SENTENCE, "end");
    note(V::MSG_UPDATE_VOICEOVER, "update");
    OrvelleBus::tell(V::MSG_REQUEST_RECORD_VOICEOVER_FOR_SENTENCE, project->sentences[0]);
    speak(-1, 2980);
    EXPECT_FALSE(V::isRecording);
    // Completes the countdown. These samples arrive before the clock moves, so the level -1 must
    // not turn up in the take.
    speak(-1, 20);
    speak(0.5, 2500);
    stop();
    speak(0.5, 500);
    // A second stop neither shortens nor restarts the closing second: the take is 2500 + 1000 =
    // 3500 ms.
    stop();
    EXPECT_TRUE(V::isRecording);
    speak(0.5, 2000);
    // Reports come every 500 ms, in seconds rounded down: 500 gives 0s, 1000 and 1500 give 1s. At
    // 3500 the take ends instead.
    EXPECT_THAT(told(), ElementsAre("Start in 3", "Start in 2", "Start in 1", "0s", "1s", "1s", "2s", "2s",
                                    "3s", "end", "update"));
    EXPECT_TRUE(microphone.expired());

    reopen();
    EXPECT_EQ(sentence(0).voiceoverBytes(), steadyTake(0.5, 3500));
    EXPECT_EQ(sentence(0).timeInMS(), 5000);
}

TEST_F(Recording, ReplacingATakeAsksFirst) {
    recordOldTake();
    note(V::MSG_SHOW_REPLACE_VOICEOVER, "question");
    OrvelleBus::tell(V::MSG_REQUEST_RECORD_VOICEOVER_FOR_SENTENCE, project->sentences[0]);
    speak(0.5, 5000);
    EXPECT_THAT(told(), ElementsAre("question"));
    expectOldTake();
}

TEST_F(Recording, AnEarlyStopPutsThePreviousTakeBack) {
    recordOldTake();
    start();
    // Still in the countdown, so the old take returns without a message.
    speak(0.5, 1500);
    stop();
    speak(0.5, 5000);
    EXPECT_THAT(told(), IsEmpty());
    expectOldTake();

    // This time the previous take is only in its file.
    reopen();
    start();
    // This is 749 ms into the take, one too few. The 3750 below is enough although both deliver
    // 188 steps of samples, so the limit goes by time.
    speak(0.5, 3749);
    stop();
    EXPECT_THAT(told(),
                ElementsAre("We didn't catch that. Each recording needs to be around a second to register."));
    expectOldTake();

    start(1);
    stop();
    EXPECT_FALSE(sentence(1).voiceoverExists());

    start(1);
    speak(0.5, 3750);
    stop();
    speak(0.5, 1000);
    EXPECT_TRUE(sentence(1).hasVoiceoverFile());
}

TEST_F(Recording, ATakeIsEndedAndKeptAtTheFirstReportPastAMinute) {
    start();
    // 3000 ms of countdown and 60,480 of take. The report at 60,000 is not past the minute, the
    // one at 60,500 is, and the closing second makes 61,500.
    speak(0.5, 63'480);
    EXPECT_THAT(told(), IsEmpty());
    speak(0.5, 5000);
    stop();
    EXPECT_THAT(told(),
                ElementsAre("We had to stop you there.  There is a maximum recording time of 60 seconds per "
                            "sentence.\n\nYour voice-over has been saved."));
    EXPECT_EQ(sentence(0).voiceoverBytes(), steadyTake(0.5, 61'500));
}

TEST_F(Recording, AMissingOrVanishingMicrophoneKeepsThePreviousTake) {
    recordOldTake();
    // Fails in the countdown, then 200 ms and 3000 ms into the take. The stop() afterwards must
    // add no message.
    for (const int ms : {1000, 3200, 6000}) {
        start();
        speak(0.5, ms);
        microphone.lock()->dispatch(Microphone::FAILED, "unplugged");
        speak(0.5, 5000);
        stop();
        EXPECT_THAT(told(), ElementsAre("microphone error"));
        expectOldTake();
    }

    Microphone::use([](const MicrophoneSettings&) { return Error{"there is none"}; });
    start();
    speak(0.5, 5000);
    EXPECT_THAT(told(), ElementsAre("microphone error"));
    expectOldTake();
}

TEST_F(Recording, ClosingTheWindowInTheMiddleOfATakeKeepsThePreviousOne) {
    {
        // Saving fails in this block, so the old take has no file, and the exit has to write it
        // from memory in the middle of the new one.
        const FailingDisk soThatItIsOnlyInMemory;
        recordOldTake();
    }
    start();
    speak(0.5, 8000);
    Application::notifyExit();
    reopen();
    expectOldTake();
}

TEST_F(Recording, ASaveInTheMiddleOfATakeStoresThePreviousOneWithItsTime) {
    recordOldTake();
    start();
    speak(0.5, 8000);
    OrvelleBus::tell(ProjectManager::MSG_SAVE_PROJECT);
    reopen();
    expectOldTake();
}

TEST_F(Recording, PressingNextRightAfterTheStopStillGivesAVideoWithTheTake) {
    start();
    speak(0.5, 5000);
    stop();
    speak(0.5, 400);
    // Ends the take at once: 2000 + 400 = 2400 ms, not the 3000 that the full closing second would
    // give.
    OrvelleBus::tell(WorkflowManager::MSG_PROCESS_SENTENCES, project);
    runUntilOverlayGoes();
    EXPECT_EQ(sentence(0).voiceoverBytes(), steadyTake(0.5, 2400));
    EXPECT_EQ(project->xmlOutput.child("element").attribute("targetTime"), "2800");
}

TEST_F(Recording, ADeletedTakeIsGoneFromTheDiskAndFromTheProjectFile) {
    recordOldTake();
    // Fetched first, because the sentence loses its file name with the take.
    const File file = sentence(0).voiceoverFile();
    OrvelleBus::tell(V::MSG_ACTUAL_DELETE_VOICEOVER, project->sentences[0]);
    EXPECT_FALSE(file.exists());
    reopen();
    EXPECT_EQ(sentence(0).voFilename, "");
    EXPECT_EQ(sentence(0).timeInMS(), 2000);
}

} // namespace
} // namespace qm
