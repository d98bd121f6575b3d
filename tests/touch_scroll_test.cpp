// A finger scrolls the lists and dialogs that hold more than they show, by the touch screen's own events (the
// mouse takes another way through Qt), from wherever on the content it starts: on a switch or a button too. While
// more lies below, the list says so.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <functional>
#include <string>
#include <vector>

#include "platform/host.h"
#include "tests/harness.h"

namespace Tavirone::Testing {
namespace {

struct Case {
    const char* name;
    const char* scene;
    std::vector<const char*> presses;  // what opens the list
    const char* watched;               // a control far down the list
    double fromY, toY;                 // the finger's way, window pixels
};

const Case Cases[] = {
    {"single-play settings, from the first row", "Daifugo", {"singleButton"}, "gameSpeedSlider", 230, 30},
    {"single-play settings, from a switch", "Daifugo", {"singleButton"}, "tieDownCountSwitch[1]", 500, 200},
    {"single-play settings, between rows", "Daifugo", {"singleButton"}, "spade3Switch[0]", 700, 400},
    {"store's backs, from a picture", "Store", {"okButton", "classChangeSwitch[1]"}, "purchaseButton_r008", 900, 400},
};

double Top(const Look& look, const char* name) {
    const auto* c = look.Control(name);
    return c ? c->rect[1] : -1;
}

// Whether any list on the screen shows its sign of more below.
bool MoreBelowShown(Harness& h) {
    h.TakeLook();  // drawn, so that bindings have settled
    std::function<bool(QQuickItem*)> shown = [&](QQuickItem* item) {
        if (!item->isVisible() || item->opacity() <= 0.01) return false;
        if (item->objectName() == "moreBelow") return true;
        for (QQuickItem* child : item->childItems())
            if (shown(child)) return true;
        return false;
    };
    return shown(h.Host().Window()->contentItem());
}

TEST(TouchScroll, AFingerScrollsEveryLongListAndDialogAndASignShowsMoreBelow) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.name);
        Harness h({.scene = c.scene});
        h.Step(1);
        for (const char* press : c.presses) {
            ASSERT_EQ(h.Press(press), "") << press;
            h.Step(1);
        }
        EXPECT_TRUE(MoreBelowShown(h));
        const double y0 = Top(h.TakeLook(), c.watched);
        ASSERT_GE(y0, 0) << c.watched;
        h.TouchDrag(320, c.fromY, 320, c.toY, 12);
        h.Step(1);
        const double y1 = Top(h.TakeLook(), c.watched);
        EXPECT_LT(y1, y0 - 100) << c.watched << " stayed at " << y0;
        // Down to the end: the sign goes.
        for (int i = 0; i < 6; ++i)
            h.TouchDrag(320, 800, 320, 300, 12);
        h.Step(1);
        EXPECT_FALSE(MoreBelowShown(h));
    }
}

}  // namespace
}  // namespace Tavirone::Testing
