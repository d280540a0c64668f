/*
 * Encodes generated tones as MP3, decodes them again and measures how far the result strays from
 * the tone that went in. The same generated WAV bytes, cut or altered, also test what the encoder
 * and the WAV parser refuse or tolerate.
 */
#include "runtime/audio/Mp3Encoder.h"

#include "runtime/audio/Mp3Decoder.h"
#include "support/AppTest.h"

#include <numbers>

namespace qm {
namespace {

constexpr int RATE = 44'100;
// The decoded sound lags behind the tone by this many samples; the comparison shifts by it.
constexpr int ENCODER_DELAY = 1057;

double tone(double hertz, double seconds) {
    return std::sin(2 * std::numbers::pi * hertz * seconds);
}

QByteArray wavOfTone(double hertz, int sampleCount, int inputRate, int outputRate) {
    std::vector<float> samples(sampleCount);
    for (double i = 0; float& sample : samples)
        sample = static_cast<float>(tone(hertz, i++ / inputRate));
    WavWriter writer(inputRate, outputRate);
    writer.write(samples);
    return writer.finish();
}

TEST(Mp3Encoding, AFullScaleToneDecodesCleanlyToItsLastSample) {
    for (const double hertz : {110, 440, 1000, 3000, 8000}) {
        constexpr int takeSamples = 20'000;
        // The samples go in at half the output rate, so 20,000 of them become 40,000, hence `2 *
        // takeSamples` below.
        Mp3Encoder encoder(wavOfTone(hertz, takeSamples, RATE / 2, RATE));
        while (!encoder.finished()) {
            EXPECT_LT(encoder.progress(), 100);
            encoder.encodeFrame();
        }
        EXPECT_EQ(encoder.progress(), 100);

        Mp3Decoder decoder(encoder.mp3());
        EXPECT_EQ(decoder.format().sampleRate, RATE);
        EXPECT_EQ(decoder.format().channels, 1);
        std::vector<float> decoded(2 * RATE);
        decoded.resize(decoder.read(decoded));
        // Keeps the indexing below within what was decoded, and shows that the end of the tone was
        // not lost.
        ASSERT_GE(std::ssize(decoded), 2 * takeSamples + ENCODER_DELAY);

        double signal = 0;
        double noise = 0;
        for (int i = 0; i < 2 * takeSamples; ++i) {
            // The tone comes out at 0.9 of full scale.
            const double expected = 0.9 * tone(hertz, static_cast<double>(i) / RATE);
            signal += std::pow(expected, 2);
            noise += std::pow(decoded[i + ENCODER_DELAY] - expected, 2);
        }
        // 35 dB means noise of less than about 1/3000 of the signal's power.
        EXPECT_GT(10 * std::log10(signal / noise), 35) << hertz << " Hz";
    }
}

TEST(Mp3Encoding, RefusesWhatIsNoWavAtAnMp3Rate) {
    const QByteArray wav = wavOfTone(440, 100, RATE, RATE);
    // Nothing, a header cut short, bytes shifted by one, and a rate that MP3 does not have.
    for (const QByteArray& bytes :
         {QByteArray(), wav.left(30), wav.mid(1), wavOfTone(440, 100, 12'345, 12'345)})
        EXPECT_THROW(Mp3Encoder{bytes}, std::runtime_error);
}

TEST(WavFile, GivesTheWholeSamplesOfACutFileAndSkipsUnknownChunks) {
    // At a quarter of the rate the samples run 0, 1, 0, -1, so sample 3 is exactly -1.
    const QByteArray wav = wavOfTone(RATE / 4.0, 100, RATE, RATE);
    // 100 samples take 200 bytes; 197 hold 98 whole ones and an odd byte.
    const QByteArray cut = wav.chopped(3);
    EXPECT_EQ(WavView::parse(cut).value().sampleCount(), 98);

    // Goes between the format and the data chunk. Its 3 bytes of content are followed by one of
    // padding, as chunks start at even offsets, and the explicit 12 keeps the zero bytes in the
    // literal.
    const QByteArray annotated = QByteArray(wav).insert(36, QByteArray("LIST\3\0\0\0odd\0", 12));
    const WavView sound = WavView::parse(annotated).value();
    EXPECT_EQ(sound.sampleCount(), 100);
    EXPECT_EQ(sound.sample(3), -1);

    // Byte 22 holds the number of channels.
    const QByteArray stereo = QByteArray(wav).replace(22, 1, "\2");
    EXPECT_FALSE(WavView::parse(stereo));
}

} // namespace
} // namespace qm
