// The rules of Gin Rummy on cards written as text: card values, orders, melds, the knock, layoffs and scoring,
// and the table that applies them one step at a time.

#include <gtest/gtest.h>

#include "games/ginrummy/ginrummy_test_util.h"

namespace Tavirone::GinRummy {
namespace {

using namespace Testing;
using A = ActionDrawCard::ActionType;

// Tens and court cards all count 10 and the ace counts 1; an ace is never worth 11.
TEST(GinRules, CardValuesAndOrders) {
    for (auto [card, point] : {std::pair{"SA", 1}, {"H2", 2}, {"D9", 9}, {"C10", 10}, {"SJ", 10}, {"HK", 10}})
        EXPECT_EQ(CardsUtil::PointOf(C(card)), point) << card;
    Hand cards = H("C2 SK HA S3 HK");
    CardsUtil::SortBySuit(cards);
    // Suit order puts spades before hearts before clubs, with ranks rising inside a suit from a
    // low ace.
    EXPECT_EQ(cards, H("S3 SK HA HK C2"));
    CardsUtil::SortByRank(cards);
    // Rank order ignores suit until ranks tie: the two kings come out spades first.
    EXPECT_EQ(cards, H("HA C2 S3 SK HK"));
}

// A run needs three or more neighbouring ranks of one suit, a set three or four cards of one rank.
// Cards may come in any order, as S3 SA S2 shows. The ace is only low, so SQ SK SA is no run.
TEST(GinRules, Melds) {
    struct Case {
        const char* cards;
        bool run, set;
    } cases[] = {
        {"SA S2 S3", true, false},  {"S3 SA S2", true, false},    {"SQ SK SA", false, false},
        {"S2 S3", false, false},    {"S2 S3 H4", false, false},   {"S9 S10 SJ SQ SK", true, false},
        {"S7 H7 D7", false, true},  {"S7 H7 D7 C7", false, true}, {"S7 H7", false, false},
        {"S7 H7 D8", false, false}, {"S2 S4 S5", false, false},
    };
    for (const Case& c : cases) {
        const Hand cards = H(c.cards);
        EXPECT_EQ(CardsUtil::IsRun(cards), c.run) << c.cards;
        EXPECT_EQ(CardsUtil::IsSet(cards), c.set) << c.cards;
        // A meld is exactly a run or a set, so its expected value follows from the other two
        // columns.
        EXPECT_EQ(CardsUtil::IsMeld(cards), c.run || c.set) << c.cards;
    }
}

// The result is the place in the eleven-card hand of the throw that leaves the least dead wood, or
// -1 when even the best throw leaves more than 10. In the first case DK DA C2 D3 C4 make 20
// outside the melds, and 20 - 10 = 10 just passes.
TEST(GinRules, KnockCard) {
    struct Case {
        const char* hand;  // eleven cards, after a draw
        int index;
    } cases[] = {
        {"SA S2 S3 H4 H5 H6 DK DA C2 D3 C4", 6},   // DK thrown leaves exactly 10: may knock
        {"SA S2 S3 H4 H5 H6 DK DA C2 D3 C5", -1},  // 11 at best: may not
        {"SA S2 S3 H4 H5 H6 D7 D8 D9 CK C10", 9},  // two throws leave 10: the earlier in hand order
        {"SA S2 S3 H4 H5 H6 D7 D8 D9 C10 CK", 9}, {"SA S2 S3 H4 H5 H6 D7 D8 D9 D10 CK", 10},  // gin after the throw
    };
    for (const Case& c : cases)
        EXPECT_EQ(CardsUtil::GetKnockableDiscardIndex(H(c.hand)), c.index) << c.hand;
}

// FindLayoff names one card and its place each time; the loop applies it to both hands before
// asking again, because one layoff can open the way for the next: S8 fits only once S7 lies on the
// run.
TEST(GinRules, LayoffsRunsFirstOneCardAtATime) {
    MeldLists knocker = {H("S4 S5 S6"), H("H9 D9 C9"), {}};
    struct Step {
        const char* card;
        int meld;
        bool front;
    } steps[] = {{"S3", 0, true}, {"S7", 0, false}, {"S8", 0, false}, {"S9", 0, false}};  // S9 fits both: the run
    // S9 stands first and fits the set of nines from the start, yet comes last, since cards that
    // extend the run are taken before it.
    Hand defender = H("S9 S3 S7 D5 S8");
    for (const Step& s : steps) {
        const auto l = CardsUtil::FindLayoff(knocker, defender);
        ASSERT_TRUE(l) << s.card;
        EXPECT_EQ(l->card, C(s.card));
        EXPECT_EQ(l->meldIndex, s.meld) << s.card;
        EXPECT_EQ(l->atFront, s.front) << s.card;
        Hand& meld = knocker[static_cast<size_t>(l->meldIndex)];
        // A run must stay in rising order for the next search, so the card goes in at the end that
        // the result names.
        meld.insert(l->atFront ? meld.begin() : meld.end(), l->card);
        // The erase relies on the card being in the defender's hand, as erasing end() is
        // undefined.
        defender.erase(std::find(defender.begin(), defender.end(), l->card));
    }
    EXPECT_EQ(knocker[0], H("S3 S4 S5 S6 S7 S8 S9"));
    // Only D5 is left, and it fits neither the long run nor the nines.
    EXPECT_FALSE(CardsUtil::FindLayoff(knocker, defender));
    // A set takes a card of its rank when no run does.
    const auto set = CardsUtil::FindLayoff({H("H9 D9 C9"), {}, {}}, H("DK S9"));
    // DK stands first but fits nothing, so the search must go on to S9.
    ASSERT_TRUE(set);
    EXPECT_EQ(set->card, CardID::S9);
    EXPECT_EQ(set->meldIndex, 0);
}

// The columns k and d are the dead wood of knocker and defender. Gin pays 25 + d (25 + 12 = 37), a
// knock d - k (12 - 5 = 7) and an undercut 25 + k - d (25 + 8 - 5 = 28). A knocker with 0 has gin
// even against a defender with 0, and a void hand pays nothing whatever the counts.
TEST(GinRules, HandScores) {
    struct Case {
        int k, d;
        bool isVoid;
        HandResult result;
        bool knockerWins;
        int point;
    } cases[] = {
        {0, 12, false, HandResult::Gin, true, 37},      {5, 12, false, HandResult::Knock, true, 7},
        {8, 5, false, HandResult::Undercut, false, 28}, {7, 7, false, HandResult::Draw, false, 0},
        {3, 0, false, HandResult::Undercut, false, 28}, {0, 0, false, HandResult::Gin, true, 25},
        {4, 30, true, HandResult::Void, false, 0},
    };
    for (const Case& c : cases) {
        const HandScore s = JudgeHand(c.k, c.d, c.isVoid);
        EXPECT_EQ(s.result, c.result) << c.k << " " << c.d;
        // False covers a draw and a void hand as well as an undercut, so the result is needed to
        // tell them apart.
        EXPECT_EQ(s.knockerWins, c.knockerWins) << c.k << " " << c.d;
        EXPECT_EQ(s.point, c.point) << c.k << " " << c.d;
    }
}

TEST(GinRules, MatchAndGameEnds) {
    // -1 stands for no winner yet, since 0 is a real seat.
    EXPECT_EQ(GetMatchWinnerUid(std::array{99, 60}), -1);
    EXPECT_EQ(GetMatchWinnerUid(std::array{40, 100}), 1);  // 100 counts
    // The last argument is the number of match wins needed: two wins fall short of 3 but meet 2.
    EXPECT_EQ(GetGameWinnerUid(std::array{1, 2}, 3), -1);
    EXPECT_EQ(GetGameWinnerUid(std::array{1, 2}, 2), 1);
    EXPECT_EQ(MatchReward(true).exp, 8);
    EXPECT_EQ(MatchReward(true).coin, 1);
    EXPECT_EQ(MatchReward(false).exp, 4);
    EXPECT_EQ(MatchReward(false).coin, 0);
}

TEST(GinTable, DealAndRefusedOrders) {
    Table t;
    t.BeginGame(0, 1, 0);
    std::vector<int> order = OrderFor("SA S2 S3 S4 S5 S6 S7 S8 S9 S10", "HA H2 H3 H4 H5 H6 H7 H8 H9 H10", "CK", "DK");
    std::vector<int> twice = order;
    // The order still has 52 entries, but one card appears twice and another is gone, so a check
    // of length alone would let it through.
    twice[5] = twice[6];
    EXPECT_FALSE(t.BeginRound(twice));
    EXPECT_FALSE(t.BeginRound(std::span(order).first(51)));
    // The two refused orders must leave the table still waiting for a deal, or this valid one
    // would fail.
    ASSERT_TRUE(t.BeginRound(order));
    EXPECT_FALSE(t.BeginRound(order)) << "a deal only when one is due";
    EXPECT_EQ(t.Seats[0].Cards.size(), 10u);
    EXPECT_EQ(t.Seats[1].Cards.size(), 10u);
    EXPECT_EQ(t.Discard, H("CK"));
    // 52 cards less two hands of ten and the upcard leave 31.
    EXPECT_EQ(t.Pool.size(), 31u);
    // The stock is drawn from its back, which is why OrderFor writes the wanted top cards last and
    // in reverse.
    EXPECT_EQ(t.Pool.back(), CardID::DK);
    EXPECT_TRUE(t.HoldsEveryCardOnce());
    EXPECT_EQ(t.Info.Round, 1);
    // BeginGame was given seat 0, but the deal passes on before the first hand, so seat 1 deals
    // it.
    EXPECT_EQ(t.Info.DealerUid, 1);
    EXPECT_EQ(t.Info.TurnUid, 0) << "the non-dealer plays first";
}

TEST(GinTable, FirstUpcardPassThenTheDealerMustTakeIt) {
    Table t = Dealt("SA S2 S4 H6 H8 D3 D5 CJ CQ S10", "HA H2 H4 D6 D8 C3 C5 SJ SQ H10", "DK");
    // The actions come as a bit mask, so equality also proves that the stock is not on offer.
    EXPECT_EQ(t.SelectableDraws(0), Bits(A::Discard) | Bits(A::Pass));
    EXPECT_EQ(t.SelectableDraws(1), 0) << "not its turn";
    EXPECT_FALSE(t.Draw(0, A::Pool)) << "the stock is closed";
    ASSERT_TRUE(t.Draw(0, A::Pass));
    EXPECT_EQ(t.Info.TurnUid, 1);
    // After the first pass, passing is gone too, leaving the dealer one choice.
    EXPECT_EQ(t.SelectableDraws(1), Bits(A::Discard));
    EXPECT_FALSE(t.Draw(1, A::Pass));
    EXPECT_FALSE(t.Draw(1, A::Pool));
    const auto took = t.Draw(1, A::Discard);
    ASSERT_TRUE(took);
    EXPECT_EQ(took->card, CardID::DK);
    // The flag rises once the upcard is taken and from then on marks the opening as over.
    EXPECT_TRUE(t.Info.FirstDiscardFlag);
    EXPECT_EQ(t.Seats[1].Cards.back(), CardID::DK) << "a computer's drawn card goes to the end";
    // A card just taken may go straight back.
    ASSERT_TRUE(t.DiscardCard(1, CardID::DK));
    // From here both piles are open and passing is no longer offered.
    EXPECT_EQ(t.SelectableDraws(0), Bits(A::Pool) | Bits(A::Discard));
    const auto drawn = t.Draw(0, A::Pool);
    ASSERT_TRUE(drawn);
    // The local hand stays in its chosen order, the drawn card included.
    Hand sorted = t.Seats[0].Cards;
    // The expected order is made by sorting a copy, so the test need not know which card the stock
    // gave.
    CardsUtil::SortByRank(sorted);
    EXPECT_EQ(t.Seats[0].Cards.size(), 11u);
    EXPECT_EQ(t.Seats[0].Cards, sorted);
    EXPECT_FALSE(t.Draw(0, A::Pool)) << "one draw a turn";
    EXPECT_FALSE(t.DiscardCard(0, CardID::HK)) << "a card not held";
    // Toggling sorts the cards at once as well as changing the stored order.
    t.ToggleSort(0);
    CardsUtil::SortBySuit(sorted);
    EXPECT_EQ(t.Seats[0].Cards, sorted);
    EXPECT_EQ(t.Seats[0].Sort, SortType::Suit);
    t.ToggleSort(0);
    EXPECT_EQ(t.Seats[0].Sort, SortType::Rank);
}

TEST(GinTable, EveryGameStartsInRankOrder) {
    Table t = Dealt("SA S2 S4 H6 H8 D3 D5 CJ CQ S10", "HA H2 H4 D6 D8 C3 C5 SJ SQ H10", "DK");
    // Leaves the table in suit order, so the checks below can tell whether that choice outlives a
    // new game.
    t.ToggleSort(0);
    ASSERT_EQ(t.Seats[0].Sort, SortType::Suit);
    t.BeginGame(0, 1, 0);
    ASSERT_TRUE(t.BeginRound(OrderFor("SA S2 S4 H6 H8 D3 D5 CJ CQ S10", "HA H2 H4 D6 D8 C3 C5 SJ SQ H10", "DK")));
    // Sorting is a separate step after the deal; Dealt takes it too.
    t.FirstSort();
    EXPECT_EQ(t.Seats[0].Sort, SortType::Rank);
    EXPECT_EQ(t.Seats[0].Cards, H("SA S2 D3 S4 D5 H6 H8 S10 CJ CQ"));
}

// Both seats draw and throw the same card until the stock is down to two.
TEST(GinTable, AHandIsVoidWhenTheStockIsDownToTwo) {
    Table t = Dealt("SA S2 S4 H6 H8 D3 D5 CJ CQ S10", "HA H2 H4 D6 D8 C3 C5 SJ SQ H10", "DK");
    int turns = 0;
    bool isVoid = false;
    // The limit of 100 turns only stops the test from running on if the hand never becomes void.
    while (!isVoid && turns < 100) {
        const int seat = t.Info.TurnUid;
        // The flag is down only on the first turn, so the upcard is taken once and every later
        // draw comes from the stock.
        const auto d = t.Draw(seat, t.Info.FirstDiscardFlag ? A::Pool : A::Discard);
        ASSERT_TRUE(d);
        // Throwing the card just drawn keeps both hands as dealt, so nothing but the stock changes
        // from turn to turn.
        const auto thrown = t.DiscardCard(seat, d->card);
        ASSERT_TRUE(thrown);
        isVoid = thrown->isVoid;
        ++turns;
        EXPECT_GE(t.Pool.size(), 2u);
    }
    // The stock starts at 31 and stops at 2, which gives 29 draws.
    EXPECT_EQ(turns, 30) << "the upcard, then 29 cards of the stock";
    EXPECT_EQ(t.Pool.size(), 2u);
    // A void hand goes straight to judging, with no knock and no hands opened.
    EXPECT_EQ(t.CurrentPhase(), Phase::Judge);
    EXPECT_FALSE(t.Draw(t.Info.TurnUid, A::Pool));
    const auto score = t.Judge();
    ASSERT_TRUE(score);
    EXPECT_EQ(score->result, HandResult::Void);
    EXPECT_EQ(t.Info.WinnerUid, -1);
    ASSERT_TRUE(t.DispResult());
    // Even a hand without points adds an entry for each seat, so both lists keep one entry a hand.
    EXPECT_EQ(t.Seats[0].PointProcess, std::vector<int>{0});
    EXPECT_EQ(t.Seats[1].PointProcess, std::vector<int>{0});
    RecordCounts r;
    CountRound(r, t, 0);
    // Only the fifth count moves; it also rises for the won and the lost hands in the tests below.
    EXPECT_EQ(r, (RecordCounts{0, 0, 0, 0, 1, 0, 0}));
    ASSERT_TRUE(t.BeforeNextRound());
    EXPECT_TRUE(t.BeginRound(OrderFor("SA S2 S4 H6 H8 D3 D5 CJ CQ S10", "HA H2 H4 D6 D8 C3 C5 SJ SQ H10", "DK")));
    EXPECT_EQ(t.Info.Round, 2);
    EXPECT_EQ(t.Info.DealerUid, 0) << "the deal passes to the other seat";
}

// Seat 0 takes the upcard to a gin; seat 1 keeps a run of three and 44 points of dead wood.
Table GinByTheUpcard(int matchNum = 1) {
    // D10 lengthens D7 D8 D9, so throwing CK leaves seat 0 nothing. Seat 1 keeps S10 SJ SQ, and
    // the rest make 10 + 10 + 2 + 5 + 9 + 1 + 7 = 44.
    Table t = Dealt("SA S2 S3 H4 H5 H6 D7 D8 D9 CK", "S10 SJ SQ HK DK C2 C5 H9 DA C7", "D10", "", 0, matchNum);
    EXPECT_FALSE(t.Knock(0)) << "no knock before the draw";
    // EXPECT is needed here: the ASSERT macros return without a value and so do not compile in a
    // function that returns a Table.
    EXPECT_TRUE(t.Draw(0, A::Discard));
    return t;
}

TEST(GinTable, GinIsLaidOutWithNoLayoffs) {
    Table t = GinByTheUpcard();
    ASSERT_TRUE(t.CanKnock(0));
    // Throwing D10 would also allow a knock, but with CK left for 10 points.
    EXPECT_EQ(t.Knock(0), CardID::CK) << "the knock throws the card that leaves the least";
    // The knock was this turn's throw, so a second one is refused.
    EXPECT_FALSE(t.DiscardCard(0, CardID::SA));
    const auto knocker = t.OpenKnocker();
    ASSERT_TRUE(knocker);
    EXPECT_EQ(knocker->deadWood, 0);
    // All ten cards have moved from the hand into the laid melds.
    EXPECT_EQ(t.Seats[0].Cards, Hand{});
    const auto defender = t.OpenDefender();
    ASSERT_TRUE(defender);
    EXPECT_EQ(t.Seats[1].SetCards[0], H("S10 SJ SQ"));
    EXPECT_FALSE(t.Stick()) << "nothing is laid off on gin";
    // The ten cards less the run of three stay in hand as dead wood.
    EXPECT_EQ(t.Seats[1].Cards.size(), 7u);
    const auto score = t.Judge();
    ASSERT_TRUE(score);
    EXPECT_EQ(score->result, HandResult::Gin);
    EXPECT_EQ(t.Seats[1].DeadWoodPoint, 44);
    // 25 for gin and the 44 points of the defender make 69.
    EXPECT_EQ(t.Seats[0].Point, 69);
    EXPECT_EQ(t.Seats[1].Point, 0);
    // The laid melds must count as places too, or the pack would seem short here.
    EXPECT_TRUE(t.HoldsEveryCardOnce());
}

TEST(GinTable, KnockRefusedAbove10) {
    Table t = Dealt("SA S2 S3 H4 H5 H6 DK C2 D3 C5", "S10 SJ SQ HK H9 C6 C8 S6 DA C7", "CQ");
    ASSERT_TRUE(t.Draw(0, A::Discard));
    // Draw has already worked out the index. Outside the melds lie DK C2 D3 C5 CQ for 30, and
    // throwing a ten still leaves 20.
    EXPECT_EQ(t.Seats[0].KnockableDiscardIndex, -1);
    EXPECT_FALSE(t.Knock(0));
    // A refused knock leaves the turn where it was, with a throw still owed.
    EXPECT_EQ(t.CurrentPhase(), Phase::Select);
}

// Seat 0, the local player, passes; seat 1 takes the upcard and knocks with 1; seat 0 lays off its last card.
TEST(GinTable, ADefenderWhoLaysOffEverythingUndercuts) {
    Table t = Dealt("H2 H3 H4 C5 C6 C7 S10 H10 D10 S3", "S4 S5 S6 H9 D9 C9 DJ DQ DK CA", "C2");
    ASSERT_TRUE(t.Draw(0, A::Pass));
    ASSERT_TRUE(t.Draw(1, A::Discard));
    // Throwing C2 keeps CA for 1 point; throwing CA would keep 2.
    EXPECT_EQ(t.Knock(1), CardID::C2);
    ASSERT_TRUE(t.OpenKnocker());
    EXPECT_EQ(t.Seats[1].DeadWoodPoint, 1);
    // Runs are laid before sets, although the nines stand ahead of the diamonds in the hand as
    // dealt.
    EXPECT_EQ(t.Seats[1].SetCards[0], H("S4 S5 S6"));
    EXPECT_EQ(t.Seats[1].SetCards[1], H("DJ DQ DK"));
    EXPECT_EQ(t.Seats[1].SetCards[2], H("H9 D9 C9"));
    ASSERT_TRUE(t.OpenDefender());
    // Three melds take nine cards, and S3 alone is dead wood until it goes on the front of the
    // spade run.
    EXPECT_EQ(t.Seats[0].Cards, H("S3"));
    const auto layoff = t.Stick();
    ASSERT_TRUE(layoff);
    EXPECT_EQ(t.Seats[1].SetCards[0], H("S3 S4 S5 S6"));
    EXPECT_FALSE(t.Stick());
    // Laying off lowers the count from 3 to 0, and Judge compares that lower figure.
    EXPECT_EQ(t.Seats[0].DeadWoodPoint, 0);
    const auto score = t.Judge();
    ASSERT_TRUE(score);
    EXPECT_EQ(score->result, HandResult::Undercut);
    EXPECT_EQ(t.Info.WinnerUid, 0);
    // 25 for the undercut and the difference of 1 - 0 make 26.
    EXPECT_EQ(t.Seats[0].Point, 26);
    ASSERT_TRUE(t.DispResult());
    RecordCounts r;
    CountRound(r, t, 0);
    EXPECT_EQ(r.RoundWinNum, 1);
    EXPECT_EQ(r.GinNum, 1) << "a defence that leaves no dead wood counts as a gin";
}

TEST(GinTable, AMatchEndsAtExactly100AndTheNextStartsFromNothing) {
    Table t = GinByTheUpcard(2);
    // The totals are set by hand after the deal: 31 + 69 lands exactly on 100, while seat 1 stays
    // one point short at 99.
    t.Seats[0].RoundPoint = 31;
    t.Seats[0].PointProcess = {31};
    t.Seats[1].RoundPoint = 99;
    t.Seats[1].PointProcess = {99};
    // The steps must run in this order, and && stops at the first one refused.
    ASSERT_TRUE(t.Knock(0) && t.OpenKnocker() && t.OpenDefender() && t.Judge());
    const auto result = t.DispResult();
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->matchEnded);
    EXPECT_FALSE(result->gameEnded);
    EXPECT_EQ(t.Seats[0].RoundPoint, 100);
    EXPECT_EQ(t.Seats[0].PointProcess, (std::vector<int>{31, 69}));
    EXPECT_EQ(t.Seats[1].PointProcess, (std::vector<int>{99, 0}));
    EXPECT_EQ(t.Info.MatchWinnerUid, 0);
    EXPECT_EQ(t.Seats[0].WinMatch, 1);
    RecordCounts r;
    CountRound(r, t, 0);
    // The first two counts stay at 0 because one match win of the two needed does not end the
    // game.
    EXPECT_EQ(r, (RecordCounts{0, 0, 1, 1, 1, 1, 1}));
    ASSERT_TRUE(t.BeforeNextRound());
    EXPECT_EQ(t.Info.Match, 2);
    EXPECT_EQ(t.Seats[0].RoundPoint, 0);
    EXPECT_TRUE(t.Seats[1].PointProcess.empty());
    EXPECT_EQ(t.Seats[0].WinMatch, 1) << "match wins last the game";
    ASSERT_TRUE(t.BeginRound(OrderFor("SA S2 S4 H6 H8 D3 D5 CJ CQ S10", "HA H2 H4 D6 D8 C3 C5 SJ SQ H10", "DK")));
    EXPECT_EQ(t.Info.Round, 1);
    // Rounds start again at 1 in a new match, but the deal keeps alternating from seat 1 to seat
    // 0.
    EXPECT_EQ(t.Info.DealerUid, 0);
}

TEST(GinTable, TheGameEndsWithTheLastMatchNeeded) {
    Table t = GinByTheUpcard(1);
    // 50 + 69 = 119 passes 100, and with one match needed the hand, the match and the game end
    // together.
    t.Seats[0].RoundPoint = 50;
    ASSERT_TRUE(t.Knock(0) && t.OpenKnocker() && t.OpenDefender() && t.Judge());
    const auto result = t.DispResult();
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->gameEnded);
    EXPECT_EQ(t.Info.GameWinnerUid, 0);
    RecordCounts r;
    CountRound(r, t, 1);  // counted for the other seat: every win is a loss
    // The first, third and fifth counts rise for a game, match and hand played; the counts of wins
    // stay at 0.
    EXPECT_EQ(r, (RecordCounts{1, 0, 1, 0, 1, 0, 0}));
    EXPECT_FALSE(t.BeforeNextRound()) << "no hand after the game";
    EXPECT_FALSE(t.BeginRound(OrderFor("SA S2 S4 H6 H8 D3 D5 CJ CQ S10", "HA H2 H4 D6 D8 C3 C5 SJ SQ H10", "DK")));
}

}  // namespace
}  // namespace Tavirone::GinRummy
