#include "runtime/display/paint/Pixels.h"

#include <cstring>

namespace qm::Pixels {
namespace {

/// Four pixels, and half of their channels widened to 16 bits each.
using Quad = quint32 __attribute__((vector_size(16)));
using Channels = quint16 __attribute__((vector_size(16)));

constexpr quint32 EVERY_OTHER_CHANNEL = 0x00FF00FF;
constexpr quint32 ALPHA = 0xFF000000;

Channels over255(Channels product) {
    const Channels rounded = product + 128;
    return (rounded + (rounded >> 8)) >> 8;
}

Channels alphasOf(Quad pixels) {
    return Channels(pixels >> 24 | pixels >> 24 << 16);
}

/// Each channel becomes `formula(target, target's alpha, source, source's alpha) / 255`.
template <class Formula>
Quad mix(Quad target, Quad source, Formula formula) {
    const auto half = [&](int shift) {
        return Quad(over255(formula(Channels(target >> shift & EVERY_OTHER_CHANNEL), alphasOf(target),
                                    Channels(source >> shift & EVERY_OTHER_CHANNEL), alphasOf(source))))
               << shift;
    };
    return half(0) | half(8);
}

/// Most of a picture is one or the other, and then there is little to work out.
bool isClear(Quad pixels) {
    using Pairs = quint64 __attribute__((vector_size(16)));
    const auto alphas = Pairs(pixels & ALPHA);
    return (alphas[0] | alphas[1]) == 0;
}

bool isOpaque(Quad pixels) {
    return isClear(~pixels);
}

Quad faded(Quad pixels, Quad by) {
    if (isOpaque(by))
        return pixels;
    if (isClear(by))
        return Quad{};
    return mix(pixels, by, [](Channels t, Channels, Channels, Channels alpha) { return t * alpha; });
}

Quad normal(Quad target, Quad source) {
    return source + faded(target, ~source);
}

Quad multiplied(Quad target, Quad source) {
    if (isOpaque(target))
        return mix(target, source,
                   [](Channels t, Channels, Channels s, Channels sa) { return t * (s + 255 - sa); });
    return mix(target, source, [](Channels t, Channels ta, Channels s, Channels sa) {
        return t * (s + 255 - sa) + s * (255 - ta);
    });
}

Quad inverted(Quad target, Quad source) {
    const Quad colours = mix(target, source, [](Channels t, Channels ta, Channels s, Channels sa) {
        return t * (255 - sa) + (ta - t) * sa + s * (255 - ta);
    });
    return (colours & ~ALPHA) | (normal(target, source) & ALPHA);
}

Quad differenced(Quad target, Quad source) {
    const Quad colours = mix(target, source, [](Channels t, Channels ta, Channels s, Channels sa) {
        return (t + s) * 255 - 2 * (s * ta < t * sa ? s * ta : t * sa);
    });
    return (colours & ~ALPHA) | (normal(target, source) & ALPHA);
}

QRgb* row(QImage& image, int y) {
    return reinterpret_cast<QRgb*>(image.scanLine(y));
}

const QRgb* row(const QImage& image, int y) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(y));
}

/// Flattened, since a call for every four pixels costs as much as mixing them.
template <class Operation>
[[gnu::flatten]] void combine(QImage& target, QPoint to, const QImage& source, const QRect& from,
                              Operation operation) {
    const int whole = from.width() / 4 * 4;
    for (int y = 0; y < from.height(); ++y) {
        QRgb* out = row(target, to.y() + y) + to.x();
        const QRgb* in = row(source, from.y() + y) + from.x();
        const auto step = [&](int x, size_t bytes) {
            Quad below{}, above{};
            std::memcpy(&below, out + x, bytes);
            std::memcpy(&above, in + x, bytes);
            below = operation(below, above);
            std::memcpy(out + x, &below, bytes);
        };
        for (int x = 0; x < whole; x += 4)
            step(x, sizeof(Quad));
        step(whole, (from.width() - whole) * sizeof(QRgb));
    }
}

template <Quad (*Mode)(Quad, Quad)>
void blendWith(QImage& target, QPoint to, const QImage& source, const QRect& from, double opacity) {
    if (opacity >= 1) {
        combine(target, to, source, from, [](Quad below, Quad above) { return Mode(below, above); });
        return;
    }
    const Quad alpha = Quad{} + (static_cast<quint32>(std::lround(opacity * 255)) << 24);
    combine(target, to, source, from,
            [alpha](Quad below, Quad above) { return Mode(below, faded(above, alpha)); });
}

/// Blurs along the rows, and returns the result with rows and columns exchanged.
QImage blurredAndTurned(const QImage& image, int radius) {
    using Sums = float __attribute__((vector_size(16)));
    const auto channels = [](QRgb pixel) {
        return Sums{float(qRed(pixel)), float(qGreen(pixel)), float(qBlue(pixel)), float(qAlpha(pixel))};
    };
    const int width = image.width();
    const float share = 1.0F / static_cast<float>(2 * radius + 1);
    QImage turned(image.height(), width, image.format());
    QRgb* out = row(turned, 0);
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* in = row(image, y);
        Sums sums{};
        for (int x = -radius; x < width; ++x) {
            if (x + radius < width)
                sums += channels(in[x + radius]);
            if (x < 0)
                continue;
            const Sums mean = sums * share + 0.5F;
            out[qsizetype(x) * image.height() + y] =
                qRgba(int(mean[0]), int(mean[1]), int(mean[2]), int(mean[3]));
            if (x >= radius)
                sums -= channels(in[x - radius]);
        }
    }
    return turned;
}

} // namespace

void blend(QImage& target, QPoint to, const QImage& source, const QRect& from, BlendMode mode,
           double opacity) {
    switch (mode) {
    case BlendMode::Normal: blendWith<normal>(target, to, source, from, opacity); break;
    case BlendMode::Multiply: blendWith<multiplied>(target, to, source, from, opacity); break;
    case BlendMode::Invert: blendWith<inverted>(target, to, source, from, opacity); break;
    case BlendMode::Difference: blendWith<differenced>(target, to, source, from, opacity); break;
    }
}

void keepCovered(QImage& image, const QImage& coverage) {
    combine(image, {}, coverage, coverage.rect(), [](Quad pixels, Quad by) { return faded(pixels, by); });
}

void blur(QImage& image, QSize radius) {
    if (!radius.isNull())
        image = blurredAndTurned(blurredAndTurned(image, radius.width()), radius.height());
}

void recolour(QImage& image, const ColourMatrixFilter& filter) {
    const auto recoloured = [&filter](QRgb premultiplied) {
        const QRgb pixel = qUnpremultiply(premultiplied);
        const auto channel = [&](size_t index) {
            const double* factors = &filter.matrix[index * 5];
            const double value = factors[0] * qRed(pixel) + factors[1] * qGreen(pixel) +
                                 factors[2] * qBlue(pixel) + factors[3] * qAlpha(pixel) + factors[4];
            return value > 0 ? static_cast<int>(std::min(value + 0.5, 255.0)) : 0;
        };
        return qPremultiply(qRgba(channel(0), channel(1), channel(2), channel(3)));
    };
    // Drawings are mostly runs of one colour.
    QRgb before = 0, after = 0;
    for (int y = 0; y < image.height(); ++y) {
        QRgb* pixels = row(image, y);
        for (int x = 0; x < image.width(); ++x) {
            if (pixels[x] != before) {
                before = pixels[x];
                after = before ? recoloured(before) : 0;
            }
            pixels[x] = after;
        }
    }
}

void recolour(QImage& image, const ColourTransform& transform) {
    recolour(image, ColourMatrixFilter{{transform.redMultiplier,
                                        0,
                                        0,
                                        0,
                                        transform.redOffset, //
                                        0,
                                        transform.greenMultiplier,
                                        0,
                                        0,
                                        transform.greenOffset, //
                                        0,
                                        0,
                                        transform.blueMultiplier,
                                        0,
                                        transform.blueOffset, //
                                        0,
                                        0,
                                        0,
                                        transform.alphaMultiplier,
                                        transform.alphaOffset}});
}

} // namespace qm::Pixels
