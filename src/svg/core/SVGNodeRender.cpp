// A node's render step.
#include "svg/SVGViewer.h"
#include "svg/core/SVGDocument.h"
#include "svg/nodes/SVGPatternNode.h"
#include "svg/nodes/SVGSVGNode.h"
#include "svg/utils/SVGUnits.h"
#include "svg/utils/TransformParser.h"

namespace qm {

void SVGNode::renderStep() {
    // Lowered before drawing, so that a change made during the step can queue another.
    _invalidDisplay = false;
    // Once the budget is spent the node draws nothing but still reports, since the root is told of
    // each node's first render.
    if (document.budget.exhausted())
        reportFirstRender();
    else
        drawNode();
}

void SVGNode::drawNode() {
    // Children must exist before `setVisibility` below, which passes the visibility down to them.
    parseChildrenOnce();
    setAttributes();
    // Comes after `setAttributes`, which sets the alpha to the bare opacity; this replaces it with
    // `visibleAlpha`.
    setVisibility(true);
    if (applyDisplay())
        drawContent();
    else
        drawSprite()->graphics().clear();
    // Those that refer to this node are woken once its content is up to date. The report comes
    // last because it may complete the document.
    svgRoot()->invalidateReferers(id());
    wakePatternReferers();
    reportFirstRender();
}

void SVGNode::drawContent() {
    // Fills the list that `draw` reads, so it has to run first.
    generateGraphicsCommands();
    transformNode();
    draw();
    applyClipPathMask();
    applyViewBox();
    setupFilters();
}

// Wakes no referers: a `use` that waits for a later `symbol` stays empty, and stored folios are timed so.
void SVGNode::drawHidden() {
    topSprite()->setVisible(false);
    parseChildrenOnce();
    reportFirstRender();
}

// Only the first call passes the test, so listeners and the root's count are touched once, however
// often the node is drawn again.
void SVGNode::reportFirstRender() {
    if (std::exchange(_initialRenderDone, true))
        return;
    attachEventListeners();
    svgRoot()->renderFinished();
}

void SVGNode::wakePatternReferers() {
    if (SVGPatternNode* pattern = getPatternAncestor())
        pattern->contentChanged();
}

void SVGNode::transformNode() {
    _placement.resetTransform();
    loadAttribute(u"x");
    loadAttribute(u"y");
    _placement.shift(positionOffset());
    loadAttribute(u"rotate");
    _placement.applyTransform(getAttribute(u"transform"));
}

QTransform SVGNode::parseTransform(QStringView text, const QTransform& matrix) {
    return TransformParser::parseTransform(text, matrix);
}

// A shown node loads the first three again in `transformNode`; for one with `display` set to
// `none` this is the only time in the step.
void SVGNode::setAttributes() {
    for (const QStringView name : {u"x", u"y", u"rotate", u"opacity"})
        loadAttribute(name);
    topSprite()->setPointerEnabled(false);
}

// A missing value leaves the sprite as it is. Percentages are of the viewer's size, not the
// parent's: `10%` for `x` in a viewer 500 wide gives 50.
void SVGNode::loadAttribute(QStringView name) {
    const auto value = getStyleOrAttr(name);
    if (!value)
        return;
    if (name == u"x")
        drawSprite()->setX(SVGUnits::parseNumPct(*value, SVGViewer::getWidth()));
    else if (name == u"y")
        drawSprite()->setY(SVGUnits::parseNumPct(*value, SVGViewer::getHeight()));
    else if (name == u"rotate")
        drawSprite()->setRotation(SVGUnits::parseNum(*value));
    else if (name == u"opacity")
        drawSprite()->setAlpha(SVGUnits::parseNum(*value));
}

void SVGNode::setVisibility(bool visible, bool fromParent) {
    // A child with a `visibility` of its own keeps it, and so does everything below it, because
    // the walk ends here.
    if (fromParent && getStyleOrAttr(u"visibility", false))
        return;
    if (drawSprite())
        drawSprite()->setAlpha(visible ? visibleAlpha() : 0);
    for (SVGNode* child : _svgChildren)
        child->setVisibility(visible, true);
}

bool SVGNode::applyDisplay() {
    // Asks for the node's own value only: a parent that is not displayed hides its children
    // through its sprite.
    const bool shown = getStyleOrAttr(u"display", false) != u"none";
    topSprite()->setVisible(shown);
    return shown;
}

void SVGNode::draw() {
    // Most nodes that have no commands never had any, and need no drawing of their own.
    if (_graphicsCommands.empty() && std::isnan(_bounds.xMin))
        return;
    _painter.draw(_graphicsCommands, NodePainter::Records::Append);
}

// Paints the commands already made, without generating them again and without the records that
// `draw` appends.
void SVGNode::repaint() {
    if (!_graphicsCommands.empty() && topSprite()->visible())
        _painter.draw(_graphicsCommands, NodePainter::Records::None);
}

} // namespace qm
