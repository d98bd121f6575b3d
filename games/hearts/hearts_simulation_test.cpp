// Whole games between four computer seats, over every rule switch and all twelve computer types, driven one
// decision at a time through the turn contract as the scene will drive them. HEARTS_SIM_GAMES sets how many games
// each rule set plays (a few by default).

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/random.h"
#include "games/hearts/hearts_test_util.h"
#include "games/hearts/players.h"

namespace Tavirone::Hearts {
namespace {

// atoi gives 0 for text that is not a number, so an unset, unreadable, zero or negative setting
// falls back to three games.
int GamesPerRuleSet() {
    const char* env = std::getenv("HEARTS_SIM_GAMES");
    const int n = env ? std::atoi(env) : 0;
    return n > 0 ? n : 3;
}

// Rank index 0 is the ace and becomes 14, above the king, whose index 12 becomes 13; a two has
// index 1 and becomes 2.
int RankHigh(CardID c) {
    const int r = static_cast<int>(RankOf(c));
    return r == 0 ? 14 : r + 1;
}

// The book's rule, written apart from the game: may this card go on this trick?
bool LegalByTheBook(const Hand& hand, CardID card, const Tricks::Trick& trick, int trickNumber, bool heartsBroken,
                    bool club2) {
    // The card is taken to be in the hand already; nothing below checks that it is held.
    auto isPoint = [](CardID c) { return SuitOf(c) == Suit::Heart || c == CardID::SQ; };
    // Both flags start true and one card that does not fit clears them for good. An empty hand
    // would therefore count as all points and all hearts.
    bool onlyPoints = true, onlyHearts = true, hasLed = false;
    int spades = 0;
    for (CardID c : hand) {
        onlyPoints = onlyPoints && isPoint(c);
        onlyHearts = onlyHearts && SuitOf(c) == Suit::Heart;
        hasLed = hasLed || (!trick.IsEmpty() && SuitOf(c) == trick.LedSuit());
        spades += SuitOf(c) == Suit::Spade;
    }
    const bool first = trickNumber == 1;
    if (trick.IsEmpty()) {
        // Under the club-two rule nothing else may open the round, whatever the hand holds.
        if (first && club2) return card == CardID::C2;
        if (first) return !isPoint(card) || onlyPoints;
        // The queen of spades is no heart, so it may be led before the break: from HA H3 SQ the
        // queen is the one legal lead.
        return SuitOf(card) != Suit::Heart || heartsBroken || onlyHearts;
    }
    if (hasLed) {
        if (SuitOf(card) != trick.LedSuit()) return false;
        // Reached for the queen when spades were led, since other suits have returned already.
        // With SQ S3 SK the count is 3 and she stays back; with SQ D4 C5 it is 1 and she must
        // follow.
        if (first && card == CardID::SQ && !onlyPoints) return spades == 1;
        return true;
    }
    return !first || !isPoint(card) || onlyPoints;
}

struct GameRecord {
    int rounds = 0;
    int moons = 0;
};

// One whole game on a manual clock; every check that fails names the seed.
GameRecord PlayGame(const Rules& rules, const std::array<int, SeatCount>& types, uint32_t seed) {
    // The seed decides the draw for the first dealer and each shuffle of the game.
    Engine::Random rng(seed);
    // Declared before the seats, whose clock callback holds a reference to it, so it is destroyed
    // after them.
    double clock = 0;
    Table table;
    table.Info.SetRules(rules);
    std::vector<std::unique_ptr<ComPlayer>> seats;
    for (int s = 0; s < SeatCount; ++s)
        seats.push_back(std::make_unique<ComPlayer>(
            table, s, types[s], 1, [&clock] { return clock; }, [] { return ThinkingSeconds(StandardThinkTable, 5); }));
    table.BeginGame(rng.Range(0, SeatCount), 0);
    GameRecord record;
    ActionSelect action;
    while (!table.Info.IsGameEnd()) {
        EXPECT_LT(record.rounds, 200) << "seed " << seed;
        // EXPECT_LT records the failure but does not leave the loop, so this break ends a game
        // that never reaches its limit.
        if (record.rounds >= 200) break;
        for (auto& p : seats)
            p->BeginRound();
        EXPECT_TRUE(table.BeginRound(rng.ShuffledIndices(CardsInDeck))) << "seed " << seed;
        ++record.rounds;
        if (table.Info.IsExistCardChange()) {
            // Each seat judges its dealt hand before any seat chooses a pass, and the exchange
            // waits until all four passes are set, because ExchangePasses refuses while one is
            // missing.
            for (auto& p : seats) {
                p->ChangeCardsBegin();
                p->AI().JudgeShootTheMoonModeBeforeChange();
            }
            for (auto& p : seats) {
                EXPECT_EQ(p->ChangeCardsDo(), 1);
                EXPECT_TRUE(table.SetPass(p->Uid, p->ChangeAction.ChangeCards)) << "seed " << seed;
            }
            EXPECT_TRUE(table.ExchangePasses());
            for (auto& p : seats)
                p->ChangeCardsEnd();
        }
        // Runs in rounds without a pass too, and after the exchange, so the computer seats start
        // from the hands they will really play.
        for (auto& p : seats) {
            p->FirstSetAIContext();
            p->AI().JudgeShootTheMoonModeAfterChange();
        }
        table.ClearChangedMarks();
        // Must follow the exchange: under the club-two rule the two may have moved to another
        // seat.
        table.SetFirstLeader();
        int tricks = 0;
        while (!table.IsRoundOver()) {
            const int trickNumber = table.Info.CurrentTrick();
            while (!table.IsAllPlayerLead()) {
                const int turn = table.Info.TurnUid();
                ComPlayer& p = *seats[turn];
                p.SelectBegin();
                int frames = 0;
                // SelectDo returns 0 while the seat is still thinking. The clock moves nowhere
                // else, so the loop needs this step of 1/60 s to finish; twelve steps make the 0.2
                // s checked below.
                while (p.SelectDo(action) == 0) {
                    clock += 1.0 / 60;
                    ++frames;
                }
                EXPECT_GE(frames, 12) << "thinks for 0.2 s";
                p.SelectEnd();
                // The legality check needs the hand and the trick as they stand before Play puts
                // the card down.
                const Hand hand = table.Seats[turn].Cards;
                EXPECT_TRUE(LegalByTheBook(hand, action.TargetCard, table.Info.Tricks.Current(), trickNumber,
                                           table.Info.IsHeartBreak, rules.IsFirstLeadClub2))
                    << "seed " << seed << " seat " << turn << " " << CardName(action.TargetCard);
                if (!table.Play(turn, action.TargetCard)) {
                    ADD_FAILURE() << "refused play, seed " << seed;
                    // Going on after a refusal could ask the same seat for the same turn without
                    // end.
                    return record;
                }
                for (auto& other : seats)
                    if (other->Uid != turn) other->SetAIContext(turn, action.TargetCard);
            }
            // The highest card of the led suit takes the trick.
            const auto& plays = table.Info.Tricks.Current().Plays();
            // This is an index into the plays, not a seat. With C5 led, then CK, SA and CA, it
            // moves from 0 to 1, passes over the spade and ends at 3.
            int expected = 0;
            for (size_t i = 1; i < plays.size(); ++i)
                if (SuitOf(plays[i].Card) == SuitOf(plays[0].Card) &&
                    RankHigh(plays[i].Card) > RankHigh(plays[expected].Card))
                    expected = static_cast<int>(i);
            EXPECT_EQ(table.JudgeTrick(), plays[expected].Seat) << "seed " << seed;
            EXPECT_TRUE(table.GatherTrick());
            ++tricks;
        }
        EXPECT_EQ(tricks, TricksPerRound) << "all thirteen tricks are played";
        // Totals from before EndRound are kept so that the limit can be tested on both sides of
        // this round.
        std::array<int, SeatCount> before{};
        for (int s = 0; s < SeatCount; ++s)
            before[s] = table.Seats[s].RoundPoint;
        table.EndRound();
        int sum = 0;
        for (const Seat& s : table.Seats) {
            sum += s.Point;
            EXPECT_LE(s.Point, 0);
        }
        // A normal round shares out -26 in all. After a moon the three other seats take -26 each,
        // which makes -78, and the shooter has 0.
        if (table.Info.ShootTheMoonPlayer >= 0) {
            ++record.moons;
            EXPECT_TRUE(rules.IsShootTheMoon);
            EXPECT_EQ(sum, 3 * AllPenaltyPoints) << "seed " << seed;
            EXPECT_EQ(table.Seats[table.Info.ShootTheMoonPlayer].Point, 0);
        } else {
            EXPECT_EQ(sum, AllPenaltyPoints) << "seed " << seed;
        }
        // The game ends after the first round that takes a total to the limit.
        bool reached = false, reachedBefore = false;
        for (int s = 0; s < SeatCount; ++s) {
            reached = reached || table.Seats[s].RoundPoint <= rules.Limit;
            reachedBefore = reachedBefore || before[s] <= rules.Limit;
        }
        // With a limit of -60, a total going from -55 to -61 must end the game here; a total
        // already at -60 should have ended it a round earlier.
        EXPECT_FALSE(reachedBefore) << "seed " << seed;
        EXPECT_EQ(table.Info.IsGameEnd(), reached) << "seed " << seed;
    }
    // Skipped when the round cap ended the loop, as there is no winner then. Points are negative,
    // so the best total is the largest.
    if (table.Info.IsGameEnd()) {
        int best = table.Seats[0].RoundPoint;
        for (const Seat& s : table.Seats)
            best = std::max(best, s.RoundPoint);
        EXPECT_EQ(table.Seats[table.Info.GameWinnerUid].RoundPoint, best);
        if (table.Seats[0].RoundPoint == best) {
            EXPECT_EQ(table.Info.GameWinnerUid, 0) << "a tie is the local win";
        }
    }
    return record;
}

TEST(HeartsSimulation, EveryRuleSetAndComputerType) {
    const int games = GamesPerRuleSet();
    int moons = 0, rounds = 0;
    uint32_t seed = 1;
    for (int bits = 0; bits < 8; ++bits)
        for (int limit : Rules::Limits) {
            // The three bits give the eight mixes of flags; 5, for example, sets the first and the
            // third.
            const Rules rules{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, limit};
            for (int g = 0; g < games; ++g, ++seed) {
                // Every type sits at every seat over the rule sets.
                const int base = static_cast<int>(seed % 12);
                const std::array<int, SeatCount> types = {base, (base + 5) % 12, (base + 7) % 12, (base + 11) % 12};
                const GameRecord r = PlayGame(rules, types, seed);
                moons += r.moons;
                rounds += r.rounds;
                // Stops at the first failing game, so later games do not bury the seed that it
                // named.
                if (::testing::Test::HasFailure()) return;
            }
        }
    EXPECT_GT(rounds, 0);
    RecordProperty("rounds", rounds);
    RecordProperty("moons", moons);
}

}  // namespace
}  // namespace Tavirone::Hearts
