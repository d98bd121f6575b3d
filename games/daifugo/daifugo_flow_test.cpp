// A whole single-play game by touch on the real scene: from the title through the settings, the exchanges, the
// turns and the results to the saved record and the reward.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "core/saves/save_data_global.h"
#include "games/daifugo/game_manager.h"
#include "games/daifugo/save_data.h"
#include "tests/harness.h"

namespace Tavirone::Daifugo {
namespace {

using Testing::Harness;

bool HasDialog(const Testing::Look& look, const std::string& name) {
    return std::find(look.dialogs.begin(), look.dialogs.end(), name) != look.dialogs.end();
}

// The human's own cards: face up, full size, in the bottom third.
std::vector<Testing::LookCard> OwnCards(const Testing::Look& look) {
    std::vector<Testing::LookCard> own;
    for (const auto& c : look.cards)
        if (c.faceUp && c.rect[2] > 60 && c.rect[1] > 760) own.push_back(c);
    return own;
}

void TapCard(Harness& h, const Testing::LookCard& c) {
    h.Tap(c.rect[0] + c.rect[2] / 2, c.rect[1] + 20);
}

TEST(DaifugoFlow, AWholeGameByTouchEndsInTheRecordAndTheReward) {
    Harness h({.scene = "Daifugo", .seed = 11});
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }));
    const int expBefore = SaveDataGlobal::Instance().Experience;
    ASSERT_EQ(h.Press("singleButton"), "");
    h.Step(0.5);
    for (const char* b : {"playerNumSwitch[0]", "roundNumSwitch[0]", "singleSettingsGameStartButton"}) {
        ASSERT_EQ(h.Press(b), "") << b;
        h.Step(0.2);
    }
    int plays = 0, passes = 0, exchanges = 0, results = 0, missed = 0;
    bool backAtTitle = false;
    for (int step = 0; step < 20000 && !backAtTitle; ++step) {
        const auto look = h.TakeLook();
        if (look.state == "Title") {
            backAtTitle = true;
            break;
        }
        const auto* change = look.Control("changeButton");
        const auto* pass = look.Control("passButton");
        if (look.Control("adCloseButton")) {
            // The advert after the game: watched a moment, then closed.
            h.Step(1);
            ASSERT_EQ(h.Press("adCloseButton"), "");
        } else if (HasDialog(look, "processDialog") && look.Control("nextRoundButton")) {
            ASSERT_EQ(h.Press("nextRoundButton"), "");
            ++results;
        } else if (look.state == "ChangeCards" && change) {
            if (change->enabled) {
                ASSERT_EQ(h.Press("changeButton"), "");
                ++exchanges;
            } else {
                for (const auto& c : OwnCards(look))
                    if (!c.selected) {
                        TapCard(h, c);
                        break;
                    }
            }
        } else if (look.state == "Select" && pass) {
            // Try the weakest card alone; if the table does not take it, pass.
            const auto own = OwnCards(look);
            bool played = false;
            if (!own.empty()) {
                TapCard(h, own.front());
                h.Step(0.05);
                const auto after = h.TakeLook();
                if (after.Control("sendButton") && after.Control("sendButton")->enabled) {
                    ASSERT_EQ(h.Press("sendButton"), "");
                    played = true;
                    ++plays;
                } else {
                    TapCard(h, own.front());
                    h.Step(0.05);
                }
            }
            // The buttons may still be moving into their row in this frame; try again in the next.
            if (!played) {
                if (h.Press("passButton").empty())
                    ++passes;
                else
                    ++missed;
            }
        }
        h.Step(0.1);
    }
    ASSERT_TRUE(backAtTitle) << "the game did not come back to the title";
    EXPECT_EQ(results, 3);
    EXPECT_LT(missed, 20);
    EXPECT_GT(plays, 0);
    EXPECT_GT(exchanges, 0);
    auto* save = h.App().Scenes().Top()->Get<SaveData>();
    ASSERT_NE(save, nullptr);
    save->Load();
    EXPECT_EQ(save->GamePlayNum, 1);
    EXPECT_EQ(save->RoundTotalNum, 3);
    EXPECT_GE(SaveDataGlobal::Instance().Experience, expBefore + 3);
    std::cout << plays << " plays, " << passes << " passes, " << exchanges << " exchanges by touch\n";
}

}  // namespace
}  // namespace Tavirone::Daifugo
