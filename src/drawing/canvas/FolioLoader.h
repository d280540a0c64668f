#pragma once

#include "drawing/DrawImage.h"

#include <set>

namespace qm {

class ElementLayer;

/// Builds the elements of a folio one at a time, so that the app stays responsive, and waits until each is
/// prepared or known to be invalid.
class FolioLoader {
public:
    struct Listeners {
        /// Puts an unprepared view of the record into the layer.
        std::function<DrawImagePtr(const ElementPropertiesPtr&)> addElement;
        std::function<void()> forcedPropertyChange;
        /// An element has been built, and more follow.
        std::function<void()> stepped;
        std::function<void(Progress)> progress;
        std::function<void()> complete;
    };

    FolioLoader(const ElementLayer& layer, Listeners listeners);

    /// Builds the first element before it returns. Replaces a load in progress.
    void load(const XmlElement& root);
    /// The elements built so far stay, and the load never completes.
    void cancel();
    /// The root being loaded; null otherwise.
    const XmlElement& document() const { return _document; }
    /// To be called when an element has become prepared or invalid, or has gone.
    void checkIfAllLoaded();

private:
    void addNextElement();
    quint32 ensureIDisUnique(quint32 id);

    const ElementLayer& _layer;
    Listeners _listeners;
    XmlElement _document;
    std::vector<XmlElement> _elements;
    std::size_t _built = 0;
    std::set<quint32> _seenIDs;
    quint32 _nextUniqueID = 0;
    Subscription _nextStep;
};

} // namespace qm
