// Whole games between four computer seats, with every computer type (and one outside the list) at every seat and
// every game speed, driven one decision at a time through the turn contract as the scene will drive them. Every
// play, trick, score and game end is checked against rules written here apart from the game's own. SPADES_SIM_GAMES
// sets how many games are played (a few by default).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/random.h"
#include "games/spades/players.h"
#include "games/spades/save_data.h"
#include "games/spades/spades_test_util.h"
#include "tests/engine_stubs.h"

namespace Tavirone::Spades {
namespace {

// Text that is not a number reads as 0, so it gives the default just as an unset, zero or negative
// value does. The 26 games run through the thirteen computer types twice.
int Games() {
    const char* env = std::getenv("SPADES_SIM_GAMES");
    const int n = env ? std::atoi(env) : 0;
    return n > 0 ? n : 26;
}

constexpr int ComTypes = 13;  // 0 to 11, and 12, which is no type
// Stops a game whose totals never reach the end; the check after the loop then reports it.
constexpr int RoundLimit = 400;

// Rank 0 is the ace and counts highest, as 14. The others move up by one, so rank 1 counts as 2
// and rank 12 as 13.
int RankHigh(CardID c) {
    const int r = static_cast<int>(RankOf(c));
    return r == 0 ? 14 : r + 1;
}
// Relies on the spades being the first thirteen card ids, 0 to 12.
bool IsSpadeCard(CardID c) {
    return static_cast<int>(c) < 13;
}

// The book's rule: follow the led suit while you can; lead a spade only once one was played, or with only spades.
bool LegalByTheBook(const Hand& hand, CardID card, const Tricks::Trick& trick, bool spadePlayed) {
    // The hand must be the one from before the play, still holding the card.
    if (std::find(hand.begin(), hand.end(), card) == hand.end()) return false;
    if (trick.IsEmpty()) {
        const bool onlySpades = std::all_of(hand.begin(), hand.end(), IsSpadeCard);
        return !IsSpadeCard(card) || spadePlayed || onlySpades;
    }
    const Suit led = SuitOf(trick.Plays().front().Card);
    const bool canFollow = std::any_of(hand.begin(), hand.end(), [led](CardID c) { return SuitOf(c) == led; });
    // A seat void in the led suit may play anything, a spade included, even if none has been
    // played yet.
    return !canFollow || SuitOf(card) == led;
}

// The book's winner: the highest spade, else the highest card of the suit led.
int WinnerByTheBook(const Tricks::Trick& trick) {
    // Needs at least one play in the trick, because the first card sets the led suit.
    const auto& plays = trick.Plays();
    const Suit led = SuitOf(plays.front().Card);
    // Zero lies below the lowest rank, 2, so the first card played always takes the lead.
    int best = -1, bestRank = 0;
    bool bestTrump = false;
    for (const auto& p : plays) {
        const bool trump = IsSpadeCard(p.Card);
        if (!trump && SuitOf(p.Card) != led) continue;
        // A spade beats any plain card whatever its rank, and equals in kind compare by rank. With
        // the king of hearts led, the two of spades takes over, and a later ace of hearts changes
        // nothing.
        if ((trump && !bestTrump) || (trump == bestTrump && RankHigh(p.Card) > bestRank)) {
            best = p.Seat;
            bestRank = RankHigh(p.Card);
            bestTrump = trump;
        }
    }
    return best;
}

// The book's scoring of one partnership's round: its score and the bags it carries on.
struct BookScore {
    int score = 0, carried = 0;
};
// Both seats must have bid, since anything not above zero is taken as a nil. Example: bids of 4
// and 3, nine tricks taken and 9 bags carried give 70 + 2 = 72; the bags reach 11, so the score
// falls to -28 and 1 bag is carried on.
BookScore ScoreByTheBook(const Seat& a, const Seat& b, int carriedBefore) {
    int bid = 0, took = 0, nils = 0;
    for (const Seat* s : {&a, &b}) {
        if (s->Bid > 0) {
            bid += s->Bid;
            // A nil bidder's tricks do not help its partner's contract; they only decide the nil.
            took += s->Made;
        } else {
            nils += (s->Made == 0 ? 100 : -100) * (s->IsDoubleNil ? 2 : 1);
        }
    }
    int score = nils, bags = 0;
    // With two nils there is no contract, so tricks taken make no bags.
    if (bid > 0) {
        if (took >= bid) {
            bags = took - bid;
            score += 10 * bid + bags;
        } else {
            score -= 10 * bid;
        }
    }
    // At most 9 bags come in and at most 12 are added, a bid of 1 with all thirteen tricks, so 21
    // is the highest sum and two penalties are enough.
    int carried = carriedBefore + bags;
    if (carried >= 20)
        score -= 200;
    else if (carried >= 10)
        score -= 100;
    return {score, carried % 10};
}

// Adds up over all the games of a run, for the printed summary.
struct Tally {
    int rounds = 0, nils = 0, doubleNils = 0, wins = 0;
};

class SpadesSimulation : public ::testing::Test {
  protected:
    Stubs::SceneWith<SaveData> stubs;
    // One record serves all the games of the test, so PlayGame compares it with the counts it
    // found at the start.
    SaveData& save = stubs.part;

    // One whole game on a manual clock; every check that fails names the seed.
    void PlayGame(const std::array<int, SeatCount>& types, int speed, uint32_t seed, Tally& tally) {
        // The draw and all the shuffles come from this one generator in this order. An extra call
        // in between would give other deals for the same seed.
        Engine::Random rng(seed);
        // The seats read this clock through a reference, so it is declared before them and
        // outlives them.
        double clock = 0;
        Table table;
        std::vector<std::unique_ptr<ComPlayer>> seats;
        for (int s = 0; s < SeatCount; ++s)
            seats.push_back(std::make_unique<ComPlayer>(
                table, s, types[static_cast<size_t>(s)], 1, s, [&clock] { return clock; }, [speed] { return speed; }));
        const int drawn = rng.Range(0, SeatCount);
        table.BeginGame(drawn);
        for (auto& p : seats)
            p->BeginGame();
        const int playsBefore = save.GamePlayNum, winsBefore = save.GameWinNum;
        // The dealer advances before the first comparison, so the drawn seat does not deal first:
        // a draw of 3 makes seat 0 the dealer and seat 1 the first bidder.
        int expectedDealer = drawn;
        ActionSelect action;
        for (int round = 1; round <= RoundLimit && !table.Info.IsGameEnd(); ++round) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", round " << round);
            for (auto& p : seats)
                p->BeginRound();
            ASSERT_TRUE(table.BeginRound(rng.ShuffledIndices(CardsInDeck)));
            ++tally.rounds;
            expectedDealer = (expectedDealer + 1) % SeatCount;
            ASSERT_EQ(table.Info.DealerUid, expectedDealer) << "the dealer moves one seat a round";
            // The computer contexts are set up only after the deal, when the new hands are on the
            // table.
            for (auto& p : seats)
                p->FirstSetAIContext();

            // Bidding, from the seat after the dealer to the dealer.
            for (int order = 0; order < SeatCount; ++order) {
                const int turn = table.Info.TurnUid();
                ASSERT_EQ(turn, (expectedDealer + 1 + order) % SeatCount);
                ComPlayer& p = *seats[static_cast<size_t>(turn)];
                p.SelectDoubleNilBegin();
                ASSERT_EQ(p.SelectDoubleNilDo(), 1) << "at once";
                p.SelectDoubleNilEnd();
                p.SelectBidBegin();
                int frames = 0;
                while (p.SelectBidDo() == 0) {
                    // Nothing else moves the clock, so without this step the wait for the thinking
                    // time would not end.
                    clock += 1.0 / 60;
                    ++frames;
                }
                p.SelectBidEnd();
                // The bid is still only the player's own here; the table learns of it through
                // SetBid below, after the checks.
                const int bid = p.Bid();
                const Seat& partner = table.Seats[static_cast<size_t>(PartnerOf(turn))];
                EXPECT_TRUE(bid >= 0 && bid <= MaxBid) << bid;
                if (p.IsDoubleNil()) {
                    ++tally.doubleNils;
                    EXPECT_EQ(bid, 0);
                    // Partners sit two seats apart, so from the third bidder on the partner's bid
                    // is already known.
                    EXPECT_GE(order, 2) << "no double nil from the first or second bidder";
                    EXPECT_EQ(frames, 0) << "a double nil bids without thinking";
                } else {
                    // The cast drops part of a frame and the 1 allows for rounding: a thinking
                    // time of 1.5 seconds needs at least 89 frames. Only too short a wait fails.
                    EXPECT_GE(frames, static_cast<int>(ThinkingSeconds(BidThinkTable, speed) * 60) - 1);
                }
                if (bid == 0 && !p.IsDoubleNil()) {
                    ++tally.nils;
                    EXPECT_FALSE(Tricks::Holds(table.Seats[static_cast<size_t>(turn)].Cards, CardID::SA))
                        << "no nil holding the ace of spades";
                    // The first two bidders have a partner who has not bid yet; its Bid must then
                    // be something other than 0 for this to pass.
                    EXPECT_NE(partner.Bid, 0) << "no nil after the partner's nil or double nil";
                }
                const auto effects = table.SetBid(turn, bid, p.IsDoubleNil());
                ASSERT_TRUE(effects) << "seat " << turn << " bid " << bid;
                EXPECT_EQ(effects->IsNil, bid == 0);
                EXPECT_EQ(effects->IsLastBid, order == SeatCount - 1);
                // The others hear of the bid once the table has accepted it; the bidder already
                // knows its own.
                for (auto& other : seats)
                    if (other->Uid != turn) other->SetAIContextBid(turn, bid, p.IsDoubleNil());
            }
            // A nil counts as 0 in the sum, so bids of nil and 5 make a partnership bid of 5.
            for (int t = 0; t < TeamCount; ++t)
                EXPECT_EQ(table.Teams[static_cast<size_t>(t)].Bid,
                          table.Seats[static_cast<size_t>(t)].Bid + table.Seats[static_cast<size_t>(t + 2)].Bid);

            // The tricks.
            bool spadePlayed = false;
            int plays = 0;
            ASSERT_EQ(table.Info.TurnUid(), (expectedDealer + 1) % SeatCount) << "the seat after the dealer leads";
            for (int trick = 1; trick <= TricksPerRound; ++trick) {
                // The inner loop runs until all four seats have played, and the table decides
                // whose turn it is.
                while (!table.IsAllPlayerLead()) {
                    const int turn = table.Info.TurnUid();
                    ComPlayer& p = *seats[static_cast<size_t>(turn)];
                    p.SelectBegin();
                    int frames = 0;
                    // SelectDo returns 0 while the player is still thinking; once it returns
                    // something else, action holds the chosen card.
                    while (p.SelectDo(action) == 0) {
                        clock += 1.0 / 60;
                        ++frames;
                    }
                    p.SelectEnd();
                    EXPECT_GE(frames, static_cast<int>(ThinkingSeconds(PlayThinkTable, speed) * 60) - 1);
                    const Hand hand = table.Seats[static_cast<size_t>(turn)].Cards;
                    // Checked before Play, while the card is still in the hand and the trick holds
                    // only the earlier cards.
                    ASSERT_TRUE(LegalByTheBook(hand, action.hand, table.Info.Tricks.Current(), spadePlayed))
                        << "seat " << turn << " played " << CardName(action.hand);
                    const auto effects = table.Play(turn, action.hand);
                    ASSERT_TRUE(effects) << "refused " << CardName(action.hand);
                    EXPECT_EQ(effects->IsSpadeBreak, IsSpadeCard(action.hand) && !spadePlayed);
                    // Updated after the comparison above, so only the first spade of a round
                    // counts as the break, whether it is led or thrown on another suit.
                    spadePlayed = spadePlayed || IsSpadeCard(action.hand);
                    ++plays;
                    for (auto& other : seats)
                        if (other->Uid != turn) other->SetAIContext(turn, action.hand);
                }
                // Worked out before GatherTrick, which moves the cards from the table to the
                // taker's pile.
                const int winner = WinnerByTheBook(table.Info.Tricks.Current());
                ASSERT_EQ(table.JudgeTrick(), winner);
                for (auto& other : seats)
                    if (other->Uid != winner)
                        other->SetAIContext2(winner, table.Seats[static_cast<size_t>(winner)].Made);
                ASSERT_TRUE(table.GatherTrick());
                // After the thirteenth trick nobody is to play, and the turn reads -1.
                EXPECT_EQ(table.Info.TurnUid(), trick < TricksPerRound ? winner : -1) << "the taker leads next";
                // Every card is in one hand or one pile, and a pile holds four cards a trick taken.
                std::array<int, CardsInDeck> where{};
                for (const Seat& s : table.Seats) {
                    for (CardID c : s.Cards)
                        ++where[static_cast<size_t>(c)];
                    for (CardID c : s.Havings)
                        ++where[static_cast<size_t>(c)];
                    EXPECT_EQ(s.Havings.size(), static_cast<size_t>(4 * s.Made));
                    EXPECT_EQ(s.Cards.size(), static_cast<size_t>(TricksPerRound - trick));
                }
                // Exactly one of each finds a lost card as well as a doubled one, which a bare
                // total of 52 could miss.
                EXPECT_TRUE(std::all_of(where.begin(), where.end(), [](int n) { return n == 1; }));
            }
            EXPECT_EQ(plays, CardsInDeck);
            int made = 0;
            for (const Seat& s : table.Seats)
                made += s.Made;
            EXPECT_EQ(made, TricksPerRound);

            // The scores, recomputed.
            std::array<int, TeamCount> totalsBefore{}, carriedBefore{};
            // EndRound changes the totals and the carried bags, so the old values are kept first
            // for the recomputation.
            for (int t = 0; t < TeamCount; ++t) {
                totalsBefore[static_cast<size_t>(t)] = table.Teams[static_cast<size_t>(t)].TotalScore;
                carriedBefore[static_cast<size_t>(t)] = table.Teams[static_cast<size_t>(t)].TotalBag;
            }
            ASSERT_TRUE(table.EndRound());
            for (int t = 0; t < TeamCount; ++t) {
                const TeamInfo& team = table.Teams[static_cast<size_t>(t)];
                const BookScore book =
                    ScoreByTheBook(table.Seats[static_cast<size_t>(t)], table.Seats[static_cast<size_t>(t + 2)],
                                   carriedBefore[static_cast<size_t>(t)]);
                EXPECT_EQ(team.Score, book.score) << "partnership " << t;
                EXPECT_EQ(team.TotalBag, book.carried);
                EXPECT_TRUE(team.TotalBag >= 0 && team.TotalBag <= 9);
                EXPECT_EQ(team.TotalScore, totalsBefore[static_cast<size_t>(t)] + book.score);
                // One entry is added a round, which lets the last one be compared with the running
                // total.
                EXPECT_EQ(team.ScoreProcess.size(), static_cast<size_t>(round));
                EXPECT_EQ(team.ScoreProcess.back(), team.TotalScore);
                EXPECT_EQ(team.BagProcess.back(), team.TotalBag);
            }
            // The game ends at the first round with a total of 500 or more; the higher total wins, partnership 0
            // on equal totals.
            const int t0 = table.Teams[0].TotalScore, t1 = table.Teams[1].TotalScore;
            // Had either total reached the limit earlier, this round should not have been played.
            EXPECT_LT(std::max(totalsBefore[0], totalsBefore[1]), GameScore);
            EXPECT_EQ(table.Info.IsGameEnd(), std::max(t0, t1) >= GameScore);
            if (table.Info.IsGameEnd()) {
                // The comparison is strict, so 510 against 510 goes to partnership 0.
                EXPECT_EQ(table.Info.GameWinnerTeam, t1 > t0 ? 1 : 0);
            }

            // Called after each round, as in play, to show that rounds before the end neither pay
            // nor count.
            const Reward reward = save.RecordRound(table);
            if (!table.Info.IsGameEnd()) {
                EXPECT_EQ(reward.Exp, 0);
                EXPECT_EQ(save.GamePlayNum, playsBefore) << "a game counts only at its end";
            }
        }
        ASSERT_TRUE(table.Info.IsGameEnd()) << "seed " << seed << ": no end within " << RoundLimit << " rounds";
        // A win is seen from the partnership of Table::MyTeamIndex, the one whose wins the save
        // data counts.
        const bool won = table.Info.GameWinnerTeam == Table::MyTeamIndex;
        tally.wins += won;
        EXPECT_EQ(save.GamePlayNum, playsBefore + 1);
        EXPECT_EQ(save.GameWinNum, winsBefore + (won ? 1 : 0));
        EXPECT_FALSE(table.BeginRound(rng.ShuffledIndices(CardsInDeck))) << "no round after the end";
    }
};

TEST_F(SpadesSimulation, EveryComputerTypeAndSpeed) {
    Tally tally;
    const int games = Games();
    for (int g = 0; g < games; ++g) {
        // The seed fixes the seating and speed as well as the deals. Seed 7 is game 6: types 6,
        // 10, 0 and 3 at speed 6.
        const uint32_t seed = static_cast<uint32_t>(g + 1);
        // Every type sits at every seat over the games.
        const int base = g % ComTypes;
        // Each seat adds a fixed offset to the base, so any thirteen games in a row bring all the
        // types to all the seats; a shorter run does not.
        const std::array<int, SeatCount> types{base, (base + 4) % ComTypes, (base + 7) % ComTypes,
                                               (base + 10) % ComTypes};
        // Speeds run from 0 to 10. As 11 and 13 share no factor, a type meets new speeds on each
        // pass through the types.
        PlayGame(types, g % 11, seed, tally);
        // A failed ASSERT leaves only PlayGame, so the loop has to look for failures itself and
        // stop at the first bad game.
        if (HasFatalFailure() || HasFailure()) {
            ADD_FAILURE() << "failing seed " << seed;
            return;
        }
    }
    EXPECT_EQ(save.GamePlayNum, games);
    RecordProperty("rounds", tally.rounds);
    RecordProperty("nils", tally.nils);
    RecordProperty("double_nils", tally.doubleNils);
    RecordProperty("partnership_0_wins", tally.wins);
    std::cout << games << " games, " << tally.rounds << " rounds, " << tally.nils << " nils, " << tally.doubleNils
              << " double nils, partnership 0 won " << tally.wins << "\n";
}

}  // namespace
}  // namespace Tavirone::Spades
