#pragma once

#include "bus/Message.h"
#include "data/SentenceData.h"
#include "runtime/Subscription.h"
#include "runtime/audio/Microphone.h"

namespace qm {

/// Records the take of one sentence at a time from the microphone, and deletes takes.
class VoiceoverManager {
public:
    static constexpr Message<SentencePtr> MSG_REQUEST_RECORD_VOICEOVER_FOR_SENTENCE{
        "msg_request_record_voiceover_for_sentence"};
    static constexpr Message<SentencePtr> MSG_SHOW_REPLACE_VOICEOVER{"msg_show_replace_voiceover"};
    static constexpr Message<SentencePtr> MSG_START_RECORD_VOICEOVER_FOR_SENTENCE{
        "msg_start_record_voiceover_for_sentence"};
    static constexpr Message<> MSG_USER_FINISH_RECORD_VOICEOVER{"msg_user_finish_record_voiceover"};
    static constexpr Message<> MSG_RECORDING_ERROR{"msg_recording_error"};
    static constexpr Message<SentencePtr> MSG_END_RECORD_VOICEOVER_FOR_SENTENCE{
        "msg_end_record_voiceover_for_sentence"};
    static constexpr Message<QString> MSG_VOICEOVER_TIMER_MESSAGE{"msg_voiceover_timer_message"};
    static constexpr Message<SentencePtr> MSG_ACTUAL_DELETE_VOICEOVER{"msg_actual_delete_voiceover"};
    static constexpr Message<SentencePtr> MSG_UPDATE_VOICEOVER{"msg_update_voiceover"};

    static constexpr int MAX_TIME_MS = 60'000;

    /// From the end of the countdown until the take ends, its one-second tail included.
    static inline bool isRecording = false;
    /// Set whenever a take starts, ends or is deleted; cleared by a successful conversion.
    static inline bool isVoiceoverDifferent = false;

    VoiceoverManager();

    /// How loud the microphone is, from 0 to 1; 0 while no take is under way.
    double recordLevel() const;

private:
    enum class State { Idle, Countdown, Capture, Tail };

    void startTake(const SentencePtr& sentence);
    void setPreviousTakeAside();
    void countDown(int counter);
    void startCapture();
    void reportTime();
    void stopRequested();
    void microphoneFailed(const QString& reason);
    void keepTake();
    void cancelTake();
    void endTakeNow();
    void cutTailShort();
    void becomeIdle();
    void deleteTake(const SentencePtr& sentence);

    State _state = State::Idle;
    SentencePtr _sentence;
    std::shared_ptr<Microphone> _mic;
    double _startTime = 0;
    QByteArray _captured;
    /// The previous take, which a cancelled take puts back; absent when it is only in its file.
    std::optional<QByteArray> _voBackup;
    Subscriptions _subscriptions;
    Subscriptions _micSubscriptions;
    /// The next countdown step, the time reports or the end of the tail, by the state.
    Subscription _timer;
};

} // namespace qm
