#pragma once

namespace qm {

class DisplayObject;

/// Where sound downloads report their progress. This app shows nothing for it.
class GlobalProgress {
public:
    static DisplayObject* displayObject() { return nullptr; }
    /// -1 when a download starts, the fraction loaded while it runs, 1 when it has ended.
    static void showProgress(double /*fraction*/) {}
};

} // namespace qm
