/*
 * Acts as the root that other nodes turn to for lookups by id, fonts, images and the signal that
 * rendering is complete. The registries, the render queue and the pending count live in the
 * document, so nested roots share them with the outermost one. Attribute and style lookups that
 * find nothing end in a table of defaults here.
 */
#include "svg/nodes/SVGSVGNode.h"

#include "runtime/Turn.h"
#include "svg/nodes/FontNodes.h"
#include "svg/nodes/SVGImageNode.h"
#include "svg/utils/TransformParser.h"

namespace qm {
namespace {

// The flags say which of the two lookups, by attribute or by style, may use the default.
struct Default {
    QStringView name;
    QString value;
    bool forAttributes = true;
    bool forStyles = true;
};

// The member pointer picks the flag to test: `visibility` gives "visible" to an attribute lookup
// and nothing to a style lookup.
std::optional<QString> documentDefault(QStringView name, bool Default::*applies) {
    static const std::array<Default, 12> DEFAULTS{{
        {u"stroke", "none"},
        {u"fill", "black"},
        {u"opacity", "1"},
        {u"fill-opacity", "1"},
        {u"stroke-opacity", "1"},
        {u"stroke-width", "1"},
        {.name = u"visibility", .value = "visible", .forStyles = false},
        {.name = u"display", .value = "inline", .forStyles = false},
        {.name = u"shape-rendering", .value = "auto", .forAttributes = false},
        {.name = u"color-rendering", .value = "auto", .forAttributes = false},
        {.name = u"text-rendering", .value = "auto", .forAttributes = false},
        {.name = u"image-rendering", .value = "auto", .forAttributes = false},
    }};
    const auto found = std::ranges::find(DEFAULTS, name, &Default::name);
    return found != DEFAULTS.end() && (*found).*applies ? std::optional(found->value) : std::nullopt;
}

} // namespace

// The node is its own root for the base class; the root around it, if there is one, is kept apart
// in parentSVGRoot.
SVGSVGNode::SVGSVGNode(const Source& source) : SVGNode(source, this), parentSVGRoot(source.root) {}

void SVGSVGNode::setXml(const XmlElement& xml) {
    if (!xml)
        return;
    SVGNode::setXml(xml);
    // A nested root must not go further, as it would wipe the registries that the whole document
    // shares.
    if (parentSVGRoot)
        return;
    // Assigning the whole struct also empties the registries that are not named here. The count
    // starts at one, so one more renderFinished() than there are further pending renders brings it
    // to zero.
    document.registries = {.idLookup{{id(), this}}, .guidLookup{{guid(), this}}};
    document.pendingRenderCount = 1;
}

SVGNode::OwnSprites SVGSVGNode::ownSprites() const {
    OwnSprites own = SVGNode::ownSprites();
    own.viewBox = true;
    return own;
}

void SVGSVGNode::registerSelf() {
    registerNode(*this);
}

void SVGSVGNode::unregisterSelf() {
    unregisterNode(*this);
    parentSVGRoot = nullptr;
}

std::optional<QString> SVGSVGNode::getAttribute(QStringView name, Lookup lookup) const {
    if (auto own = _getAttribute(name, lookup.useStyles))
        return own;
    // An inheritable name is left to the parent entirely, and this node's defaults are not tried
    // after it.
    if (lookup.inherit && svgParent() && NodeLookup::isInherited(name))
        return svgParent()->getAttribute(name, lookup);
    return documentDefault(name, &Default::forAttributes);
}

std::optional<QString> SVGSVGNode::getStyle(QStringView name, bool /*inherit*/) const {
    // An empty style counts as absent here, whereas getAttribute() returns an empty value of its
    // own as it is.
    if (auto own = SVGNode::getStyle(name, false); own && !own->isEmpty())
        return own;
    return documentDefault(name, &Default::forStyles);
}

Subscription SVGSVGNode::addEventListener(Event<SVGEvent> event,
                                          std::function<void(const SVGEvent&)> handler) {
    // These are listened for on the top root, which is where handleOnLoad() dispatches the load
    // event.
    const bool ofDocument = event.name == SVGEvent::SVGLoad.name ||
                            event.name == SVGEvent::SVGDocTimeUpdate.name ||
                            event.name == SVGEvent::SVGDocTimeSeek.name;
    return (ofDocument ? document.topRoot() : *this).on(event, std::move(handler));
}

void SVGSVGNode::renderFinished() {
    // The flag is touched only once the count reaches zero, and it keeps later renders that reach
    // zero again from announcing completion twice.
    if (--document.pendingRenderCount != 0 || std::exchange(document.firedOnLoad, true))
        return;
    // The picture is taken at completion, when shapes may still be waiting to render with a gradient or a
    // pattern that came last. They get their paint now, and their second records in their turn.
    for (SVGNode* node : document.queue.waitingNodes()) {
        // Asked again for each node, since a repaint may use up what is left.
        if (!document.budget.exhausted())
            node->repaint();
    }
    // A turn of its own, so that a listener's failure is reported and not taken for that of a render step.
    Turn::run([this] {
        handleOnLoad();
        document.topRoot().dispatch(COMPLETE);
    });
}

void SVGSVGNode::handleOnLoad() {
    document.topRoot().dispatch(SVGEvent::SVGLoad, {});
}

void SVGSVGNode::registerNode(SVGNode& node) {
    registerID(node);
    registerGUID(node);
}

void SVGSVGNode::unregisterNode(SVGNode& node) {
    unregisterID(node);
    unregisterGUID(node);
}

void SVGSVGNode::registerID(SVGNode& node) {
    // Nodes without an id are not filed, and a later node with the same id takes the place of the
    // earlier one.
    if (const QString id = node.id(); !id.isEmpty())
        document.registries.idLookup.insert(id, &node);
}

void SVGSVGNode::unregisterID(SVGNode& node) {
    if (const QString id = node.id(); !id.isEmpty())
        document.registries.idLookup.remove(id);
}

void SVGSVGNode::invalidateReferers(const QString& id) {
    // The nodes are queued rather than rendered within this call.
    document.registries.referersById.forEach(id, [this](SVGNode& node) { document.queue.wake(node); });
}

void SVGSVGNode::registerFont(SVGFontNode& font) {
    // Filed before the listeners hear of it, so that they can already look the font up.
    document.registries.fonts.insert(font.getFontFaceName(), &font);
    for (SVGNode* listener : document.fontListeners)
        listener->onRegisterFont(font.getFontFaceName());
}

void SVGSVGNode::unregisterFont(const SVGFontNode& font) {
    document.registries.fonts.remove(font.getFontFaceName());
}

void SVGSVGNode::loadImage(const QString& address, SVGImageNode& imageNode) {
    auto& cache = document.imageCache;
    // The limit stops new addresses only; one that is already cached still gains listeners.
    if (cache.size() >= ImageLoader::MAX_ADDRESSES && !cache.contains(address))
        return imageNode.onImageError();
    // An entry is made just for a new address, so images that share an address share one loader.
    cache.try_emplace(address, document, address).first->second.addListener(imageNode);
}

void SVGSVGNode::setViewBoxMatrix(const QTransform& matrix) {
    // Kept so that zoomAndPan() can build the transform afresh from it after the zoom or the pan
    // has changed, without piling up earlier ones.
    _lastVBMatrix = matrix;
    if (svgParent())
        viewBoxSprite()->setTransform(matrix);
    else
        zoomAndPan();
}

void SVGSVGNode::zoomAndPan() {
    // The zoom acts after the pan and so enlarges it: a translation of 10 at a scale of 2 moves
    // the picture by 20.
    viewBoxSprite()->setTransform(_lastVBMatrix *
                                  TransformParser::translation(currentTranslate.x(), currentTranslate.y()) *
                                  TransformParser::scaling(currentScale, currentScale));
}

} // namespace qm
