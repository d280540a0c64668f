/*
 * Opens the device's input or a substitute for it, and passes samples on to the listeners after
 * noting their peak.
 */
#include "runtime/audio/Microphone.h"

#include "runtime/audio/DeviceMicrophone.h"

namespace qm {
namespace {

Microphone::Opener& substitute() {
    static Microphone::Opener opener;
    return opener;
}

} // namespace

Microphone::Opened Microphone::open(const MicrophoneSettings& settings) {
    return substitute() ? substitute()(settings) : openDeviceMicrophone(settings);
}

void Microphone::use(Opener opener) {
    substitute() = std::move(opener);
}

void Microphone::deliverSamples(std::span<const float> samples) {
    if (samples.empty())
        return;
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // The larger swing of either sign counts: samples from -0.5 to 0.3 give 50.
    _activityLevel = 100 * std::min(std::max(-lowest, highest), 1.0F);
    dispatch(SAMPLE_DATA, samples);
}

} // namespace qm
