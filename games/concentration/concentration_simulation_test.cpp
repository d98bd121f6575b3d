// Whole games between two computer seats behind the seats' services, at every level and every length of game: every
// card turned is checked against a table the test keeps for itself from the layout, and what must hold of a
// round and a game is checked at its end. With perfect memory on both sides a round takes as many picks as the
// known average for 13 pairs. A failing game prints its seed; CONCENTRATION_SIM_GAMES runs more.

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "games/concentration/players.h"
#include "games/concentration/rules.h"
#include "tests/data_files.h"

namespace Tavirone::Concentration {
namespace {

// The table and the clock the seats play on; every card turned is logged.
class SimServices : public SeatServices {
  public:
    explicit SimServices(uint32_t seed) : rng(seed) {}
    Table table;
    Engine::Random rng;
    double now = 0;
    std::vector<std::pair<int, int>> turned;  // seat, slot

    const Table& GetTable() const override { return table; }
    Engine::Random& Rng() override { return rng; }
    double Now() const override { return now; }
    float ThinkSeconds() const override { return ThinkingSeconds(PickThinkTable, 9); }
    bool TurnUp(int seat, int slot) override {
        turned.emplace_back(seat, slot);
        return table.Turn(seat, slot);
    }
    int TappedSlot() override { return -1; }
    void ShowPickPrompt(bool) override {}
};

// What the test knows of a round from its layout alone.
struct Referee {
    std::array<CardID, SlotCount> layout{};
    std::array<bool, SlotCount> onTable{};
    std::array<bool, SlotCount> shown{};

    explicit Referee(const Field& field) {
        for (size_t i = 0; i < SlotCount; ++i) {
            layout[i] = *field[i];
            onTable[i] = true;
        }
    }
    int PartnerOf(int slot) const {
        for (int j = 0; j < SlotCount; ++j)
            if (j != slot && RankOf(layout[static_cast<size_t>(j)]) == RankOf(layout[static_cast<size_t>(slot)]))
                return j;
        return -1;
    }
    // A rank both of whose cards have been seen and still lie on the table.
    bool KnowsAPair() const {
        for (int i = 0; i < SlotCount; ++i) {
            const int j = PartnerOf(i);
            if (onTable[static_cast<size_t>(i)] && shown[static_cast<size_t>(i)] && shown[static_cast<size_t>(j)])
                return true;
        }
        return false;
    }
};

struct Totals {
    long picks = 0, rounds = 0;
    int mostPicks = 0;
};

// One game of `rounds` rounds: seat 1 at `level`, seat 0 a player who plays like a computer at `humanLevel`.
void PlayGame(uint32_t seed, int rounds, int level, int humanLevel, Totals& totals) {
    SCOPED_TRACE("seed " + std::to_string(seed) + ", " + std::to_string(rounds) + " rounds, level " +
                 std::to_string(level) + " against " + std::to_string(humanLevel));
    SimServices s(seed);
    ComPlayer human(s, 0, "human", 0, 0, 0, humanLevel);
    ComPlayer com(s, 1, "com", 0, 0, 1, level);
    std::array<ComPlayer*, 2> seats{&human, &com};
    GameInfo info;
    info.RoundNum = rounds;
    info.BeginGame(s.rng.Range(0, 2));
    for (ComPlayer* p : seats)
        p->BeginGame();
    int lastStarter = -1;
    while (!info.IsGameEnd()) {
        const int starter = info.BeginRound();
        if (lastStarter >= 0) {
            EXPECT_EQ(starter, 1 - lastStarter) << "the starters alternate";
        }
        lastStarter = starter;
        ASSERT_TRUE(s.table.Lay(s.rng.ShuffledIndices(SlotCount), starter));
        for (ComPlayer* p : seats) {
            p->BeginRound();
            p->AI().ResetFieldMemory(SlotCount);
        }
        Referee ref(s.table.GetField());
        int picks = 0;
        while (!s.table.IsEmpty()) {
            ASSERT_LT(picks, 200) << "a round that does not end";
            const int seat = s.table.TurnUid();
            ComPlayer& p = *seats[static_cast<size_t>(seat)];
            const bool knewPair = ref.KnowsAPair();
            s.turned.clear();
            p.SelectBegin();
            while (!p.SelectDo())
                s.now += 0.05;
            ++picks;
            // Two different cards on the table, turned by the seat on turn, each accepted at once.
            ASSERT_EQ(s.turned.size(), 2u);
            const auto [a, b] = std::pair{s.turned[0].second, s.turned[1].second};
            for (const auto& [who, slot] : s.turned) {
                EXPECT_EQ(who, seat);
                ASSERT_TRUE(slot >= 0 && slot < SlotCount && ref.onTable[static_cast<size_t>(slot)]) << slot;
            }
            ASSERT_NE(a, b);
            const bool firstPartnerSeen = ref.shown[static_cast<size_t>(ref.PartnerOf(a))];
            const bool pair = RankOf(ref.layout[static_cast<size_t>(a)]) == RankOf(ref.layout[static_cast<size_t>(b)]);
            if (p.AI().Level() == 2 && (knewPair || firstPartnerSeen)) {
                EXPECT_TRUE(pair) << "the top level missed a pair it had seen, pick " << picks;
            }
            ref.shown[static_cast<size_t>(a)] = ref.shown[static_cast<size_t>(b)] = true;

            const auto judged = s.table.Judge();
            ASSERT_TRUE(judged);
            EXPECT_EQ(judged->IsPair(), pair);
            for (ComPlayer* q : seats)
                q->AI().Observe(*judged, s.rng);
            if (pair) {
                ref.onTable[static_cast<size_t>(a)] = ref.onTable[static_cast<size_t>(b)] = false;
                EXPECT_EQ(s.table.TurnUid(), seat) << "a pair keeps the turn";
            } else {
                EXPECT_EQ(s.table.TurnUid(), 1 - seat) << "a miss passes it";
            }
            // The cards left keep their slots; every card lies once on the table or with a seat.
            std::vector<int> seen(SlotCount, 0);
            for (int i = 0; i < SlotCount; ++i) {
                const Slot& slot = s.table.GetField()[static_cast<size_t>(i)];
                EXPECT_EQ(slot.has_value(), ref.onTable[static_cast<size_t>(i)]) << i;
                if (!slot) continue;
                EXPECT_EQ(*slot, ref.layout[static_cast<size_t>(i)]) << "slot " << i << " changed its card";
                ++seen[static_cast<size_t>(*slot)];
            }
            for (int q = 0; q < SeatCount; ++q)
                for (CardID c : s.table.Taken(q))
                    ++seen[static_cast<size_t>(c)];
            EXPECT_EQ(seen, std::vector<int>(SlotCount, 1));
        }
        const int c0 = static_cast<int>(s.table.Taken(0).size()), c1 = static_cast<int>(s.table.Taken(1).size());
        EXPECT_EQ(c0 % 2, 0);
        EXPECT_EQ(c1 % 2, 0);
        EXPECT_EQ(c0 + c1, SlotCount);
        EXPECT_NE(c0, c1);
        ScoreRound(s.table, info, human, com);
        EXPECT_EQ(info.WinnerUid, c0 > c1 ? 0 : 1);
        totals.picks += picks;
        totals.mostPicks = std::max(totals.mostPicks, picks);
        ++totals.rounds;
    }
    EXPECT_EQ(human.WinNum + com.WinNum, rounds);
    EXPECT_EQ(human.RoundPoint + com.RoundPoint, SlotCount * rounds);
    EXPECT_EQ(human.PointProcess.size(), static_cast<size_t>(rounds));
    const int winner = info.GameWinnerUid;
    ASSERT_TRUE(winner == 0 || winner == 1);
    const ComPlayer& w = *seats[static_cast<size_t>(winner)];
    const ComPlayer& l = *seats[static_cast<size_t>(1 - winner)];
    EXPECT_TRUE(w.WinNum > l.WinNum || (w.WinNum == l.WinNum && w.RoundPoint >= l.RoundPoint));
}

TEST(ConcentrationSimulation, EveryCardTurnedIsLegalAtEveryLevelAndLength) {
    const int games = Testing::EnvCountOr("CONCENTRATION_SIM_GAMES", 4);
    Totals totals;
    uint32_t seed = 1;
    for (int g = 0; g < games; ++g)
        for (int rounds : RoundList)
            for (int level = 0; level < 3; ++level)
                PlayGame(seed++, rounds, level, (level + g) % 3, totals);
    EXPECT_GT(totals.rounds, 0);
}

// With perfect memory on both sides, n pairs take (3 − 2 ln 2) n + 7/8 − 2 ln 2 picks on average: 20.47 for 13,
// with a standard deviation of about 0.84 a round, and never more than 25.
TEST(ConcentrationSimulation, PerfectMemoryTakesTheKnownAverageOfPicks) {
    const int games = Testing::EnvCountOr("CONCENTRATION_ORACLE_GAMES", 400);
    Totals totals;
    for (int g = 0; g < games; ++g)
        PlayGame(1000 + static_cast<uint32_t>(g), 10, 2, 2, totals);
    const double expected = (3 - 2 * std::log(2.0)) * PairCount + 7.0 / 8 - 2 * std::log(2.0);
    const double mean = static_cast<double>(totals.picks) / static_cast<double>(totals.rounds);
    // Four standard errors of the mean.
    EXPECT_NEAR(mean, expected, 4 * 0.84 / std::sqrt(static_cast<double>(totals.rounds)));
    EXPECT_LE(totals.mostPicks, 25);
    std::cout << totals.rounds << " rounds, " << mean << " picks a round on average (expected " << expected
              << "), at most " << totals.mostPicks << "\n";
}

}  // namespace
}  // namespace Tavirone::Concentration
