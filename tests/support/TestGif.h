#pragma once

#include <QByteArray>
#include <QColor>
#include <QRect>

#include <vector>

namespace qm {

/// Writes GIF files for tests, byte by byte and without compression.
struct TestGif {
    enum Disposal { KEEP = 1, TO_BACKGROUND = 2, TO_PREVIOUS = 3 };

    struct Frame {
        QRect rect;
        /// Colour indexes in the order in which the file stores them, repeated to fill the rectangle.
        std::vector<int> pixels;
        int delayMs = 100;
        Disposal disposal = KEEP;
        int transparentIndex = -1;
        bool interlaced = false;
    };

    /// The colour of an index from 0 to 127, which is also its red value.
    static QRgb colour(int index) { return qRgb(index, 200, 0); }

    /// Frame n is filled with colour n.
    static TestGif counting(const std::vector<int>& delaysMs, QSize size = {4, 4});

    QByteArray bytes() const;

    QSize size;
    std::vector<Frame> frames;
};

} // namespace qm
