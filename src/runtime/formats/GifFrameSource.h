#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <cstdint>
#include <vector>

namespace qm {

/// One frame of an animation, composed with the frames before it and ready to be shown alone.
struct GifFrame {
    QImage bitmapData;
    int delay = 0; ///< in ms
};

/// Decodes every frame of a GIF file.
class GifFrameSource {
public:
    enum Status { STATUS_OK = 0, STATUS_FORMAT_ERROR = 1, STATUS_TOO_LARGE = 2 };

    static constexpr int MAX_SIDE = 4096;
    static constexpr int MAX_FRAMES = 5000;
    /// Over all decoded frames: 256 MB.
    static constexpr std::int64_t MAX_PIXELS = std::int64_t{64} * 1024 * 1024;

    /// Replaces the frames with those of `file`. A file that is damaged, cut short or over a cap
    /// leaves none.
    Status read(const QByteArray& file);
    void clearData() { _frames = {}; }

    int getFrameCount() const { return static_cast<int>(_frames.size()); }
    /// An empty frame for an index out of range.
    GifFrame getFrame(int index) const;
    int getDelay(int index) const { return getFrame(index).delay; }
    /// The still picture of the animation: its first frame.
    GifFrame getImage() const { return getFrame(0); }
    QSize getFrameSize() const { return getImage().bitmapData.size(); }
    /// Null when nothing is decoded.
    const std::vector<GifFrame>* getFrames() const { return _frames.empty() ? nullptr : &_frames; }

private:
    std::vector<GifFrame> _frames;
};

} // namespace qm
