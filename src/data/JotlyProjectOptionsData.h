#pragma once

namespace qm {

/// The look of a project's video. Colours are RGB.
struct JotlyProjectOptionsData {
    int backgroundColour = 0xFFFFFF;
    /// Pictures keep their own colours; otherwise they are outlines in `lineColour`.
    bool multiColourMode = true;
    int lineColour = 0;
    bool showHand = true;
    bool vignette = false;
    /// The paper texture, 0 to 4.
    int paperStyle = 0;

    bool operator==(const JotlyProjectOptionsData&) const = default;
};

} // namespace qm
