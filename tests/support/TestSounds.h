#pragma once

#include "runtime/audio/Mp3Encoder.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace qm {

/// An MP3 file with one second of tone for each frequency. Encoding adds up to 100 ms.
inline QByteArray mp3OfTones(const std::vector<double>& frequencies) {
    constexpr int RATE = 44'100;
    std::vector<float> samples;
    for (const double frequency : frequencies)
        for (int i = 0; i < RATE; ++i)
            samples.push_back(
                static_cast<float>(0.4 * std::sin(2 * std::numbers::pi * frequency * i / RATE)));
    WavWriter wav(RATE, RATE);
    wav.write(samples);
    Mp3Encoder encoder(wav.finish());
    while (!encoder.finished())
        encoder.encodeFrame();
    return encoder.mp3();
}

inline QByteArray mp3OfSeconds(std::size_t seconds) {
    return mp3OfTones(std::vector<double>(seconds, 440));
}

} // namespace qm
