#pragma once

#include "runtime/EventDispatcher.h"

namespace qm {

/// The events of a document's root, and their payload. The engine runs no animations, so only `SVGLoad` is
/// ever raised.
struct SVGEvent {
    /// Raised by the top root just before the document completes.
    static constexpr Event<SVGEvent> SVGLoad{"SVGLoad"};
    static constexpr Event<SVGEvent> SVGAnimBegin{"begin"};
    static constexpr Event<SVGEvent> SVGAnimEnd{"end"};
    static constexpr Event<SVGEvent> SVGAnimRepeat{"repeat"};
    static constexpr Event<SVGEvent> SVGAccessKey{"_SVGAccessKey"};
    static constexpr Event<SVGEvent> SVGDocTimeUpdate{"_SVGDocTimeUpdate"};
    static constexpr Event<SVGEvent> SVGDocTimeSeek{"_SVGDocTimeSeek"};

    void setDocTime(double value) { docTime = value; }

    double docTime = 0;
};

} // namespace qm
