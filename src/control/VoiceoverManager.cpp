/*
 * Runs a take as a small state machine, driven by bus messages, one timer and the microphone.
 * Starting sets the previous take aside and counts down; capture then gathers samples until a
 * stop, after which a short tail is still recorded. A take ends either in `keepTake`, which stores
 * the samples, or in `cancelTake`, which restores what was there, and both go through
 * `becomeIdle`. The state decides which of the two an interruption leads to.
 */
#include "control/VoiceoverManager.h"

#include "bus/OrvelleBus.h"
#include "common/EnvironmentManager.h"
#include "common/ui/utilities/SupportLog.h"
#include "control/ProjectManager.h"
#include "control/WorkflowManager.h"
#include "data/Take.h"
#include "runtime/Application.h"
#include "runtime/Turn.h"
#include "runtime/formats/Numbers.h"
#include "runtime/time/Clock.h"

namespace qm {
namespace {

constexpr auto REPORTER = "control::VoiceoverManager";
constexpr int COUNTDOWN_STEPS = 3;
constexpr double COUNTDOWN_STEP_MS = 1000;
constexpr double REPORT_INTERVAL_MS = 500;
constexpr double MIN_CAPTURE_MS = 750;
/// Capture goes on for this long after a stop, since people tap before their last word has ended.
constexpr double TAIL_MS = 1000;

constexpr auto TOO_SHORT = "We didn't catch that. Each recording needs to be around a second to register.";
constexpr auto TOO_LONG = "We had to stop you there.  There is a maximum recording time of %1 seconds per "
                          "sentence.\n\nYour voice-over has been saved.";

MicrophoneSettings microphoneSettings() {
    const int quality = EnvironmentManager::isIPhone6() ? 10 : 9;
    return {
        .sampleRate = Take::SAMPLE_RATE,
        .gain = 50,
        .silenceLevel = 0,
        .silenceTimeoutInMS = VoiceoverManager::MAX_TIME_MS,
        .noiseSuppressionInDB = -20,
        .encodeQuality = EnvironmentManager::isIPhone4() ? 6 : quality,
    };
}

// A sentence that already has a take gets only the replace message here; recording waits for a
// separate start message.
void requestTake(const SentencePtr& sentence) {
    OrvelleBus::tell(sentence->voiceoverExists() ? VoiceoverManager::MSG_SHOW_REPLACE_VOICEOVER
                                                 : VoiceoverManager::MSG_START_RECORD_VOICEOVER_FOR_SENTENCE,
                     sentence);
}

} // namespace

VoiceoverManager::VoiceoverManager() {
    isRecording = isVoiceoverDifferent = false;
    _subscriptions += OrvelleBus::listen(MSG_REQUEST_RECORD_VOICEOVER_FOR_SENTENCE, requestTake);
    _subscriptions +=
        OrvelleBus::listen(MSG_START_RECORD_VOICEOVER_FOR_SENTENCE, this, &VoiceoverManager::startTake);
    _subscriptions +=
        OrvelleBus::listen(MSG_USER_FINISH_RECORD_VOICEOVER, this, &VoiceoverManager::stopRequested);
    _subscriptions += OrvelleBus::listen(MSG_ACTUAL_DELETE_VOICEOVER, this, &VoiceoverManager::deleteTake);
    // The page can be used again during a take's tail. Every way of leaving it saves first, and what
    // comes next must find the take in its sentence.
    _subscriptions +=
        OrvelleBus::listen(ProjectManager::MSG_SAVE_PROJECT, this, &VoiceoverManager::cutTailShort);
    // Comes before the project manager's save at exit, which then finds the previous take back in place.
    _subscriptions += Application::onExit([this] { endTakeNow(); });
}

double VoiceoverManager::recordLevel() const {
    // The level comes out of 100, so 45 becomes 0.45.
    return _mic ? _mic->activityLevel() / 100 : 0;
}

void VoiceoverManager::startTake(const SentencePtr& sentence) {
    // Must come before `_sentence` changes, because the take under way is still to be stored in,
    // or restored to, its own sentence.
    endTakeNow();
    isVoiceoverDifferent = true;
    _sentence = sentence;
    // Set before the microphone is opened: if that fails, `endTakeNow` has to see a take under
    // way, or it would not put the previous one back.
    _state = State::Countdown;
    setPreviousTakeAside();

    const Microphone::Opened mic = Microphone::open(microphoneSettings());
    if (!mic)
        return microphoneFailed(mic.error());
    _mic = *mic;
    _micSubscriptions += _mic->on(Microphone::FAILED, this, &VoiceoverManager::microphoneFailed);
    countDown(COUNTDOWN_STEPS);
}

void VoiceoverManager::setPreviousTakeAside() {
    _voBackup = _sentence->heldVoiceoverBytes();
    if (!_sentence->voiceoverExists())
        return;
    _sentence->setVoiceoverBytes(QByteArray());
    _sentence->setTimeInMS(0);
    OrvelleBus::tell(MSG_UPDATE_VOICEOVER, _sentence);
}

void VoiceoverManager::countDown(int counter) {
    // The timer is set before the message goes out, so that a listener that stops the take cancels
    // this step too. From 3, the messages count 3, 2, 1 at one-second intervals, and capture
    // starts after three seconds.
    _timer = Clock::setTimeout(COUNTDOWN_STEP_MS, [this, counter] {
        if (counter > 1)
            countDown(counter - 1);
        else
            startCapture();
    });
    OrvelleBus::tell(MSG_VOICEOVER_TIMER_MESSAGE, "Start in " + QString::number(counter));
}

void VoiceoverManager::startCapture() {
    // The microphone has been open since the countdown began, but sound is gathered only from here
    // on.
    _micSubscriptions += _mic->on(Microphone::SAMPLE_DATA, [this](std::span<const float> samples) {
        _captured += Take::fromSamples(samples);
    });
    _state = State::Capture;
    isRecording = true;
    _startTime = Clock::now();
    _timer = Clock::setInterval(REPORT_INTERVAL_MS, [this] { reportTime(); });
    // Shows 0s at once instead of after the first interval.
    reportTime();
}

void VoiceoverManager::reportTime() {
    const double elapsed = Clock::now() - _startTime;
    OrvelleBus::tell(MSG_VOICEOVER_TIMER_MESSAGE, numberToText(roundHalfUp(elapsed / 1000)) + 's');
    if (elapsed > MAX_TIME_MS) {
        // Takes the same way as a stop by the user. `stopRequested` then replaces the report
        // interval with the tail timer. As the limit is only checked at reports, capture can run
        // somewhat past it.
        OrvelleBus::tell(MSG_USER_FINISH_RECORD_VOICEOVER);
        OrvelleBus::tell(WorkflowManager::MSG_SHOW_MESSAGE_DIALOG, QString(TOO_LONG).arg(MAX_TIME_MS / 1000));
    }
}

// Does nothing when idle or in the tail, so a second stop does not lengthen the tail.
void VoiceoverManager::stopRequested() {
    if (_state == State::Countdown) {
        cancelTake();
    } else if (_state == State::Capture && Clock::now() - _startTime < MIN_CAPTURE_MS) {
        cancelTake();
        OrvelleBus::tell(WorkflowManager::MSG_SHOW_MESSAGE_DIALOG, TOO_SHORT);
    } else if (_state == State::Capture) {
        // The sample subscription stays in place, so the tail is added to `_captured`.
        _state = State::Tail;
        _timer = Clock::setTimeout(TAIL_MS, [this] { keepTake(); });
    }
}

void VoiceoverManager::microphoneFailed(const QString& reason) {
    SupportLog::report(REPORTER, "microphone: " + reason, LogLevel::CaughtError);
    // The user had already finished speaking, so what was captured is kept.
    if (_state == State::Tail)
        return keepTake();
    OrvelleBus::tell(MSG_RECORDING_ERROR);
    // Half a sentence is no replacement for the previous take.
    endTakeNow();
    // Sent once the state is idle, so `stopRequested` ignores it and only other listeners act on
    // it.
    OrvelleBus::tell(MSG_USER_FINISH_RECORD_VOICEOVER);
}

void VoiceoverManager::keepTake() {
    _sentence->keepTake(_captured);
    // Comes after the samples are handed over, as it clears them, and before the messages: the
    // save request also reaches `cutTailShort`, which would keep the take again if the state were
    // still Tail.
    becomeIdle();
    OrvelleBus::tell(MSG_END_RECORD_VOICEOVER_FOR_SENTENCE, _sentence);
    OrvelleBus::tell(MSG_UPDATE_VOICEOVER, _sentence);
    OrvelleBus::tell(ProjectManager::MSG_SAVE_PROJECT);
}

void VoiceoverManager::cancelTake() {
    _sentence->setVoiceoverBytes(_voBackup);
    // Setting the take aside had zeroed the time, so it is worked out again from the size of the
    // held bytes or, without any, of the file.
    _sentence->setTimeInMS(
        Take::sentenceTimeInMS(_voBackup ? _voBackup->size() : _sentence->voiceoverFile().size()));
    becomeIdle();
    OrvelleBus::tell(MSG_UPDATE_VOICEOVER, _sentence);
}

void VoiceoverManager::endTakeNow() {
    if (_state == State::Tail)
        keepTake();
    else if (_state != State::Idle)
        cancelTake();
}

// A save during the countdown or capture leaves the take running.
void VoiceoverManager::cutTailShort() {
    if (_state == State::Tail)
        keepTake();
}

void VoiceoverManager::becomeIdle() {
    _state = State::Idle;
    isRecording = false;
    isVoiceoverDifferent = true;
    _timer.cancel();
    _micSubscriptions.clear();
    // This can run inside a call from the microphone itself, so the reference is handed on rather
    // than dropped here. It is null if opening failed.
    Turn::keepAlive(std::exchange(_mic, nullptr));
    _captured.clear();
    _voBackup.reset();
}

void VoiceoverManager::deleteTake(const SentencePtr& sentence) {
    // Otherwise the end of a running take could later put a take back into the sentence.
    endTakeNow();
    isVoiceoverDifferent = true;
    sentence->setVoiceoverBytes(std::nullopt);
    sentence->setTimeInMS(0);
    OrvelleBus::tell(MSG_END_RECORD_VOICEOVER_FOR_SENTENCE, sentence);

    // The file goes last, so that the stored project never names a take that is gone.
    const File file = sentence->voiceoverFile();
    sentence->voFilename.clear();
    OrvelleBus::tell(ProjectManager::MSG_SAVE_PROJECT);
    // A failed removal is only logged, since the sentence no longer names the file.
    try {
        file.remove();
    } catch (const FileError& error) {
        SupportLog::report(REPORTER, QString("deleteTake: ") + error.what(), LogLevel::CaughtError);
    }
}

} // namespace qm
