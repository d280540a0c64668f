/*
 * Tests the tree of SVG nodes: how values are looked up, how a document completes, how changes
 * reach the picture and how uses copy what they refer to. Most tests render a small document,
 * change a node, let the clock settle and then look at pixels or at the records of drawn paths.
 * Records pile up over a test and include shapes inside definitions, so their number tells whether
 * something was drawn again. Ids are looked up in a registry for the whole document, in which a
 * later node takes over an id.
 */
#include "svg/SvgTest.h"

namespace qm {
namespace {

using Lookups = SvgTest;

TEST_F(Lookups, StylesWinAndAllButFifteenNamesAreInherited) {
    render("<g fill='green' r='7' width='50%' opacity='0.5' id='g'>"
           "<circle id='plain' fill='inherit' opacity='inherit' shape-rendering='crispEdges'/>"
           "<circle id='styled' fill='blue' style='fill:red'/>"
           "<circle id='odd' style='font-family:a:b; stroke : navy ;stroke:teal;shape-rendering:inherit'/>"
           "<svg style='stroke:tan'><g id='nested'/></svg></g>",
           "style='color:pink'");
    // "plain" inherits even `r`, but neither `opacity`, which falls back to 1, nor `width`, which
    // has no default. In "odd" the value with a second colon is dropped, and the later of the two
    // strokes wins.
    const std::vector<std::tuple<QString, QString, std::optional<QString>>> cases{
        {"plain", "fill", "green"},  {"plain", "r", "7"},         {"plain", "opacity", "1"},
        {"plain", "width", {}},      {"plain", "stroke", "none"}, {"plain", "stroke-width", "1"},
        {"styled", "fill", "red"},   {"odd", "font-family", {}},  {"odd", "stroke", "teal"},
        {"nested", "fill", "green"}, {"nested", "stroke", "tan"}, {"nested", "color", "pink"},
    };
    for (const auto& [id, name, value] : cases)
        EXPECT_EQ(node(id).getStyleOrAttr(name), value) << id.toStdString() << ' ' << name.toStdString();

    // The attribute keeps its own value although the style overrides it in the lookup above.
    EXPECT_EQ(node("styled").getAttribute(u"fill"), "blue");
    EXPECT_EQ(node("styled").xml().attribute("style"), "fill:red;");
    // `getStyle` doesn't take the value from the attribute, so "plain" gets the default and not
    // crispEdges.
    EXPECT_EQ(node("plain").getStyle(u"shape-rendering"), "auto");
    EXPECT_EQ(node("odd").getStyle(u"shape-rendering"), "auto");
    // Unlike `getStyleOrAttr`, this doesn't climb to the root, where the colour is pink.
    EXPECT_EQ(node("nested").getStyle(u"color"), std::nullopt);
    // Half of a width of 1024, and the full height, since none is given.
    EXPECT_EQ(QSizeF(node("g").getWidth(), node("g").getHeight()), QSizeF(512, 768));
}

TEST_F(Lookups, NamesAreQualifiedByTheRootsPrefixes) {
    render("<use xmlns:l='http://www.w3.org/1999/xlink' id='u' l:href='#a'/><use id='plain' href='#a'/>");
    // The prefix `l` is bound to the xlink address, so the name is found by its namespace and
    // written out with the usual prefix. A bare href belongs to no namespace and is not found.
    EXPECT_EQ(node("u").getAttribute(u"href"), "#a");
    EXPECT_EQ(node("plain").getAttribute(u"href"), std::nullopt);
    EXPECT_EQ(node("u").getAttrs(), R"( id="u" xlink:href="#a")");
    EXPECT_EQ(node("plain").getNameSpaces(),
              R"( xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink")");
}

using Document = SvgTest;

TEST_F(Document, NestedRootsShareOneRegistryAndOneCompletion) {
    start("<title>outer</title><g id='twice'/><svg id='inner'><title>inner</title><g id='twice'/></svg>");
    // One step builds the nodes but doesn't complete the document, so the listener below is still
    // in time.
    clock.frames();
    SVGSVGNode& inner = *node("inner").svgRoot();
    int loads = 0;
    const Subscription onLoad = inner.addEventListener(SVGEvent::SVGLoad, [&](const SVGEvent&) {
        // The inner root reports its load before the document as a whole completes.
        EXPECT_EQ(completions, 0);
        ++loads;
    });
    SVGNode& first = node("twice");
    settle();

    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(inner.isLoaded());
    EXPECT_EQ(viewer->svgRoot()->title + '/' + inner.title, "outer/inner");
    // Both groups have the same id; the one in the inner root ends up with it.
    EXPECT_EQ(node("twice").svgParent(), &inner);
    first.kill();
    EXPECT_EQ(inner.getNode("twice"), nullptr);
}

TEST_F(Document, AFailingStepStillLetsItComplete) {
    struct Failing : SVGNode {
        using SVGNode::SVGNode;
        // The exception must be caught inside the document: one that escaped would fail the test
        // through the fixture's error handler.
        void draw() override { throw std::runtime_error("broken"); }
    };
    start("<path d='M1 1h1'/>");
    SVGSVGNode& root = *viewer->svgRoot();
    root.addSVGChild(*root.document.make<Failing>(&root, XmlElement("broken"), nullptr));
    settle();
    EXPECT_EQ(records().size(), 1);
}

using Changes = SvgTest;

TEST_F(Changes, PlacementAppliesAtOnceAndPaintAtTheNextTick) {
    render("<g id='g' transform=''><path id='p' d='M0 0h9v9h-9z'/></g>");
    node("g").setAttribute("transform", "translate(50)");
    EXPECT_EQ(paint().pixel(55, 5), BLACK);
    // The move shows although no tick has run, and it leaves none to wait for.
    EXPECT_TRUE(clock.idle());

    node("g").setAttribute("fill", "red");
    // Two reasons to draw within one tick. The two starts expected below, the first drawing and
    // one more, show that they are merged.
    node("p").invalidateDisplay();
    settle();
    EXPECT_EQ(paint().pixel(55, 5), RED);
    EXPECT_EQ(starts(), (Points{{0, 0}, {50, 0}}));

    node("p").setStyle("fill", "blue");
    settle();
    EXPECT_EQ(paint().pixel(55, 5), BLUE);

    // A path without any length must wipe what was drawn before.
    node("p").setAttribute("d", "M0 0");
    settle();
    EXPECT_EQ(paint().pixel(55, 5), CLEAR);
}

TEST_F(Changes, LightUpdatesMakeNoRecords) {
    render("<g id='g'><path d='M0 0h9v9h-9z'/></g>");
    // A handle to the node's own XML. Writing through it bypasses the node, which is why
    // `invalidateAttribute` has to follow.
    XmlElement group = node("g").xml();
    for (const auto& [name, off, on] : {std::tuple{"display", "none", "inline"},
                                        {"opacity", "0", "1"},
                                        {"visibility", "hidden", "visible"}}) {
        for (const auto& [value, colour] : {std::pair{off, CLEAR}, {on, BLACK}}) {
            group.setAttribute(name, value);
            node("g").invalidateAttribute(QString(name));
            settle();
            EXPECT_EQ(paint().pixel(5, 5), colour) << name << '=' << value;
        }
    }
    // After six changes there is still just the first record: they altered the sprite and didn't
    // draw the path again.
    EXPECT_EQ(records().size(), 1);
}

TEST_F(Changes, ChildrenComeAndGoInTheListTheXmlAndThePicture) {
    render("<g id='g'><__text>x</__text><rect id='a' width='9' height='9' fill='red'/></g>");
    SVGNode& group = node("g");
    const auto square = [&](const QString& id, const QString& fill) -> SVGNode& {
        return *group.parseNode(
            *XmlElement::parse(QString("<rect id='%1' width='9' height='9' fill='%2'/>").arg(id, fill)));
    };
    // The text element has no id and adds nothing to either string. Later children cover earlier
    // ones, so the last one gives the colour.
    const auto expectOrder = [&](const QString& ids, QRgb onTop) {
        settle();
        QString inList, inXml;
        for (const SVGNode* child : group.svgChildren())
            inList += child->id();
        for (const XmlElement& child : group.xml().children())
            inXml += child.attribute("id");
        EXPECT_EQ(inList, ids);
        EXPECT_EQ(inXml, ids);
        EXPECT_EQ(paint().pixel(5, 5), onTop);
    };

    group.insertSVGBefore(1, square("b", "blue"), node("a"));
    expectOrder("ba", RED);
    group.appendSVGChild(square("c", "lime"));
    expectOrder("bac", LIME);
    // The text element holds index 0 and b index 1, so 2 puts d before a.
    group.addSVGChildAt(square("d", "white"), 2);
    expectOrder("bdac", LIME);
    group.removeSVGChild(node("c"));
    group.removeSVGChild(node("a"));
    expectOrder("bd", WHITE);
    // Removing a child also takes its id out of the registry.
    EXPECT_EQ(group.svgRoot()->getNode("a"), nullptr);
    EXPECT_THROW(group.setText("x"), std::logic_error);
}

using Use = SvgTest;

TEST_F(Use, PlacesItsCopyAndOverridesItsPaint) {
    render("<defs><g id='g' transform='translate(5)'><path id='p' d='M0 0h9v9h-9z'/></g>"
           "<path id='blue' d='M0 0h9v9h-9z' fill='blue'/></defs>"
           "<use xlink:href='#g' x='10' y='20' fill='lime'/>"
           "<use xlink:href='#blue' x='50' fill='red'/><use xlink:href='#blue' x='70' opacity='0.4'/>");
    // Originals in the definitions are recorded too, at (0, 0) and (5, 0). The copy of the group
    // lands at (15, 20): 10 from the use plus 5 from the group's transform, and 20 down.
    EXPECT_EQ(starts(), (Points{{0, 0}, {50, 0}, {70, 0}, {5, 0}, {15, 20}}));
    EXPECT_EQ(picture.pixel(20, 25), LIME);
    // The fill on the use wins over the blue that the path itself has.
    EXPECT_EQ(picture.pixel(55, 5), RED);
    // 0.4 of 255 is 102.
    EXPECT_NEAR(qAlpha(picture.pixel(75, 5)), 102, 1);
    EXPECT_EQ(picture.pixel(2, 2), CLEAR);
    EXPECT_FALSE(node("g").isClone());
    // The copied path has taken over the id, so its parent is the copied group.
    EXPECT_TRUE(node("p").svgParent()->isClone());
}

TEST_F(Use, SizesASymbolAndCopiesNoUnknownElement) {
    render(
        "<symbol id='s' viewBox='0 0 50 50'><path d='M10 10h1'/></symbol><foo id='f'><path d='M7 7h1'/></foo>"
        "<use xlink:href='#s' width='200' height='100'/><use xlink:href='#f'/><use/>");
    // 50 by 50 fits 200 by 100 at scale 2, 100 wide and so 50 from the left. The point (10, 10)
    // goes to 50 + 20 = 70 and 20. The unknown element draws its own path but gives no copy.
    EXPECT_EQ(starts(), (Points{{10, 10}, {7, 7}, {70, 20}}));
}

// Drawing programs write the page size on every use.
TEST_F(Use, GivesItsSizeToNoCopyButASymbolOrAnSvg) {
    render("<defs><rect id='r' width='4' height='2'/><svg id='s' viewBox='0 0 10 10'><line x2='1'/></svg>"
           "</defs><use xlink:href='#r' width='744' height='1052'/><use xlink:href='#s' width='20'/>");
    ASSERT_EQ(records().size(), 10);
    // The rectangle's right side still runs from 0 to 2 at x = 4, and not to the 744 by 1052 of
    // the use.
    EXPECT_EQ(records()[5].path.data, (std::vector<double>{4, 0, 4, 1, 4, 2}));
    // The nested root does take the width: 20 over a view box of 10 doubles the line's end from 1
    // to 2.
    EXPECT_EQ(records()[9].path.data.at(4), 2);
}

TEST_F(Use, WaitsForALaterShapeButNotForALaterSymbol) {
    render("<use xlink:href='#p' x='5'/><use xlink:href='#s' x='9'/>"
           "<g><symbol id='s'><g/></symbol><path id='p' d='M1 1h1'/></g>");
    // The document completes with the path's own record. The copy follows, at 1 + 5 = 6.
    EXPECT_EQ(recordsAtCompletion, 1);
    EXPECT_EQ(starts(), (Points{{1, 1}, {6, 1}}));
}

TEST_F(Use, CopiesAnewWhenItsReferenceChanges) {
    render("<path id='a' d='M1 1h1'/><svg id='b'><path d='M2 2h1'/></svg><use id='u' x='10'/>");
    for (const char* href : {"#a", "#b"}) {
        node("u").setAttribute("href", href, SVGNode::xlink.toString());
        settle();
    }
    // The first two records are the originals, so the third is the first copy, moved by 10.
    EXPECT_EQ(starts().at(2), QPointF(11, 1));
    EXPECT_EQ(starts().back(), QPointF(12, 2));
    // The copy of #a must be gone once the one of #b is in place.
    EXPECT_EQ(node("u").viewBoxSprite()->numChildren(), 1);
}

} // namespace
} // namespace qm
