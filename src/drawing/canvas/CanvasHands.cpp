/*
 * Keeps one `Hand` and changes which record it shows and which of the two layers holds it. `load`
 * settles the default from the folio, and `chooseFor` falls back on that default for elements that
 * name no hand. Records are looked up in the shared registry by their MD5, so a folio's old hands
 * must be registered before an element can find them.
 */
#include "drawing/canvas/CanvasHands.h"

#include "common/ui/utilities/Reporters.h"
#include "drawing/element/ElementProperties.h"
#include "drawing/element/FolioAttributes.h"

namespace qm {
namespace {

constexpr auto REPORTER = Reporters::DRAW_CANVAS;
/// The canvas width for which hands are drawn.
constexpr double HAND_CANVAS_WIDTH = 1024;

// Index 0 gives "customHand" and index 2 gives "customHand2".
QString legacyAttribute(int index) {
    return "customHand" + (index == 0 ? QString() : QString::number(index));
}

} // namespace

CanvasHands::CanvasHands(std::shared_ptr<HandsProxy> proxy)
    : _proxy(proxy ? std::move(proxy) : std::make_shared<HandsProxy>()) {
    setDefaultHand();
}

void CanvasHands::setDefaultHand(CustomHandPtr record) {
    // Relies on the registry holding at least one hand.
    if (!record)
        record = _proxy->hands().front();
    _defaultHandMD5 = record->getMD5();
    _hand->setHand(record);
}

void CanvasHands::load(const FolioAttributes& root) {
    // A default named by its MD5 settles the matter, and the old attributes are then not read.
    if (root.has("defaultHandMD5")) {
        setDefaultHand(_proxy->getHandFromMD5(root.text("defaultHandMD5")));
        return;
    }
    setDefaultHand(registerLegacyHand(root, 0));
    if (!root.has(legacyAttribute(0)))
        return;
    // Stops at the first empty attribute, so with 1, 2 and 4 filled the last is not registered. A
    // record that fails with a `FileError` does not end the loop.
    for (int index = 1; !root.text(legacyAttribute(index)).isEmpty(); ++index)
        registerLegacyHand(root, index);
}

/// Null when the record is absent or cannot be used.
CustomHandPtr CanvasHands::registerLegacyHand(const FolioAttributes& root, int index) {
    const XmlElement xml = root.document(legacyAttribute(index), REPORTER);
    if (!xml)
        return nullptr;
    try {
        const auto record = std::make_shared<CustomHand>();
        record->obsoleteIndex = index;
        record->setFromXML(xml);
        CustomHandPtr registered = _proxy->addUpdateHand(record, true, true);
        // Written to the record that the registry returns, as that is the one the caller gets.
        if (index == 0)
            registered->obsoleteIndex = 0;
        return registered;
    } catch (const FileError& error) {
        SupportLog::report(REPORTER, legacyAttribute(index) + ": " + error.what(), LogLevel::CaughtError);
        return nullptr;
    }
}

void CanvasHands::chooseFor(const ElementProperties& element) {
    const CustomHandPtr record =
        _proxy->getHandFromMD5(element.customHandMD5.isEmpty() ? _defaultHandMD5 : element.customHandMD5);
    _hand->setHand(record);
    // The record's own flag picks the layer; a hand already in the right one is left where it is.
    if (const SpritePtr& holder = record->handBehind ? handBehind : handInFront;
        _hand->parent() != holder.get())
        holder->addChild(_hand);
}

void CanvasHands::readyFor(const ElementProperties& element, double canvasWidth) {
    _hand->showHand();
    chooseFor(element);
    // A canvas 512 wide gives a scale of 0.5.
    _hand->setHandScale(canvasWidth / HAND_CANVAS_WIDTH);
    _hand->liftUp();
}

} // namespace qm
