#pragma once

#include "drawing/CustomHand.h"

namespace qm {

/// The drawing hand: shows a hand record's clip at the tip of the pen. The hand itself stays at the origin
/// of its layer, which must lie at `globalOffset` on the stage and be scaled by the app's scale alone.
class Hand : public Sprite {
public:
    /// Where the player stands on the stage.
    static inline QPointF globalOffset;

    /// The hand starts hidden, and never takes presses.
    Hand();

    /// The direction from the second point to the first, in degrees.
    static double handRotation(double x1, double y1, double x2, double y2);

    void setHand(const CustomHandPtr& record);
    const CustomHandPtr& customHand() const { return _customHand; }
    const std::shared_ptr<HandClip>& drawingHand() const { return _drawingHand; }
    /// Whether the record is the built-in hand that shows nothing.
    bool isNoHand() const { return _customHand && _customHand->handName == CustomHand::NO_HAND_NAME; }

    /// Moves the pen tip to a point of the stage.
    void gotoGlobalPoint(QPointF point);
    /// The same, relative to `globalOffset`.
    void gotoXY(int x, int y);
    /// Hides the clip until the pen next moves.
    void liftUp();

    void showHand();
    void hideHand() { setVisible(false); }
    bool showing() const { return visible(); }
    /// While set, nothing shows or moves the hand.
    bool permHide() const { return _properHidden; }
    void setPermHide(bool hidden);

    double handScale() const { return scaleX(); }
    void setHandScale(double scale) { setScale(scale); }

    /// While on, the clip runs through its poses by itself.
    void setTextMode(bool on);
    /// The follow mode and the canvas are kept for the caller; the hand acts on neither.
    bool followMode() const { return _followMode; }
    void setFollowMode(bool on) { _followMode = on; }
    SpritePtr canvas() const { return _currentCanvas.lock(); }
    void setCanvas(const SpritePtr& canvas) { _currentCanvas = canvas; }

    /// Added to every pen position, in the units of the hand's parent.
    double offsetX = 0;
    double offsetY = 0;
    /// 0xRRGGBB; 0, black, shows the ink in its own colour.
    int penColour = 0;

private:
    void takePose(QPointF to);

    CustomHandPtr _customHand;
    std::shared_ptr<HandClip> _drawingHand;
    std::weak_ptr<Sprite> _currentCanvas;
    QPointF _lastPos;
    bool _textMode = false;
    bool _followMode = false;
    bool _properHidden = false;
    bool _rotateMode = false;
};

using HandPtr = std::shared_ptr<Hand>;

} // namespace qm
