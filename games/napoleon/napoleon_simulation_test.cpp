// Whole games between five computer seats, over every rule switch and every computer type, each step applied by
// the referee and checked against rules written here apart from the game: who may bid and what, what may be
// played, who takes a trick, what a round is worth, and that every card is always in exactly one place.
// NAPOLEON_SIM_GAMES sets how many games each rule set plays (one by default).

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

#include "engine/random.h"
#include "games/napoleon/napoleon_test_util.h"
#include "games/napoleon/save_data.h"
#include "tests/engine_stubs.h"

namespace Tavirone::Napoleon {
namespace {

// Unset, non-numeric, zero and negative values all end as 1, because atoi gives 0 for text it
// cannot read.
int GamesPerRuleSet() {
    const char* env = std::getenv("NAPOLEON_SIM_GAMES");
    const int n = env ? std::atoi(env) : 0;
    return n > 0 ? n : 1;
}

// ---- the book -------------------------------------------------------------------------------------------------

int Suit4(CardID c) {
    // The Joker gets a suit of its own, 4, so it never matches one of the four real suits 0 to 3.
    return c == CardID::Joker ? 4 : static_cast<int>(c) / 13;
}
int Rank13(CardID c) {
    return c == CardID::Joker ? 13 : static_cast<int>(c) % 13;
}
// Ace high: 2 is 2, King 13, Ace 14.
int High(CardID c) {
    return Rank13(c) == 0 ? 14 : Rank13(c) + 1;
}
// Ranks count from the ace at 0, so 9 and up are ten, jack, queen and king. Five ranks in four
// suits make the 20 honours that the end of a round counts.
bool IsHonour(CardID c) {
    const int r = Rank13(c);
    return c != CardID::Joker && (r == 0 || r >= 9);
}

// Tells whether card may be played from hand, which must still contain it. A led Joker asks for
// trump, any other lead for its own suit. A seat without that suit may play anything, and holding
// the Joker does not count as being able to follow. A seat that can follow may still play the
// Joker instead.
bool FollowsByTheBook(const Hand& hand, CardID card, const std::vector<Tricks::Play>& trick, int trump) {
    if (trick.empty()) return true;
    const CardID lead = trick.front().Card;
    const int wanted = lead == CardID::Joker ? trump : Suit4(lead);
    const bool canFollow = std::any_of(hand.begin(), hand.end(), [&](CardID c) { return Suit4(c) == wanted; });
    if (!canFollow) return true;
    if (Suit4(card) == wanted) return true;
    return lead != CardID::Joker && card == CardID::Joker;
}

// Every card gets a strength; the strongest takes the trick.
int TakerByTheBook(const std::vector<Tricks::Play>& trick, int trump, bool sameTwoCounts) {
    // Pairs suit 0 with 3 and 1 with 2. The jack of the paired suit ranks just below the trump
    // jack and the same-suit two.
    const int partner = 3 - trump;
    bool almighty = false;
    std::set<int> suits;
    for (const auto& p : trick) {
        almighty = almighty || p.Card == CardID::SA;
        // The Joker is left out of the suits, so four cards of one suit plus the Joker still count
        // as a single-suit trick for the two.
        if (p.Card != CardID::Joker) suits.insert(Suit4(p.Card));
    }
    // With the Joker led this is 4, so only the Joker itself matches and scores 1 + 14 = 15: it
    // beats plain cards but loses to the lowest trump, at 102.
    const int leadSuit = Suit4(trick.front().Card);
    int best = -1, bestStrength = -1;
    for (int i = 0; i < static_cast<int>(trick.size()); ++i) {
        const CardID c = trick[static_cast<size_t>(i)].Card;
        int strength = 0;
        if (c == CardID::HQ && almighty)
            strength = 1000;
        else if (c == CardID::SA)
            strength = 900;
        else if (Suit4(c) == trump && Rank13(c) == 10)
            strength = 800;
        else if (sameTwoCounts && suits.size() == 1 && Rank13(c) == 1 && c != CardID::Joker)
            strength = 700;
        else if (Suit4(c) == partner && Rank13(c) == 10)
            strength = 600;
        else if (Suit4(c) == trump)
            strength = 100 + High(c);
        else if (Suit4(c) == leadSuit)
            strength = 1 + High(c);
        // Starting from -1 lets even a card of strength 0 set best, so a trick with cards in it
        // has a valid index. Equal strengths keep the earlier card.
        if (strength > bestStrength) {
            best = i;
            bestStrength = strength;
        }
    }
    return trick[static_cast<size_t>(best)].Seat;
}

// The five seats always add up to zero: 2 + 1 - 3 for a pair, 4 - 4 for a lone Napoleon. Losing
// flips every sign, and 20 honours double the result either way, so a side that loses with all 20
// costs its Napoleon 4 points and its adjutant 2.
int PointsByTheBook(bool napoleon, bool adc, bool sideWon, int sideTook) {
    int p = napoleon && adc ? 4 : napoleon ? 2 : adc ? 1 : -1;
    if (!sideWon) p = -p;
    return sideTook == 20 ? 2 * p : p;
}

// Every one of the 53 cards in exactly one place: hands, widow, the trick, taken piles.
void ExpectEveryCardOnce(const Table& t, const std::string& where) {
    std::map<int, int> seen;
    for (const Seat& s : t.Seats) {
        for (CardID c : s.Cards)
            ++seen[static_cast<int>(c)];
        for (CardID c : s.Havings)
            ++seen[static_cast<int>(c)];
        for (CardID c : s.Discards)
            ++seen[static_cast<int>(c)];
    }
    for (CardID c : t.CentralCards)
        ++seen[static_cast<int>(c)];
    for (const auto& p : t.Tricks.Current().Plays())
        ++seen[static_cast<int>(p.Card)];
    // The size shows that no card is missing, the loop below that none is held twice.
    EXPECT_EQ(seen.size(), static_cast<size_t>(DeckSize)) << where;
    for (const auto& [uid, n] : seen)
        EXPECT_EQ(n, 1) << where << ": card " << uid;
}

// Counts over all games how often each situation came up, so the test can fail when its seeds
// never exercised a branch.
struct Reach {
    int games = 0, rounds = 0, redeals = 0, forced = 0, lone = 0, sideWon = 0, twenty = 0, exposed = 0;
};

// One Sim serves the whole test: reach adds up across games, while records is reset at the start
// of each. stub must stay declared before records, which refers into it.
struct Sim {
    Stubs::SceneWith<SaveData> stub;
    SaveData& records = stub.part;
    Reach reach;

    void PlayGame(const Rules& rules, const std::array<int, SeatCount>& types, uint32_t seed);
    void PlayRound(Table& t, AIGame& memory, const std::vector<AIBase>& brains, Engine::Random& rng);
};

// Plays one round from the deal to the scores. Each decision comes from the seat's brain, is
// checked against the book, and only then goes to the table. A failed ASSERT leaves just this
// method, so the caller has to test for fatal failures itself.
void Sim::PlayRound(Table& t, AIGame& memory, const std::vector<AIBase>& brains, Engine::Random& rng) {
    const Rules& rules = t.GameRules;
    ASSERT_TRUE(t.BeginRound(rng.ShuffledIndices(DeckSize)));
    memory.BeginRound();
    const int round = t.Round, first = t.FirstCandidatePlayer;
    std::array<bool, SeatCount> passed{};
    int lastNum = 0, lastSuit = 4;
    bool anyBid = false;
    // The phase set by the table drives the loop, so passes, bids, forced bids and new deals may
    // follow in any order it chooses. The step limit turns endless bidding into a failure.
    for (int steps = 0; t.RoundPhase != Phase::DispADC; ++steps) {
        ASSERT_LT(steps, 5000) << "the bidding never ends";
        if (t.RoundPhase == Phase::Candidate || t.RoundPhase == Phase::ForceCandidate) {
            const bool forced = t.RoundPhase == Phase::ForceCandidate;
            const int seat = t.TurnUid;
            ASSERT_TRUE(forced || !passed[static_cast<size_t>(seat)]) << "seat " << seat << " bids after passing";
            const std::optional<Declaration> d = forced ? brains[static_cast<size_t>(seat)].ForceCandidate()
                                                        : brains[static_cast<size_t>(seat)].DecideCandidate();
            if (!d) {
                ASSERT_TRUE(t.Pass(seat));
                passed[static_cast<size_t>(seat)] = true;
                continue;
            }
            const int suit = static_cast<int>(d->CandidateSuit);
            EXPECT_GE(d->CandidateNum, rules.CandidateLine);
            EXPECT_LE(d->CandidateNum, 20);
            if (anyBid) {
                // A lower suit index outbids at the same number: after 13 in suit 2, 13 in suit 1
                // or 14 in any suit is higher, but 13 in suit 3 is not.
                EXPECT_TRUE(d->CandidateNum > lastNum || (d->CandidateNum == lastNum && suit < lastSuit))
                    << d->CandidateNum << " in " << suit << " after " << lastNum << " in " << lastSuit;
            }
            // Forcing happens only when nobody has bid, and the forced bid must be exactly the
            // minimum.
            if (forced) {
                EXPECT_FALSE(anyBid);
                EXPECT_EQ(d->CandidateNum, rules.CandidateLine);
                ++reach.forced;
            }
            ASSERT_TRUE(t.Declare(*d));
            anyBid = true;
            lastNum = d->CandidateNum;
            lastSuit = suit;
        } else if (t.RoundPhase == Phase::NoCandidate) {
            EXPECT_EQ(t.CountState(CandidateStates::Pass), SeatCount);
            // The next pass of the loop handles whichever phase this leaves.
            t.ResolveNoCandidate();
        } else if (t.RoundPhase == Phase::ReDeal) {
            ASSERT_TRUE(t.ReDeal(rng.ShuffledIndices(DeckSize)));
            memory.BeginRound();
            ++reach.redeals;
            EXPECT_EQ(t.Round, round) << "a new deal is the same round";
            EXPECT_EQ(t.FirstCandidatePlayer, first);
            EXPECT_EQ(t.TurnUid, first);
            // Everyone may bid again after a new deal. lastNum and lastSuit can stay as they are,
            // since they are read only while anyBid is true.
            passed = {};
            anyBid = false;
        } else {
            FAIL() << "phase " << static_cast<int>(t.RoundPhase) << " in the bidding";
        }
    }
    ExpectEveryCardOnce(t, "after the bidding");
    const int napoleon = t.Napoleon;
    // The widow has to be taken before the brain chooses, so that it picks from the enlarged hand.
    ASSERT_TRUE(t.TakeWidow());
    ASSERT_TRUE(t.ChangeCards(napoleon, brains[static_cast<size_t>(napoleon)].ChangeCards()));
    ExpectEveryCardOnce(t, "after the exchange");
    const int trump = static_cast<int>(t.Trump);
    // Napoleon leads the first trick, and afterwards the taker of each trick leads the next.
    int leader = napoleon;
    for (int trick = 0; trick < TricksPerRound; ++trick) {
        ASSERT_EQ(t.TurnUid, leader) << "trick " << trick;
        std::vector<Tricks::Play> plays;
        for (int k = 0; k < SeatCount; ++k) {
            const int seat = t.TurnUid;
            EXPECT_EQ(seat, (leader + k) % SeatCount);
            // A copy taken before Play removes the card, since following suit is judged on the
            // full hand.
            const Hand hand = t.Seats[static_cast<size_t>(seat)].Cards;
            const CardID card = brains[static_cast<size_t>(seat)].Select();
            EXPECT_TRUE(Tricks::Holds(hand, card)) << CardName(card);
            // The message is built only on failure. An empty trick always passes, so plays.front()
            // is never reached without a lead.
            EXPECT_TRUE(FollowsByTheBook(hand, card, plays, trump))
                << "seat " << seat << " plays " << CardName(card) << " on " << CardName(plays.front().Card);
            const auto report = t.Play(seat, card);
            ASSERT_TRUE(report) << "refused " << CardName(card);
            reach.exposed += report->IsExposedAdc;
            memory.RecordPlay(seat, card, report->IsLead);
            plays.push_back({seat, card});
        }
        // Under this rule the same-suit two has no special strength in the first trick only.
        const bool sameTwoCounts = !(rules.IsFirstTurnNoEffectSameTwo && trick == 0);
        const int taker = TakerByTheBook(plays, trump, sameTwoCounts);
        // The winner is judged while the trick is still on the table; gathering it comes after.
        ASSERT_EQ(t.JudgeTrick(), taker) << "trick " << trick;
        ASSERT_TRUE(t.GatherTrick());
        Hand cards;
        for (const auto& p : plays)
            cards.push_back(p.Card);
        memory.RecordTrick(cards);
        ExpectEveryCardOnce(t, "after a trick");
        leader = taker;
    }
    ASSERT_TRUE(t.IsRoundOver());
    ASSERT_TRUE(t.EndRound());
    int sideTook = 0, widowHonours = 0, allHonours = 0, sum = 0;
    for (int s = 0; s < SeatCount; ++s) {
        const Seat& seat = t.Seats[static_cast<size_t>(s)];
        EXPECT_TRUE(std::all_of(seat.Havings.begin(), seat.Havings.end(), IsHonour));
        EXPECT_TRUE(std::none_of(seat.Discards.begin(), seat.Discards.end(), IsHonour));
        allHonours += static_cast<int>(seat.Havings.size());
        // A lone Napoleon is also the Adc, and the single condition keeps his honours from being
        // counted twice.
        if (s == t.Napoleon || s == t.Adc) sideTook += static_cast<int>(seat.Havings.size());
    }
    for (CardID c : t.CentralCards)
        widowHonours += IsHonour(c);
    // Honours left in the central cards belong to neither side, so they complete the 20 but are
    // not part of sideTook.
    EXPECT_EQ(allHonours + widowHonours, 20);
    EXPECT_EQ(t.NapoleonTeamGet, sideTook);
    bool sideWon = sideTook >= t.DeclaredNum;
    // With the twenty rule on, taking all 20 honours without having declared 20 loses: a bid of 15
    // that takes 20 fails, a bid of 20 succeeds.
    if (rules.IsNapoleon20Rule && sideTook == 20 && t.DeclaredNum != 20) sideWon = false;
    EXPECT_EQ(t.IsNapoleonTeamWin, sideWon);
    for (int s = 0; s < SeatCount; ++s) {
        const Seat& seat = t.Seats[static_cast<size_t>(s)];
        const int expected = PointsByTheBook(s == t.Napoleon, s == t.Adc, sideWon, sideTook);
        EXPECT_EQ(seat.PointProcess.back(), expected) << "seat " << s;
        sum += seat.PointProcess.back();
    }
    EXPECT_EQ(sum, 0);
    reach.lone += t.Adc == t.Napoleon;
    reach.sideWon += sideWon;
    reach.twenty += sideTook == 20;
    ++reach.rounds;
}

// Plays one game of rules.RoundNum rounds with a fresh table, memory and brains, and checks the
// records after each round and the final places.
void Sim::PlayGame(const Rules& rules, const std::array<int, SeatCount>& types, uint32_t seed) {
    std::ostringstream name;
    name << "seed " << seed << ", rounds " << rules.RoundNum << ", first-trick two " << rules.IsFirstTurnNoEffectSameTwo
         << ", nobody bids " << static_cast<int>(rules.NoCandidate) << ", line " << rules.CandidateLine
         << ", twenty rule " << rules.IsNapoleon20Rule << ", types";
    for (int type : types)
        name << " " << type;
    // Attaches seed, rules and types to every failure below, which is what identifies the game to
    // run again.
    SCOPED_TRACE(name.str());
    Engine::Random rng(seed);
    Table t;
    t.GameRules = rules;
    t.BeginGame(rng.Range(0, SeatCount), rng.Range(0, SeatCount));
    AIGame memory(t);
    std::vector<AIBase> brains;
    // Brains are added in seat order, because PlayRound uses the seat number as the index.
    for (int s = 0; s < SeatCount; ++s)
        brains.emplace_back(t, memory, s, types[static_cast<size_t>(s)]);
    records.ResetRecord();
    for (int round = 1; round <= rules.RoundNum; ++round) {
        EXPECT_FALSE(t.IsGameEnd() && t.RoundPhase == Phase::RoundEnd);
        PlayRound(t, memory, brains, rng);
        // Stops here because a half-played round would make the records and all later rounds fail
        // as well.
        if (::testing::Test::HasFatalFailure()) return;
        records.RecordRound(t);
        EXPECT_EQ(records.RoundTotalNum, round);
        EXPECT_EQ(records.RoundWinNum, records.NapoleonWin + records.AdcWin + records.AlliedWin);
    }
    EXPECT_TRUE(t.IsGameEnd()) << "exactly the rounds of the rules";
    EXPECT_FALSE(t.BeginRound(rng.ShuffledIndices(DeckSize))) << "the game is over";
    std::set<int> places;
    for (const Seat& s : t.Seats) {
        places.insert(s.TotalRanking);
        EXPECT_EQ(static_cast<int>(s.PointProcess.size()), rules.RoundNum);
    }
    // Five different places are required, so seats with equal points must still be ranked apart.
    EXPECT_EQ(places, (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(records.GamePlayNum, 1);
    ++reach.games;
}

// The seed goes up with every game and is not reset between rule sets, so each game gets its own
// deals and mix of types.
TEST(NapoleonSimulation, WholeGamesUnderEveryRuleSetAndComputerType) {
    Sim sim;
    uint32_t seed = 1;
    const int games = GamesPerRuleSet();
    for (int roundNum : Rules::RoundNums)
        for (bool firstTwo : {false, true})
            for (int rule = 0; rule < 3; ++rule)
                for (int line : Rules::CandidateLines)
                    for (bool twenty : {false, true})
                        for (int g = 0; g < games; ++g, ++seed) {
                            // The values are matched by position, so their order must follow the
                            // fields of Rules.
                            const Rules rules{roundNum, firstTwo, static_cast<NoCandidateRule>(rule), line, twenty};
                            std::array<int, SeatCount> types{};
                            // Types 0 to 10 come round in every seat; 10 never bids unless forced.
                            for (int s = 0; s < SeatCount; ++s)
                                types[static_cast<size_t>(s)] = static_cast<int>((seed * 3 + 7 * s) % 11);
                            // Seed 1 gives types 3, 10, 6, 2 and 9. Five seats always get five
                            // different types, and any eleven seeds in a row bring each type to
                            // each seat.
                            sim.PlayGame(rules, types, seed);
                            if (::testing::Test::HasFatalFailure()) return;
                        }
    // The seeds reach what chance has to reach: new deals, forced bids, a lone Napoleon, both results.
    EXPECT_GT(sim.reach.redeals, 0);
    EXPECT_GT(sim.reach.forced, 0);
    EXPECT_GT(sim.reach.lone, 0);
    EXPECT_GT(sim.reach.sideWon, 0);
    // Fewer wins than rounds means that Napoleon's side also lost at least once.
    EXPECT_LT(sim.reach.sideWon, sim.reach.rounds);
    EXPECT_GT(sim.reach.exposed, 0);
    // The number of rounds with all 20 honours is only printed; no check requires one.
    std::printf("napoleon simulation: %d games, %d rounds, %d new deals, %d forced bids, %d lone, %d won, %d twenty\n",
                sim.reach.games, sim.reach.rounds, sim.reach.redeals, sim.reach.forced, sim.reach.lone,
                sim.reach.sideWon, sim.reach.twenty);
}

}  // namespace
}  // namespace Tavirone::Napoleon
