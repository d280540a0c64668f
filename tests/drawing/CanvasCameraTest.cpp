/*
 * Checks where the canvas puts its camera when it frames an element, replays a stored view, zooms
 * or draws a snapshot. A test loads a folio, starts a move, advances the fixture's clock past its
 * length and then reads zoom and position. The figures start from a canvas of 750 by 422.
 */
#include "bus/OrvelleBus.h"
#include "drawing/FolioTest.h"

namespace qm {
namespace {

using Camera = FolioTest;

/// An element whose box is 300 by 200 at (100, 50).
const Attributes BOX{{"drawingXML", R"(<svg><path d="M0 0H295V195H0Z" fill="red"/></svg>)"},
                     {"currentPosX", "250"},
                     {"currentPosY", "150"}};

TEST_F(Camera, AnElementIsFramedWithAMarginInTheTopSixteenByNine) {
    canvas->setHeight(600);
    load({BOX});
    canvas->gotoCameraPosition(canvas->getFirstDI(), {});
    EXPECT_TRUE(canvas->paused());
    clock.advance(510);
    EXPECT_FALSE(canvas->paused());
    // The box with a margin of 30 above and below is 260 high, and the 16:9 area of a 750 wide
    // canvas is 421.875 high, whatever the real height of 600. The camera's x is 375 - 250 *
    // 1.6226 = -30.65, read as -30.
    EXPECT_DOUBLE_EQ(canvas->zoom(), 421.875 / 260);
    EXPECT_EQ(canvas->getCurrentCameraPosition(), QPointF(-30, -32));
}

TEST_F(Camera, AStoredViewIsScaledToThisCanvas) {
    // The view was stored on a canvas twice this size, so scale and position are halved.
    load({{{"cameraPositionX", "100"},
           {"cameraPositionY", "-40"},
           {"cameraScale", "4"},
           {"cameraCanvasWid", "1500"},
           {"cameraCanvasHei", "844"}}});
    canvas->run();
    clock.advance(30);
    EXPECT_EQ(canvas->zoom(), 2);
    EXPECT_EQ(canvas->getCurrentCameraPosition(), QPointF(50, -20));
}

TEST_F(Camera, ZoomKeepsTheMiddleStaysInBoundsAndCanBeRestored) {
    load({BOX});
    const QPointF middle = canvas->elementContainer().globalToLocal({375, 211});
    const double loadedZoom = canvas->zoom();
    canvas->storeCurrentState();
    const EventCount changes(*canvas, DrawCanvas::ZOOM_CHANGE);
    canvas->setZoom(1000);
    canvas->setRawZoom(26);
    EXPECT_EQ(changes.count, 1);
    EXPECT_EQ(canvas->zoom(), DrawCanvas::EDITING_HIGH_BOUNDS);
    EXPECT_EQ(canvas->elementContainer().localToGlobal(middle), QPointF(375, 211));

    canvas->setZoom(1.05);
    canvas->zoomByWheel(-1);
    EXPECT_EQ(canvas->zoom(), 1);
    // The message brings back the view stored above, so the zooms in between leave no trace.
    OrvelleBus::tell(DrawCanvas::REARRANGE_CANVAS);
    EXPECT_EQ(canvas->zoom(), loadedZoom);
}

TEST_F(Camera, ASnapshotShowsEveryElementOnThePaperAndEndsTheRun) {
    // A full vignette would darken the corner, so pure paper colour at (0, 0) shows that the
    // snapshot leaves it out. The second element has not started after 500 ms, yet it is in the
    // picture.
    load({2, Attributes()},
         {{"options", DrawOptions{.vignette = 1, .paperColour = 0x00FF00}.getAsXML().toString()}});
    canvas->run();
    clock.advance(500);
    const QImage thumbnail = canvas->getImageSnapshot(196, 110);
    EXPECT_EQ(thumbnail.size(), QSize(196, 110));
    EXPECT_EQ(thumbnail.pixel(0, 0), 0xFF00FF00);
    EXPECT_EQ(thumbnail.pixel(98, 55), 0xFF00FF00);
    EXPECT_EQ(thumbnail.pixel(45, 55), 0xFFFF0000);
    EXPECT_EQ(thumbnail.pixel(170, 55), 0xFFFF0000);
    clock.advance(20'000);
    EXPECT_EQ(finishes.count, 0);
}

TEST_F(Camera, SizesWaitWhileResizingIsDisallowed) {
    canvas->setAllowResize(false);
    canvas->setWidth(500);
    EXPECT_EQ(canvas->width(), 750);
    canvas->setAllowResize(true);
    EXPECT_EQ(canvas->bounds(), QRectF(0, 0, 500, 422));
}

} // namespace
} // namespace qm
