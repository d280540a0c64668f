#pragma once

#include "common/ui/align/Alignment.h"
#include "common/ui/controls/ControlBase.h"

namespace qm {

/// A child of a `ContainerBase` and the rule that places it.
struct AlignedChildren {
    DisplayObject* child;
    Alignment align;
};

/// A control with a logical size, within which it places its children by their `Alignment`.
/// Setting its width or height aligns them at once and stretches nothing else.
class ContainerBase : public ControlBase {
public:
    /// Adds the child on top. The next alignment pass follows within 10 ms.
    void addChildAligned(const DisplayObjectPtr& child, Alignment align);
    /// One alignment pass. An override calls this first.
    virtual void alignControls();
    /// Aligns, and returns the lowest edge among the aligned children.
    double itemTotalHeight();

    double width() const override { return wid; }
    double height() const override { return hei; }
    void setWidth(double width) override;
    void setHeight(double height) override;

protected:
    void childRemoved(DisplayObject& child) override;

    /// Writing these sizes the container without aligning it.
    double wid = 0;
    double hei = 0;

private:
    std::vector<AlignedChildren> _alignedChildren;
    Subscription _lastTimeout;
};

} // namespace qm
