#include "runtime/formats/GifFrameSource.h"

#include <QBuffer>
#include <QRect>

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <memory>

namespace qm {
namespace {

constexpr GraphicsControlBlock NO_CONTROL{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};

/// Ends the reading of a file that cannot be used.
struct Refusal {
    GifFrameSource::Status status;
};

void requireWellFormed(bool condition) {
    if (!condition)
        throw Refusal{GifFrameSource::STATUS_FORMAT_ERROR};
}

void requireWithinCaps(bool condition) {
    if (!condition)
        throw Refusal{GifFrameSource::STATUS_TOO_LARGE};
}

std::int64_t area(QSize size) {
    return std::int64_t{size.width()} * size.height();
}

/// The rows of a picture in the order in which the file stores them.
std::vector<int> rowOrder(int height, bool interlaced) {
    struct Pass {
        int first;
        int step;
    };
    const auto passes =
        interlaced ? std::vector<Pass>{{0, 8}, {4, 8}, {2, 4}, {1, 2}} : std::vector<Pass>{{0, 1}};
    std::vector<int> rows;
    for (const Pass& pass : passes)
        for (int row = pass.first; row < height; row += pass.step)
            rows.push_back(row);
    return rows;
}

/// Walks a file record by record, so that every size is checked before anything is allocated for it.
class GifReader {
public:
    explicit GifReader(const QByteArray& file) {
        _input.setData(file);
        _input.open(QIODevice::ReadOnly);
        _gif.reset(DGifOpen(&_input, readBytes, nullptr));
        requireWellFormed(_gif != nullptr);
    }

    std::vector<GifFrame> readFrames() {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        while (record != TERMINATE_RECORD_TYPE) {
            requireWellFormed(DGifGetRecordType(_gif.get(), &record) == GIF_OK);
            if (record == EXTENSION_RECORD_TYPE)
                readExtension();
            else if (record == IMAGE_DESC_RECORD_TYPE)
                readFrame();
        }
        requireWellFormed(!_frames.empty());
        return std::move(_frames);
    }

private:
    struct Closer {
        void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
    };

    static int readBytes(GifFileType* gif, GifByteType* bytes, int count) {
        return static_cast<int>(
            static_cast<QBuffer*>(gif->UserData)->read(reinterpret_cast<char*>(bytes), count));
    }

    void readExtension() {
        int code = 0;
        GifByteType* block = nullptr;
        requireWellFormed(DGifGetExtension(_gif.get(), &code, &block) == GIF_OK);
        if (code == GRAPHICS_EXT_FUNC_CODE && block)
            DGifExtensionToGCB(block[0], block + 1, &_control);
        while (block)
            requireWellFormed(DGifGetExtensionNext(_gif.get(), &block) == GIF_OK);
    }

    void readFrame() {
        requireWellFormed(DGifGetImageDesc(_gif.get()) == GIF_OK);
        const QRect patch(_gif->Image.Left, _gif->Image.Top, _gif->Image.Width, _gif->Image.Height);
        const QSize size(_gif->SWidth, _gif->SHeight);
        requireWellFormed(!patch.isEmpty() && !size.isEmpty());
        checkCaps(size.expandedTo(patch.size()));

        if (_screen.isNull()) {
            _screen = QImage(size, QImage::Format_ARGB32_Premultiplied);
            requireWithinCaps(!_screen.isNull());
            _screen.fill(Qt::transparent);
        }
        const QImage before = _screen;
        paint(patch);
        _frames.push_back({_screen, _control.DelayTime * 10});

        if (_control.DisposalMode == DISPOSE_PREVIOUS)
            _screen = before;
        else if (_control.DisposalMode == DISPOSE_BACKGROUND)
            erase(patch & _screen.rect());
        _control = NO_CONTROL;
    }

    void checkCaps(QSize frame) {
        _pixels += area(frame);
        requireWithinCaps(std::max(frame.width(), frame.height()) <= GifFrameSource::MAX_SIDE &&
                          _pixels <= GifFrameSource::MAX_PIXELS &&
                          std::ssize(_frames) < GifFrameSource::MAX_FRAMES);
    }

    /// The frame's colours by index; the transparent index and those the table lacks are 0.
    std::array<QRgb, 256> palette() const {
        const ColorMapObject* map = _gif->Image.ColorMap ? _gif->Image.ColorMap : _gif->SColorMap;
        requireWellFormed(map != nullptr);
        std::array<QRgb, 256> colours{};
        for (int i = 0; i < map->ColorCount; ++i)
            if (i != _control.TransparentColor)
                colours.at(i) = qRgb(map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue);
        return colours;
    }

    void paint(const QRect& patch) {
        const std::array<QRgb, 256> colours = palette();
        const int visibleWidth = std::min(patch.width(), _screen.width() - patch.left());
        std::vector<GifPixelType> indexes(patch.width());
        for (const int row : rowOrder(patch.height(), _gif->Image.Interlace)) {
            requireWellFormed(DGifGetLine(_gif.get(), indexes.data(), patch.width()) == GIF_OK);
            if (patch.top() + row >= _screen.height())
                continue;
            QRgb* pixels = screenRow(patch.top() + row);
            for (int x = 0; x < visibleWidth; ++x)
                if (const QRgb colour = colours[indexes[x]])
                    pixels[patch.left() + x] = colour;
        }
    }

    // The paper shows through: the file's own background colour is never painted.
    void erase(const QRect& rect) {
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            std::fill_n(screenRow(y) + rect.left(), rect.width(), 0);
    }

    QRgb* screenRow(int y) { return reinterpret_cast<QRgb*>(_screen.scanLine(y)); }

    QBuffer _input;
    std::unique_ptr<GifFileType, Closer> _gif;
    GraphicsControlBlock _control = NO_CONTROL;
    QImage _screen;
    std::int64_t _pixels = 0;
    std::vector<GifFrame> _frames;
};

} // namespace

GifFrameSource::Status GifFrameSource::read(const QByteArray& file) {
    clearData();
    try {
        _frames = GifReader(file).readFrames();
        return STATUS_OK;
    } catch (const Refusal& refusal) {
        return refusal.status;
    }
}

GifFrame GifFrameSource::getFrame(int index) const {
    return index >= 0 && index < getFrameCount() ? _frames[index] : GifFrame{};
}

} // namespace qm
