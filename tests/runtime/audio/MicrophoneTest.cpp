/*
 * Captures from a sound server started for each test and checks pitch, level, closing and failure.
 * The fixture opens the microphone, gathers its samples in `heard` and counts failures. Audio
 * arrives in real time, so tests pump the event loop until a condition holds.
 */
#include "runtime/audio/Microphone.h"

#include "runtime/audio/Wav.h"
#include "runtime/storage/File.h"
#include "support/AppTest.h"
#include "support/SoundServer.h"

#include <QTimer>

#include <numbers>

namespace qm {
namespace {

constexpr int RATE = 22'050;

/// Listens to the virtual microphone of a real sound server.
class SystemMicrophone : public AppTest {
public:
    void SetUp() override {
        const Microphone::Opened opened = Microphone::open({.sampleRate = RATE});
        ASSERT_TRUE(opened) << opened.error().toStdString();
        microphone = *opened;
        subscriptions += microphone->on(Microphone::SAMPLE_DATA, [this](std::span<const float> samples) {
            heard.insert(heard.end(), samples.begin(), samples.end());
        });
        subscriptions += microphone->on(Microphone::FAILED, [this] { ++failures; });
        // Waits for the first samples, so that each test starts with the capture running.
        ASSERT_TRUE(clock.pumpUntil([this] { return !heard.empty(); }));
    }

    // Declared first, so it is running before the microphone is opened and outlives it.
    SoundServer server;
    std::shared_ptr<Microphone> microphone;
    std::vector<float> heard;
    int failures = 0;
    // Declared last and so destroyed first, before the members its handlers write to.
    Subscriptions subscriptions;
};

TEST_F(SystemMicrophone, AStereoDeviceAtAnotherRateIsHeardAtTheRightPitchAndLevel) {
    std::vector<float> tone(std::size_t{10} * RATE);
    for (double i = 0; float& sample : tone)
        sample = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * 440 * i++ / RATE));
    WavWriter wav(RATE, RATE);
    wav.write(tone);
    const File file(scratch.filePath("tone.wav"));
    file.write(wav.finish());

    server.speak(file.nativePath());
    // A level this high means that the tone has arrived; the quiet samples before it are then
    // thrown away.
    ASSERT_TRUE(clock.pumpUntil([this] { return microphone->activityLevel() > 45; }));
    heard.clear();
    ASSERT_TRUE(clock.pumpUntil([this] { return heard.size() > RATE; }));

    // Medians, because a busy machine may leave a gap in what the server plays.
    std::vector<int> periods;
    std::vector<float> peaks;
    for (int i = 1, start = 0; i < RATE; ++i) {
        // Only a step from below zero to zero or above passes, which a sine makes once in each
        // period.
        if (heard[i - 1] >= 0 || heard[i] < 0)
            continue;
        // The peak has to be taken before `exchange` moves `start` to the new crossing.
        peaks.push_back(*std::max_element(&heard[start], &heard[i]));
        periods.push_back(i - std::exchange(start, i));
    }
    std::ranges::sort(periods);
    std::ranges::sort(peaks);
    // Integer division: 22,050 / 440 is 50 samples.
    EXPECT_EQ(periods.at(periods.size() / 2), RATE / 440);
    EXPECT_NEAR(peaks.at(peaks.size() / 2), 0.5, 0.02);
    EXPECT_EQ(failures, 0);
}

TEST_F(SystemMicrophone, ClosingItRunsNoOtherHandlers) {
    bool ran = false;
    // A zero timer fires as soon as events are processed, so it reveals whether closing the
    // microphone runs the event loop.
    QTimer::singleShot(0, [&] { ran = true; });
    microphone.reset();
    EXPECT_FALSE(ran);
    // Lets the timer fire while `ran`, which it refers to, still exists.
    clock.pumpUntil([&] { return ran; });
}

TEST_F(SystemMicrophone, AnUnpluggedDeviceFailsAndCannotBeOpenedAgain) {
    server.unplugMicrophone();
    EXPECT_TRUE(clock.pumpUntil([this] { return failures == 1; }));
    microphone.reset();
    EXPECT_FALSE(Microphone::open({}));
}

TEST_F(SystemMicrophone, ACrashedSoundServerEndsTheCaptureWithoutAHang) {
    server.kill();
    EXPECT_TRUE(clock.pumpUntil([this] { return failures == 1; }));
    microphone.reset();
    EXPECT_FALSE(Microphone::open({}));
}

} // namespace
} // namespace qm
