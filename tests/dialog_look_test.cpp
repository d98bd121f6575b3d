// Dialogs as they show over a scene: on a window wider than the design the dimming reaches the window's edges,
// beyond the stage that holds the scene.

#include <gtest/gtest.h>

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/host.h"
#include "tests/harness.h"

namespace Tavirone::Testing {
namespace {

// Theme.dim: black at 0x99 of 0xFF.
constexpr double DimKeeps = 1 - 0x99 / 255.0;

struct DimCase {
    const char* name;
    const char* scene;
    std::vector<const char*> presses;  // what opens the dialog
    int layers;                        // dialogs open one over another
};

const DimCase DimCases[] = {
    {"main menu", "Napoleon", {"menuButton"}, 1},
    {"records over the main menu", "Napoleon", {"menuButton", "recordButton"}, 2},
    {"single-play settings", "Daifugo", {"singleButton"}, 1},
};

TEST(DialogLook, OnAWideWindowTheDimmingReachesTheFeltBesideTheStage) {
    for (const DimCase& c : DimCases) {
        SCOPED_TRACE(c.name);
        Harness h({.scene = c.scene, .width = 1536, .height = 2048});
        ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }));
        h.Step(0.5);
        const QImage before = h.Shot().convertToFormat(QImage::Format_RGB32);
        for (const char* press : c.presses) {
            ASSERT_EQ(h.Press(press), "") << press;
            h.Step(0.5);
        }
        const QImage after = h.Shot().convertToFormat(QImage::Format_RGB32);
        // Felt on both sides of the 640-unit column (1154 pixels wide here), near the top, the middle and the foot.
        const double keeps = std::pow(DimKeeps, c.layers);
        for (int x : {4, 150, 1386, 1531}) {
            for (int y : {20, 1024, 2030}) {
                const QRgb was = before.pixel(x, y), is = after.pixel(x, y);
                EXPECT_NEAR(qGreen(is), qGreen(was) * keeps, 3) << "at " << x << "," << y;
                EXPECT_NEAR(qBlue(is), qBlue(was) * keeps, 3) << "at " << x << "," << y;
            }
        }
    }
}

}  // namespace
}  // namespace Tavirone::Testing
