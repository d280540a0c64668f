#include "drawing/brushUtils/equiPathEmbue/BrushStamps.h"

#include "drawing/brushUtils/EquationHelper.h"
#include "drawing/brushUtils/Piece3state.h"
#include "runtime/formats/Numbers.h"

#include <QtMath>

#include <numbers>

namespace qm {
namespace {

using std::numbers::pi;

/// Walks the samples in order, carrying the waves and the pattern along each stroke.
class StampPlacer {
public:
    StampPlacer(const ProcessedStructure& samples, const BrushProperties& settings)
        : _samples(samples), _settings(settings), _style(settings.brush),
          _pattern(settings.space, settings.dash, settings.if_dots && !_style.stitch ? settings.dot : 0) {}

    BrushStamp next(int sample) {
        if (_samples.nodeChanges[sample])
            reset();
        BrushStamp stamp;
        stamp.shown = !_style.patterned() || _pattern.next();
        stamp.place = QPointF(_samples.px[sample], _samples.py[sample]) + sway(sample, stamp.shown);
        if (_style.zip)
            stamp.toothRotation = toothRotation(sample);
        if (_style.calligraphy) {
            stamp.nibEdge = nibEdge(sample);
            stamp.place = {roundHalfUp(stamp.place.x()), roundHalfUp(stamp.place.y())};
        } else if (_style.airfoil) {
            stamp.radius = dotRadius(sample);
        }
        return stamp;
    }

private:
    void reset() {
        _beta = _gamma = 0;
        _pattern.reset();
    }

    /// How far the first style that has a say moves the stamp off the stroke.
    QPointF sway(int sample, bool shown) {
        const double theta = _samples.thetas[sample];
        const QPointF across(-std::sin(theta), std::cos(theta));
        if (_style.wobbly) {
            const double phase = std::exchange(_beta, _beta + _settings.wobbly_freq);
            return across * _settings.shake * std::sin(qDegreesToRadians(phase));
        }
        if (_style.serrated) {
            const double phase = std::exchange(_gamma, _gamma + _settings.serrated_freq);
            return across * 3 * _settings.shake * EquationHelper::TriangleWave(phase);
        }
        if (_style.zip || !_style.stitch || !shown || _settings.dash == 0)
            return {};
        const QPointF bow =
            across * _settings.shake / 10 * std::sin(_pattern.showCount * pi / _settings.dash);
        return {-bow.x(), std::abs(bow.y())};
    }

    /// Every other sample has a tooth, and they point to either side in turn. On a wave every sample
    /// has one, unturned.
    std::optional<double> toothRotation(int sample) const {
        if (_style.wobbly || _style.serrated)
            return 0;
        if (sample % 2 != 0)
            return std::nullopt;
        return qRadiansToDegrees(_samples.thetas[sample]) + (sample % 4 == 0 ? -90 : 90);
    }

    /// The chord is always one more than the position on it, so the dots grow along a stroke.
    double dotRadius(int sample) const {
        const int position = _samples.sectionTotal[sample];
        const double width = _samples.widths[sample];
        const double thickness = EquationHelper::TopSideAirofoil(
            position + 1, position, _settings.airfoil_yhalf, _settings.airfoil_tmax);
        return std::abs(std::min(0.75 * thickness, 2 * width) * width / 5);
    }

    QPointF nibEdge(int sample) const {
        return calligraphyNibEdge(_samples.thetas[sample], _samples.widths[sample],
                                  _settings.calligraphy_angle);
    }

    const ProcessedStructure& _samples;
    const BrushProperties& _settings;
    BrushStyle _style;
    Piece3state _pattern;
    double _beta = 0;  ///< The phase of the wobble, in degrees.
    double _gamma = 0; ///< The phase of the serration, in periods.
};

} // namespace

BrushStyle::BrushStyle(int brush)
    : airfoil(brush & Brush::AIRFOIL), serrated(brush & Brush::SERRATED), wobbly(brush & Brush::WOBBLY),
      dotDash(brush & Brush::DOTDASH), stitch(brush & Brush::STITCH), zip(brush & Brush::ZIP),
      calligraphy(brush & Brush::CALLIGRAPHY), rainbow(brush & Brush::RAINBOW) {}

QPointF calligraphyNibEdge(double theta, double width, double angle) {
    constexpr double CALL_SCALE = 1.8;
    constexpr double NIB = 0.4;
    constexpr double EDGE = 0.025;
    // Radians, despite the default of 45: stored folios depend on it.
    const double turn = theta + pi / 4;
    return QPointF(EDGE * std::sin(turn) + NIB * std::sin(angle),
                   -(EDGE * std::cos(turn) + NIB * std::cos(angle))) *
           CALL_SCALE * width;
}

std::vector<BrushStamp> placeStamps(const ProcessedStructure& samples, const BrushProperties& settings) {
    StampPlacer placer(samples, settings);
    std::vector<BrushStamp> stamps;
    stamps.reserve(samples.px.size());
    for (int sample = 0; sample < samples.length(); ++sample)
        stamps.push_back(placer.next(sample));
    return stamps;
}

} // namespace qm
