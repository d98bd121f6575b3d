// Whole games at the rules level over every match length and every pairing of the three computer levels and a
// player who only discards (who fills the table), each computer seat driven through its turn on a stepped clock.
// Every move is checked against the book's rules written apart from the game's, and the round, match and game
// invariants after every step. CASINO_SIM_GAMES sets how many games each pairing plays (one by default).

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

#include "engine/random.h"
#include "games/casino/ai.h"
#include "tests/data_files.h"

namespace Tavirone::Casino {
namespace {

// A jack, r = 11, becomes 11000. The number cards of a whole deck add up to only 220, so no sum
// with them can bridge the 1000 between one picture and the next.
int Value(CardID c) {
    const int r = static_cast<int>(RankOf(c)) + 1;
    return r <= 10 ? r : 1000 * r;  // pictures far apart, only ever equal to their own rank
}

// Whether these values can be cut into groups each adding up to v, trying every way.
bool PartitionsInto(int v, std::map<int, int> counts, std::map<std::map<int, int>, bool>& memo) {
    // Used-up values at the top are dropped so that rbegin() is a value still present. Zeros lower
    // down may stay; they add nothing to the list of values below.
    while (!counts.empty() && counts.rbegin()->second == 0)
        counts.erase(std::prev(counts.end()));
    // Nothing left over means each card has found its group.
    if (counts.empty()) return true;
    // The memo is keyed by the counts alone, so one memo may serve only one v; GroupsExist makes a
    // new one for each call.
    if (const auto it = memo.find(counts); it != memo.end()) return it->second;
    // The largest value left belongs to some group: try every way of filling that group from what is left.
    const int top = counts.rbegin()->first;
    // For v = 6 and cards 5, 4, 2, 1: the 5 needs 1 more and takes the ace, then the 4 needs 2 and
    // takes the 2. Nothing is left, so the answer is true.
    auto rest = counts;
    --rest[top];
    bool ok = false;
    std::vector<int> values;
    for (const auto& [w, n] : rest)
        if (w <= top)
            for (int k = 0; k < n; ++k)
                values.push_back(w);
    // Sorting puts equal values side by side, which the duplicate test in the search relies on.
    std::sort(values.rbegin(), values.rend());
    // Choose a group from `values` (each value no larger than the top, so groups are counted once) summing to
    // v - top.
    std::vector<int> chosen;
    // Depth-first choice of cards that add up to `need`. The lambda is handed itself as `self`
    // because it cannot name itself. A filled group is not enough: the cards left must divide into
    // groups too, or the search goes on with another filling.
    auto fill = [&](auto&& self, size_t from, int need) -> void {
        if (ok) return;
        if (need == 0) {
            auto left = rest;
            for (int c : chosen)
                --left[c];
            if (PartitionsInto(v, left, memo)) ok = true;
            return;
        }
        for (size_t i = from; i < values.size(); ++i) {
            // An equal value is skipped only as a second choice at the same depth, where it would
            // repeat the same group. With 2, 2, 1 and need 3 the second 2 is not tried first
            // again, yet need 4 can still use both twos, since i == from one level down.
            if (values[i] > need || (i > from && values[i] == values[i - 1])) continue;
            chosen.push_back(values[i]);
            self(self, i + 1, need - values[i]);
            chosen.pop_back();
        }
    };
    // A value above v fits in no group, so `ok` stays false and the whole division fails.
    if (top <= v) fill(fill, 0, v - top);
    memo[counts] = ok;
    return ok;
}

// A card equal to v is a group by itself and is left out of the counts. If that leaves none, the
// empty division succeeds.
bool GroupsExist(int v, const CardList& cards) {
    std::map<int, int> counts;
    for (CardID c : cards)
        if (Value(c) != v) ++counts[Value(c)];
    std::map<std::map<int, int>, bool> memo;
    return PartitionsInto(v, counts, memo);
}

// A pile of equal cards is held to its rank: two fives in one place go to a five, not to a ten,
// though 5 + 5 would pass the group search. A mixed pile such as 4, 6, 10 goes to a ten through
// the groups 4 + 6 and 10.
bool TakesPlace(CardID hand, const CardList& place) {
    if (place.empty()) return false;
    const bool allEqual =
        std::all_of(place.begin(), place.end(), [&](CardID c) { return Value(c) == Value(place[0]); });
    if (allEqual) return Value(place[0]) == Value(hand);
    return GroupsExist(Value(hand), place);
}

// The book: may `seat` make this move on this table?
bool LegalByTheBook(const Table& t, int seat, const ActionSelect& m, std::string& why) {
    const Seat& me = t.Seats[seat];
    if (std::find(me.Cards.begin(), me.Cards.end(), m.hand) == me.Cards.end()) return why = "not in hand", false;
    // The index of the place whose build this seat must take, negative when it owes none.
    const int owed = me.ForceGetFieldIndex;
    if (m.action == ActionType::Discard) return owed < 0 || (why = "discard while owing", false);
    if (m.fieldIndices.empty()) return why = "no place", false;
    // The whole list is compared, so an owing seat may name the owed place and no other beside it.
    // A layoff on that same place gets past this line and is judged further down.
    if (owed >= 0 && m.fieldIndices != std::vector<int>{owed}) return why = "not the owed build", false;
    if (m.action == ActionType::TakeBuild) {
        if (m.fieldIndices.size() == 1)
            return TakesPlace(m.hand, t.Field[m.fieldIndices[0]]) || (why = "no take", false);
        // Several places at once must each hold a single card. Here two fives from two places do
        // go to a ten, unlike a pile of two fives, because the choice is judged by groups alone.
        CardList singles;
        for (int s : m.fieldIndices) {
            if (t.Field[s].size() != 1) return why = "a pile with other places", false;
            singles.push_back(t.Field[s][0]);
        }
        return GroupsExist(Value(m.hand), singles) || (why = "no groups", false);
    }
    if (m.action != ActionType::Layoff || m.fieldIndices.size() != 1) return why = "bad move", false;
    const CardList& place = t.Field[m.fieldIndices[0]];
    if (place.empty()) return why = "empty place", false;
    // The value the place will have after the layoff. A five on a single five stays a build of 5;
    // a three on a single four makes 7; a four on a pile of 2 and 3 makes 9. A picture on another
    // rank gives a sum such as 11003, which no card matches.
    int build = 0;
    const bool equals = std::all_of(place.begin(), place.end(), [&](CardID c) { return Value(c) == Value(place[0]); });
    if (place.size() == 1 || !equals) {
        if (place.size() == 1 && Value(place[0]) == Value(m.hand)) {
            build = Value(m.hand);
        } else {
            build = Value(m.hand);
            for (CardID c : place)
                build += Value(c);
        }
    } else {
        // A pile of equals keeps its value and grows only by its own rank.
        if (Value(m.hand) != Value(place[0])) return why = "odd card on equals", false;
        build = Value(m.hand);
    }
    // The card being played cannot also be the one that later takes the build, so it is passed
    // over once. Laying a five on a five therefore needs another five in hand.
    bool skipped = false;
    for (CardID c : me.Cards) {
        if (c == m.hand && !skipped) {
            skipped = true;
            continue;
        }
        if (Value(c) == build) return true;
    }
    return why = "nothing takes the build", false;
}

// The standard count of a round.
int BookScore(const CardList& mine, const CardList& theirs, int sweeps) {
    auto spades = [](const CardList& l) {
        return std::count_if(l.begin(), l.end(), [](CardID c) { return SuitOf(c) == Suit::Spade; });
    };
    int score = sweeps;
    // Both majorities need strictly more, so at 26 cards each nobody gets the three points. The
    // most without sweeps is 3 + 1 + 2 + 1 + 4 = 11.
    if (mine.size() > theirs.size()) score += 3;
    if (spades(mine) > spades(theirs)) score += 1;
    for (CardID c : mine)
        score += (c == CardID::D10 ? 2 : 0) + (c == CardID::S2 ? 1 : 0) + (RankOf(c) == Rank::Ace ? 1 : 0);
    return score;
}

// Adds up the stock, places, hands, captured piles and the card off the table. A missing card
// shows as 0 and a doubled one as 2. The ASSERT leaves only this helper, so the calling game plays
// on.
void ExpectEveryCardOnce(const Table& t, const std::string& where) {
    std::vector<int> seen(CardsInDeck, 0);
    auto mark = [&](const CardList& l) {
        for (CardID c : l)
            ++seen[static_cast<size_t>(c)];
    };
    mark(t.Pool);
    for (const auto& s : t.Field)
        mark(s);
    for (const Seat& s : t.Seats) {
        mark(s.Cards);
        mark(s.Havings);
    }
    if (t.OffTable) ++seen[static_cast<size_t>(*t.OffTable)];
    for (int c = 0; c < CardsInDeck; ++c)
        ASSERT_EQ(seen[c], 1) << where << ": " << CardName(static_cast<CardID>(c));
}

// Lies outside the computer levels 0 to 2; a seat with this value gets no ComSeat.
constexpr int Discarder = -1;

struct Tally {
    int rounds = 0, fullTables = 0, sweeps = 0, matches = 0, groupTakes = 0;
};

// One whole game; every failure names the seed.
void PlayGame(std::array<int, SeatCount> levels, int matchNum, uint32_t seed, Tally& tally) {
    const std::string tag = "seed " + std::to_string(seed);
    Engine::Random rng(seed);
    double clock = 0;
    Table t;
    t.BeginGame(rng.Range(0, SeatCount), matchNum);
    std::array<std::unique_ptr<ComSeat>, SeatCount> coms;
    for (int s = 0; s < SeatCount; ++s)
        if (levels[s] != Discarder) coms[s] = std::make_unique<ComSeat>(s, levels[s]);
    RecordCounts records, expectedRecords;
    MatchReward reward, expectedReward;
    int lastDealer = -1;
    int matchesBefore = 0;
    while (!t.IsGameEnd()) {
        // Stops a game that never reaches its end instead of looping forever.
        ASSERT_LT(t.Matches.Match + t.Info.Round, 500) << tag;
        ASSERT_TRUE(t.BeginRound(rng.ShuffledIndices(CardsInDeck))) << tag;
        ++tally.rounds;
        if (lastDealer >= 0) {
            EXPECT_NE(t.Info.DealerUid, lastDealer) << tag << ": dealers alternate";
        }
        lastDealer = t.Info.DealerUid;
        EXPECT_EQ(t.Info.TurnUid, 1 - t.Info.DealerUid) << tag;
        std::array<int, SeatCount> sweeps{};
        int moves = 0, redeals = 0, lastMover = -1;
        while (!t.IsRoundOver()) {
            const int turn = t.Info.TurnUid;
            if (lastMover >= 0) {
                EXPECT_EQ(turn, 1 - lastMover) << tag << ": turns alternate";
            }
            const Seat& me = t.Seats[turn];
            if (me.OwesBuild()) {
                const CardList& owed = t.Field[me.ForceGetFieldIndex];
                EXPECT_TRUE(
                    std::any_of(me.Cards.begin(), me.Cards.end(), [&](CardID c) { return TakesPlace(c, owed); }))
                    << tag << ": a seat that owes a build holds a card that takes it";
            }
            ActionSelect action;
            if (coms[turn]) {
                coms[turn]->SelectBegin(clock, 5);
                int frames = 0;
                // SelectDo returns 0 while the seat is still thinking and fills in `action` when
                // it is done. Each 0 moves the clock on by 1/60 s, so 0.2 s of thought is at least
                // 12 frames.
                while (coms[turn]->SelectDo(clock, t, rng, action) == 0) {
                    clock += 1.0 / 60;
                    ++frames;
                }
                EXPECT_GE(frames, 12) << "thinks for 0.2 s";
            } else {
                action = {ActionType::Discard, me.Cards.front(), {}};
            }
            std::string why;
            // The move is judged, and the occupied places are counted, before Apply changes the
            // table.
            EXPECT_TRUE(LegalByTheBook(t, turn, action, why)) << tag << " seat " << turn << ": " << why;
            const int occupied = t.OccupiedCount();
            const auto report = t.Apply(turn, action);
            ASSERT_TRUE(report) << tag << ": the game refused its own computer's move";
            ++moves;
            lastMover = turn;
            if (action.action == ActionType::TakeBuild) {
                tally.groupTakes += action.fieldIndices.size() >= 2;
                // A sweep is a take that empties a table of at least two occupied places; clearing
                // a lone place does not count.
                if (occupied >= 2 && t.OccupiedCount() == 0) ++sweeps[turn];
            }
            EXPECT_EQ(report->isSweep, occupied >= 2 && t.OccupiedCount() == 0) << tag;
            ExpectEveryCardOnce(t, tag);
            // Both seats are checked after each move, because one seat's take can also cost the
            // other its majority in cards or spades.
            for (int s = 0; s < SeatCount; ++s)
                EXPECT_EQ(t.Seats[s].ScoreInfo.Score, BookScore(t.Seats[s].Havings, t.Seats[1 - s].Havings, sweeps[s]))
                    << tag;
            if (t.Next() == AfterMove::ReDeal) {
                ASSERT_TRUE(t.ReDeal());
                ++redeals;
                for (const Seat& s : t.Seats)
                    EXPECT_FALSE(s.OwesBuild()) << tag << ": nobody owes a build at a re-deal";
                EXPECT_EQ(t.Info.TurnUid, 1 - lastMover) << tag;
                // The turn after the re-deal has just been checked, so the alternation check
                // starts afresh.
                lastMover = -1;
            }
        }
        // A round cut short by a full table has no fixed length. Otherwise five re-deals after the
        // first deal make six deals, and 48 moves over six are eight a deal, four for each seat.
        // The other 4 of the 52 cards are never played from a hand.
        if (t.OffTable) {
            ++tally.fullTables;
            EXPECT_EQ(t.OccupiedCount(), FieldMax);
        } else {
            EXPECT_EQ(moves, 48) << tag;
            EXPECT_EQ(redeals, 5) << tag;
            EXPECT_EQ(lastMover, t.Info.DealerUid) << tag << ": the dealer plays the last card";
        }
        tally.sweeps += sweeps[0] + sweeps[1];
        // Without sweeps the round gives at most 11, exactly 11 once every ace and both casinos are taken and
        // neither majority is tied.
        const int total = t.Seats[0].ScoreInfo.Score + t.Seats[1].ScoreInfo.Score - sweeps[0] - sweeps[1];
        EXPECT_LE(total, 11) << tag;
        int aces = 0, casinos = 0;
        for (const Seat& s : t.Seats)
            for (CardID c : s.Havings) {
                aces += RankOf(c) == Rank::Ace;
                casinos += c == CardID::D10 || c == CardID::S2;
            }
        const ScoreInfo &a = t.Seats[0].ScoreInfo, &b = t.Seats[1].ScoreInfo;
        // After a full table some cards are still in the places, so aces or casinos may be
        // uncaptured and the total may fall below 11.
        if (aces == 4 && casinos == 2 && a.CardNum != b.CardNum && a.SpadeNum != b.SpadeNum) {
            EXPECT_EQ(total, 11) << tag;
        }

        // Points, wins and scores are copied before EndRound adds the round to the match, so the
        // new totals can be worked out independently.
        const std::array<int, SeatCount> before{t.Matches.Seats[0].RoundPoint, t.Matches.Seats[1].RoundPoint};
        const std::array<int, SeatCount> winsBefore{t.Matches.Seats[0].WinMatch, t.Matches.Seats[1].WinMatch};
        const std::array<int, SeatCount> scores{a.Score, b.Score};
        ASSERT_TRUE(t.EndRound());
        const std::array<int, SeatCount> after{before[0] + scores[0], before[1] + scores[1]};
        EXPECT_EQ(t.Matches.Seats[0].RoundPoint, after[0]);
        EXPECT_EQ(t.Matches.Seats[1].RoundPoint, after[1]);
        // A match ends exactly when a total passes 20 and the totals differ.
        const bool decided = (after[0] > 20 || after[1] > 20) && after[0] != after[1];
        // 22 to 21 ends the match; 21 to 21 and 20 to 15 play on, and the winner must then be
        // negative.
        EXPECT_EQ(t.Matches.MatchWinnerUid >= 0, decided) << tag;
        if (decided) {
            const int w = after[0] > after[1] ? 0 : 1;
            EXPECT_EQ(t.Matches.MatchWinnerUid, w) << tag;
            EXPECT_EQ(t.Matches.Seats[w].WinMatch, winsBefore[w] + 1);
            ++tally.matches;
            ++matchesBefore;
            // Records and reward are kept from seat 0's side: a won match gives 8 experience and 1
            // coin, a lost one 4 and none.
            ++expectedRecords.MatchPlayNum;
            expectedRecords.MatchWinNum += w == 0;
            expectedReward.Experience += w == 0 ? 8 : 4;
            expectedReward.Coin += w == 0 ? 1 : 0;
        }
        ++expectedRecords.RoundPlayNum;
        // A tied round counts as played but not as won.
        expectedRecords.RoundWinNum += scores[0] > scores[1];
        // matchNum is the number of wins needed, not of matches played: with 2, a game takes two
        // or three matches.
        const bool gameOver = t.Matches.Seats[0].WinMatch == matchNum || t.Matches.Seats[1].WinMatch == matchNum;
        EXPECT_EQ(t.IsGameEnd(), gameOver) << tag;
        if (gameOver) {
            EXPECT_EQ(t.Matches.Seats[t.Matches.GameWinnerUid].WinMatch, matchNum);
            ++expectedRecords.GamePlayNum;
            expectedRecords.GameWinNum += t.Matches.GameWinnerUid == 0;
        }
        // This must come after EndRound has settled the winner and before BeginNextRound clears
        // the match. The reward is asked for after undecided rounds too and must then be nothing,
        // as the expected one grows only with a decided match.
        CountRound(records, t);
        const MatchReward r = RewardForMatch(t.Matches.MatchWinnerUid, 0);
        reward.Experience += r.Experience;
        reward.Coin += r.Coin;
        t.BeginNextRound();
        if (decided) {
            EXPECT_EQ(t.Info.Round, 0);
            EXPECT_EQ(t.Matches.Match, matchesBefore) << "matches count from 0";
            EXPECT_EQ(t.Matches.Seats[0].RoundPoint + t.Matches.Seats[1].RoundPoint, 0);
        }
    }
    EXPECT_EQ(records, expectedRecords) << tag;
    EXPECT_EQ(reward, expectedReward) << tag;
    EXPECT_EQ(t.Matches.Seats[0].WinMatch + t.Matches.Seats[1].WinMatch, matchesBefore);
}

// Four kinds of player in seat 0 meet three computer levels in seat 1 at each match length. The
// seed goes up with every game, so no two games share one.
TEST(CasinoSimulation, EveryPairingAndMatchLength) {
    const int games = Testing::EnvCountOr("CASINO_SIM_GAMES", 1);
    Tally tally;
    uint32_t seed = 1;
    for (int human : {Discarder, 0, 1, 2})
        for (int com : {0, 1, 2})
            for (int matchNum : MatchNums)
                for (int g = 0; g < games; ++g, ++seed) {
                    PlayGame({human, com}, matchNum, seed, tally);
                    // An ASSERT inside PlayGame returns only from that function, so the loop looks
                    // for failures itself and stops after the first bad game.
                    if (::testing::Test::HasFailure()) return;
                }
    // These make sure the run really reached the rarer cases; otherwise their checks above could
    // pass without having been tried.
    EXPECT_GT(tally.fullTables, 0) << "some rounds reach a full table";
    EXPECT_GT(tally.sweeps, 0);
    EXPECT_GT(tally.groupTakes, 0);
    RecordProperty("rounds", tally.rounds);
    RecordProperty("fullTables", tally.fullTables);
    RecordProperty("matches", tally.matches);
}

}  // namespace
}  // namespace Tavirone::Casino
