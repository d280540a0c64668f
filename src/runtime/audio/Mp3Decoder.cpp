/*
 * Lets mpg123 pull an MP3 out of a memory buffer through two callbacks, and gives out float
 * samples. The constructor finds the format and locks it; when that fails the format stays unset,
 * and `countFrames` answers 0. Counting, seeking and reading all work on the same handle.
 */
#include "runtime/audio/Mp3Decoder.h"

#include <mpg123.h>

#include <algorithm>
#include <cstdio>
#include <new>

namespace qm {
namespace {

ssize_t readBytes(void* file, void* bytes, std::size_t count) {
    return static_cast<QBuffer*>(file)->read(static_cast<char*>(bytes), static_cast<qint64>(count));
}

off_t seekBytes(void* file, off_t offset, int origin) {
    auto& buffer = *static_cast<QBuffer*>(file);
    const qint64 base = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? buffer.pos() : buffer.size();
    // The end itself is a valid target, and anything outside the file gives -1. In a file of 1,000
    // bytes, -128 from the end is 872.
    const qint64 target = base + offset;
    return target >= 0 && target <= buffer.size() && buffer.seek(target) ? target : -1;
}

} // namespace

Mp3Decoder::Mp3Decoder(const QByteArray& file) : _handle(mpg123_new(nullptr, nullptr), mpg123_delete) {
    if (!_handle)
        throw std::bad_alloc();
    _file.setData(file);
    _file.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    mpg123_param(_handle.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_SKIP_ID3V2 | MPG123_FORCE_FLOAT, 0);
    mpg123_replace_reader_handle(_handle.get(), readBytes, seekBytes, nullptr);

    long rate = 0;
    int channels = 0;
    int encoding = 0;
    if (mpg123_open_handle(_handle.get(), &_file) != MPG123_OK ||
        mpg123_getformat(_handle.get(), &rate, &channels, &encoding) != MPG123_OK)
        return;
    _format = {.sampleRate = static_cast<int>(rate), .channels = channels};

    // Now that the format is known, allow no other: a device cannot change it in mid-play.
    mpg123_format_none(_handle.get());
    mpg123_format(_handle.get(), rate, channels == 1 ? MPG123_MONO : MPG123_STEREO, MPG123_ENC_FLOAT_32);
}

std::int64_t Mp3Decoder::countFrames() {
    if (_format.channels == 0)
        return 0;
    // The scan goes through the whole file; without it the length may be an estimate. An error
    // comes back negative and becomes 0.
    mpg123_scan(_handle.get());
    return std::max<std::int64_t>(mpg123_length(_handle.get()), 0);
}

void Mp3Decoder::seek(std::int64_t frame) {
    mpg123_seek(_handle.get(), frame, SEEK_SET);
}

std::size_t Mp3Decoder::read(std::span<float> samples) {
    std::size_t filled = 0;
    // A change of format may interrupt a read, so that status alone goes round again. At the end
    // of the file or on an error the count is short.
    int status = MPG123_NEW_FORMAT;
    while (status == MPG123_NEW_FORMAT && filled < samples.size()) {
        const std::span<float> rest = samples.subspan(filled);
        std::size_t bytes = 0;
        status = mpg123_read(_handle.get(), rest.data(), rest.size_bytes(), &bytes);
        filled += bytes / sizeof(float);
    }
    return filled;
}

} // namespace qm
