#include "runtime/audio/Mp3Encoder.h"

#include "runtime/audio/Pcm.h"

#include <QtEndian>

extern "C" {
#include <shine/layer3.h>
}

#include <array>
#include <stdexcept>

namespace qm {
namespace {

constexpr qsizetype FRAME_SAMPLES = SHINE_MAX_SAMPLES;

// Shine's fixed-point arithmetic overflows on tones above about 0.6 of full scale, hence the low
// `INPUT_LEVEL`. It adds a gain of 1.125 of its own, and the finished frames are made twice as loud,
// which costs no quality: 0.9 in all.
constexpr quint32 DOUBLING_GAIN_STEPS = 4;

// Shine runs 1,057 samples late and never gives out the whole of its last frame, and some decoders
// drop one more.
constexpr qsizetype END_PADDING = 3 * FRAME_SAMPLES;

// Where the two granules of a mono MPEG-1 frame without a checksum keep their `global_gain`.
constexpr std::array<int, 2> GAIN_BIT_OFFSETS{71, 130};

void doubleLoudness(char* frame) {
    for (const int offset : GAIN_BIT_OFFSETS) {
        char* bytes = frame + offset / 8;
        const int shift = 8 - offset % 8;
        const quint32 bits = qFromBigEndian<quint16>(bytes);
        const quint32 gain = (bits >> shift) & 0xFFU;
        const quint32 raise = std::min(DOUBLING_GAIN_STEPS, 0xFFU - gain);
        qToBigEndian(static_cast<quint16>(bits + (raise << shift)), bytes);
    }
}

qsizetype frameSize(const char* frame, int sampleRate) {
    const int paddingByte = (frame[2] & 0x02) != 0 ? 1 : 0;
    return FRAME_SAMPLES / 8 * Mp3Encoder::KILOBITS_PER_SECOND * 1000 / sampleRate + paddingByte;
}

} // namespace

Mp3Encoder::Mp3Encoder(QByteArray wav) : _wav(std::move(wav)), _shine(nullptr, shine_close) {
    const std::optional<WavView> sound = WavView::parse(_wav);
    if (!sound || shine_check_config(sound->sampleRate, KILOBITS_PER_SECOND) != MPEG_I)
        throw std::runtime_error("The sound is in a format that the MP3 encoder does not take");
    _sound = *sound;

    shine_config_t config{};
    shine_set_config_mpeg_defaults(&config.mpeg);
    config.mpeg.mode = MONO;
    config.mpeg.bitr = KILOBITS_PER_SECOND;
    config.wave = {PCM_MONO, _sound.sampleRate};
    _shine.reset(shine_initialise(&config));
    if (!_shine)
        throw std::runtime_error("The MP3 encoder could not be started");
}

void Mp3Encoder::encodeFrame() {
    if (finished())
        return;
    std::array<std::int16_t, FRAME_SAMPLES> frame{};
    const qsizetype count = std::min(FRAME_SAMPLES, _sound.sampleCount() - _position);
    for (qsizetype i = 0; i < count; ++i)
        frame[static_cast<std::size_t>(i)] = pcm::toInt16(_sound.sample(_position + i) * INPUT_LEVEL);

    int size = 0;
    const unsigned char* bytes = shine_encode_buffer_interleaved(_shine.get(), frame.data(), &size);
    _mp3.append(QByteArrayView(bytes, size));
    _position += FRAME_SAMPLES;
    if (_position >= _sound.sampleCount() + END_PADDING)
        finish();
}

int Mp3Encoder::progress() const {
    return finished() ? 100 : static_cast<int>(100 * _position / (_sound.sampleCount() + END_PADDING));
}

void Mp3Encoder::finish() {
    _shine.reset();
    constexpr qsizetype frameHeaderSize = 4;
    qsizetype end = 0;
    while (end + frameHeaderSize <= _mp3.size()) {
        char* frame = _mp3.data() + end;
        const qsizetype size = frameSize(frame, _sound.sampleRate);
        if (end + size > _mp3.size())
            break;
        doubleLoudness(frame);
        end += size;
    }
    _mp3.truncate(end);
}

} // namespace qm
