/*
 * Shows one element of a folio as its record describes it. The record's kind picks a content
 * object, which holds and draws the picture, and its draw style may pick an entrance object, which
 * brings the element on. `prepare` chooses both and leads to `becomePrepared` or `becomeInvalid`,
 * which place the view and report; `draw` then starts a blank entrance, the entrance or the
 * content, and `tick` drives whichever it was. Position runs both ways: the record places the
 * view, and moving the view writes back to the record.
 */
#include "drawing/DrawImage.h"

#include "common/ui/utilities/Reporters.h"
#include "common/ui/utilities/SupportLog.h"
#include "drawing/DrawCanvas.h"
#include "drawing/view/ElementKinds.h"
#include "drawing/view/PictureContent.h"
#include "osprey/Debug.h"
#include "runtime/formats/Images.h"
#include "soundTools/SoundEffect.h"

namespace qm {
namespace {

constexpr auto REPORTER = Reporters::DRAW_IMAGE;

// A name that is not known, or none at all, gives the normal mode, so the element still shows.
BlendMode blendModeNamed(const QString& name) {
    if (name == u"multiply")
        return BlendMode::Multiply;
    return name == u"invert" ? BlendMode::Invert : BlendMode::Normal;
}

double finiteOr(double value, double fallback) {
    return std::isfinite(value) ? value : fallback;
}

} // namespace

// The record's link back to the view needs the shared pointer, which does not exist until the
// constructor has returned; hence a factory.
DrawImagePtr DrawImage::create(ElementPropertiesPtr properties, Setup setup) {
    DrawImagePtr view(new DrawImage(std::move(properties), std::move(setup)));
    if (view->_properties)
        view->_properties->DIParent = view;
    return view;
}

DrawImage::DrawImage(ElementPropertiesPtr properties, Setup setup)
    : _properties(std::move(properties)), _setup(std::move(setup)) {
    _container->setBlendMode(DrawMode::blendMode(mode()));
    setPointerChildren(false);
    // Places and colours the view the first time it reaches the stage. The listener cancels
    // itself, so taking the view off and putting it back does not repeat this.
    _onFirstShown = on(ADDED_TO_STAGE, [this] {
        _onFirstShown.cancel();
        if (!_properties)
            return;
        reflectColourFromProperties();
        reflectSizeAndPos();
    });
    // A view without a record shows nothing, so it has nothing to select either.
    if (forText() || !_properties)
        return;
    // Stays null for the views that returned above, which is why later code tests it before use.
    _editor = std::make_unique<ElementEditor>(*this, *_container, _setup.smallerNobs);
    setZoom(_setup.zoom);
}

void DrawImage::setMode(const QString& mode) {
    if (std::exchange(_setup.mode, mode) == mode)
        return;
    // Until the content is prepared again and takes the record's own blend mode.
    setBlendMode(DrawMode::blendMode(mode));
    prepare();
}

// Preparation.

void DrawImage::prepare() {
    // While preparation is under way the view is neither prepared nor invalid. The entrance is
    // chosen before the checks because `hasKnownStyle` reads the result, and an unknown kind is
    // reported ahead of an unknown style.
    _prepared = _invalid = false;
    chooseEntrance();
    chooseContent();
    if (!_content)
        refuse("unknown element kind \"" + _properties->elementType + '"');
    else if (!hasKnownStyle())
        refuse("unknown draw style \"" + _properties->drawStyle + '"');
    else
        _content->prepare();
}

// Keeps the present entrance while the style is the same. The old one is cancelled before it is
// replaced, so it cannot go on moving the view.
void DrawImage::chooseEntrance() {
    if (_entranceStyle == _properties->drawStyle)
        return;
    if (_entrance)
        _entrance->cancel();
    _entranceStyle = _properties->drawStyle;
    _entrance = ElementKinds::makeEntrance(*this);
}

void DrawImage::chooseContent() {
    if (_contentType == _properties->elementType)
        return;
    // Runs before `_content` is replaced, so that the old content is the one stopped and cleared.
    clearContainer();
    _contentType = _properties->elementType;
    _content = ElementKinds::makeContent(*this);
}

// Normal and morph elements have no entrance because their content draws itself. A missing
// entrance under another name therefore means an unknown style.
bool DrawImage::hasKnownStyle() const {
    return _entrance || _entranceStyle == ElementProperties::DRAW_STYLE_NORMAL ||
           _entranceStyle == ElementProperties::DRAW_STYLE_MORPH;
}

void DrawImage::refuse(const QString& reason) {
    SupportLog::report(REPORTER, "prepare: " + reason, LogLevel::InvalidContent);
    clearContainer();
    becomeInvalid();
}

// The flag and the placement are set before the event, since listeners may look at the view at
// once.
void DrawImage::becomeInvalid() {
    reflectSizeAndPos();
    _invalid = true;
    dispatch(DRAWING_INVALID);
}

void DrawImage::becomePrepared(Preparation how) {
    // The old bitmap is handed in to be painted again, which saves making a new one at each
    // preparation. Text views keep no snapshot.
    if (!forText())
        _snapshot = getNewSnapshot(std::move(_snapshot), how.colourSnapshot);
    reflectSizeAndPos();
    reflectColourFromProperties();
    _prepared = true;
    _invalid = false;
    // With `announce` off the view is renewed quietly, and the canvas neither selects it nor
    // checks the load.
    if (how.announce)
        dispatch(DRAWING_PREPARED);
}

// Null for content that is not a picture; callers such as `changeColour` must test for it.
std::shared_ptr<Bitmap> DrawImage::originalDrawing() const {
    const auto* picture = content<PictureContent>();
    return picture != nullptr ? picture->bitmap() : nullptr;
}

std::shared_ptr<const TidyCommand> DrawImage::preparedCommands() const {
    const auto* picture = content<PictureContent>();
    return picture != nullptr ? picture->commands() : nullptr;
}

QPointF DrawImage::preparedOffset() const {
    const auto* picture = content<PictureContent>();
    return picture != nullptr ? picture->offset() : QPointF();
}

// A null bitmap is replaced by a square of `size`, white unless `transparent`. A given one keeps
// its own dimensions and is wiped to 0 first. If no bitmap can be made, a null image is returned
// undrawn.
QImage DrawImage::getNewSnapshot(QImage bitmap, bool colour, bool transparent, int size) {
    if (bitmap.isNull())
        bitmap = Images::create(size, size, transparent ? 0 : 0xFFFFFFFF).valueOr({});
    else
        bitmap.fill(0);
    if (_content && !bitmap.isNull())
        _content->drawSnapshot(bitmap, colour, size);
    return bitmap;
}

// Placement and colour.

void DrawImage::setX(double x) {
    Sprite::setX(x);
    _properties->currentPos.setX(x);
    markChanged();
}

void DrawImage::setY(double y) {
    Sprite::setY(y);
    _properties->currentPos.setY(y);
    markChanged();
}

// Selecting an element without dragging it does not count as a change. The record is marked here
// as well because the canvas marks only views in its layer, and this one may not be there yet.
void DrawImage::markChanged() {
    if (const auto owner = canvas(); owner && !owner->editor().elementSelectedNotDragged()) {
        owner->setChanges(true);
        _properties->changes = true;
    }
}

int DrawImage::trueWidth() const {
    return toInt32(_posContainer->width());
}

int DrawImage::trueHeight() const {
    return toInt32(_posContainer->height());
}

// Adds up the play times of the elements before this one: after two of 2000 and 3000, the third
// starts at 5000. Elements are matched by id, and an id that is not found gives the total of all.
// Without a canvas the answer is 0.
double DrawImage::startTime() const {
    const auto owner = canvas();
    if (!owner)
        return 0;
    double time = 0;
    for (const DrawImagePtr& element : owner->elementContainer().views()) {
        if (element->_properties->elementID == _properties->elementID)
            break;
        time += element->_properties->playTimes().total();
    }
    return time;
}

void DrawImage::reflectSizeAndPos() {
    const ElementProperties& record = *_properties;
    // Goes through the setters, so placing a view can also mark it as changed.
    setX(record.currentPos.x());
    setY(record.currentPos.y());
    _scaleContainer->setScale(record.scales.x(), record.scales.y());
    if (!forText()) {
        const QPointF pivot = record.rotationPoint.value_or(_container->bounds().center());
        // Moves the pivot to the parent's origin, so that the flip and rotation set below turn
        // about it. A pivot of (50, 30) at scale 2 gives a position of (-100, -60). The record's
        // rotation point wins over the centre of the content.
        _scaleContainer->setPosition(-pivot.x() * record.scales.x(), -pivot.y() * record.scales.y());
    }
    _posContainer->setScale(record.flipHoriz ? -1 : 1, record.flipVert ? -1 : 1);
    _posContainer->setRotation(finiteOr(record.rotation, 0));
    _container->setAlpha(finiteOr(record.opacity, 1));
    // Comes last, as the frame has to fit the finished size and position.
    if (_editor)
        _editor->fitFrame();
}

void DrawImage::reflectColourFromProperties() {
    const ElementProperties& record = *_properties;
    // This alpha is the view's own and multiplies with the container's opacity: a half-transparent
    // element of opacity 0.8 shows at 0.4.
    setAlpha(record.colourEffect == ElementProperties::EFFECT_HALF_TRANSPARENT ? 0.5 : 1);
    setBlendMode(blendModeNamed(record.blendMode));
    // Any other effect sets a plain transform, which also removes an earlier silhouette.
    _container->setColourTransform(record.colourEffect == ElementProperties::EFFECT_SILHOUETTE
                                       ? ColourTransform::tint(static_cast<Rgb>(record.textColour()))
                                       : ColourTransform());
    _container->setAlpha(finiteOr(record.opacity, 1));
}

void DrawImage::changeColour(int colour) {
    const auto picture = originalDrawing();
    if (!picture)
        return;
    ColourTransform added = ColourTransform::tint(static_cast<Rgb>(colour));
    // Multipliers of 1 keep the picture's own colours and add the new one to them, where a
    // silhouette uses the tint alone.
    added.redMultiplier = added.greenMultiplier = added.blueMultiplier = 1;
    picture->setColourTransform(added);
}

// Showing and clearing.

void DrawImage::showOriginal() {
    _hidden = false;
    if (_content)
        _content->show();
}

void DrawImage::hideOriginal() {
    _hidden = true;
    if (_content)
        _content->hide();
}

void DrawImage::showStraightAway() {
    _hidden = false;
    if (_content)
        _content->showStraightAway();
}

void DrawImage::stopAndRemovePath() {
    if (_blank)
        _blank->cancel();
    if (_entrance)
        _entrance->cancel();
    if (_content)
        _content->stop();
}

// Playing stops first, so that nothing draws into the emptied container. A full clear also drops
// the snapshot and the selection frame, which only the constructor makes, so it suits a view that
// will not be edited again.
void DrawImage::clearContainer(bool full) {
    stopAndRemovePath();
    _container->removeChildren();
    if (_content)
        _content->clear();
    if (full) {
        _snapshot = {};
        // The exchange empties `_editor` first, yet the temporary keeps the editor and its frame
        // alive until the frame has been removed.
        if (_editor)
            removeChild(std::exchange(_editor, nullptr)->visualShape());
    }
}

// Drawing.

void DrawImage::draw(const HandPtr& hand, RevealOptions options) {
    Debug::log("into draw()");
    if (const auto owner = canvas())
        owner->setPaused(false);
    setAllowEditing(false);
    _setup.hand = hand;
    if (!_properties) {
        SupportLog::report(REPORTER, "WARNING: properties are null when calling draw", LogLevel::Warning);
        return;
    }
    if (!hand) {
        SupportLog::report(REPORTER, "WARNING: hand is null when calling draw - error", LogLevel::Warning);
        return;
    }
    // Folios may ask for a morph, but it is drawn, and from then on saved, as a normal element.
    if (_properties->drawStyle == ElementProperties::DRAW_STYLE_MORPH)
        _properties->drawStyle = ElementProperties::DRAW_STYLE_NORMAL;
    hand->penColour = _properties->textColour();
    // Follows the morph change above, so an element that asked for a morph sounds like a normal
    // one.
    playSoundEffect();
    _hidden = false;

    // Asked again because the style may have changed since `prepare`, for one by the morph change
    // above.
    chooseEntrance();
    if (_invalid || !_content || !hasKnownStyle()) {
        // An element that cannot be drawn still gets a turn, through a blank entrance in place of
        // its own.
        _blank = std::make_unique<BlankEntrance>(*this);
        _blank->start();
        return;
    }
    // A blank left from an earlier draw would otherwise take the ticks and pauses meant for this
    // one.
    _blank.reset();
    if (_entrance)
        _entrance->start();
    else
        _content->draw(options);
}

/// Only an element that moves in or is drawn normally starts its sound.
void DrawImage::playSoundEffect() const {
    const QString& style = _properties->drawStyle;
    if (style != ElementProperties::DRAW_STYLE_NORMAL && style != ElementProperties::DRAW_STYLE_MOVEIN)
        return;
    const auto owner = canvas();
    if (owner && _properties->soundEffect && owner->withSound() && !owner->slowMode())
        _properties->soundEffect->play(false);
}

void DrawImage::tick(double frameRate) {
    if (!slowMode)
        return;
    // Tries the three in the order in which `draw` chooses them. The blank comes first because an
    // invalid element may also have an entrance or content.
    if (_blank)
        _blank->tick(frameRate);
    else if (_entrance)
        _entrance->tick(frameRate);
    else if (_content)
        _content->tick(frameRate);
}

// Goes to the content alone, whatever is bringing the element on, and like `tick` does nothing
// outside slow mode.
void DrawImage::backgroundTick(double frameRate) {
    if (slowMode && _content)
        _content->backgroundTick(frameRate);
}

void DrawImage::pause() {
    if (_blank)
        _blank->pause();
    if (_content)
        _content->pause();
}

void DrawImage::resume() {
    if (_blank)
        _blank->resume();
    if (_content)
        _content->resume();
}

} // namespace qm
