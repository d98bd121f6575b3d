// A whole single-play game by touch on the real scene: from the title through the settings, the exchanges, the
// turns and the results to the saved record and the reward.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>

#include "games/daifugo/cards_manager.h"
#include "games/daifugo/game_manager.h"
#include "games/daifugo/save_data.h"
#include "tests/harness.h"
#include "tests/single_play.h"

namespace Tavirone::Daifugo {
namespace {

using Testing::Harness;
using Testing::HasDialog;

// The human's own cards: face up, full size, in the bottom third.
std::vector<Testing::LookCard> OwnCards(const Testing::Look& look) {
    std::vector<Testing::LookCard> own;
    for (const auto& c : look.cards)
        if (c.faceUp && c.rect[2] > 60 && c.rect[1] > 760) own.push_back(c);
    return own;
}

// The class texts of the plates, in drawing order.
std::vector<std::string> Classes(const Testing::Look& look) {
    std::vector<std::string> out;
    for (const auto& t : look.texts)
        if (t.name == "classText") out.push_back(t.text);
    return out;
}

TEST(DaifugoFlow, AWholeGameByTouchEndsInTheRecordAndTheReward) {
    Harness h({.scene = "Daifugo", .seed = 11});
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }));
    const Testing::Earnings earned(h);
    auto& game = *h.App().Scenes().Find("Daifugo")->Get<GameManager>();
    std::optional<bool> won;  // read at the last result, while the seats are still there
    // A card still flying when the game ends stops where it is, and what it would have done on landing never runs.
    bool landedAfterTheEnd = false;
    ASSERT_EQ(h.Press("singleButton"), "");
    h.Step(0.5);
    for (const char* b : {"playerNumSwitch[0]", "roundNumSwitch[0]", "singleSettingsGameStartButton"}) {
        ASSERT_EQ(h.Press(b), "") << b;
        h.Step(0.2);
    }
    int plays = 0, passes = 0, exchanges = 0, results = 0, missed = 0;
    bool backAtTitle = false;
    // The classes a round ends with show when the next round begins, not over its result.
    std::vector<std::string> classesInPlay;
    int classesChanged = 0;
    // Sound is cut once, as the last result is left, and not between rounds.
    const auto stops = [&] { return h.SoundStops(); };
    const int stopsAtStart = stops();
    int stopsAtTheLastResult = -1;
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
            EXPECT_EQ(Classes(look), classesInPlay) << "result " << results + 1;
            EXPECT_TRUE(ResultHeadSaysItOnce(h));
            if (results == 2) {
                stopsAtTheLastResult = stops();
                won = game.Seats().IsGameWinner(game.Seats().MyUid);
                auto* cm = h.App().Scenes().Find("Daifugo")->Get<CardsManager>();
                h.App().Tweens().Move(cm->AllCards.front()->Renderer(), {0, 0, 0},
                                      {.duration = 30, .onComplete = [&] { landedAfterTheEnd = true; }});
            }
            ASSERT_EQ(h.Press("nextRoundButton"), "");
            ++results;
        } else if (look.state == "ChangeCards" && change) {
            if (change->enabled) {
                ASSERT_EQ(h.Press("changeButton"), "");
                ++exchanges;
            } else {
                for (const auto& c : OwnCards(look))
                    if (!c.selected) {
                        Testing::TapCardTop(h, c);
                        break;
                    }
            }
        } else if (look.state == "Select" && pass) {
            if (!classesInPlay.empty() && Classes(look) != classesInPlay) ++classesChanged;
            classesInPlay = Classes(look);
            // Try the weakest card alone; if the table does not take it, pass.
            const auto own = OwnCards(look);
            bool played = false;
            if (!own.empty()) {
                Testing::TapCardTop(h, own.front());
                h.Step(0.05);
                const auto after = h.TakeLook();
                if (after.Control("sendButton") && after.Control("sendButton")->enabled) {
                    ASSERT_EQ(h.Press("sendButton"), "");
                    played = true;
                    ++plays;
                } else {
                    Testing::TapCardTop(h, own.front());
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
    h.Step(31);
    EXPECT_FALSE(landedAfterTheEnd);
    EXPECT_EQ(results, 3);
    EXPECT_EQ(stopsAtTheLastResult, stopsAtStart);
    EXPECT_EQ(stops(), stopsAtStart + 1);
    EXPECT_LT(missed, 20);
    EXPECT_GT(plays, 0);
    EXPECT_GT(exchanges, 0);
    EXPECT_GT(classesChanged, 0) << "the new classes never showed";
    auto* save = h.App().Scenes().Top()->Get<SaveData>();
    ASSERT_NE(save, nullptr);
    save->Load();
    EXPECT_EQ(save->GamePlayNum, 1);
    EXPECT_EQ(save->RoundTotalNum, 3);
    // Three rounds: a winner (a shared best total too) gets 3 experience a round and 2 coins, anyone else 1 a round.
    ASSERT_TRUE(won.has_value());
    EXPECT_EQ(earned.Exp(), *won ? 9 : 3);
    EXPECT_EQ(earned.Coin(), *won ? 2 : 0);
    std::cout << plays << " plays, " << passes << " passes, " << exchanges << " exchanges by touch\n";
}

// The exchange tags of the look that are shown, by the uid of the card each lies on (-1 on none).
std::map<int, std::string> ExchangeTags(const Testing::Look& look) {
    std::map<int, std::string> tags;
    for (const auto& t : look.texts) {
        if (t.name != "exchangeTagText") continue;
        const double x = t.rect[0] + t.rect[2] / 2, y = t.rect[1] + t.rect[3] / 2;
        int on = -1;
        for (const auto& c : look.cards)
            if (x > c.rect[0] && x < c.rect[0] + c.rect[2] && y > c.rect[1] && y < c.rect[1] + c.rect[3]) on = c.uid;
        tags[on] = t.text;
    }
    return tags;
}

// The human's cards that change hands in the exchange, by uid.
std::map<int, std::string> Changed(const PlayersManager& pm, const std::string& word) {
    std::map<int, std::string> out;
    for (const CardData* c : pm.Mine().Cards)
        if (c->IsChanged) out[c->Uid] = word;
    return out;
}

// A human who passes every turn ends the first round last, and in the second gives its two strongest cards. Those
// wear a tag while they wait to go, and the two that come from the Daifugo wear another; neither is the selection's
// gold frame, which no card of the hand shows.
TEST(DaifugoFlow, TheDaihinminsCardsToGiveAndThoseReceivedAreTaggedNotSelected) {
    Harness h({.scene = "Daifugo", .seed = 5});
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }));
    ASSERT_EQ(h.Press("singleButton"), "");
    h.Step(0.5);
    for (const char* b : {"playerNumSwitch[0]", "roundNumSwitch[0]", "singleSettingsGameStartButton"}) {
        ASSERT_EQ(h.Press(b), "") << b;
        h.Step(0.2);
    }
    const auto& pm = *h.App().Scenes().Find("Daifugo")->Get<PlayersManager>();
    auto frames = [](const Testing::Look& look) {
        int framed = 0;
        for (const auto& c : OwnCards(look))
            framed += c.selected;
        return framed;
    };
    ASSERT_TRUE(h.StepUntil(
        [&] {
            const auto look = h.TakeLook();
            if (HasDialog(look, "processDialog") && look.Control("nextRoundButton")) h.Press("nextRoundButton");
            if (look.state == "Select" && look.Control("passButton") && look.Control("passButton")->enabled)
                h.Press("passButton");
            return look.state == "ChangeCards" && look.Control("changeButton") && !look.tweening;
        },
        600));
    ASSERT_EQ(pm.Mine().MyClass, DaifugoClass::Daihinmin);
    h.Step(0.1);
    const auto giving = h.TakeLook();
    EXPECT_EQ(Changed(pm, "Goes").size(), 2u);
    EXPECT_EQ(ExchangeTags(giving), Changed(pm, "Goes"));
    EXPECT_EQ(frames(giving), 0);

    ASSERT_EQ(h.Press("changeButton"), "");
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "TempDisp"; }, 10));
    h.Step(0.1);
    const auto received = h.TakeLook();
    EXPECT_EQ(Changed(pm, "New").size(), 2u);
    EXPECT_EQ(ExchangeTags(received), Changed(pm, "New"));
    EXPECT_EQ(frames(received), 0);
    // Once play begins the tags are gone.
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state != "TempDisp"; }, 10));
    h.Step(0.1);
    EXPECT_EQ(ExchangeTags(h.TakeLook()), (std::map<int, std::string>{}));
}

// A desktop window made taller in the middle of a round: the table spreads into the new height, the human's hand
// goes down with the bottom edge keeping its places, the seat across goes up, and back again when it shrinks.
TEST(DaifugoFlow, AWindowMadeTallerSpreadsTheTableAndShrunkBackRestoresIt) {
    Harness h({.scene = "Daifugo", .seed = 3});
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }));
    for (const char* b : {"singleButton", "playerNumSwitch[2]", "singleSettingsGameStartButton"}) {
        ASSERT_EQ(h.Press(b), "") << b;
        h.Step(0.3);
    }
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Select"; }, 60));
    h.Step(1);
    // Heights in table units, from the middle of the window, whatever its size.
    auto unitsUp = [&](const double* r) {
        const double scale = h.ToWindow({1, 0}).x - h.ToWindow({0, 0}).x;
        return (h.ToWindow({0, 0}).y - (r[1] + r[3] / 2)) / scale;
    };
    // The human's hand: face-up cards low on the table, by card.
    auto hand = [&] {
        std::map<int, double> y;
        for (const auto& c : h.TakeLook().cards)
            if (c.faceUp && unitsUp(c.rect) < -230) y[c.uid] = unitsUp(c.rect);
        return y;
    };
    using Rect = std::array<double, 4>;
    auto plates = [&] {
        std::vector<Rect> r;
        for (const auto& t : h.TakeLook().texts)
            if (t.name == "nameText") r.push_back({t.rect[0], t.rect[1], t.rect[2], t.rect[3]});
        return r;
    };
    auto highest = [&](const std::vector<Rect>& rects) {
        double top = -1e9;
        for (const Rect& r : rects)
            top = std::max(top, unitsUp(r.data()));
        return top;
    };
    const auto before = hand();
    ASSERT_GE(before.size(), 5u);
    const double topBefore = highest(plates());

    h.Resize(1080, 2400);
    h.Step(0.1);
    const double scale = h.ToWindow({1, 0}).x - h.ToWindow({0, 0}).x;
    const double gained = h.ToWindow({0, 0}).y / scale - 568;
    ASSERT_GT(gained, 100);
    const auto after = hand();
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [uid, y] : before)
        EXPECT_NEAR(after.at(uid), y - gained, 1) << "card " << uid << " goes down with the bottom edge";
    const auto names = plates();
    EXPECT_NEAR(highest(names), topBefore + gained, 1) << "the seat across goes up with the top edge";
    for (size_t i = 0; i < names.size(); ++i)
        for (size_t j = i + 1; j < names.size(); ++j) {
            const Rect &a = names[i], &b = names[j];
            EXPECT_FALSE(a[0] < b[0] + b[2] && b[0] < a[0] + a[2] && a[1] < b[1] + b[3] && b[1] < a[1] + a[3])
                << "plates " << i << " and " << j << " overlap";
        }

    h.Resize(640, 1136);
    h.Step(0.1);
    for (const auto& [uid, y] : hand())
        EXPECT_NEAR(y, before.at(uid), 1) << "card " << uid;
    EXPECT_NEAR(highest(plates()), topBefore, 1);
}

}  // namespace
}  // namespace Tavirone::Daifugo
