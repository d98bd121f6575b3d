// A seat's name plate is one even surface with rounded corners on every screen: no lines where the corners join
// the sides.

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdlib>

#include "tests/play.h"

namespace Tavirone::Testing {
namespace {

TEST(NamePlates, TheirCornersHaveNoSeamsOnAnyScreen) {
    for (auto [w, hgt] : {std::pair{640, 1136}, {1080, 2400}, {1536, 2048}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(hgt));
        Harness h({.width = w, .height = hgt});
        Profile(h).DisplayName = "Al";  // a short name leaves the plate's corner bare
        h.App().Scenes().Load("Daifugo");
        ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }));
        ASSERT_EQ(h.Press("singleButton"), "");
        h.Step(0.5);
        ASSERT_EQ(h.Press("singleSettingsGameStartButton"), "");
        h.Step(4);
        const Look look = h.TakeLook();
        const QImage shot = h.Shot();
        int plates = 0;
        for (const auto& t : look.texts) {
            if (t.name != "nameText") continue;
            // The name stands 10 units in and 4 down on a plate 20 units wider than it.
            const double scale = t.rect[2] / 156.0;
            const int left = static_cast<int>(t.rect[0] - 10 * scale), top = static_cast<int>(t.rect[1] - 4 * scale);
            // A block inside the top left corner, clear of the edge (of the turn's broad one too) and left of the
            // name: one colour throughout.
            const int x0 = left + static_cast<int>(10 * scale), x1 = left + static_cast<int>(34 * scale);
            const int y0 = top + static_cast<int>(8 * scale), y1 = top + static_cast<int>(16 * scale);
            const QColor ref = shot.pixelColor(x1, y1);
            int off = 0;
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) {
                    const QColor c = shot.pixelColor(x, y);
                    if (std::abs(c.red() - ref.red()) + std::abs(c.green() - ref.green()) +
                            std::abs(c.blue() - ref.blue()) >
                        18)
                        ++off;
                }
            EXPECT_EQ(off, 0) << "plate at " << left << "," << top;
            // And the plate is there: darker than the felt beside it.
            const QColor felt = shot.pixelColor(left - static_cast<int>(6 * scale), top + static_cast<int>(30 * scale));
            EXPECT_GT(felt.green() - ref.green(), 10) << "plate at " << left << "," << top;
            ++plates;
        }
        EXPECT_GE(plates, 4);
    }
}

}  // namespace
}  // namespace Tavirone::Testing
