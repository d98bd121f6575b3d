// The home screen's header on the screens the app is made for, in both languages: every text clear of every
// button and whole in its box.

#include <gtest/gtest.h>

#include <string>

#include "tests/harness.h"

namespace Tavirone::Testing {
namespace {

bool Overlap(const double a[4], const double b[4]) {
    return a[0] < b[0] + b[2] && b[0] < a[0] + a[2] && a[1] < b[1] + b[3] && b[1] < a[1] + a[3];
}

TEST(HomeScreen, TheHeaderTextsStandClearOfItsButtons) {
    for (const char* language : {"en", "ja"})
        for (auto [w, hgt] : {std::pair{640, 1136}, {1080, 2400}, {1536, 2048}}) {
            SCOPED_TRACE(std::string(language) + " " + std::to_string(w) + "x" + std::to_string(hgt));
            Harness h({.language = language, .width = w, .height = hgt});
            h.Step(0.5);
            const Look look = h.TakeLook();
            for (const char* text : {"displayNameText", "levelText", "expText", "coinText"}) {
                const LookText* t = look.Text(text);
                ASSERT_NE(t, nullptr) << text;
                EXPECT_FALSE(t->clipped) << text;
                for (const char* button : {"nameChangeButton", "storeButton", "settingsButton"}) {
                    const LookControl* b = look.Control(button);
                    ASSERT_NE(b, nullptr) << button;
                    EXPECT_FALSE(Overlap(t->rect, b->rect)) << text << " overlaps " << button;
                }
            }
        }
}

}  // namespace
}  // namespace Tavirone::Testing
