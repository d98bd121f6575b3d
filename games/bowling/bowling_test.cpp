#include "games/bowling/bowling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "core/flow/card_invariant.h"
#include "core/saves/save_data_global.h"
#include "core/widgets/information_window.h"
#include "tests/card_text.h"
#include "tests/patience/pairing_checks.h"
#include "tests/patience/score_games.h"
#include "tests/patience/table_fit.h"

namespace Tavirone::Bowling {
namespace {

using Patience::Testing::Bar;
using Patience::Testing::Rig;
using Tavirone::Testing::CardsOf;

// Ten-pin scoring stated apart from the sheet: the running total of each frame over the list of balls.
std::array<int, 10> TenPinTotals(const std::vector<int>& rolls) {
    std::array<int, 10> totals{};
    int score = 0;
    size_t i = 0;
    auto at = [&](size_t k) { return k < rolls.size() ? rolls[k] : 0; };
    for (int frame = 0; frame < 10; ++frame) {
        if (at(i) == 10) {
            score += 10 + at(i + 1) + at(i + 2);
            i += 1;
        } else if (at(i) + at(i + 1) == 10) {
            score += 10 + at(i + 2);
            i += 2;
        } else {
            score += at(i) + at(i + 1);
            i += 2;
        }
        totals[frame] = score;
    }
    return totals;
}

std::vector<int> Rolls(const GameInfo& gi) {
    std::vector<int> rolls;
    for (const auto& f : gi.Pins)
        for (int b : f)
            if (b != -1) rolls.push_back(b);
    return rolls;
}

// Throws `balls`; answers whether the last one ended the game, and that no earlier one did.
bool Throw(GameInfo& gi, const std::vector<int>& balls) {
    bool over = false;
    for (size_t k = 0; k < balls.size(); ++k) {
        EXPECT_FALSE(over) << "a ball after the end";
        over = gi.Bowl(balls[k]);
        gi.CalculateScore();
    }
    return over;
}

TEST(BowlingSheet, PublishedGamesScoreAsTenPinBowling) {
    struct Case {
        std::vector<int> balls;
        int total;
    } cases[] = {
        {std::vector<int>(12, 10), 300},
        {std::vector<int>(21, 5), 150},
        {{9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 9, 0}, 90},
        {std::vector<int>(20, 0), 0},
        {{10, 7, 3, 9, 0, 10, 0, 8, 8, 2, 0, 6, 10, 10, 10, 8, 1}, 167},
    };
    for (const auto& c : cases) {
        GameInfo gi;
        EXPECT_TRUE(Throw(gi, c.balls)) << c.total;
        EXPECT_EQ(gi.FinalScore(), c.total);
        const auto totals = TenPinTotals(c.balls);
        for (int f = 0; f < 10; ++f)
            EXPECT_EQ(gi.ScoreDisp[f], totals[f]) << c.total << " frame " << f;
    }
}

TEST(BowlingSheet, TheSheetShowsMarksGuttersAndTotalsOnlyOnceKnown) {
    GameInfo perfect;
    Throw(perfect, std::vector<int>(12, 10));
    SheetView v = ViewOf(perfect);
    EXPECT_EQ(v.totals[0], "30");
    EXPECT_EQ(v.totals[9], "300");
    EXPECT_EQ(v.marks[9], Mark::Strike);
    EXPECT_EQ(v.marks[10], Mark::Strike);
    EXPECT_EQ(v.marks[11], Mark::Strike);
    EXPECT_EQ(v.balls[0], "");

    GameInfo zero;
    Throw(zero, std::vector<int>(20, 0));
    v = ViewOf(zero);
    for (int f = 0; f < 10; ++f) {
        EXPECT_EQ(v.balls[2 * f], "G");
        EXPECT_EQ(v.balls[2 * f + 1], "-");
        EXPECT_EQ(v.totals[f], "0");
    }

    // A spare's frame waits for the next ball; the next frame waits for its own second.
    GameInfo spare;
    Throw(spare, {3, 7});
    EXPECT_EQ(ViewOf(spare).totals[0], "");
    EXPECT_EQ(ViewOf(spare).marks[0], Mark::Spare);
    Throw(spare, {4});
    EXPECT_EQ(ViewOf(spare).totals[0], "14");
    EXPECT_EQ(ViewOf(spare).totals[1], "");
    Throw(spare, {2});
    EXPECT_EQ(ViewOf(spare).totals[1], "20");

    // A strike waits for two more balls, across two frames when the next is a strike too.
    GameInfo strikes;
    Throw(strikes, {10, 10});
    EXPECT_EQ(strikes.Score[0], -1);
    Throw(strikes, {4});
    EXPECT_EQ(strikes.Score[0], 24);
    EXPECT_EQ(strikes.Score[1], -1);
    EXPECT_EQ(strikes.GetAddPoint(0, 2), 14);
    EXPECT_EQ(strikes.GetAddPoint(1, 2), -1);
}

// The tenth frame on its own, after nine open frames of nothing.
TEST(BowlingSheet, TheTenthFrameEndsAfterTwoOpenBallsOrTakesAThird) {
    struct Case {
        std::vector<int> tenth;
        bool overAfterTwo;
        std::array<std::string, 3> balls;
        std::array<Mark, 3> marks;
        int score;
    } cases[] = {
        {{3, 4}, true, {"3", "4", ""}, {Mark::None, Mark::None, Mark::None}, 7},
        {{10, 0, 10}, false, {"", "-", ""}, {Mark::Strike, Mark::None, Mark::Spare}, 20},
        {{10, 10, 0}, false, {"", "", "-"}, {Mark::Strike, Mark::Strike, Mark::None}, 20},
        {{0, 10, 5}, false, {"G", "", "5"}, {Mark::None, Mark::Spare, Mark::None}, 15},
        {{10, 3, 7}, false, {"", "3", ""}, {Mark::Strike, Mark::None, Mark::Spare}, 20},
        {{5, 5, 0}, false, {"5", "", "-"}, {Mark::None, Mark::Spare, Mark::None}, 10},
    };
    for (const auto& c : cases) {
        GameInfo gi;
        Throw(gi, std::vector<int>(18, 0));
        EXPECT_FALSE(gi.Bowl(c.tenth[0]));
        gi.CalculateScore();
        EXPECT_EQ(gi.Bowl(c.tenth[1]), c.overAfterTwo);
        gi.CalculateScore();
        if (!c.overAfterTwo) {
            EXPECT_EQ(gi.Score[9], -1) << "the frame is open until its last ball";
            EXPECT_TRUE(gi.Bowl(c.tenth[2]));
            gi.CalculateScore();
        }
        const SheetView v = ViewOf(gi);
        for (int b = 0; b < 3; ++b) {
            EXPECT_EQ(v.balls[18 + b], c.balls[b]) << c.score << " ball " << b;
            EXPECT_EQ(v.marks[9 + b], c.marks[b]) << c.score << " ball " << b;
        }
        EXPECT_EQ(gi.FinalScore(), c.score);
        EXPECT_TRUE(gi.IsOver());
    }
}

TEST(BowlingSheet, StrikesAndSparesAreAnnouncedAsMarked) {
    GameInfo gi;
    int strikes = 0, spares = 0;
    gi.onStrike = [&] { ++strikes; };
    gi.onSpare = [&] { ++spares; };
    Throw(gi, {10, 3, 7, 0, 10, 4, 5});
    EXPECT_EQ(strikes, 1);
    EXPECT_EQ(spares, 2) << "0 then 10 is a spare";
}

PinValues Pins(std::initializer_list<int> v) {
    PinValues p{};
    std::copy(v.begin(), v.end(), p.begin());
    return p;
}

TEST(BowlingPins, FilledSlotsNeverGoDownFromTheHeadPinToTheBackRow) {
    struct Case {
        PinValues pins;
        int index, value;
        bool fits;
    } cases[] = {
        {Pins({}), 9, 1, true},
        {Pins({}), 0, 13, true},
        {Pins({13}), 5, 12, false},  // a King on the head pin takes only Kings after it
        {Pins({13}), 5, 13, true},
        {Pins({0, 0, 0, 7}), 1, 7, true},  // equal values may stand side by side
        {Pins({0, 0, 0, 7}), 1, 8, false},
        {Pins({0, 0, 0, 7}), 6, 6, false},
        {Pins({3, 0, 0, 0, 0, 0, 0, 0, 0, 9}), 4, 5, true},  // a gap may be filled later
        {Pins({3, 0, 0, 0, 0, 0, 0, 0, 0, 9}), 4, 10, false},
        {Pins({3, 0, 0, 0, 0, 0, 0, 0, 0, 9}), 4, 2, false},
        {Pins({3}), 0, 3, false},  // a filled slot
    };
    for (const auto& c : cases)
        EXPECT_EQ(FitsPin(c.pins, c.index, c.value), c.fits) << c.index << " " << c.value;
}

TEST(BowlingPins, TheSecondPileOpensOnlyOnceTheFirstIsFull) {
    EXPECT_TRUE(BallTakes(0, 0, 0));
    EXPECT_TRUE(BallTakes(0, 2, 0));
    EXPECT_FALSE(BallTakes(0, 3, 0));
    EXPECT_FALSE(BallTakes(1, 2, 0));
    EXPECT_TRUE(BallTakes(1, 3, 0));
    EXPECT_TRUE(BallTakes(1, 3, 2));
    EXPECT_FALSE(BallTakes(1, 3, 3));
}

void TapCell(Rig& r, const Patience::TableCell& cell) {
    const auto p = r.h.ToWindow(cell.bounds.center);
    r.h.Tap(p.x, p.y);
    r.h.Frame();
    r.h.Frame();
}

// Until the table waits for the next card to be placed, or the game is over; the sounds played meanwhile go into
// `heard`.
bool WaitForHand(Rig& r, CardsManager& g, std::vector<std::string>* heard = nullptr) {
    return r.h.StepUntil(
        [&] {
            const auto look = r.h.TakeLook();
            if (heard) heard->insert(heard->end(), look.sounds.begin(), look.sounds.end());
            Engine::App::Scope scope(r.h.App());
            const bool quiet = look.state == "Game" && r.h.App().Tweens().PlayingCount() == 0 && g.Hand.size() == 1;
            return quiet || look.state == "Clear";
        },
        20);
}

bool Heard(const std::vector<std::string>& heard, const std::string& sound) {
    return std::find(heard.begin(), heard.end(), sound) != heard.end();
}

// The pins' cards read from slot 0 to 9 without going down.
bool PinsRise(const PinValues& v) {
    int last = 0;
    for (int x : v) {
        if (x == 0) continue;
        if (x < last) return false;
        last = x;
    }
    return true;
}

// Plays one game by touch: each card on the fitting slot nearest where its value belongs, else on a pile; now and
// then a refused tap first. Checks every move and answers the final score.
int PlayOneGame(Rig& r, std::mt19937& rng) {
    auto& g = r.Cards<CardsManager>();
    int placedThisRack = 0;
    for (int move = 0; move < 400; ++move) {
        EXPECT_TRUE(WaitForHand(r, g));
        if (r.State() == "Clear") break;
        EXPECT_EQ(r.Scene().Get<CardInvariant>()->Verify(), "");
        EXPECT_TRUE(Patience::Testing::RestsInPlace(g));
        const PinValues pins = g.PinValuesNow();
        EXPECT_TRUE(PinsRise(pins));
        if (g.GetKnockDownPinNum() == 0 && g.Ball[0].empty() && g.Ball[1].empty()) placedThisRack = 0;
        EXPECT_LE(placedThisRack, 15);
        const int value = g.Hand.front()->RealNumber;
        // A refused tap moves nothing and says so.
        if (std::uniform_int_distribution<int>(0, 5)(rng) == 0) {
            int filled = -1;
            for (int k = 0; k < PinCount; ++k)
                if (pins[k] != 0) filled = k;
            if (filled >= 0) {
                const Card* hand = g.Hand.front();
                TapCell(r, g.PinCell(filled));
                EXPECT_EQ(g.Hand.front(), hand);
                EXPECT_EQ(g.PinValuesNow(), pins);
                EXPECT_EQ(Bar(r), r.h.App().Texts().Text(701));
            }
        }
        const int want = (value - 1) * (PinCount - 1) / 12;
        int best = -1;
        for (int k = 0; k < PinCount; ++k)
            if (FitsPin(pins, k, value) && (best < 0 || std::abs(k - want) < std::abs(best - want))) best = k;
        const Card* hand = g.Hand.front();
        if (best >= 0 && std::uniform_int_distribution<int>(0, 9)(rng) > 0) {
            TapCell(r, g.PinCell(best));
            EXPECT_EQ(g.Pin[best].size(), 1u);
            EXPECT_EQ(g.Pin[best].front(), hand) << "the hand card went to the tapped pin";
        } else {
            const int pile = BallTakes(0, static_cast<int>(g.Ball[0].size()), 0) ? 0 : 1;
            EXPECT_TRUE(BallTakes(pile, static_cast<int>(g.Ball[0].size()), static_cast<int>(g.Ball[1].size())))
                << "one pile always takes the hand card";
            TapCell(r, g.BallCell(pile));
            EXPECT_EQ(g.Ball[pile].back(), hand);
        }
        EXPECT_EQ(Bar(r), "") << "a move clears the refusal";
        ++placedThisRack;
    }
    EXPECT_EQ(r.State(), "Clear");
    const auto rolls = Rolls(g.Sheet);
    EXPECT_GE(rolls.size(), 11u);
    EXPECT_LE(rolls.size(), 21u);
    for (int f = 0; f < 9; ++f)
        EXPECT_LE(g.Sheet.Pins[f][0] + std::max(0, g.Sheet.Pins[f][1]), 10) << "frame " << f;
    const auto totals = TenPinTotals(rolls);
    for (int f = 0; f < 10; ++f)
        EXPECT_EQ(g.Sheet.ScoreDisp[f], totals[f]) << "frame " << f;
    return g.Sheet.FinalScore();
}

Patience::Reward RewardByTable(int score) {
    if (score >= 200) return {5, 10};
    if (score >= 150) return {5, 5};
    if (score >= 120) return {5, 2};
    if (score >= 100) return {5, 1};
    if (score >= 50) return {5, 0};
    return {};
}

// The game's own table, at and just below each step; unlike Poker Solitaire's it has a step at 120.
TEST(Bowling, RewardsFollowTheScoreSteps) {
    for (int score : {300, 200, 199, 150, 149, 120, 119, 100, 99, 50, 49, 0}) {
        const auto r = Patience::RewardForScore(score, Rewards);
        const auto want = RewardByTable(score);
        EXPECT_EQ(r.exp, want.exp) << score;
        EXPECT_EQ(r.coin, want.coin) << score;
    }
}

void PlaysWholeGames(const std::string& language) {
    Rig r(Rig::FromHomeTile{}, "Bowling", 9, language);
    std::mt19937 rng(5);
    r.Start("startGameButton");
    auto& g = r.Cards<CardsManager>();
    Patience::Testing::PlayScoreGames(
        r, 2,
        {.playOne = [&] { return PlayOneGame(r, rng); },
         .rewardOf = RewardByTable,
         .nextGameReady = [&] { return r.State() == "Game" && g.Hand.size() == 1 && g.Sheet.CurrentFrame == 0; }});
}

TEST(Bowling, WholeGamesByTouchAreScoredCountedAndRankedInEnglish) {
    PlaysWholeGames("en");
}
TEST(Bowling, WholeGamesByTouchAreScoredCountedAndRankedInJapanese) {
    PlaysWholeGames("ja");
}

// A first rack whose cards come up in the order given; the rest of the pool as it falls.
struct Fixed {
    Rig r{"Bowling"};
    CardsManager& g;
    explicit Fixed(const std::string& drawn) : g(Start(r, drawn)) {}
    static CardsManager& Start(Rig& r, const std::string& drawn) {
        Patience::Testing::StartDrawingFirst(r, CardsOf(drawn));
        auto& g = r.Cards<CardsManager>();
        EXPECT_TRUE(WaitForHand(r, g));
        r.h.Step(1);
        return g;
    }
    void Pin(int k) {
        ASSERT_TRUE(WaitForHand(r, g));
        TapCell(r, g.PinCell(k));
    }
    void Pile(int i) {
        ASSERT_TRUE(WaitForHand(r, g));
        TapCell(r, g.BallCell(i));
    }
};

TEST(Bowling, AGutterBallKeepsTheRackAndTheSecondBallCountsThePinsAfterIt) {
    Fixed f("SK HK DK SA S2 S3 S4 HQ DQ CQ");
    for (int i = 0; i < 3; ++i)
        f.Pile(0);
    std::vector<std::string> heard;
    ASSERT_TRUE(WaitForHand(f.r, f.g, &heard));
    EXPECT_TRUE(Heard(heard, "bowling_gutter"));
    EXPECT_EQ(f.g.Sheet.Pins[0][0], 0);
    EXPECT_EQ(ViewOf(f.g.Sheet).balls[0], "G");
    EXPECT_EQ(f.g.Pool.size(), 52u - 4) << "the rack stays for the second ball";
    // The second pile opens now; a card on the first is refused.
    f.Pile(0);
    EXPECT_EQ(Bar(f.r), f.r.h.App().Texts().Text(701));
    for (int k = 0; k < 4; ++k)
        f.Pin(k);
    f.Pile(1);
    f.Pile(1);
    ASSERT_TRUE(WaitForHand(f.r, f.g));
    TapCell(f.r, f.g.BallCell(1));
    heard.clear();
    ASSERT_TRUE(f.r.h.StepUntil(
        [&] {
            const auto look = f.r.h.TakeLook();
            heard.insert(heard.end(), look.sounds.begin(), look.sounds.end());
            return look.state == "WaitBeforeNextFrame";
        },
        5));
    EXPECT_TRUE(Heard(heard, "bowling_pin")) << "four pins on the second ball";
    EXPECT_EQ(f.g.Sheet.Pins[0][1], 4);
    EXPECT_EQ(f.g.Sheet.ScoreDisp[0], 4);
    // An open frame waits a second before the next rack.
    f.r.h.Step(0.8);
    EXPECT_EQ(f.r.State(), "WaitBeforeNextFrame");
    ASSERT_TRUE(WaitForHand(f.r, f.g));
    EXPECT_EQ(f.g.GetKnockDownPinNum(), 0);
    EXPECT_EQ(f.g.Sheet.CurrentFrame, 1);
}

TEST(Bowling, TenPinsWithTwoCardsOnThePileAreAStrikeAndTheNextRackFollowsItsCutIn) {
    Fixed f("SK HK SA S2 S3 S4 S5 S6 S7 S8 S9 S10");
    f.Pile(0);
    f.Pile(0);
    for (int k = 0; k < 10; ++k)
        f.Pin(k);
    ASSERT_TRUE(f.r.h.StepUntil([&] { return f.g.Sheet.CurrentFrame == 1; }, 5));
    EXPECT_EQ(f.g.Sheet.FrameInfo[0][0], GameInfo::Strike);
    EXPECT_TRUE(f.g.StrikeCutInFlag);
    f.r.h.Step(0.3);
    EXPECT_TRUE(f.r.h.TakeLook().Text("cutinStrikeText")) << "the strike cut-in shows";
    Patience::Testing::SaveTablePicture(f.r, "BOWLING_SHOTS", "bowling_strike");
    // Once the cut-in has faded, the next rack comes without the open frame's second of waiting.
    ASSERT_TRUE(f.r.h.StepUntil([&] { return f.r.State() == "WaitBeforeNextFrame"; }, 3));
    f.r.h.Step(0.2);
    EXPECT_NE(f.r.State(), "WaitBeforeNextFrame");
    EXPECT_EQ(f.g.GetKnockDownPinNum(), 0);
}

TEST(Bowling, FourPinsThenTheOtherSixAreASpare) {
    Fixed f("SA S2 S3 S4 DK HK CK S5 S6 S7 S8 S9 S10");
    for (int k = 0; k < 4; ++k)
        f.Pin(k);
    for (int i = 0; i < 3; ++i)
        f.Pile(0);
    for (int k = 4; k < 10; ++k)
        f.Pin(k);
    ASSERT_TRUE(f.r.h.StepUntil([&] { return f.g.Sheet.CurrentFrame == 1; }, 5));
    EXPECT_EQ(f.g.Sheet.Pins[0][0], 4);
    EXPECT_EQ(f.g.Sheet.Pins[0][1], 6);
    EXPECT_EQ(f.g.Sheet.FrameInfo[0][1], GameInfo::Spare);
    EXPECT_TRUE(f.g.SpareCutInFlag);
}

// A yes to leaving in the second after an open frame is final: the game stays on the title, whose next game plays.
TEST(Bowling, BackToTheTitleInThePauseBetweenRacksStaysThere) {
    Fixed f("SA S2 DK HK CK S3 S4 S5");
    f.Pin(0);
    f.Pin(1);
    for (int i = 0; i < 3; ++i)
        f.Pile(0);
    f.Pin(2);
    ASSERT_TRUE(WaitForHand(f.r, f.g));
    f.Pile(1);
    f.Pile(1);
    // A refused tap leaves its word in the bar, then the frame ends.
    f.Pile(0);
    EXPECT_EQ(Bar(f.r), f.r.h.App().Texts().Text(701));
    f.Pile(1);
    ASSERT_TRUE(f.r.h.StepUntil([&] { return f.r.State() == "WaitBeforeNextFrame"; }, 5));
    ASSERT_EQ(f.r.h.Press("backToTitleButton"), "");
    f.r.h.Step(0.2);
    ASSERT_EQ(f.r.h.Press("yesButton"), "");
    f.r.h.Step(2);
    EXPECT_EQ(f.r.State(), "Title");
    EXPECT_EQ(Bar(f.r), "") << "no word of the left game on the title";
    EXPECT_TRUE(f.r.h.TakeLook().cells.empty());
    EXPECT_EQ(f.r.Save().PlayNum[0], 0);
    f.r.Start("startGameButton");
    ASSERT_TRUE(WaitForHand(f.r, f.g));
    EXPECT_EQ(f.r.h.TakeLook().cells.size(), 12u);
    EXPECT_EQ(f.g.Sheet.CurrentFrame, 0);
}

// Back to the title while the card that throws the first ball is still flying: no ball is thrown on the title, and
// the next game starts with an empty sheet and a whole rack.
TEST(Bowling, LeavingWhileTheBallsCardFliesThrowsNoBall) {
    Fixed f("SK HK DK");
    f.Pile(0);
    f.Pile(0);
    f.Pile(0);
    ASSERT_EQ(f.r.State(), "CardAnim");
    ASSERT_EQ(f.r.h.Press("backToTitleButton"), "");
    f.r.h.Step(0.1);
    ASSERT_EQ(f.r.h.Press("yesButton"), "");
    f.r.h.Step(2);
    EXPECT_EQ(f.r.State(), "Title");
    EXPECT_EQ(f.g.Sheet.Pins[0][0], -1) << "a ball was thrown after leaving";
    f.r.Start("startGameButton");
    ASSERT_TRUE(WaitForHand(f.r, f.g));
    EXPECT_TRUE(Patience::Testing::RestsInPlace(f.g));
    EXPECT_EQ(f.g.Pool.size(), 51u);
    EXPECT_EQ(f.g.Sheet.CurrentBowl, 0);
}

// The question about leaving, open as the last ball goes, is closed by the end; the game is recorded once.
TEST(Bowling, TheQuestionAboutLeavingClosesAtTheEndOfTheGame) {
    Rig r("Bowling", 4);
    r.Start("startGameButton");
    auto& g = r.Cards<CardsManager>();
    // Every card on the piles: twenty gutter balls.
    for (int ball = 0; ball < 20; ++ball)
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(WaitForHand(r, g));
            if (ball == 19 && i == 2) {
                ASSERT_EQ(r.h.Press("backToTitleButton"), "");
            }
            TapCell(r, g.BallCell(ball % 2));
        }
    ASSERT_TRUE(r.h.StepUntil([&] { return r.State() == "Clear"; }, 10));
    r.h.Step(0.5);
    EXPECT_NE(r.h.Press("yesButton"), "") << "the question is still open at the end";
    EXPECT_EQ(g.Sheet.FinalScore(), 0);
    EXPECT_EQ(r.Save().PlayNum[0], 1);
    EXPECT_EQ(r.Save().HighScore.values[0], 0);
    EXPECT_EQ(Bar(r), r.h.App().Texts().Text(54)) << "the first game is the best, even at 0";
}

// The fullest rack at every size in both languages: nine pins down, three cards on the first pile and two on the
// second, the hand and the pool; the sheet full of marks and totals.
TEST(Bowling, TheFullestRackFitsEveryScreen) {
    for (const auto& size : Patience::Testing::FitSizes())
        for (const char* lang : {"en", "ja"}) {
            Rig r("Bowling", 2, lang, size.w, size.h);
            Patience::Testing::StartDrawingFirst(r, CardsOf("SK HK DK SA S2 S3 S4 S5 S6 S7 S8 S9 HQ DQ"));
            auto& g = r.Cards<CardsManager>();
            for (int i = 0; i < 3; ++i) {
                ASSERT_TRUE(WaitForHand(r, g));
                TapCell(r, g.BallCell(0));
            }
            for (int k = 0; k < 9; ++k) {
                ASSERT_TRUE(WaitForHand(r, g));
                TapCell(r, g.PinCell(k));
            }
            for (int i = 0; i < 2; ++i) {
                ASSERT_TRUE(WaitForHand(r, g));
                TapCell(r, g.BallCell(1));
            }
            ASSERT_TRUE(WaitForHand(r, g));
            {
                // The widest sheet: every box and total written.
                Engine::App::Scope scope(r.h.App());
                auto& controls = r.Scene().Controls();
                for (int i = 0; i < 21; ++i)
                    controls.Find<Engine::TextControl>("pinTextArray[" + std::to_string(i) + "]").SetText("8");
                for (int i = 0; i < 10; ++i)
                    controls.Find<Engine::TextControl>("scoreTextArray[" + std::to_string(i) + "]").SetText("300");
            }
            r.h.Frame();
            const std::string what = size.Name() + " " + lang;
            Patience::Testing::ExpectTableFits(r, g, {"scorePanel"}, what);
            for (const auto& t : r.h.TakeLook().texts)
                EXPECT_FALSE(t.clipped) << what << " " << t.name;
            Patience::Testing::SaveTablePicture(r, "BOWLING_SHOTS", "bowling_" + what);
        }
}

}  // namespace
}  // namespace Tavirone::Bowling
