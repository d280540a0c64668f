#pragma once

#include "ui/theme/Symbol.h"

namespace qm {

/// An arc that turns about its origin until it is stopped.
class Spinner : public Sprite {
public:
    Spinner(double radius, double lineWidth);
    void stop() { _turning.cancel(); }

private:
    Subscription _turning;
};

/// The loading animation, drawn around its origin.
class AssetLoadingCircle : public Sprite {
public:
    AssetLoadingCircle();
    void stop() { _spinner->stop(); }

private:
    std::shared_ptr<Spinner> _spinner;
};

/// Stands in for a thumbnail until its picture is drawn.
class AssetSVGThumbLoading : public Symbol {
public:
    explicit AssetSVGThumbLoading(double side);

    std::shared_ptr<Spinner> animate;
};

} // namespace qm
