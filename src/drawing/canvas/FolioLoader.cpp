/*
 * Turns the children of a folio root into views, one per timer step, and reports the end once all
 * are built and every view in the layer is settled. `load` builds the first, each step books the
 * next, and the last step or an outside call to `checkIfAllLoaded` ends the load. A null
 * `_document` means that no load is running.
 */
#include "drawing/canvas/FolioLoader.h"

#include "drawing/TimeBasedID.h"
#include "drawing/canvas/ElementLayer.h"
#include "drawing/element/ElementPropertiesFactory.h"

namespace qm {
namespace {

constexpr double STEP_INTERVAL = 10;

} // namespace

FolioLoader::FolioLoader(const ElementLayer& layer, Listeners listeners)
    : _layer(layer), _listeners(std::move(listeners)) {}

void FolioLoader::load(const XmlElement& root) {
    cancel();
    _document = root;
    _elements = root.children("element");
    _nextUniqueID = timeBasedID();
    if (_elements.empty()) {
        cancel();
        _listeners.complete();
    } else {
        addNextElement();
    }
}

void FolioLoader::cancel() {
    _nextStep.cancel();
    _document = {};
    _elements.clear();
    _built = 0;
    _seenIDs.clear();
}

void FolioLoader::addNextElement() {
    const ElementPropertiesPtr record = ElementPropertiesFactory::build(_elements[_built++]);
    // Worked out before the listeners run, since a cancel in one of them resets `_built` and
    // `_elements`.
    const bool last = _built == _elements.size();
    // Set first, so that a listener which cancels the load below also cancels this.
    if (!last)
        _nextStep = Clock::setTimeout(STEP_INTERVAL, [this] { addNextElement(); });

    const bool forced = record->picture().isMalformed() || ElementProperties::forcedPropertyChange;
    if (!forced)
        record->elementID = ensureIDisUnique(record->elementID);
    const DrawImagePtr view = _listeners.addElement(record);
    if (forced)
        _listeners.forcedPropertyChange();
    view->prepare();
    if (last)
        checkIfAllLoaded();
    else
        _listeners.stepped();
}

quint32 FolioLoader::ensureIDisUnique(quint32 id) {
    // The first element with an id keeps it: ids 5 and 5 with `_nextUniqueID` at 1000 become 5 and
    // 1001.
    return _seenIDs.insert(id).second ? id : ++_nextUniqueID;
}

void FolioLoader::checkIfAllLoaded() {
    if (!_document)
        return;
    const auto loaded = std::ranges::count_if(
        _layer.views(), [](const DrawImagePtr& view) { return view->prepared() || view->invalid(); });
    // Compared with the layer's count, so that an element removed during the load does not hold it
    // up.
    if (_built < _elements.size() || loaded < _layer.count()) {
        _listeners.progress({static_cast<double>(loaded), static_cast<double>(_elements.size())});
        return;
    }
    // Done first, so that the listener finds no document and may start another load.
    cancel();
    _listeners.complete();
}

} // namespace qm
