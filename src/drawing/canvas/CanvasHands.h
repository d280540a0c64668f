#pragma once

#include "database/assetProxies/HandsProxy.h"
#include "drawing/Hand.h"

namespace qm {

class ElementProperties;
class FolioAttributes;

/// The drawing hand of a canvas: which record it shows, and in which of two layers.
class CanvasHands {
public:
    /// Makes a registry of its own when given none.
    explicit CanvasHands(std::shared_ptr<HandsProxy> proxy);

    /// For the canvas to stack under and over the elements.
    const SpritePtr handBehind = std::make_shared<Sprite>();
    const SpritePtr handInFront = std::make_shared<Sprite>();

    const HandPtr& hand() const { return _hand; }
    const std::shared_ptr<HandsProxy>& proxy() const { return _proxy; }

    const QString& defaultHandMD5() const { return _defaultHandMD5; }
    /// None means the built-in right hand.
    void setDefaultHand(CustomHandPtr record = {});
    /// Takes the default hand from a folio's root, and registers the hands that an old folio carries.
    void load(const FolioAttributes& root);

    /// Shows the element's own hand, or else the default one.
    void chooseFor(const ElementProperties& element);
    /// The same at the start of the element's turn: sized for the canvas, and lifted until the pen moves.
    void readyFor(const ElementProperties& element, double canvasWidth);

private:
    CustomHandPtr registerLegacyHand(const FolioAttributes& root, int index);

    std::shared_ptr<HandsProxy> _proxy;
    HandPtr _hand = handInFront->add<Hand>();
    QString _defaultHandMD5;
};

} // namespace qm
