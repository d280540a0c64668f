/*
 * Runs one SVG document at a time and shows its picture as a child sprite. setXml builds the
 * document and forwards the root's completion, and loadURL ends in setXml once the bytes have
 * arrived. Both clear the viewer first, so a new request replaces a running one.
 */
#include "svg/SVGViewer.h"

#include "runtime/net/Http.h"
#include "svg/nodes/SVGSVGNode.h"

namespace qm {

SVGViewer::SVGViewer() : SVGViewer(Options{}) {}

SVGViewer::SVGViewer(const Options& options)
    : outlined(options.outlined), nonWhiteColour(options.nonWhiteColour),
      ignoreLineScaling(options.ignoreLineScaling), lineScaleDown(options.sketch ? 0.15 : -1) {}

SVGViewer::~SVGViewer() {
    kill();
}

SVGSVGNode* SVGViewer::svgRoot() const {
    return _document ? &_document->topRoot() : nullptr;
}

XmlElement SVGViewer::xml() const {
    return _document ? svgRoot()->xml() : XmlElement();
}

void SVGViewer::setXml(const XmlElement& document) {
    clear();
    if (!document)
        return;
    _document = std::make_shared<SVGDocument>(*this, document);
    _onComplete = svgRoot()->on(COMPLETE, [this] { dispatch(COMPLETE); });
    // Held here as well, so that the picture outlives the node tree that kill drops.
    _picture = svgRoot()->topSprite();
    addChild(_picture);
}

void SVGViewer::loadURL(const QString& address) {
    clear();
    _urlLoader = Http::download(address, MAX_DOCUMENT_BYTES, [this](const Result<QByteArray>& reply) {
        // Bytes that do not parse become a null element, for which setXml only clears.
        if (reply)
            setXml(XmlElement::parseBytes(*reply).valueOr({}));
    });
}

bool SVGViewer::isRendering() const {
    return _document && !_document->queue.empty();
}

void SVGViewer::kill() {
    _urlLoader.cancel();
    _onComplete.cancel();
    if (_document)
        _document->stop();
    _document.reset();
}

void SVGViewer::clear() {
    kill();
    if (const DisplayObjectPtr picture = std::exchange(_picture, {}))
        removeChild(*picture);
    allCommands.clear();
}

} // namespace qm
