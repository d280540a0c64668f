/*
 * Copies the track into the WAV writer batch by batch, spends one step on finishing the WAV and
 * creating the encoder from it, and then encodes one frame a step.
 */
#include "control/VoiceTrackRenderer.h"

#include "data/Take.h"

namespace qm {

VoiceTrackRenderer::VoiceTrackRenderer(VoiceTrack track)
    : _track(std::move(track)), _wav(Take::SAMPLE_RATE, OUTPUT_SAMPLE_RATE) {
    _wav.reserve(_track.sampleCount());
}

void VoiceTrackRenderer::advance() {
    if (_encoder)
        _encoder->encodeFrame();
    else if (_joined < _track.sampleCount())
        joinVoiceoverPartials();
    else
        _encoder.emplace(_wav.finish());
}

QByteArray VoiceTrackRenderer::mp3() const {
    return _encoder && _encoder->finished() ? _encoder->mp3() + _track.mp3Tag() : QByteArray();
}

void VoiceTrackRenderer::joinVoiceoverPartials() {
    constexpr qsizetype samplesAtATime = 8192;
    const std::vector<float> samples = _track.samples(_joined, samplesAtATime);
    _wav.write(samples);
    // Counts the samples received, since a batch stops short at the end of a slot.
    _joined += std::ssize(samples);
}

} // namespace qm
