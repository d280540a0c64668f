/*
 * Pure arithmetic with no state: a scale comes from `getScaleToFit`, and `getXYToCenterBounds`
 * needs that scale to place the box.
 */
#include "drawing/canvas/CameraFit.h"

#include <algorithm>
#include <cmath>

namespace qm::CameraFit {
namespace {

// With start 50, length 100, scale 2 and viewport 1000 this is -100 + 500 - 100 = 300. The box
// then begins at 300 + 50 * 2 = 400 and ends at 600.
double centreAlong(double start, double length, double scale, double viewport) {
    return std::trunc(std::trunc(-start * scale) + std::trunc(viewport) / 2 - length * scale / 2);
}

} // namespace

QSizeF cameraFrame(QSizeF visibleArea) {
    const double heightByWidth = visibleArea.width() / 16 * 9;
    if (heightByWidth <= visibleArea.height())
        return {visibleArea.width(), heightByWidth};
    return {visibleArea.height() * 16 / 9, visibleArea.height()};
}

std::optional<double> getScaleToFit(const QRectF& box, QSizeF viewport) {
    if (!box.isValid())
        return std::nullopt;
    return std::min(viewport.width() / box.width(), viewport.height() / box.height());
}

QPointF getXYToCenterBounds(const QRectF& box, double scale, QSizeF viewport) {
    return {centreAlong(box.x(), box.width(), scale, viewport.width()),
            centreAlong(box.y(), box.height(), scale, viewport.height())};
}

CameraView adaptStoredView(CameraView view, QSizeF storedFor, QSizeF visibleArea) {
    const double heightRatio = visibleArea.height() / storedFor.height();
    if (visibleArea.width() != storedFor.width()) {
        const double factor = std::min(visibleArea.width() / storedFor.width(), heightRatio);
        return {view.position * factor, view.scale * factor};
    }
    // At equal widths the scale stays, and only a lower area pulls the y position in; a higher one
    // changes nothing.
    if (visibleArea.height() < storedFor.height())
        view.position.ry() *= heightRatio;
    return view;
}

} // namespace qm::CameraFit
