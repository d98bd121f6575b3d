// Dialogs as they show over a scene: on a window wider than the design the dimming reaches the window's edges,
// beyond the stage that holds the scene, and a dialog's scroll bar runs beside its rows, clear of their controls.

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
#include "tests/online/sim.h"

namespace Tavirone::Testing {
namespace {

// Theme.dim: black at 0x99 of 0xFF.
constexpr double DimKeeps = 1 - 0x99 / 255.0;
// Theme.margin, between a dialog's rows and the edge of its panel.
constexpr double PanelMargin = 24;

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

QRectF InScene(QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

QQuickItem* Shown(QQuickItem* item, const char* name) {
    if (!item->isVisible() || item->opacity() <= 0.01) return nullptr;
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = Shown(child, name)) return found;
    return nullptr;
}

// The room settings scroll on a phone's screen, and the Defaults button stands at the right edge of their rows.
TEST(DialogLook, ADialogsScrollBarRunsBesideItsRowsClearOfTheirControls) {
    OnlineTable table(1);
    table.UseScene("Napoleon", nullptr);
    Harness& h = table.AddApp(1, "Ann");
    ASSERT_TRUE(table.GoOnline(0));
    ASSERT_TRUE(table.PressWhenReady(0, "createRoomButton"));
    h.Step(0.5);
    const Look look = h.TakeLook();
    QQuickItem* bar = Shown(h.Host().Window()->contentItem(), "scrollBar");
    ASSERT_NE(bar, nullptr) << "the room settings do not scroll on this screen";
    const QRectF barRect = InScene(bar);
    const auto* defaults = look.Control("initializeSettingsButton");
    ASSERT_NE(defaults, nullptr);
    EXPECT_GT(defaults->rect[0] + defaults->rect[2], barRect.left() - PanelMargin) << "not at the rows' right edge";
    for (const auto& control : look.controls) {
        const QRectF rect(control.rect[0], control.rect[1], control.rect[2], control.rect[3]);
        EXPECT_FALSE(rect.intersects(barRect)) << control.name << " runs into the scroll bar";
    }
}

}  // namespace
}  // namespace Tavirone::Testing
