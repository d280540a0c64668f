/*
 * Turns one drawing into another by redrawing in-between strokes on each tick. `morph` resets
 * everything, prepares copies first if it is a preview without a canvas, and then builds the
 * containers. `tick` counts steps, from a frame callback or, in slow mode, from the caller, and
 * `drawStep` blends position, scale, rotation and strokes. `finish` clears up, shows the real
 * target and raises `ALL_DONE`.
 */
#include "drawing/MorphElement.h"

#include "drawing/DrawCanvas.h"
#include "osprey/Debug.h"
#include "runtime/time/Clock.h"

namespace qm {
namespace {

/// How far the drawing travels in a preview.
constexpr QPointF PREVIEW_SHIFT(25, 0);
constexpr double DEFAULT_LINE_WIDTH = 2;

QPointF between(QPointF from, QPointF to, double progress) {
    return from * (1 - progress) + to * progress;
}

/// A mirrored side has a negative scale, so it turns over through zero.
QPointF signedScales(const ElementProperties& record) {
    return {record.scales.x() * (record.flipHoriz ? -1 : 1), record.scales.y() * (record.flipVert ? -1 : 1)};
}

// The codes are cast unchecked, so they must be the numeric values of `PathCommand`.
GraphicsPath pathOf(const TidyCommand& list) {
    GraphicsPath path;
    path.data = list.data;
    for (const int code : list.commands)
        path.commands.push_back(static_cast<PathCommand>(code));
    return path;
}

} // namespace

MorphElement::MorphElement(const DrawImagePtr& source, const DrawImagePtr& target,
                           const std::shared_ptr<DrawCanvas>& canvas)
    : _source(source), _original(target), _canvas(canvas) {
    Debug::log("new morph");
}

void MorphElement::morph(const Options& options) {
    cancel();
    _targetTime = options.targetTime;
    _frameRate = options.frameRate;
    _slowMode = options.slowMode;
    _containerBase = options.previewContainer;
    _previewFromDI = _previewToDI = nullptr;
    if (options.previewContainer && _canvas.expired() && from() && to())
        preparePreview();
    else
        prepareContainers();
}

DrawImagePtr MorphElement::previewCopy(const DrawImage& view) {
    // Works on a clone, so the preview's height does not reach the record of the real element.
    const ElementPropertiesPtr record = view.properties()->clone();
    record->targetHeight = PREVIEW_TARGET_HEIGHT;
    return DrawImage::create(record, {.canvasParent = shareOf(this)});
}

void MorphElement::preparePreview() {
    _previewFromDI = previewCopy(*from());
    _previewToDI = previewCopy(*to());
    // Set before preparing starts, because a copy that is ready at once runs its callback inside
    // `prepareThen`, and that callback clears the flag. Until then `tick` does nothing.
    _awaitingPreview = true;
    prepareThen(*_previewFromDI, [this] {
        prepareThen(*_previewToDI, [this] {
            _awaitingPreview = false;
            // Both copies take the target's place, then the target moves on: with the target at
            // (100, 80), the source goes to (100, 80) and the target to (125, 80).
            _previewFromDI->setPosition(_previewToDI->position());
            _previewToDI->setPosition(_previewToDI->position() + PREVIEW_SHIFT);
            prepareContainers();
        });
    });
}

// An invalid copy also leads on to `next`, so a failed drawing cannot leave the preview waiting.
void MorphElement::prepareThen(DrawImage& copy, const std::function<void()>& next) {
    copy.prepare();
    if (copy.prepared() || copy.invalid()) {
        next();
        return;
    }
    for (const Event<> event : {DrawImage::DRAWING_PREPARED, DrawImage::DRAWING_INVALID})
        _preparing += copy.on(event, next);
}

void MorphElement::prepareContainers() {
    const DrawImagePtr source = from();
    const DrawImagePtr target = to();
    if (source && target && source->preparedCommands() && target->preparedCommands())
        _strokes = MorphStrokes::create(*source->preparedCommands(), *target->preparedCommands());

    // Three nested sprites keep the steps apart: the outer one is placed, the middle one scaled
    // and turned, and the inner one holds the strokes, shifted so that their centre is the pivot.
    _posContainer = std::make_shared<Sprite>();
    _rotContainer = _posContainer->add();
    _container = _rotContainer->add();
    if (const SpritePtr preview = _containerBase.lock())
        preview->addChild(_posContainer);
    else if (source && source->parent() != nullptr)
        source->parent()->addChild(_posContainer);

    _ticksDone = 0;
    if (!_slowMode)
        _frames = Clock::onFrame([this] { tick(_frameRate); });
}

void MorphElement::tick(double frameRate) {
    const auto canvas = _canvas.lock();
    if (_awaitingPreview || (canvas && canvas->paused()))
        return;
    if (!_posContainer)
        prepareContainers();
    _frameRate = frameRate;
    const DrawImagePtr source = from();
    const DrawImagePtr target = to();
    // Without strokes to blend, the morph ends on its first tick, so listeners still get
    // `ALL_DONE`.
    if (!_strokes || !source || !target) {
        finish();
        return;
    }
    // An element whose source is not on the canvas may be given itself.
    if (_ticksDone > 0 && target->properties()->morphRemoveOld && source != target)
        source->setVisible(false);

    // May be fractional. At 25 frames a second, 1500 ms gives 37.5 steps: ticks 1 to 37 draw, and
    // the 38th finishes. A time of zero finishes on the first tick.
    const double steps = frameRate * _targetTime / 1000;
    if (++_ticksDone < steps)
        drawStep(*source->properties(), *target->properties(), steps);
    else
        finish();
}

void MorphElement::drawStep(const ElementProperties& source, const ElementProperties& target, double steps) {
    // The stroke count is cut to whole steps, 37 for 37.5, while `progress` uses the exact number.
    const TidyCommand strokes = _strokes.value().actualMorph(_ticksDone, std::trunc(steps));
    const double progress = _ticksDone / steps;
    const QPointF scale = between(signedScales(source), signedScales(target), progress) * strokes.theScale;
    _posContainer->setPosition(between(source.currentPos, target.currentPos, progress));
    _rotContainer->setScale(scale.x(), scale.y());
    _rotContainer->setRotation(std::lerp(source.rotation, target.rotation, progress));

    Graphics& graphics = _container->graphics();
    graphics.clear();
    graphics.lineStyle({.width = strokes.line_width.empty() ? DEFAULT_LINE_WIDTH : strokes.line_width.front(),
                        .colour = static_cast<Rgb>(source.textColour())});
    graphics.drawPath(pathOf(strokes));
    // Must follow `drawPath`, as the bounds come from the strokes just drawn and change with each
    // step.
    _container->setPosition(-_container->bounds().center());
}

void MorphElement::finish() {
    // Clearing up comes before the event, so a listener may start the next morph at once.
    cancel();
    _previewFromDI = _previewToDI = nullptr;
    if (const DrawImagePtr target = _original.lock())
        target->showOriginal();
    dispatch(ALL_DONE);
}

// Raises no event and leaves the preview copies alone; `morph` and `finish` drop those themselves.
void MorphElement::cancel() {
    _frames.cancel();
    _preparing.clear();
    _awaitingPreview = false;
    if (_posContainer)
        _posContainer->removeFromParent();
    _posContainer = _rotContainer = _container = nullptr;
    _strokes.reset();
}

} // namespace qm
