/*
 * Feeds the SVG reader documents that refer to themselves, multiply without end, nest too deeply
 * or hold absurd numbers. Most of them carry a red square in the corner, and a red pixel at (5, 5)
 * proves that the rest of the document was still painted. The number of records and the state of
 * the document's budget tell how the reader got out.
 */
#include "svg/SvgTest.h"

namespace qm {
namespace {

using HostileDocuments = SvgTest;

TEST_F(HostileDocuments, CyclesAreCutAndTheRestIsPainted) {
    // Stands in for %1 at (50, 50), clear of the pixel that is checked.
    const QString square = "d='M50 50h9v9h-9z'";
    // Cycles through uses, nested roots, gradients, patterns, masks, clip paths, paint and glyphs,
    // some direct and some by way of a second element.
    const QStringList cycles{
        "<use id='u' xlink:href='#u'/><use xlink:href='#'/>",
        "<use id='a' xlink:href='#b'/><use id='b' xlink:href='#a'/>",
        "<g id='a'><g id='b'><use xlink:href='#c'/></g></g><g id='c'><use xlink:href='#a'/></g>",
        "<svg id='s'><use xlink:href='#s'/><use xlink:href='#s'/></svg>",
        "<linearGradient id='a' xlink:href='#b'><stop id='s'/></linearGradient>"
        "<radialGradient id='b' xlink:href='#a'/><path %1 fill='url(#a)' stroke='url(#b)'/>",
        "<pattern id='a' xlink:href='#b'/><pattern id='b' xlink:href='#a'/><path %1 fill='url(#a)'/>",
        "<pattern id='p' width='9' height='9' fill='url(#p)'><path %1/><path %1/></pattern>",
        "<mask id='m' mask='url(#m)'><path %1 mask='url(#m)'/></mask><path %1 mask='url(#m)'/>",
        "<g id='g' clip-path='url(#g)'><path %1 clip-path='url(#g)'/></g>",
        "<path id='a' %1 fill='url(#b)'/><path id='b' %1 stroke='url(#a)'/><path %1 fill='url(#)'/>",
        "<font><font-face font-family='f'/><glyph unicode='a' %1><text "
        "font-family='f'>a</text></glyph></font>",
    };
    // Taken by value, because `replace` changes the string in place.
    for (QString cycle : cycles) {
        SCOPED_TRACE(cycle.toStdString());
        render(cycle.replace("%1", square) + "<path d='M0 0h9v9h-9z' fill='red'/>");
        EXPECT_EQ(picture.pixel(5, 5), RED);
        // Few records and a budget that is left over show that the cycle itself was noticed, and
        // not that the reader went round until it ran out.
        EXPECT_LT(records().size(), 40);
        EXPECT_FALSE(viewer->svgRoot()->document.budget.exhausted());
    }
}

TEST_F(HostileDocuments, AUseBombEndsWithWhatCameBeforeIt) {
    QString content = "<path d='M0 0h9v9h-9z' fill='red'/><g id='g0'/>";
    // Each level uses the one below ten times, so g12 alone would come to 10 to the power of 12
    // copies of g0. The red square stands first and must survive when the budget ends.
    for (int level = 1; level <= 12; ++level) {
        content += QString("<g id='g%1'>%2</g>")
                       .arg(level)
                       .arg(QString("<use xlink:href='#g%1'/>").arg(level - 1).repeated(10));
    }
    render(content);
    EXPECT_TRUE(viewer->svgRoot()->document.budget.exhausted());
    EXPECT_EQ(picture.pixel(5, 5), RED);
}

TEST_F(HostileDocuments, AChainOfCopiesEndsAtTheGreatestDepth) {
    const QString nest = QString("<g>").repeated(200) + "%1" + QString("</g>").repeated(200);
    // The line lies 201 groups deep and is drawn once. Its copy would lie below another 200
    // groups, past the greatest depth, so it adds no second record.
    render("<g id='a'>" + nest.arg("<line/>") + "</g>" + nest.arg("<use xlink:href='#a'/>"));
    EXPECT_EQ(records().size(), 1);
}

TEST_F(HostileDocuments, NumbersOutOfAllRangeSpoilOnlyTheirOwnShape) {
    // One call of `arg` replaces every %1, so a number reaches filters, patterns, gradients,
    // fonts, clips, arcs, transforms and text at the same time. The square comes last, in a group
    // of its own, and shows that none of them stopped or shifted what follows.
    const QString content =
        "<filter id='f'><feGaussianBlur stdDeviation='%1'/></filter>"
        "<pattern id='p' width='%1' height='%1' x='%1'><circle r='1'/></pattern>"
        "<radialGradient id='g' r='%1' fx='%1'><stop offset='%1' stop-opacity='%1'/><stop/></radialGradient>"
        "<font><font-face font-family='f' units-per-em='%1'/><missing-glyph d='M0 0h1v1'/></font>"
        "<clipPath id='c'><rect x='%1' width='%1' height='1'/></clipPath>"
        "<svg viewBox='0 0 %1 %1'><line x2='1' stroke='red' stroke-width='%1' stroke-miterlimit='%1'/></svg>"
        "<circle r='9' filter='url(#f)'/><circle r='9' fill='url(#p)' stroke='url(#g)' opacity='%1'/>"
        "<path d='M0 0A%1 %1 %1 1 1 5 5L%1 0' rotate='%1' transform='skewX(%1)scale(%1)'/>"
        "<rect width='%1' height='9' rx='%1' fill='%1' clip-path='url(#c)'/>"
        "<text font-size='%1' x='1 %1'>ab</text><text font-family='f' font-size='%1'>a</text>"
        "<g><path d='M0 0h9v9h-9z' fill='red'/></g>";
    // Zero, a negative, a value too small for normal precision, large ones up to the edge of a
    // double, one beyond it, and text that isn't a single number.
    for (const char* number : {"0", "-1", "1e-320", "99999", "4e9", "1e308", "-1e999", "1-2"}) {
        render(content.arg(number));
        EXPECT_EQ(picture.pixel(5, 5), RED) << number;
    }
}

} // namespace
} // namespace qm
