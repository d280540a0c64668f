#pragma once

namespace qm {

/// A brush that draws a stroke list from equally spaced samples.
class IEquiDraw {
public:
    virtual ~IEquiDraw() = default;

    /// Prepares the marks.
    virtual void create() = 0;
    /// Draws the marks that are due.
    virtual void render() = 0;
    virtual void cleanUp() = 0;
};

} // namespace qm
