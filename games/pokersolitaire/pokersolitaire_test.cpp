#include "games/pokersolitaire/pokersolitaire.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "core/flow/card_invariant.h"
#include "core/saves/save_data_global.h"
#include "core/util/math_util.h"
#include "core/widgets/information_window.h"
#include "tests/card_text.h"
#include "tests/patience/pairing_checks.h"
#include "tests/patience/score_games.h"
#include "tests/patience/table_fit.h"

namespace Tavirone::PokerSolitaire {
namespace {

using Patience::Testing::Rig;
using Tavirone::Testing::CardsOf;

Line L(const std::string& text) {
    const auto cards = CardsOf(text);
    EXPECT_EQ(cards.size(), 5u) << text;
    Line line{};
    std::copy_n(cards.begin(), std::min<size_t>(5, cards.size()), line.begin());
    return line;
}

TEST(PokerHands, EachLineIsJudgedAsItsBestHandWithItsPoints) {
    struct Case {
        const char* cards;
        PokerHand hand;
        int points;
    } cases[] = {
        {"HA H10 HJ HQ HK", PokerHand::RoyalStraightFlush, 100},
        {"SA S2 S3 S4 S5", PokerHand::StraightFlush, 75},
        {"D9 D10 DJ DQ DK", PokerHand::StraightFlush, 75},
        {"SA H10 DJ CQ SK", PokerHand::Straight, 15},
        {"SA H2 D3 C4 S5", PokerHand::Straight, 15},
        {"SQ HK DA C2 S3", PokerHand::Nothing, 0},
        {"SK HK DK CK S2", PokerHand::FourOfAKind, 50},
        {"S2 SK HK DK CK", PokerHand::FourOfAKind, 50},
        {"SK S2 HK DK CK", PokerHand::FourOfAKind, 50},
        {"SK HK DK S2 H2", PokerHand::FullHouse, 25},
        {"S2 SK H2 HK DK", PokerHand::FullHouse, 25},
        {"SK HK DK S2 H5", PokerHand::ThreeOfAKind, 10},
        {"S2 H5 SK HK DK", PokerHand::ThreeOfAKind, 10},
        {"SK HK S5 H5 C9", PokerHand::TwoPair, 5},
        {"C9 S5 SK H5 HK", PokerHand::TwoPair, 5},
        {"S2 H9 D9 CJ SQ", PokerHand::Deuce, 2},
        {"S2 H4 D9 CJ SQ", PokerHand::Nothing, 0},
        {"H2 H5 H9 HJ HK", PokerHand::Flush, 20},
        {"H2 H3 H4 H5 H7", PokerHand::Flush, 20},
    };
    for (const auto& c : cases) {
        Line line = L(c.cards);
        const Line before = line;
        const PokerHand hand = PokerHandUtil::Judge(line);
        EXPECT_EQ(hand, c.hand) << c.cards;
        EXPECT_EQ(PokerHandUtil::GetPoint(hand), c.points) << c.cards;
        EXPECT_EQ(line, before) << "the line keeps its order: " << c.cards;
    }
}

TEST(PokerHands, SortingOrdersByRankThenSuitAndTheNamesAreTheHandsTerms) {
    Line line = L("CK SA H2 SK DA");
    PokerHandUtil::SortByRank(line);
    EXPECT_EQ(line, L("SA DA H2 SK CK"));
    EXPECT_EQ(PokerHandUtil::GetHandTerm(PokerHand::Nothing), "01301");
    EXPECT_EQ(PokerHandUtil::GetHandTerm(PokerHand::RoyalStraightFlush), "01310");
}

// The published counts of every five-card hand, from no hand up.
TEST(PokerHands, EveryFiveCardHandIsCountedAsPublished) {
    std::array<int, PokerHandCount> counts{};
    Line line{};
    for (int a = 0; a < 52; ++a)
        for (int b = a + 1; b < 52; ++b)
            for (int c = b + 1; c < 52; ++c)
                for (int d = c + 1; d < 52; ++d)
                    for (int e = d + 1; e < 52; ++e) {
                        line = {CardID(a), CardID(b), CardID(c), CardID(d), CardID(e)};
                        ++counts[static_cast<int>(PokerHandUtil::Judge(line))];
                    }
    const std::array<int, PokerHandCount> published = {1302540, 1098240, 123552, 54912, 10200, 5108, 3744, 624, 36, 4};
    EXPECT_EQ(counts, published);
}

// The rules stated apart from the game: the points of a line by its rank counts, suits and run.
int PointsOf(const Line& line) {
    std::map<int, int> ranks;
    std::set<Suit> suits;
    for (CardID c : line) {
        ++ranks[static_cast<int>(RankOf(c))];
        suits.insert(SuitOf(c));
    }
    std::vector<int> groups;
    for (auto [r, n] : ranks)
        groups.push_back(n);
    std::sort(groups.rbegin(), groups.rend());
    const bool flush = suits.size() == 1;
    const bool broadway =
        ranks.size() == 5 && ranks.count(0) && ranks.begin()->first == 0 && std::next(ranks.begin())->first == 9;
    const bool run = ranks.size() == 5 && (ranks.rbegin()->first - ranks.begin()->first == 4 || broadway);
    if (flush && broadway) return 100;
    if (flush && run) return 75;
    if (groups[0] == 4) return 50;
    if (groups[0] == 3 && groups[1] == 2) return 25;
    if (flush) return 20;
    if (run) return 15;
    if (groups[0] == 3) return 10;
    if (groups[0] == 2 && groups[1] == 2) return 5;
    if (groups[0] == 2) return 2;
    return 0;
}

TEST(PokerSolitaire, RewardsFollowTheScoreSteps) {
    struct Case {
        int score, exp, coin;
    } cases[] = {{250, 5, 10}, {200, 5, 10}, {199, 5, 5}, {150, 5, 5}, {149, 5, 1},
                 {100, 5, 1},  {99, 5, 0},   {50, 5, 0},  {49, 0, 0},  {0, 0, 0}};
    for (const auto& c : cases) {
        const auto r = Patience::RewardForScore(c.score, Rewards);
        EXPECT_EQ(r.exp, c.exp) << c.score;
        EXPECT_EQ(r.coin, c.coin) << c.score;
    }
}

Patience::Reward RewardByTable(int score) {
    if (score >= 200) return {5, 10};
    if (score >= 150) return {5, 5};
    if (score >= 100) return {5, 1};
    if (score >= 50) return {5, 0};
    return {};
}

void TapCell(Rig& r, int x, int y) {
    auto& g = r.Cards<CardsManager>();
    const auto p = r.h.ToWindow(g.CellCentre(x, y));
    r.h.Tap(p.x, p.y);
    r.h.Frame();
    r.h.Frame();
}

// Every card in exactly one place, and at rest those in play shown face up on their targets, the pool's face down.
::testing::AssertionResult AtRest(CardsManager& g) {
    if (!Patience::Testing::RestsInPlace(g)) return Patience::Testing::RestsInPlace(g);
    if (g.Pool.size() + g.Hand.size() + 25 -
            std::count_if(&g.Fields[0][0], &g.Fields[0][0] + 25, [](const Pile& p) { return p.empty(); }) !=
        52)
        return ::testing::AssertionFailure() << "cards lost";
    for (const Card* c : g.Pool)
        if (c->IsHeads()) return ::testing::AssertionFailure() << "a pool card lies face up";
    return ::testing::AssertionSuccess();
}

std::array<std::array<CardID, Size>, Size> GridOf(const CardsManager& g) {
    std::array<std::array<CardID, Size>, Size> grid{};
    for (int x = 0; x < Size; ++x)
        for (int y = 0; y < Size; ++y)
            grid[x][y] = g.Fields[x][y].front()->CardID;
    return grid;
}

int IndependentScore(const std::array<std::array<CardID, Size>, Size>& grid) {
    int score = 0;
    for (int i = 0; i < Size; ++i) {
        Line row{}, column{};
        for (int k = 0; k < Size; ++k) {
            row[k] = grid[k][i];
            column[k] = grid[i][k];
        }
        score += PointsOf(row) + PointsOf(column);
    }
    return score;
}

// Plays one game by touch, each card on a random empty cell, checking every placement and the table at rest.
int PlayOneGame(Rig& r, std::mt19937& rng) {
    auto& g = r.Cards<CardsManager>();
    for (int placed = 0; placed < 25; ++placed) {
        EXPECT_TRUE(r.WaitQuiet());
        EXPECT_TRUE(AtRest(g));
        EXPECT_EQ(r.Scene().Get<CardInvariant>()->Verify(), "");
        EXPECT_EQ(g.Hand.size(), 1u);
        std::vector<std::pair<int, int>> empty;
        for (int x = 0; x < Size; ++x)
            for (int y = 0; y < Size; ++y)
                if (g.Fields[x][y].empty()) empty.push_back({x, y});
        // A tap on a filled cell does nothing.
        if (placed > 0) {
            for (int x = 0; x < Size; ++x)
                for (int y = 0; y < Size; ++y)
                    if (!g.Fields[x][y].empty()) {
                        const Card* before = g.Fields[x][y].front();
                        TapCell(r, x, y);
                        EXPECT_EQ(g.Fields[x][y].front(), before);
                        EXPECT_EQ(g.Hand.size(), 1u) << "a tap on a filled cell moved the hand";
                        x = y = Size;
                    }
        }
        const auto [x, y] = empty[std::uniform_int_distribution<size_t>(0, empty.size() - 1)(rng)];
        const Card* hand = g.Hand.front();
        TapCell(r, x, y);
        EXPECT_EQ(g.Fields[x][y].size(), 1u);
        EXPECT_EQ(g.Fields[x][y].front(), hand) << "the hand card went to the tapped cell";
    }
    EXPECT_TRUE(r.h.StepUntil([&] { return r.State() == "Clear"; }, 20));
    EXPECT_EQ(g.Pool.size(), 27u);
    const int score = IndependentScore(GridOf(g));
    EXPECT_EQ(g.Score, score);
    int history = 0;
    for (PokerHand hand : g.PokerHandHistory)
        history += PokerHandUtil::GetPoint(hand);
    EXPECT_EQ(history, score);
    return score;
}

void PlaysWholeGames(const std::string& language) {
    Rig r(Rig::FromHomeTile{}, "PokerSolitaire", 5, language);
    std::mt19937 rng(11);
    r.Start("startGameButton");
    auto& g = r.Cards<CardsManager>();
    std::vector<int> scores;
    Patience::Testing::PlayScoreGames(
        r, 3,
        {.playOne =
             [&] {
                 scores.push_back(PlayOneGame(r, rng));
                 return scores.back();
             },
         .rewardOf = RewardByTable,
         .nextGameReady = [&] { return r.State() == "Game" && g.Hand.size() == 1 && g.Score == 0; },
         .afterLeaving = [&] { EXPECT_TRUE(Tavirone::Testing::ItemRect(r.h, r.sceneName, "historyBoard").Empty()); }});
    const int total = scores[0] + scores[1] + scores[2];
    const int top = *std::max_element(scores.begin(), scores.end());
    // The records: games, the average of their scores and the five best, "-" for the empty places.
    ASSERT_EQ(r.h.Press("backToTitleButton"), "");
    r.h.Step(0.3);
    ASSERT_EQ(r.h.Press("yesButton"), "");
    ASSERT_TRUE(r.h.StepUntil([&] { return r.State() == "Title"; }, 2));
    ASSERT_EQ(r.h.Press("menuButton"), "");
    r.h.Step(0.3);
    ASSERT_EQ(r.h.Press("recordButton"), "");
    r.h.Step(0.3);
    const auto look = r.h.TakeLook();
    std::vector<std::string> shown;
    for (const auto& t : look.texts)
        shown.push_back(t.text);
    auto has = [&](const std::string& text) { return std::find(shown.begin(), shown.end(), text) != shown.end(); };
    EXPECT_TRUE(has("3"));
    EXPECT_TRUE(has(Tavirone::MathUtil::GetRatioText(total, 3, false)));
    EXPECT_TRUE(has(std::to_string(top)));
    EXPECT_TRUE(has("-"));
    EXPECT_TRUE(has("4.  ----/--/--"));
}

TEST(PokerSolitaire, WholeGamesByTouchAreScoredCountedAndRankedInEnglish) {
    PlaysWholeGames("en");
}
TEST(PokerSolitaire, WholeGamesByTouchAreScoredCountedAndRankedInJapanese) {
    PlaysWholeGames("ja");
}

// A fixed deal: the pool's last card comes up first. Cards are placed in the order given by `cells`.
struct Fixed {
    Rig r{"PokerSolitaire"};
    CardsManager& g;
    explicit Fixed(const std::string& drawn) : g(Start(r, drawn)) {}
    static CardsManager& Start(Rig& r, const std::string& drawn) {
        Patience::Testing::StartDrawingFirst(r, CardsOf(drawn));
        auto& g = r.Cards<CardsManager>();
        EXPECT_TRUE(r.WaitQuiet());
        r.h.Step(1);
        return g;
    }
};

// Rows 0 to 3 and columns 0 to 3 filled row by row, then the last row and column: the cell [4][4] last fills row 4
// and column 4 at once.
std::vector<std::pair<int, int>> RowsThenCorner() {
    std::vector<std::pair<int, int>> cells;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            cells.push_back({x, y});
    for (int x = 0; x < 4; ++x)
        cells.push_back({x, 4});
    cells.push_back({4, 4});
    return cells;
}

// Row 0 a flush, rows 1 to 3 nothing, row 4 a straight flush of clubs; columns 0 to 3 two pairs each, column 4 a
// pair of Kings. The corner [4][4] comes last and fills row 4 and column 4 at once.
TEST(PokerSolitaire, HandsAreListedInJudgingOrderAndTheLastCardsColumnCutsInBeforeItsRow) {
    Fixed f(
        "S2 S4 S6 S8 S9 "
        "H2 D4 H6 D8 H10 "
        "D3 H5 D7 HJ SK "
        "H3 D5 H7 DJ HK "
        "CA C2 C3 C4 C5");
    auto& g = f.g;
    struct Shown {
        std::string text;
        std::set<int> framed;
    };
    std::vector<Shown> cutIns;
    bool was = false;
    auto watchUntilQuiet = [&](const std::function<bool()>& done) {
        return f.r.h.StepUntil(
            [&] {
                const auto look = f.r.h.TakeLook();
                const auto* text = look.Text("cutinText");
                if (text && !was) {
                    Shown s{text->text, {}};
                    for (const auto& c : look.cards)
                        if (c.selected) s.framed.insert(c.uid);
                    cutIns.push_back(s);
                }
                was = text != nullptr;
                return done();
            },
            10);
    };
    for (const auto& [x, y] : RowsThenCorner()) {
        ASSERT_TRUE(watchUntilQuiet([&] { return f.r.State() == "Game" && g.Hand.size() == 1; }));
        TapCell(f.r, x, y);
    }
    ASSERT_TRUE(watchUntilQuiet([&] { return f.r.State() == "Clear"; }));
    using H = PokerHand;
    EXPECT_EQ(g.PokerHandHistory,
              (std::vector<H>{H::Flush, H::TwoPair, H::TwoPair, H::TwoPair, H::TwoPair, H::StraightFlush, H::Deuce}));
    EXPECT_EQ(g.Score, 20 + 4 * 5 + 75 + 2);
    Engine::App::Scope scope(f.r.h.App());
    std::vector<std::string> texts;
    for (const auto& c : cutIns)
        texts.push_back(c.text);
    auto name = [](H h) { return PokerHandUtil::GetHandString(h); };
    EXPECT_EQ(texts, (std::vector<std::string>{name(H::Flush), name(H::TwoPair), name(H::TwoPair), name(H::TwoPair),
                                               name(H::TwoPair), name(H::Deuce), name(H::StraightFlush)}));
    // While the column's cut-in shows, its five cards are framed; then the row's.
    ASSERT_EQ(cutIns.size(), 7u);
    std::set<int> column, row;
    for (int k = 0; k < Size; ++k) {
        column.insert(g.Fields[4][k].front()->Uid);
        row.insert(g.Fields[k][4].front()->Uid);
    }
    EXPECT_EQ(cutIns[5].framed, column);
    EXPECT_EQ(cutIns[6].framed, row);
    // The board lists the seven hands with their points, and the three lines left blank.
    const auto look = f.r.h.TakeLook();
    EXPECT_EQ(look.Text("pointText[5]")->text, "+75");
    EXPECT_EQ(look.Text("pokerHandText[6]")->text, name(H::Deuce));
    EXPECT_EQ(look.Text("scoreText")->text, "117");
    const auto* blank = look.Text("pokerHandText[7]");
    EXPECT_TRUE(!blank || blank->text.empty());
    // At the end no card keeps its frame, and the first game is the new best.
    for (const auto& c : look.cards)
        EXPECT_FALSE(c.selected) << c.uid;
    EXPECT_EQ(InformationWindow::Instance()->Shown(), f.r.h.App().Texts().Text(54));
}

// Taps come as fast as a finger gives them, two frames apart, while the cards they place are still flying: each is
// held and takes the hand card in its turn, and the next card is up in the hand from the moment the last one
// leaves it. A tap while the cut-in of the straight flush they make shows is not read, with the cut-in on the
// table as it comes; the first tap after it is taken at once.
TEST(PokerSolitaire, TapsWhileCardsFlyAreTakenInTurnAndACutInHoldsTheRest) {
    Fixed f("S2 S3 S4 S5 S6 HA H7");
    auto& g = f.g;
    auto& r = f.r;
    for (int x = 0; x < Size; ++x) {
        ASSERT_EQ(g.Hand.size(), 1u) << "no card up for tap " << x;
        TapCell(r, x, 0);
        if (x > 0) {
            EXPECT_EQ(r.State(), "CardAnim") << "tap " << x << " came while cards flew";
        }
    }
    ASSERT_TRUE(r.h.StepUntil([&] { return r.h.TakeLook().Text("cutinText").has_value(); }, 5));
    const auto row = CardsOf("S2 S3 S4 S5 S6");
    for (int x = 0; x < Size; ++x) {
        ASSERT_EQ(g.Fields[x][0].size(), 1u) << "the tap on cell " << x << " was lost";
        EXPECT_EQ(g.Fields[x][0].front()->CardID, row[x]);
    }
    const CardID ace = CardsOf("HA").front();
    ASSERT_EQ(g.Hand.size(), 1u);
    EXPECT_EQ(g.Hand.front()->CardID, ace);
    TapCell(r, 0, 1);
    EXPECT_TRUE(r.h.TakeLook().Text("cutinText").has_value()) << "the tap was held back with no cut-in showing";
    ASSERT_TRUE(r.WaitQuiet());
    EXPECT_TRUE(g.Fields[0][1].empty()) << "a tap during the cut-in was read";
    EXPECT_EQ(g.Hand.front()->CardID, ace);
    TapCell(r, 1, 1);
    ASSERT_EQ(g.Fields[1][1].size(), 1u) << "the first tap after the cut-in";
    EXPECT_EQ(g.Fields[1][1].front()->CardID, ace);
    ASSERT_TRUE(r.WaitQuiet());
    EXPECT_TRUE(AtRest(g));
    EXPECT_EQ(g.Score, 75);
}

// Back to the title while the card that fills a line is still flying, and a new game at once: that line is never
// judged into the new game, the message bar is empty and the new deal's cards rest whole in place.
TEST(PokerSolitaire, LeavingMidFlightStopsTheCardsTweensAndTheNextGameStartsClean) {
    Fixed f("S2 S4 S6 S8 S9");
    auto& g = f.g;
    for (int x = 0; x < 5; ++x) {
        ASSERT_TRUE(f.r.WaitQuiet());
        TapCell(f.r, x, 0);
    }
    ASSERT_EQ(f.r.State(), "CardAnim");
    ASSERT_EQ(f.r.h.Press("backToTitleButton"), "");
    f.r.h.Step(0.2);
    ASSERT_EQ(f.r.h.Press("yesButton"), "");
    ASSERT_TRUE(f.r.h.StepUntil([&] { return f.r.State() == "Title"; }, 2));
    f.r.Start("startGameButton");
    f.r.h.Step(1);
    EXPECT_TRUE(g.PokerHandHistory.empty());
    EXPECT_EQ(g.Score, 0);
    EXPECT_TRUE(AtRest(g));
    EXPECT_EQ(f.r.Save().PlayNum[0], 0) << "an abandoned game is not counted";
    Engine::App::Scope scope(f.r.h.App());
    EXPECT_EQ(InformationWindow::Instance()->Shown(), "");
}

// A new game asked for while a hand's cut-in plays over its framed line: the new deal starts with no score, no
// history, no frames and no cut-in, and its cards rest whole in place.
TEST(PokerSolitaire, ANewGameDuringACutInStartsClean) {
    Fixed f("S2 S3 S4 S5 S6");
    auto& g = f.g;
    for (int x = 0; x < 5; ++x) {
        ASSERT_TRUE(f.r.WaitQuiet());
        TapCell(f.r, x, 0);
    }
    ASSERT_TRUE(f.r.h.StepUntil([&] { return f.r.h.TakeLook().Text("cutinText").has_value(); }, 2));
    ASSERT_EQ(g.PokerHandHistory.size(), 1u);
    f.r.Press("refreshButton");
    f.r.Press("newGameButton");
    // The first frame of the new deal: nothing of the old game shows.
    ASSERT_TRUE(f.r.h.StepUntil([&] { return g.Pool.size() == 51; }, 3));
    const auto look = f.r.h.TakeLook();
    EXPECT_EQ(look.Text("cutinText"), nullptr) << "the old game's cut-in shows over the new deal";
    for (const auto& c : look.cards)
        EXPECT_FALSE(c.selected) << c.uid;
    EXPECT_TRUE(g.PokerHandHistory.empty());
    EXPECT_EQ(g.Score, 0);
    ASSERT_TRUE(f.r.WaitQuiet());
    f.r.h.Step(0.5);
    EXPECT_TRUE(AtRest(g));
    EXPECT_EQ(f.r.Save().PlayNum[0], 0) << "an unfinished game is not counted";
}

// The question about leaving, open as the game ends, is closed by the end: the result cannot be left for the title.
TEST(PokerSolitaire, TheQuestionAboutLeavingClosesAtTheEndOfTheGame) {
    Rig r("PokerSolitaire", 3);
    r.Start("startGameButton");
    auto& g = r.Cards<CardsManager>();
    for (int i = 0; i < 24; ++i) {
        ASSERT_TRUE(r.WaitQuiet());
        TapCell(r, i % 5, i / 5);
    }
    ASSERT_TRUE(r.WaitQuiet());
    TapCell(r, 4, 4);
    ASSERT_EQ(r.h.Press("backToTitleButton"), "");
    ASSERT_TRUE(r.h.StepUntil([&] { return r.State() == "Clear"; }, 10));
    r.h.Step(0.5);
    EXPECT_NE(r.h.Press("yesButton"), "") << "the question is still open at the end";
    EXPECT_EQ(r.State(), "Clear");
    EXPECT_EQ(r.Save().PlayNum[0], 1);
    EXPECT_EQ(g.Pool.size(), 27u);
}

// The fullest table at every size, in both languages: 24 cells filled, the last card in the hand, the pool beside
// it, the board full of hands; nothing meets.
TEST(PokerSolitaire, TheFullestTableFitsEveryScreen) {
    for (const auto& size : Patience::Testing::FitSizes())
        for (const char* lang : {"en", "ja"}) {
            Rig r("PokerSolitaire", 2, lang, size.w, size.h);
            r.Start("startGameButton");
            auto& g = r.Cards<CardsManager>();
            for (int i = 0; i < 24; ++i) {
                ASSERT_TRUE(r.WaitQuiet());
                TapCell(r, i % 5, i / 5);
            }
            ASSERT_TRUE(r.WaitQuiet());
            // The longest names on every line of the board.
            g.PokerHandHistory.assign(10, PokerHand::RoyalStraightFlush);
            {
                Engine::App::Scope scope(r.h.App());
                for (int k = 0; k < 10; ++k) {
                    r.Scene()
                        .Controls()
                        .Find<Engine::TextControl>("pokerHandText[" + std::to_string(k) + "]")
                        .SetText(PokerHandUtil::GetHandString(PokerHand::RoyalStraightFlush));
                    r.Scene()
                        .Controls()
                        .Find<Engine::TextControl>("pointText[" + std::to_string(k) + "]")
                        .SetText("+100");
                }
            }
            r.h.Frame();
            const std::string what = size.Name() + " " + lang;
            Patience::Testing::ExpectTableFits(r, g, {"historyBoard", "scoreText"}, what);
            const auto look = r.h.TakeLook();
            for (const auto& t : look.texts)
                EXPECT_FALSE(t.clipped) << what << " " << t.name;
            Patience::Testing::SaveTablePicture(r, "POKER_SHOTS", "poker_" + what);
        }
}

}  // namespace
}  // namespace Tavirone::PokerSolitaire
