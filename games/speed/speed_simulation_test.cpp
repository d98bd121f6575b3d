// Whole seeded games of the real scene on a stepped clock, at every computer level and every length of game, with a
// human who plays every card that fits as soon as it can. Each frame is checked by the book's rules, written here
// apart from the game's own: the pack, the colours, what may go on a lead pile and when new leads may come, the
// computer's pace, the round's end, and at the game's end the score, the records and the reward. A failing seed
// names itself; SPEED_SIM_GAMES sets how many games each setting plays.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "core/flow/card_invariant.h"
#include "core/saves/save_data_global.h"
#include "games/speed/speed_world.h"

namespace Tavirone::Speed {
namespace {

using Testing::Human;
using Testing::World;

// ---- the book ----

int BookRank(CardID c) {
    // Ids run through the suits in blocks of thirteen, so the remainder gives the rank, from Ace
    // as 1 to King as 13.
    return static_cast<int>(c) % 13 + 1;
}
bool BookRed(CardID c) {
    // Suits 1 and 2 cover ids 13 to 38, the red cards, which belong to seat 0.
    const int suit = static_cast<int>(c) / 13;
    return suit == 1 || suit == 2;
}
bool BookNext(CardID top, CardID card) {
    // A difference of 12 arises only between Ace (1) and King (13), which closes the ring.
    const int d = std::abs(BookRank(top) - BookRank(card));
    return d == 1 || d == 12;
}
// Looks at layout cards only, since a card in a stock cannot be laid. An empty pile is skipped
// because it has no top to read.
bool BookCanPlay(const Table& t) {
    for (const Seat& s : t.Seats)
        for (const auto& c : s.Field)
            if (c)
                for (const Hand& pile : t.Lead)
                    if (!pile.empty() && BookNext(pile.back(), *c)) return true;
    return false;
}
bool BookClear(const Seat& s) {
    return s.Cards.empty() && std::none_of(s.Field.begin(), s.Field.end(), [](const auto& c) { return c.has_value(); });
}
int BookCards(const Seat& s) {
    // Counts stock and layout together, so moving a card from one to the other does not change the
    // number.
    return static_cast<int>(s.Cards.size()) +
           static_cast<int>(std::count_if(s.Field.begin(), s.Field.end(), [](const auto& c) { return c.has_value(); }));
}
struct BookReward {
    int exp, coin;
};
BookReward BookRewardFor(bool won, int rounds, int level) {
    // A win pays by length and level: five rounds at level 2 give 5 * 4 = 20 experience and 2
    // coins. Any other result gives one experience a round and no coin.
    return won ? BookReward{rounds * (level + 2), 2} : BookReward{rounds, 0};
}

// ---- one game, checked frame by frame ----

struct Tally {
    // Totals over all games, except mostStalemates, which is the highest count in a single round.
    // The test reads them afterwards to see that the games really reached these situations.
    int rounds = 0, stalemates = 0, mostStalemates = 0, flights = 0, returns = 0, drawn = 0, humanRounds = 0;
    int computerRounds = 0;
};

// Plays one game and returns an empty string if every check held, or else the first failure. It
// compares each frame's table with the previous one, so most checks are about what changed.
std::string Check(uint32_t seed, int level, int rounds, double humanDelay, Tally& tally) {
    std::ostringstream why;
    World w(seed);
    auto& save = w.Get<SaveData>();
    // A copy taken before the game starts, because save is a reference and changes during play.
    // Inside the loop the same name means the state before the frame.
    const SaveData before = save;
    // The global save outlives each world, so only the difference from these values belongs to
    // this game.
    const int exp0 = SaveDataGlobal::Instance().Experience, coin0 = SaveDataGlobal::Instance().Coin;
    if (!w.StartGame(level, rounds)) return "seed " + std::to_string(seed) + ": the race never began";
    Human human{w, humanDelay};
    auto& cm = w.Get<CardsManager>();
    const ComPlayer& com = w.gm->Seats().Com();
    const float cycle = com.ActionCycle();

    Table last = w.table();
    // Holds the time since which no card has fitted; -1 means that some card fits.
    double noFitSince = BookCanPlay(last) ? -1 : w.app->Time();
    // Far enough in the past that the first flight passes the pace check.
    double lastFlight = -1e9;
    bool wasFlying = com.IsDrag, wasReturning = com.IsDragReverse;
    int stalematesThisRound = 0, roundSeen = 1;
    std::array<int, 2> wins{};
    int draws = 0;

    // A cap of 144,000 frames, so that a game that never finishes still ends the loop. The count
    // of rounds after it then reports the failure.
    for (int frame = 0; frame < 60 * 60 * 40; ++frame) {
        const States before = w.gm->CurrentState();
        human.Act();
        w.Frame();
        const States after = w.gm->CurrentState();
        const double now = w.app->Time();
        const Table& t = w.table();
        auto fail = [&](const std::string& what) {
            why << "seed " << seed << " level " << level << " rounds " << rounds << " frame " << frame << ": " << what;
            return why.str();
        };
        // Runs before the exit below, so that the frame that ends the game is verified too.
        if (const std::string bad = w.Get<CardInvariant>().Verify(); !bad.empty()) return fail(bad);
        if (after == States::ShowAd || after == States::Title) break;

        const int round = w.Get<GameInfo>().Round;
        const bool dealt = !t.AllCards().empty();
        // A new deal empties the piles, which the comparison with the last table would take for
        // lost cards. The new table becomes the base and this frame's other checks are skipped.
        if (round != roundSeen) {
            roundSeen = round;
            stalematesThisRound = 0;
            last = t;
            noFitSince = -1;
            continue;
        }
        if (!dealt) continue;
        // 1. The pack once, each colour with its seat.
        std::vector<CardID> all = t.AllCards();
        // Once sorted, a whole pack has id i at position i, so a missing or repeated card shows up
        // as a mismatch.
        std::sort(all.begin(), all.end());
        for (int i = 0; i < CardsInDeck; ++i)
            if (all.size() != CardsInDeck || all[static_cast<size_t>(i)] != static_cast<CardID>(i))
                return fail("the pack is not whole");
        for (int s = 0; s < 2; ++s) {
            const Seat& seat = t.Seats[static_cast<size_t>(s)];
            for (CardID c : seat.Cards)
                if (BookRed(c) != (s == 0)) return fail("a stock holds the other colour");
            for (const auto& c : seat.Field)
                if (c && BookRed(*c) != (s == 0)) return fail("a layout holds the other colour");
            // Asked only when the race was on both before and after the frame; in other states a
            // gap beside a stock is not judged.
            if (before == States::Battle && after == States::Battle && !seat.Cards.empty())
                for (const auto& c : seat.Field)
                    if (!c) return fail("an empty slot beside a stock");
        }
        // 2 and 3. What joins a lead pile.
        const bool newLeads = after == States::Lead && before != States::Lead;
        for (int l = 0; l < LeadCount; ++l) {
            const Hand& was = last.Lead[static_cast<size_t>(l)];
            const Hand& pile = t.Lead[static_cast<size_t>(l)];
            // The old pile must be the beginning of the new one. The size is compared first
            // because std::equal reads as many cards from the new pile as the old one had.
            if (pile.size() < was.size() || !std::equal(was.begin(), was.end(), pile.begin()))
                return fail("a lead pile lost a card");
            // Each added card is checked against the one directly beneath it, so two cards laid in
            // one frame are both judged correctly.
            for (size_t k = was.size(); k < pile.size(); ++k) {
                if (k == 0) continue;  // the first lead
                if (newLeads) continue;
                if (!BookNext(pile[k - 1], pile[k]))
                    return fail(CardName(pile[k]) + " laid on " + CardName(pile[k - 1]));
            }
            if (newLeads && pile.size() > was.size() + 1) return fail("two new leads on one pile");
        }
        if (newLeads) {
            ++tally.stalemates;
            ++stalematesThisRound;
            // noFitSince still holds the start of the deadlock here, because it is updated further
            // down. The small margin absorbs rounding in the summed clock.
            if (noFitSince < 0 || now - noFitSince < 6 - 1e-6) return fail("new leads before six seconds of deadlock");
            for (int s = 0; s < 2; ++s) {
                const int had = BookCards(last.Seats[static_cast<size_t>(s)]);
                // A seat with no card left lays nothing, hence the floor of zero.
                if (BookCards(t.Seats[static_cast<size_t>(s)]) != std::max(0, had - 1))
                    return fail("a new lead did not take one card of each seat");
            }
        }
        const bool canPlay = BookCanPlay(t);
        // New leads restart the deadlock clock even when nothing fits them. If a deadlock from 10
        // s brings leads at 16 s and still no card fits, the next leads may not come before 22 s.
        if (canPlay || newLeads)
            noFitSince = canPlay ? -1 : now;
        else if (noFitSince < 0)
            noFitSince = now;
        // 4. The round ends when a seat has no card, and only then.
        if (before == States::Battle && after == States::Battle && (BookClear(t.Seats[0]) || BookClear(t.Seats[1])))
            return fail("a seat is out of cards and the race goes on");
        // A stalemate also leaves the race but decides no winner, so it is kept out of the round
        // count.
        if (before == States::Battle && after != States::Battle && !w.gm->IsStalemate()) {
            const bool a = BookClear(t.Seats[0]), b = BookClear(t.Seats[1]);
            if (!a && !b) return fail("the round ended with cards on both sides");
            // Both seats clear gives -1, a draw; otherwise the seat that cleared wins.
            const int winner = a && b ? -1 : a ? 0 : 1;
            if (winner != w.gm->WinnerUid()) return fail("the wrong winner");
            ++tally.rounds;
            if (winner < 0)
                ++draws;
            else
                ++wins[static_cast<size_t>(winner)];
            tally.mostStalemates = std::max(tally.mostStalemates, stalematesThisRound);
            if (stalematesThisRound > 25) return fail("more than 25 stalemates in a round");
        }
        // 5. The computer's pace, and only fitting cards fly.
        if (com.IsDrag && !wasFlying && !com.IsDragReverse) {
            ++tally.flights;
            if (now - lastFlight < cycle - 1e-6) return fail("two flights within a cycle");
            lastFlight = now;
            // The tops are those at the start of the flight. A pile may be covered before the card
            // arrives, so the fit is judged now and not on landing.
            bool fits = false;
            for (const Hand& pile : t.Lead)
                fits = fits ||
                       (!pile.empty() && com.DragCard && BookNext(pile.back(), static_cast<CardID>(com.DragCard->Uid)));
            if (!fits) return fail("a flight with a card that fits no pile");
        }
        if (com.IsDragReverse && !wasReturning) ++tally.returns;
        wasReturning = com.IsDragReverse;
        wasFlying = com.IsDrag;
        // This must follow every check that compares with the previous table, or they would
        // compare the table with itself.
        last = t;
        // Each result goes on at once.
        if (after == States::DispResult && w.Get<ProcessDialog>().IsOpen())
            w.Get<ProcessDialog>().OnClickNextRoundButton();
        if (after == States::ShowAd) break;
        (void)cm;
    }
    // 6. The score, the records and the reward.
    if (wins[0] + wins[1] + draws != rounds) {
        why << "seed " << seed << ": " << wins[0] << " + " << wins[1] << " + " << draws << " rounds of " << rounds;
        return why.str();
    }
    tally.drawn += draws;
    tally.humanRounds += wins[0];
    tally.computerRounds += wins[1];
    // Drawn rounds count for neither side: 2 wins to 1 with two draws goes to seat 0, and equal
    // wins draw the game.
    const int gameWinner = wins[0] > wins[1] ? 0 : wins[0] < wins[1] ? 1 : -1;
    for (int l = 0; l < LevelCount; ++l) {
        // Works as a factor of 1 for the level played and 0 for the others, whose records must not
        // have moved. A result saved under the wrong level therefore fails.
        const int played = l == level ? 1 : 0;
        if (save.GamePlayNum[l] != before.GamePlayNum[l] + played ||
            save.RoundPlayNum[l] != before.RoundPlayNum[l] + played * rounds ||
            save.RoundWinNum[l] != before.RoundWinNum[l] + played * wins[0] ||
            save.GameWinNum[l] != before.GameWinNum[l] + played * (gameWinner == 0)) {
            why << "seed " << seed << ": the records of level " << l << " are wrong";
            return why.str();
        }
    }
    // A drawn game is not a win, so it is paid like a loss.
    const BookReward reward = BookRewardFor(gameWinner == 0, rounds, level);
    if (SaveDataGlobal::Instance().Experience - exp0 != reward.exp ||
        SaveDataGlobal::Instance().Coin - coin0 != reward.coin) {
        why << "seed " << seed << ": the reward is wrong";
        return why.str();
    }
    return {};
}

TEST(SpeedSimulation, WholeGamesAtEveryLevelAndLengthKeepTheRules) {
    const int games = Tavirone::Testing::EnvCountOr("SPEED_SIM_GAMES", 1);
    // Every level and every length, against a human at once and a human who is slow to see a fit.
    struct Setting {
        int level, rounds;
        double humanDelay;
    };
    // Each row is level, rounds and the human's delay. A slower human leaves the computer more
    // openings.
    const Setting settings[] = {{0, 1, 0}, {1, 3, 0.8}, {2, 1, 0}, {2, 5, 1.5}, {0, 9, 0.4}, {1, 1, 0}};
    Tally tally;
    uint32_t seed = 100;
    for (const Setting& s : settings)
        for (int g = 0; g < games; ++g) {
            // Each game takes the next seed from 100 on. With one game a setting, the fourth row
            // plays seed 103; with two it plays 106 and 107, so repeating a failure needs the same
            // game count.
            const std::string bad = Check(seed++, s.level, s.rounds, s.humanDelay, tally);
            ASSERT_TRUE(bad.empty()) << bad;
        }
    // The games went through what they are meant to check.
    EXPECT_GT(tally.stalemates, 0);
    // Without these, games in which no card flew or turned back would pass while leaving those
    // checks untried.
    EXPECT_GT(tally.flights, 0);
    EXPECT_GT(tally.returns, 0) << "no computer card was ever sent back";
    EXPECT_GT(tally.computerRounds, 0) << "the computer never won a round";
    std::cout << "rounds " << tally.rounds << ", won by the human " << tally.humanRounds << ", by the computer "
              << tally.computerRounds << ", drawn " << tally.drawn << ", stalemates " << tally.stalemates
              << " (at most " << tally.mostStalemates << " a round), flights " << tally.flights << ", sent back "
              << tally.returns << "\n";
}

}  // namespace
}  // namespace Tavirone::Speed
