/*
 * Builds a GIF by appending its blocks in file order: header, colour table, then for each frame
 * its control block, its rectangle and its pixels. Pixels go out as LZW codes that are never
 * combined, which keeps a code equal to its colour index.
 */
#include "support/TestGif.h"

namespace qm {
namespace {

constexpr int COLOURS = 128;

void put(QByteArray& file, std::initializer_list<int> bytes) {
    for (const int byte : bytes)
        file.append(static_cast<char>(byte));
}

void putWords(QByteArray& file, std::initializer_list<int> words) {
    // GIF stores the low byte first: 300 becomes 44, 1.
    for (const int word : words)
        put(file, {word & 0xFF, word >> 8});
}

/// With 128 colours a code is one byte, as long as the table is cleared before it outgrows that.
void putPixels(QByteArray& file, const TestGif::Frame& frame) {
    // The table's free codes start at 130. A run of 100 pixels adds at most 99 entries, up to 228,
    // so codes stay 8 bits wide. A run of over 127 could reach 9 bits and break the one byte per
    // code.
    constexpr int CODE_BITS = 7, CLEAR = 128, END = 129, RUN = 100;
    const int count = frame.rect.width() * frame.rect.height();
    put(file, {CODE_BITS});
    for (int first = 0; first < count; first += RUN) {
        const int run = std::min(RUN, count - first);
        // The block's length counts the clear code too: 101 for a full run.
        put(file, {run + 1, CLEAR});
        // `i` counts through the whole frame, so the pattern goes on across runs. `pixels` must
        // not be empty.
        for (int i = first; i < first + run; ++i)
            put(file, {frame.pixels[i % frame.pixels.size()]});
    }
    put(file, {1, END, 0});
}

} // namespace

TestGif TestGif::counting(const std::vector<int>& delaysMs, QSize size) {
    TestGif gif{.size = size, .frames = {}};
    for (const int delay : delaysMs) {
        const int index = static_cast<int>(gif.frames.size()) % COLOURS;
        gif.frames.push_back({.rect = QRect({0, 0}, size), .pixels = {index}, .delayMs = delay});
    }
    return gif;
}

QByteArray TestGif::bytes() const {
    QByteArray file = "GIF89a";
    putWords(file, {size.width(), size.height()});
    put(file, {0xF6, 0, 0}); // A global table of 128 colours follows.
    for (int index = 0; index < COLOURS; ++index)
        put(file, {qRed(colour(index)), qGreen(colour(index)), qBlue(colour(index))});
    for (const Frame& frame : frames) {
        put(file, {0x21, 0xF9, 4, frame.disposal << 2 | (frame.transparentIndex >= 0 ? 1 : 0)});
        // The file holds hundredths of a second, so 105 ms is written as 10.
        putWords(file, {frame.delayMs / 10});
        put(file, {std::max(frame.transparentIndex, 0), 0, ','});
        putWords(file, {frame.rect.x(), frame.rect.y(), frame.rect.width(), frame.rect.height()});
        put(file, {frame.interlaced ? 0x40 : 0});
        putPixels(file, frame);
    }
    return file + ';';
}

} // namespace qm
