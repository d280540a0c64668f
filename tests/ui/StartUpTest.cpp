/*
 * Starts the app on stages of several widths and devices and checks the scale, the drawing quality
 * and the size of the canvas. The scale follows the stage's width against a design of 750 by 1334,
 * and the quality follows the device's description alone.
 */
#include "Main.h"
#include "common/EnvironmentManager.h"
#include "runtime/Device.h"
#include "runtime/display/Stage.h"
#include "support/AppTest.h"
#include "ui/DisplayManager.h"

namespace qm {
namespace {

using StartUp = AppTest;

TEST_F(StartUp, TheScaleComesFromTheStageAndTheQualityFromTheDevice) {
    // Widths of 750 and 1500 each occur with both qualities, so the width cannot be what decides.
    // The third text names an iPad as well as an iPhone and expects High.
    const struct {
        double stageWidth;
        QString os;
        StageQuality quality;
    } cases[] = {
        {750, "iPhone OS 8.1 iPhone7,2", StageQuality::Best},
        {1500, "iPhone OS 7.0 iPhone5,1", StageQuality::Best},
        {1500, "iPhone OS 8.1 iPad4,1 iPhone8,1", StageQuality::High},
        {750, "iPhone OS 6.1 iPhone4,1", StageQuality::High},
        {375, "Linux 6.1.0 x86_64", StageQuality::High},
    };
    for (const auto& [width, os, quality] : cases) {
        // Set before Main is made, since the quality is expected as soon as the app is on the
        // stage.
        Device::current().os = os;
        const auto screen = std::make_shared<Stage>(QSizeF(width, width * 1334 / 750));
        const auto main = screen->add<Main>();
        const auto& display = dynamic_cast<const DisplayManager&>(*main->childAt(0));

        EXPECT_EQ(screen->quality(), quality) << os.toStdString();
        EXPECT_DOUBLE_EQ(main->scaleX(), width / 750);
        EXPECT_DOUBLE_EQ(main->scaleY(), width / 750);
        EXPECT_DOUBLE_EQ(main->width(), 750);
        EXPECT_DOUBLE_EQ(main->height(), 1334);
        EXPECT_EQ(QSizeF(display.width(), display.height()), QSizeF(750, 1334));

        // The scale stays what it was at the start; the canvas grows instead.
        screen->resize({2 * width, width});
        EXPECT_DOUBLE_EQ(main->scaleX(), width / 750);
        // At width 375 the scale is 0.5, so a stage of 750 by 375 gives a canvas of 1500 by 750.
        EXPECT_EQ(QSizeF(display.width(), display.height()), QSizeF(1500, 750));
    }
}

} // namespace
} // namespace qm
