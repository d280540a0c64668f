/*
 * Checks that a thumbnail measures its picture, stores the result in the picture's own data and
 * draws it centred in a box of 120 by 120. The measuring takes some frames, so the tests run the
 * clock before they look. It also has to finish when the thumbnail has already left the stage.
 */
#include "runtime/Turn.h"
#include "runtime/display/Bitmap.h"
#include "ui/UiTest.h"
#include "ui/controls/ShowSVGThumbControl.h"

namespace qm {
namespace {

class Thumbnail : public AppTest {
protected:
    PictureMeasurement measuring;
};

SVGImagePtr pictureOf(const QString& shapes) {
    auto picture = std::make_shared<SVGImageData>();
    picture->svgXML = *XmlElement::parse(R"(<svg xmlns="http://www.w3.org/2000/svg">)" + shapes + "</svg>");
    return picture;
}

TEST_F(Thumbnail, MeasuresItsPictureAndFitsItIntoTheBox) {
    // The longer side becomes 120 and the other is centred: 300 by 150 has scale 0.4, is shown 120
    // by 60 and starts at (120 - 60) / 2 = 30. The strip would be 10 x 0.05 = 0.5 high but is
    // shown 1 high. An empty picture counts as 100 by 100.
    const struct {
        QString shapes;
        QRectF bounds, shown;
    } cases[] = {
        {R"(<rect width="300" height="150" fill="red"/>)", {0, 0, 300, 150}, {0, 30, 120, 60}},
        {R"(<rect x="40" y="25" width="60" height="240" fill="red"/>)", {40, 25, 60, 240}, {45, 0, 30, 120}},
        {R"(<rect width="2400" height="10" fill="red"/>)", {0, 0, 2400, 10}, {0, 59.5, 120, 1}},
        {"", {0, 0, 100, 100}, {0, 0, 120, 120}},
    };
    for (const auto& [shapes, bounds, shown] : cases) {
        SCOPED_TRACE(shapes.toStdString());
        const SVGImagePtr picture = pictureOf(shapes);
        const auto thumbnail = stage->add<ShowSVGThumbControl>(picture, measuring);
        clock.frames(10);

        EXPECT_EQ(picture->xyOffset, bounds.topLeft());
        EXPECT_EQ(picture->totalSizePixels, QPointF(bounds.width(), bounds.height()));
        EXPECT_DOUBLE_EQ(picture->scale, 120 / std::max(bounds.width(), bounds.height()));
        const Bitmap& bitmap = *UiTest::findAll<Bitmap>(*thumbnail).at(0);
        EXPECT_EQ(bitmap.boundsIn(*thumbnail), shown);
        // A limit below full opacity lets a partly covered corner pass, while the empty picture
        // has to stay clear.
        EXPECT_EQ(qAlpha(bitmap.image().pixel(0, 0)) > 100, !shapes.isEmpty());

        thumbnail->removeFromParent();
        EXPECT_EQ(thumbnail->numChildren(), 0);
    }
    EXPECT_TRUE(clock.idle());
}

TEST_F(Thumbnail, ThePictureIsMeasuredEvenWhenTheThumbnailGoesFirst) {
    const SVGImagePtr picture = pictureOf(R"(<g><rect width="300" height="150"/></g>)");
    // Adding and removing in one turn leaves the thumbnail no frame in which to measure.
    Turn::run([&] { stage->add<ShowSVGThumbControl>(picture, measuring)->removeFromParent(); });
    clock.frames(10);
    EXPECT_DOUBLE_EQ(picture->scale, 0.4);
}

} // namespace
} // namespace qm
