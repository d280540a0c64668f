#pragma once

#include "common/ui/BookClip.h"

namespace qm {

/// A view that can be disabled, and that can keep a margin on its left.
class ControlBase : public BookClip {
public:
    static constexpr int CONTROL_HEIGHT = 60;
    static constexpr int CONTROL_X_SPACING = 20;

    /// Added to every x that is set from now on.
    void leftMargin(double margin) { _leftMargin = margin; }
    void setX(double x) override { BookClip::setX(x + _leftMargin); }

    bool enabled() const { return pointerEnabled(); }

    /// A disabled control is pale and takes no presses.
    virtual void setEnabled(bool enabled) {
        setPointerEnabled(enabled);
        setAlpha(enabled ? 1 : 0.33);
    }

private:
    double _leftMargin = 0;
};

} // namespace qm
