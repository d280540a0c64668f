/*
 * Moves a hand record's clip with the pen and picks its pose from the direction of travel. Stage
 * points pass through `gotoGlobalPoint` to `gotoXY`, which compares each with the last one before
 * storing it. Permanent hiding blocks both moving and showing.
 */
#include "drawing/Hand.h"

#include "common/EnvironmentManager.h"
#include "drawing/EmptyHand.h"
#include "osprey/Debug.h"

#include <QtMath>

namespace qm {

Hand::Hand() {
    setPointerEnabled(false);
    hideHand();
}

// Moving from (0, 0) to (10, 0) gives 180, as the angle points back to where the pen came from.
double Hand::handRotation(double x1, double y1, double x2, double y2) {
    return qRadiansToDegrees(std::atan2(y1 - y2, x1 - x2));
}

void Hand::setHand(const CustomHandPtr& record) {
    if (!record->handAsset)
        record->buildHand();
    _customHand = record;
    // Building can fail; the previous clip and its rotate mode then stay in use.
    if (!record->handAsset) {
        Debug::warn("custom hand hand asset is still null!?");
        return;
    }
    _rotateMode = record->turnsAlongStroke();
    _drawingHand = record->handAsset;
    removeChildren();
    addChild(_drawingHand);
    if (auto* images = dynamic_cast<EmptyHand*>(_drawingHand.get()))
        images->smoothImages();
}

void Hand::gotoGlobalPoint(QPointF point) {
    gotoXY(toInt32(point.x() - globalOffset.x()), toInt32(point.y() - globalOffset.y()));
}

void Hand::gotoXY(int x, int y) {
    if (_properHidden || !_drawingHand)
        return;
    _drawingHand->setVisible(true);
    const QPointF to =
        QPointF(toInt32(x / handScale()), toInt32(y / handScale())) / EnvironmentManager::appScale;
    // Must come before `_lastPos` is overwritten, as the pose depends on the difference. A purely
    // horizontal move keeps the pose and the angle.
    if (!_textMode && to.y() != _lastPos.y())
        takePose(to);
    _lastPos = to;
    // The offsets are divided by the hand's scale alone: at scale 0.5 an offset of 10 becomes 20.
    _drawingHand->setPosition(to.x() + offsetX / handScale(), to.y() + offsetY / handScale());
}

void Hand::takePose(QPointF to) {
    const bool down = _rotateMode || to.y() > _lastPos.y();
    _drawingHand->gotoAndStop(down ? HandClip::DOWN_POSE : HandClip::UP_POSE);
    _drawingHand->setRotation(_rotateMode ? handRotation(_lastPos.x(), _lastPos.y(), to.x(), to.y()) : 0);
    // Black is the ink's own colour. Were it left untinted, a built-in clip, which every canvas shares, would
    // keep the colour of the last coloured element, even in another folio.
    _drawingHand->colourMe()->setColourTransform(
        penColour == 0 ? ColourTransform{} : ColourTransform::tint(static_cast<Rgb>(penColour)));
}

void Hand::liftUp() {
    Debug::log("lift up");
    if (!_properHidden && _drawingHand)
        _drawingHand->setVisible(false);
}

void Hand::showHand() {
    if (!_properHidden)
        setVisible(true);
}

void Hand::setPermHide(bool hidden) {
    _properHidden = hidden;
    if (hidden)
        hideHand();
}

// A call made while the hand is permanently hidden is dropped, not remembered.
void Hand::setTextMode(bool on) {
    if (_properHidden || !_drawingHand)
        return;
    _textMode = on;
    if (on)
        _drawingHand->play();
    else
        _drawingHand->stop();
}

} // namespace qm
