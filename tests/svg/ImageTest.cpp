/*
 * Tests how images get into an SVG document: from data URIs, from a loopback server, cropped by
 * clip paths, or not at all. The fixture makes one PNG and offers it both ways. Ticks of the
 * document run on the test clock, whereas replies come in real time on the server's side, so
 * online tests first run the ticks and then pump until the document completes. The count of
 * requests shows what was really fetched.
 */
#include "services/LoopbackServer.h"
#include "svg/SvgTest.h"
#include "svg/nodes/SVGImageNode.h"

#include <atomic>

namespace qm {
namespace {

class SvgImage : public SvgTest {
protected:
    SvgImage() {
        QImage image = *Images::create(200, 100, RED);
        for (int y = 0; y < image.height(); ++y)
            std::fill_n(reinterpret_cast<QRgb*>(image.scanLine(y)), 20, CLEAR);
        png = Images::encodePng(image);
        // The line break inside the base64 text makes each test with this address also check that
        // white space is skipped.
        dataUri = "data:image/png;base64," + QString::fromLatin1(png.toBase64()).insert(10, "\n ");
    }

    void serve() {
        // The handlers run long after `serve` has returned, so they hold their body by value.
        const auto reply = [this](const std::string& path, const QByteArray& body) {
            server.http().Get(path, [this, body](const auto&, httplib::Response& response) {
                ++requests;
                response.set_content(body.toStdString(), "application/octet-stream");
            });
        };
        reply("/a.png", png);
        // Starts as a valid image but exceeds the limit by the size of the PNG, so its length is
        // the one reason to refuse it.
        reply("/large.png", png + QByteArray(ImageLoader::MAX_BYTES, 0));
        reply("/a.svg", "<svg><line/></svg>");
        server.start(0);
    }

    /// Runs the ticks, and then waits for the network with the clock standing still.
    void renderOnline(const QString& content) {
        start(content, "xml:base='" + server.address() + "/'");
        clock.frames(5);
        EXPECT_TRUE(clock.pumpUntil([this] { return completions > 0; }));
    }

    const Bitmap* bitmap() const { return node("i").as<SVGImageNode>()->bitmap().get(); }

    /// 200 by 100 and red, but for 20 transparent columns on the left.
    QByteArray png;
    QString dataUri;
    // Atomic, because the server's handlers count while the test reads.
    std::atomic<int> requests = 0;
    // Declared last and so destroyed first, before the counter that its handlers use.
    services::LoopbackServer server;
};

TEST_F(SvgImage, ADataUriIsFittedIntoItsBoxBeforeTheDocumentCompletes) {
    render("<image id='i' x='5' width='100' height='100' xlink:href='" + dataUri + "'/>");
    // 200 by 100 fits a box of 100 by 100 at half size, as 100 by 50. The 50 left over are split,
    // which puts the top at 25.
    EXPECT_EQ(viewer->bounds(), QRectF(5, 25, 100, 50));
    EXPECT_EQ(picture.pixel(50, 50), RED);
    EXPECT_TRUE(viewer->containsBitmap);
    EXPECT_TRUE(records().empty());

    // Data that is no image must also take away the bitmap shown before.
    node("i").setAttribute("href", "data:;base64,AAAA", SVGNode::xlink.toString());
    settle();
    EXPECT_EQ(bitmap(), nullptr);
}

TEST_F(SvgImage, ASingleRectangleCropsItToAnOpaqueCopy) {
    const QString image =
        "<image id='i' width='200' height='100' clip-path='url(#c)' xlink:href='" + dataUri + "'/>";
    render("<clipPath id='c'><rect x='10' y='10' width='50' height='40'/></clipPath>" + image);
    EXPECT_EQ(bitmap()->boundsIn(*viewer), QRectF(10, 10, 50, 40));
    // Column 15 is among the 20 transparent ones. The cropped copy has no transparency, so it
    // shows black there.
    EXPECT_EQ(picture.pixel(15, 20), BLACK);

    // A second child, even an empty group, rules out the crop. The bitmap keeps its full width of
    // 200 and a mask cuts it off at 60, so 50 is red and 70 is clear.
    render("<clipPath id='c'><rect x='10' y='10' width='50' height='40'/><g/></clipPath>" + image);
    EXPECT_EQ(bitmap()->image().width(), 200);
    EXPECT_EQ(picture.pixel(50, 20), RED);
    EXPECT_EQ(picture.pixel(70, 20), CLEAR);
}

// The crop and the mask name their source by one rule, so the kept part is always the part that shows.
TEST_F(SvgImage, TheCropComesFromWhatMasksTheImage) {
    const QString clipPath = "<clipPath id='c'><rect x='10' y='10' width='50' height='40'/></clipPath>";
    const QString rest = " width='200' height='100' xlink:href='" + dataUri + "'/>";
    // The clip path counts from a style as well as from an attribute, and an empty mask doesn't
    // displace it.
    for (const QString source : {"style='clip-path:url(#c)'", "mask='' clip-path='url(#c)'"}) {
        render(clipPath + "<image id='i' " + source + rest);
        EXPECT_EQ(bitmap()->boundsIn(*viewer), QRectF(10, 10, 50, 40)) << source.toStdString();
        EXPECT_EQ(node("i").svgClipPathMask(), &node("c")) << source.toStdString();
    }
}

TEST_F(SvgImage, WhatCannotBeShownDoesNotHoldTheDocumentUp) {
    const QString path = scratch.filePath("private.png");
    // The file is a readable image, so if it doesn't show, that is because local paths are not
    // loaded.
    ASSERT_TRUE(Images::decode(png)->save(path));
    for (const QString& href : QStringList{"", "data:image/png;base64,AAAA", path, "file://" + path}) {
        render("<image width='9' height='9' xlink:href='" + href + "'/>");
        EXPECT_FALSE(viewer->containsBitmap) << href.toStdString();
    }
}

TEST_F(SvgImage, OneFetchServesEveryImageOfAnAddress) {
    serve();
    renderOnline("<image width='40' height='20' xlink:href='a.png'/><image width='9' xlink:href='large.png'/>"
                 "<g><image y='50' width='40' height='20' xlink:href='a.png'/></g>");
    // Both images of a.png share one fetch. The image of large.png has no height and isn't fetched
    // at all.
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(picture.pixel(20, 10), RED);
    EXPECT_EQ(picture.pixel(20, 60), RED);
}

TEST_F(SvgImage, AFetchThatIsTooLargeOrTooSlowIsGivenUp) {
    serve();
    renderOnline("<image width='9' height='9' xlink:href='large.png'/>");
    EXPECT_FALSE(viewer->containsBitmap);

    // No reply can arrive while only the clock runs.
    start("<image width='9' height='9' xlink:href='" + server.address() + "/a.png'/>");
    // Moves the test clock without pumping the network. The document must hold out until the limit
    // and complete after it, without a bitmap.
    clock.advance(ImageLoader::TIMEOUT_MS);
    EXPECT_EQ(completions, 0);
    settle();
    EXPECT_FALSE(viewer->containsBitmap);
}

TEST_F(SvgImage, TheViewerLoadsADocumentFromAnAddress) {
    serve();
    start({});
    viewer->loadURL(server.address() + "/a.svg");
    // The document arrives over the network, so there is nothing to settle until the viewer has
    // its XML.
    ASSERT_TRUE(clock.pumpUntil([this] { return bool(viewer->xml()); }));
    settle();
    EXPECT_EQ(records().size(), 1);
}

} // namespace
} // namespace qm
