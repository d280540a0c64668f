#pragma once

#include "drawing/DrawImage.h"
#include "drawing/morph/MorphStrokes.h"

namespace qm {

/// Turns the strokes of one element into those of another, while the drawing moves, scales and turns
/// from the first one's placement to the second's. It is never shown itself.
class MorphElement : public Sprite {
public:
    static constexpr Event<> ALL_DONE{"all_done"};
    static constexpr double PREVIEW_TARGET_HEIGHT = 250;

    struct Options {
        /// Milliseconds.
        double targetTime = 0;
        /// Steps for each second of that time.
        double frameRate = 25;
        /// Advanced by `tick` in place of the frame ticks.
        bool slowMode = false;
        /// Shows the morph here, in place of the source's parent. Without a canvas it then works on
        /// copies of the two elements, which it prepares first.
        SpritePtr previewContainer;
    };

    /// It owns none of the three, and any of them may be null.
    MorphElement(const DrawImagePtr& source, const DrawImagePtr& target,
                 const std::shared_ptr<DrawCanvas>& canvas);
    ~MorphElement() override { cancel(); }

    /// The target's `morphRemoveOld` says whether the source is hidden. Unless both elements have whole
    /// stroke lists, the first step shows the target and ends the morph.
    void morph(const Options& options);
    /// One step, unless the canvas is paused. After a cancel it starts over.
    void tick(double frameRate);
    /// Removes the drawing, without `ALL_DONE`.
    void cancel();

private:
    /// The views that are morphed: the copies during a preview.
    DrawImagePtr from() const { return _previewFromDI ? _previewFromDI : _source.lock(); }
    DrawImagePtr to() const { return _previewToDI ? _previewToDI : _original.lock(); }

    DrawImagePtr previewCopy(const DrawImage& view);
    void preparePreview();
    void prepareThen(DrawImage& copy, const std::function<void()>& next);
    void prepareContainers();
    void drawStep(const ElementProperties& source, const ElementProperties& target, double steps);
    void finish();

    std::weak_ptr<DrawImage> _source;
    std::weak_ptr<DrawImage> _original;
    std::weak_ptr<DrawCanvas> _canvas;
    DrawImagePtr _previewFromDI;
    DrawImagePtr _previewToDI;
    std::weak_ptr<Sprite> _containerBase;

    double _targetTime = 0;
    double _frameRate = 0;
    bool _slowMode = false;
    bool _awaitingPreview = false;
    int _ticksDone = 0;
    std::optional<MorphStrokes> _strokes;
    // From the outside in: position; scale and rotation; the strokes, centred. Null between runs.
    SpritePtr _posContainer;
    SpritePtr _rotContainer;
    SpritePtr _container;
    Subscriptions _preparing;
    Subscription _frames;
};

} // namespace qm
