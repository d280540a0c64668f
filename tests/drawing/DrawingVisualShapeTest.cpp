/*
 * Checks the frame of handles around an element: where the handles stand, how dragging them
 * resizes or turns the shape, when a hold ends, and how several frames move together. Each frame
 * sits in a view of its own at ORIGIN, and points are given relative to that. A drag goes through
 * press(), moveTo() and a release on the stage; the result is read from newWidth(), newHeight()
 * and newRotation().
 */
#include "drawing/DrawingVisualShape.h"

#include "support/AppTest.h"

namespace qm {
namespace {

// Passed as a function, so that each call makes a new picture. It is centred on its origin, which
// lets press() hit it there.
DisplayObjectPtr knob() {
    const auto picture = std::make_shared<Sprite>();
    picture->graphics().beginFill(0);
    picture->graphics().drawRect(-3, -3, 6, 6);
    return picture;
}

class DrawingVisualShapeTest : public AppTest {
protected:
    static constexpr QPointF ORIGIN{300, 300};

    std::shared_ptr<DrawingVisualShape> addFrame() {
        const SpritePtr view = stage->add();
        view->setPosition(ORIGIN);
        auto added = view->add<DrawingVisualShape>(FrameStyle{knob, knob, knob});
        added->showShape(100, 50, 0);
        return added;
    }

    DisplayObject& handle(const QString& name) const { return *frame->container()->childByName(name); }
    void press(const QString& name) { stage->pointerDown(handle(name).localToGlobal({})); }

    void moveTo(QPointF point) {
        stage->pointerMove(ORIGIN + point);
        // The frame follows the pointer on clock frames, not on the move event, so one must pass
        // before the result is read.
        clock.frames();
    }

    QPointF size() const { return {frame->newWidth(), frame->newHeight()}; }

    std::shared_ptr<DrawingVisualShape> frame = addFrame();
};

TEST_F(DrawingVisualShapeTest, HandlesSurroundTheRotationPointAndKeepTheirSizeOnScreen) {
    const std::map<QString, QPointF> places{{"tln", {-50, -25}}, {"trn", {50, -25}}, {"brn", {50, 25}},
                                            {"bln", {-50, 25}},  {"ron", {0, 0}},    {"tn", {0, -25}},
                                            {"rn", {50, 0}},     {"ln", {-50, 0}},   {"bn", {0, 25}}};
    for (const auto& [name, place] : places)
        EXPECT_EQ(handle(name).position(), place) << qPrintable(name);

    frame->rotationPoint = QPointF(10, 20);
    frame->showShape(100, 50, 0, {2, 2});
    frame->setZoom(2);
    // The rotation point is counted from the top left corner, so that corner stands at (-10, -20)
    // times 2. The handles are scaled by 1 / zoom to look the same size.
    EXPECT_EQ(handle("tln").position(), QPointF(-20, -40));
    EXPECT_EQ(handle("tn").scaleY(), 0.5);
}

TEST_F(DrawingVisualShapeTest, CornersKeepTheAspectAndSidesChangeOneLength) {
    struct Case {
        const char* handle;
        double rotation;
        QPointF pointer, size;
    };
    // The shape grows about its centre, so a pointer at x = 70 means a width of 140. The corner
    // cases fit a rule where the smaller growth goes to the height: at {60, 40} the sides would
    // grow by 20 and 30, so the height is 50 + 20 = 70 and the width twice that. At 90 degrees the
    // pointer is first turned back, so its y of 70 sets the width.
    for (const Case& drag : {Case{"brn", 0, {80, 40}, {160, 80}}, Case{"brn", 0, {60, 40}, {140, 70}},
                             Case{"tln", 0, {-60, -35}, {140, 70}}, Case{"rn", 0, {70, 9}, {140, 50}},
                             Case{"tn", 0, {9, -40}, {100, 80}}, Case{"rn", 90, {9, 70}, {140, 50}}}) {
        frame->showShape(100, 50, drag.rotation);
        press(drag.handle);
        moveTo(drag.pointer);
        EXPECT_EQ(size(), drag.size) << drag.handle;
        stage->pointerUp(ORIGIN + drag.pointer);
        clock.frames();
    }
}

TEST_F(DrawingVisualShapeTest, ACollapsedShapeComesBackWithItsAspect) {
    press("brn");
    moveTo({200, 0});
    EXPECT_EQ(size(), QPointF(0, 0));
    moveTo({0, 0});
    // A size of 0 by 0 has no aspect to read, so the 2 to 1 must have been kept from before the
    // collapse.
    EXPECT_EQ(size(), QPointF(0.01, 0.005));
}

TEST_F(DrawingVisualShapeTest, TurningStartsOnlyAfterThePointerHasMovedOnBothAxes) {
    press("ron");
    for (const QPointF point : {QPointF(0, 20), QPointF(0, 40), QPointF(30, 30)})
        moveTo(point);
    // The first two moves leave x unchanged and start nothing; the third only arms the turn, which
    // shows in the following frames as the angle of (30, 30).
    EXPECT_EQ(frame->newRotation(), 0);
    clock.frames(2);
    EXPECT_DOUBLE_EQ(frame->newRotation(), 45);
}

TEST_F(DrawingVisualShapeTest, AHoldEndsOnceHoweverItEnds) {
    int changes = 0;
    int ends = 0;
    Subscriptions events;
    events += frame->on(DrawingVisualShape::EVENT_SIZE_CHANGED, [&] { ++changes; });
    events += frame->on(DrawingVisualShape::EVENT_SIZE_CHANGED_FINISHED, [&] { ++ends; });
    const std::vector<std::function<void()>> endings{[&] { stage->pointerUp(ORIGIN + QPointF(50, 0)); },
                                                     [&] {
                                                         stage->pointerUp({5, 5});
                                                     },
                                                     [&] { stage->removeChildren(); }};
    // Keeps the view alive when the last ending takes it off the stage. That ending must stay
    // last, since the others need the frame on stage.
    const DisplayObjectPtr view = frame->parent()->shared_from_this();
    for (const auto& end : endings) {
        changes = ends = 0;
        press("rn");
        clock.frames(3);
        end();
        clock.frames(3);
        // A held handle reports once a frame even with the pointer at rest; the three frames after
        // the end add nothing.
        EXPECT_EQ(changes, 3);
        EXPECT_EQ(ends, 1);
        EXPECT_TRUE(clock.idle());
    }
    EXPECT_FALSE(frame->visible());
}

TEST_F(DrawingVisualShapeTest, OtherElementsMoveAsFarAsTheMaster) {
    const auto other = addFrame();
    other->parent()->setPosition(10, 20);
    frame->initMasterDrag();
    other->initDrag();
    frame->parent()->setPosition(ORIGIN + QPointF(30, -10));
    for (const auto& each : {frame, other}) {
        each->dragUpdate();
        each->copyDrag();
    }
    // The master moved by (30, -10), and the other adds that to its own start of (10, 20).
    EXPECT_EQ(other->parent()->position(), QPointF(40, 10));

    other->changePosition(1, 2);
    frame->reposition();
    // The shift works the other way too: (30, -10) plus the other's (1, 2).
    EXPECT_EQ(frame->parent()->position(), ORIGIN + QPointF(31, -8));
}

} // namespace
} // namespace qm
