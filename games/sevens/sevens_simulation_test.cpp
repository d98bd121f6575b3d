// Whole games with the computer in every seat, over every rule switch, seat count and pass limit and all ten
// computer types, driven through the table's checked steps. Every decision is checked against the rules as the
// rule book states them, written here apart from the game, and the game's invariants are checked between turns.
// SEVENS_SIM_GAMES sets how many games each rule set plays (one by default); a failure names its seed.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "games/sevens/ai.h"
#include "tests/data_files.h"

namespace Tavirone::Sevens {
namespace {

int GamesPerRuleSet() {
    return Testing::EnvCountOr("SEVENS_SIM_GAMES", 1);
}

// ---- the rule book -------------------------------------------------------------------------------------------

// The cells of a row on its open chain: the unbroken run through the seven; once the run reaches one end with
// the join, the unbroken run at the other end as well, and with the restriction the seven's side closes.
std::array<bool, RankCount> OpenCells(const FieldRow& row, const Rules& r) {
    std::array<bool, RankCount> open{};
    if (!row[SevenColumn]) return open;
    int lo = SevenColumn, hi = SevenColumn;
    while (lo > 0 && row[lo - 1])
        --lo;
    while (hi < RankCount - 1 && row[hi + 1])
        ++hi;
    for (int c = lo; c <= hi; ++c)
        open[c] = true;
    if (!r.AkSequence) return open;
    if (lo == 0) {
        for (int c = RankCount - 1; c > hi && row[c]; --c)
            open[c] = true;
        if (r.AkRestriction)
            for (int c = SevenColumn; c <= hi; ++c)
                open[c] = false;
    } else if (hi == RankCount - 1) {
        for (int c = 0; c < lo && row[c]; ++c)
            open[c] = true;
        if (r.AkRestriction)
            for (int c = lo; c <= SevenColumn; ++c)
                open[c] = false;
    }
    return open;
}

struct BookPlay {
    CardID card;
    bool withJoker;
    int jokerColumn;
    auto operator<=>(const BookPlay&) const = default;
};

// The one empty cell the joker bridges between a card and its chain, or -1. Cards off the chain on the way are
// passed over; the way runs in towards the seven, else (with the join) out to the row's end if the chain lies
// there, else on round the join from the far end in towards the seven.
int JokerBridge(const FieldRow& row, const std::array<bool, RankCount>& open, int c, const Rules& r) {
    const int in = c < SevenColumn ? 1 : -1;
    std::vector<int> empties;
    for (int x = c + in; x != SevenColumn + in && !open[x]; x += in)
        if (!row[x]) empties.push_back(x);
    if (empties.size() == 1) return empties[0];
    if (!r.AkSequence) return -1;
    empties.clear();
    const int end = in > 0 ? 0 : RankCount - 1;
    bool chainOut = false;
    for (int x = c; x != end; x -= in) {
        chainOut = chainOut || open[x - in];
        if (!row[x - in]) empties.push_back(x - in);
    }
    if (!chainOut)
        for (int x = RankCount - 1 - end; x != SevenColumn - in && !open[x]; x -= in)
            if (!row[x]) empties.push_back(x);
    return empties.size() == 1 ? empties[0] : -1;
}

std::set<BookPlay> BookPlays(const Hand& hand, const Fields& fields, const Rules& r) {
    std::set<BookPlay> plays;
    const bool joker = std::find(hand.begin(), hand.end(), CardID::Joker) != hand.end();
    for (CardID card : hand) {
        if (card == CardID::Joker) continue;
        const int s = static_cast<int>(SuitOf(card)), c = static_cast<int>(RankOf(card));
        const FieldRow& row = fields[s];
        if (row[c]) continue;
        const auto open = OpenCells(row, r);
        if (joker && c != SevenColumn) {
            const int g = JokerBridge(row, open, c, r);
            if (g >= 0 && std::find(hand.begin(), hand.end(),
                                    ConvertSuitRankToID(SuitOf(card), static_cast<Rank>(g))) == hand.end()) {
                plays.insert({card, true, g});
                continue;
            }
        }
        const bool left = c > 0 ? open[c - 1] : r.AkSequence && open[RankCount - 1];
        const bool right = c < RankCount - 1 ? open[c + 1] : r.AkSequence && open[0];
        if (left || right) plays.insert({card, false, -1});
    }
    return plays;
}

std::set<BookPlay> GamePlays(const Table& t, int seat) {
    std::set<BookPlay> plays;
    const HandMarks m = t.Marks(seat);
    const Hand& hand = t.Seats[seat].Cards;
    for (int i : m.Selectable)
        plays.insert({hand[i], false, -1});
    for (int i : m.WithJoker)
        plays.insert({hand[i], true, static_cast<int>(m.Cards[i].JokerAltRank)});
    return plays;
}

// ---- invariants ----------------------------------------------------------------------------------------------

// Every card dealt is in exactly one hand or on its own cell, and the joker in a hand.
void CheckCards(const Table& t, uint32_t seed) {
    std::map<CardID, int> count;
    for (const Seat& s : t.Seats)
        for (CardID c : s.Cards)
            ++count[c];
    for (int uid = 0; uid < t.Info.DeckSize(); ++uid) {
        const CardID c = static_cast<CardID>(uid);
        EXPECT_EQ(count[c] + (t.Info.IsOnField(c) ? 1 : 0), 1) << "seed " << seed << " " << CardName(c);
    }
    EXPECT_FALSE(t.Info.FieldJoker) << "seed " << seed;
}

bool Contains(const Fields& outer, const Fields& inner) {
    for (int s = 0; s < SuitCount; ++s)
        for (int c = 0; c < RankCount; ++c)
            if (inner[s][c] && !outer[s][c]) return false;
    return true;
}

struct Totals {
    int rounds = 0, turns = 0, jokerPlays = 0, fouls = 0, goals = 0;
};

void PlayGame(const Rules& rules, uint32_t seed, Totals& totals) {
    Engine::Random rng(seed);
    Table t;
    ASSERT_TRUE(t.BeginGame(rules)) << "seed " << seed;
    std::vector<AIBase> brains;
    std::vector<int> types;
    for (int s = 0; s < rules.PlayerNum; ++s) {
        types.push_back(static_cast<int>((seed + 3 * static_cast<uint32_t>(s)) % AITypeCount));
        brains.emplace_back(t, s, types.back());
    }
    const int maxTurns = PlainCardsToLay + rules.PlayerNum * (rules.PassLimit + 1);
    while (t.CurrentPhase() != Table::Phase::GameOver) {
        ASSERT_TRUE(t.BeginRound(rng.ShuffledIndices(rules.DeckSize()))) << "seed " << seed;
        int d7 = -1;
        for (int s = 0; s < rules.PlayerNum; ++s)
            if (std::find(t.Seats[s].Cards.begin(), t.Seats[s].Cards.end(), CardID::D7) != t.Seats[s].Cards.end())
                d7 = s;
        ASSERT_TRUE(t.Send7());
        EXPECT_EQ(t.Info.TurnUid, d7) << "seed " << seed;
        int turns = 0;
        while (!t.IsRoundOver()) {
            ASSERT_LE(++turns, maxTurns) << "seed " << seed;
            const int seat = t.Info.TurnUid;
            ASSERT_TRUE(t.Finish.IsInPlay(seat)) << "seed " << seed;
            CheckCards(t, seed);
            // A row that is not full has a cell for a plain card.
            for (int s = 0; s < SuitCount; ++s) {
                const FieldRow& row = t.Info.Fields[s];
                if (std::all_of(row.begin(), row.end(), [](bool b) { return b; })) continue;
                bool plain = false;
                for (int c = 0; c < RankCount; ++c)
                    plain =
                        plain || BookPlays({ConvertSuitRankToID(SuitAt(s), static_cast<Rank>(c))}, t.Info.Fields, rules)
                                         .size() == 1;
                EXPECT_TRUE(plain) << "seed " << seed << " row " << s;
            }
            const std::set<BookPlay> book = BookPlays(t.Seats[seat].Cards, t.Info.Fields, rules);
            ASSERT_EQ(GamePlays(t, seat), book) << "seed " << seed << " seat " << seat;
            const ActionSelect a = brains[seat].Select(rng);
            if (a.IsPass) {
                EXPECT_FALSE(types[seat] <= 1 && !book.empty()) << "seed " << seed << ": type " << types[seat];
            } else {
                const bool listed = std::any_of(book.begin(), book.end(), [&](const BookPlay& p) {
                    return p.card == a.TargetCard && p.withJoker == a.WithJoker;
                });
                EXPECT_TRUE(listed) << "seed " << seed << " " << CardName(a.TargetCard);
                totals.jokerPlays += a.WithJoker;
            }
            const int passes = t.Seats[seat].PassNum;
            const Fields before = t.Info.Fields;
            ASSERT_TRUE(t.Select(seat, a)) << "seed " << seed;
            const auto judged = t.Judge();
            ASSERT_TRUE(judged);
            EXPECT_EQ(judged->IsFoul, a.IsPass && passes + 1 == rules.PassLimit + 1) << "seed " << seed;
            EXPECT_EQ(judged->IsGoal, !judged->IsFoul && t.Seats[seat].Cards.empty()) << "seed " << seed;
            EXPECT_EQ(judged->JokerTakerUid >= 0, a.WithJoker) << "seed " << seed;
            EXPECT_NE(judged->JokerTakerUid, seat) << "seed " << seed;
            totals.fouls += judged->IsFoul;
            totals.goals += judged->IsGoal;
            ASSERT_TRUE(t.TurnManager());
            EXPECT_TRUE(Contains(t.Info.Fields, before)) << "no card leaves the table, seed " << seed;
        }
        CheckCards(t, seed);
        totals.turns += turns;
        std::vector<int> places;
        for (int s = 0; s < rules.PlayerNum; ++s)
            places.push_back(t.Finish[s].Ranking);
        std::sort(places.begin(), places.end());
        for (int s = 0; s < rules.PlayerNum; ++s)
            EXPECT_EQ(places[s], s + 1) << "seed " << seed;
        ASSERT_TRUE(t.EndRound());
        ++totals.rounds;
        int sum = 0;
        for (const Seat& s : t.Seats)
            sum += s.RoundPoint;
        EXPECT_EQ(sum, (Point1st + Point2nd) * t.Info.Round) << "seed " << seed;
        if (::testing::Test::HasFailure()) return;
    }
    EXPECT_EQ(t.Info.Round, rules.RoundNum);
    for (const Seat& s : t.Seats) {
        const int higher = static_cast<int>(
            std::count_if(t.Seats.begin(), t.Seats.end(), [&](const Seat& o) { return o.RoundPoint > s.RoundPoint; }));
        EXPECT_EQ(s.TotalRanking, higher + 1) << "seed " << seed;
    }
}

TEST(SevensSimulation, EveryRuleSetSeatCountAndComputerType) {
    const int games = GamesPerRuleSet();
    Totals totals;
    uint32_t seed = 1;
    for (int bits = 0; bits < 8; ++bits)
        for (int players : Rules::PlayerNumList)
            for (int passLimit : Rules::PassLimitList)
                for (int g = 0; g < games; ++g, ++seed) {
                    Rules rules;
                    rules.UseJoker = bits & 1;
                    rules.AkSequence = bits & 2;
                    rules.AkRestriction = bits & 4;
                    rules.PlayerNum = players;
                    rules.PassLimit = passLimit;
                    rules.RoundNum = Rules::RoundList[seed % Rules::RoundList.size()];
                    PlayGame(rules, seed, totals);
                    if (::testing::Test::HasFailure()) return;
                }
    // The seeds reach what the checks are about.
    EXPECT_GT(totals.jokerPlays, 0);
    EXPECT_GT(totals.fouls, 0);
    EXPECT_GT(totals.goals, 0);
    RecordProperty("rounds", totals.rounds);
    RecordProperty("turns", totals.turns);
    RecordProperty("jokerPlays", totals.jokerPlays);
    RecordProperty("fouls", totals.fouls);
}

}  // namespace
}  // namespace Tavirone::Sevens
