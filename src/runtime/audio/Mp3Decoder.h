#pragma once

#include "runtime/audio/SoundData.h"

#include <QBuffer>

struct mpg123_handle_struct;

namespace qm {

/// Decodes an MP3 file held in memory, a little at a time.
class Mp3Decoder : public SampleReader {
public:
    explicit Mp3Decoder(const QByteArray& file);

    /// The format of the first frame, to which any later frames of another format are converted.
    SoundData::Format format() const { return _format; }
    /// The exact length in sample frames, 0 when the bytes hold no MP3 audio. Decodes nothing.
    std::int64_t countFrames();
    void seek(std::int64_t frame);
    std::size_t read(std::span<float> samples) override;

private:
    QBuffer _file;
    std::unique_ptr<mpg123_handle_struct, void (*)(mpg123_handle_struct*)> _handle;
    SoundData::Format _format;
};

} // namespace qm
