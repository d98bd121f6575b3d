// Whole games with the computer in every seat, for every seat count, every rule switch and every computer mind,
// driven one step at a time as the flow will drive them. Every move is checked against the rules written apart
// from the game before the table takes it, and the table against what must always hold: every card once, the hand
// and the cards put down adding up to seven after each discard, melds that never shrink, one reshuffle at most,
// the scoring of each round, and the ends of matches and the game. SEVENBRIDGE_SIM_GAMES sets how many games each
// setting plays (one by default).

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "games/sevenbridge/ai.h"
#include "games/sevenbridge/sevenbridge_test_util.h"
#include "tests/data_files.h"

namespace Tavirone::SevenBridge {
namespace {

using namespace Testing;
using Act = ActionSelect::ActionType;
using Claim = ActionPongChow::ActionType;

int GamesPerSetting() {
    return ::Tavirone::Testing::EnvCountOr("SEVENBRIDGE_SIM_GAMES", 1);
}

struct Profile {
    int level, type;
};
// Games name a mind by its index here, from 0 to 6. The first test takes its indexes modulo 7, so
// that number must follow the length of this table.
constexpr Profile Profiles[] = {{0, 0}, {1, 2}, {1, 3}, {1, 4}, {2, 7}, {2, 8}, {2, 9}};

// ---- the rules as a check, written apart from the game -----------------------------------------------------

int BookPoint(CardID c) {
    // The joker is settled first because the sum below has a meaning only for a card with a rank.
    if (c == CardID::Joker) return 20;
    // RankOf counts from zero, hence the one added: index 6 is a seven and costs 15, index 11 is
    // worth 12 and is capped at 10.
    const int r = static_cast<int>(RankOf(c)) + 1;
    return r == 7 ? 15 : std::min(r, 10);
}
// An empty hand sums to 0, so the winner of a round can go through the same scoring check as the
// losers.
int BookPoints(const Hand& h) {
    int sum = 0;
    for (CardID c : h)
        sum += BookPoint(c);
    return sum;
}
bool BookSet(const Hand& cards) {
    if (cards.size() < 3) return false;
    // Rank::Joker stands for "no rank seen yet". The first other card sets the rank and later ones
    // must match it, so H7 C7 Joker passes this loop and H7 C8 Joker fails it.
    Rank r = Rank::Joker;
    for (CardID c : cards)
        if (c != CardID::Joker) {
            if (r != Rank::Joker && RankOf(c) != r) return false;
            r = RankOf(c);
        }
    return BookMeld(cards);
}
// A run is taken as what is left: three or more cards that BookMeld accepts and BookSet does not.
// The size test matters because BookSet is also false for shorter groups, which would otherwise
// count as runs.
bool BookRun(const Hand& cards) {
    return cards.size() >= 3 && BookMeld(cards) && !BookSet(cards);
}
// True when the cards are all in the hand and none is listed twice. An empty list passes, so
// callers that need cards must test the number or the meld themselves. CheckCards also uses it to
// see that an old meld is still contained in the grown one.
bool AllHeld(const Hand& hand, const Hand& cards) {
    for (size_t i = 0; i < cards.size(); ++i)
        if (!HoldsCard(hand, cards[i]) || std::count(cards.begin(), cards.end(), cards[i]) != 1) return false;
    return true;
}
// Whether any two cards of the hand claim the discard.
bool BookCanClaim(const Hand& hand, CardID discard, bool mayChow) {
    // A discarded joker can be claimed by nobody, whatever the hand holds.
    if (discard == CardID::Joker) return false;
    for (size_t j = 0; j < hand.size(); ++j)
        for (size_t k = j + 1; k < hand.size(); ++k) {
            // Starting k after j tries each pair once, so a hand of seven gives 21 groups of
            // three.
            const Hand three = {hand[j], hand[k], discard};
            if (BookSet(three) || (mayChow && BookRun(three))) return true;
        }
    return false;
}

// Counts gathered over many games. Play and PlayRound only add to it, and the tests read it at the
// end to see that the rarer paths were really taken.
struct Tally {
    int rounds = 0, wins = 0, closes = 0, drawn = 0, reshuffles = 0, claims = 0, chows = 0, melds = 0, layoffs = 0;
    int matches = 0;
};

// Plays one game on a real table while keeping its own account of melds, cards put down, turns and
// totals. That account is built from the moves and answers, so a wrong count in the table shows up
// as a difference and not as the same mistake twice.
class Game {
  public:
    Game(int seats, const Rules& rules, std::array<int, 4> profiles, bool early, uint32_t seed)
        : _profiles(profiles), _early(early), _seed(seed), _rng(seed) {
        Rules r = rules;
        r.PlayerNum = seats;
        _rules = r;
        for (int s = 0; s < seats; ++s) {
            const Profile& p = Profiles[profiles[static_cast<size_t>(s)]];
            _minds.push_back(std::make_unique<AIBase>(_t, s, p.level, p.type, _rng));
        }
        // The own seat, the first seat and the later shuffles all come from the one seeded
        // generator, so the order of these draws is part of what a seed means. Adding a draw in
        // between changes the games of all seeds.
        _myUid = _rng.Range(0, seats);
        // EXPECT is used because the ASSERT macros return from the function, which a constructor
        // does not allow.
        EXPECT_TRUE(_t.BeginGame(r, _rng.Range(0, seats), _myUid));
    }

    // Describes the setting and the present point of the game for failure messages. The rule
    // switches are printed in the order in which RulesOf assigns its bits.
    std::string Where() const {
        std::ostringstream o;
        o << "seed " << _seed << " seats " << _rules.PlayerNum << " rules " << _rules.IsGoalByDiscard << _rules.IsJoker
          << _rules.IsRestrictPongChow1stTurn << _rules.IsAllowMeldAfterPongChow << " matches " << _rules.MatchNum
          << " minds";
        for (int s = 0; s < _rules.PlayerNum; ++s)
            o << " " << _profiles[static_cast<size_t>(s)];
        o << (_early ? " single" : " online") << " match " << _t.Score.Match << " round " << _t.Info.Round;
        return o.str();
    }

    // Runs rounds until the table reports the end of the game, checking the score after each one
    // against totals added up here.
    void Play(Tally& tally) {
        int rounds = 0, matchesEnded = 0;
        std::vector<int> totals(static_cast<size_t>(_rules.PlayerNum), 0);
        while (_t.CurrentPhase() != Phase::GameEnd) {
            // A bound on the rounds turns a game that would never end into a failure.
            ASSERT_LT(++rounds, 500) << Where();
            ASSERT_TRUE(_t.BeginRound(_rng.ShuffledIndices(_t.CardsInPlay()))) << Where();
            PlayRound(tally);
            // A failed ASSERT leaves only the function it stands in, so after PlayRound the
            // failure has to be looked for here, or the loop would go on with a broken table.
            if (::testing::Test::HasFatalFailure()) return;
            ASSERT_TRUE(_t.DispResult()) << Where();
            CountRound(_records, _t, _myUid);
            bool ends = false;
            for (int s = 0; s < _rules.PlayerNum; ++s) {
                totals[static_cast<size_t>(s)] += _t.Seats[static_cast<size_t>(s)].Point;
                ASSERT_EQ(_t.Score.Seats[static_cast<size_t>(s)].RoundPoint, totals[static_cast<size_t>(s)]) << Where();
                // Points of a round are zero or below, so totals only fall. One seat at -100 or
                // lower ends the match: -60 followed by -45 gives -105 and ends it.
                ends = ends || totals[static_cast<size_t>(s)] <= -100;
            }
            ASSERT_EQ(_t.Score.IsMatchOver(), ends) << Where();
            if (ends) {
                ++matchesEnded;
                ++tally.matches;
                const int best = *std::max_element(totals.begin(), totals.end());
                ASSERT_EQ(totals[static_cast<size_t>(_t.Score.MatchWinnerUid)], best) << Where();
                // Cleared only after the winner was compared with the best total, because the next
                // match counts from zero.
                std::fill(totals.begin(), totals.end(), 0);
            }
            // After the last round the phase is already GameEnd and this step must not be asked
            // for.
            if (_t.CurrentPhase() == Phase::BeforeNextRound) {
                ASSERT_TRUE(_t.BeforeNextRound()) << Where();
            }
        }
        int wins = 0;
        for (const MatchSeat& s : _t.Score.Seats) {
            EXPECT_LE(s.WinMatch, _rules.MatchNum) << Where();
            wins += s.WinMatch;
        }
        // Not an equality: when two seats share the best total, matchesEnded grows by one and the
        // wins by two.
        EXPECT_GE(wins, matchesEnded) << "tied winners each count a match";
        EXPECT_EQ(_t.Score.Seats[static_cast<size_t>(_t.Score.GameWinnerUid)].WinMatch, _rules.MatchNum) << Where();
        EXPECT_EQ(_records.MatchPlayNum, matchesEnded) << Where();
        EXPECT_EQ(_records.GamePlayNum, 1) << Where();
        EXPECT_EQ(_records.RoundPlayNum, rounds) << Where();
    }

  private:
    const Hand& HandOf(int s) const { return _t.HandOf(s); }
    // Tells every mind that these cards are still to come (true) or have been seen (false). Moves
    // pass false once the table has accepted them, and a reshuffle passes true for the cards that
    // went back into the pool.
    void SeeAll(const Hand& cards, bool remain) {
        for (auto& m : _minds)
            for (CardID c : cards)
                m->RecordRemain(c, remain);
    }

    void CheckCards() {
        // One slot for each card value, with the joker in the extra last slot. That slot must hold
        // 1 when the joker rule is on and 0 when it is off, while the others must hold 1 in both
        // cases.
        std::vector<int> count(CardsInDeck + 1, 0);
        auto add = [&](const Hand& h) {
            for (CardID c : h)
                ++count[static_cast<size_t>(c)];
        };
        add(_t.Pool);
        add(_t.Discard);
        for (int s = 0; s < _rules.PlayerNum; ++s)
            add(HandOf(s));
        for (const Hand& m : _t.Meld)
            add(m);
        for (int c = 0; c <= CardsInDeck; ++c)
            ASSERT_EQ(count[static_cast<size_t>(c)], c < CardsInDeck || _rules.IsJoker ? 1 : 0)
                << Where() << " " << CardName(static_cast<CardID>(c));
        // Table melds stay melds and never lose a card.
        ASSERT_GE(_t.Meld.size(), _melds.size()) << Where();
        for (size_t i = 0; i < _t.Meld.size(); ++i) {
            ASSERT_TRUE(BookMeld(_t.Meld[i])) << Where() << " " << Names(_t.Meld[i]);
            if (i < _melds.size()) {
                ASSERT_TRUE(AllHeld(_t.Meld[i], _melds[i])) << Where() << " meld " << i << " lost a card";
            }
        }
        // The melds just checked become the measure for the next call, so a lost card is caught at
        // the step that lost it. PlayRound empties the list before a new round.
        _melds = _t.Meld;
    }

    // A turn begins: by passing, or by a claim.
    void TurnBegins(bool byClaim) {
        // Taken before the draw, or after a claim has removed the claimer's cards. The size tells
        // at the end of the round whether the winner went out with a whole hand in one turn.
        _turnStartSize = HandOf(_t.Info.TurnUid).size();
        _byClaim = byClaim;
        _forced = byClaim && !_rules.IsAllowMeldAfterPongChow;
        // Turns begun by a claim are left out, so the number tells how far the passing of turns
        // has come round the table.
        if (!byClaim) ++_turns;
    }

    // Must run before the table takes the move, as it compares the move with the hand and melds as
    // they still are.
    void CheckSelect(int seat, const ActionSelect& a) {
        const Hand& hand = HandOf(seat);
        // With the final-discard rule a meld or lay-off may not use up the hand, since one card
        // has to remain to end on.
        const bool whole = a.Cards.size() == hand.size();
        switch (a.Action) {
            case Act::Discard:
                ASSERT_EQ(a.Cards.size(), 1u) << Where();
                ASSERT_TRUE(AllHeld(hand, a.Cards)) << Where();
                break;
            case Act::Meld:
                ASSERT_FALSE(_forced) << Where() << " a meld after a claim";
                ASSERT_TRUE(AllHeld(hand, a.Cards) && BookMeld(a.Cards)) << Where() << " " << Names(a.Cards);
                ASSERT_FALSE(_rules.IsGoalByDiscard && whole) << Where() << " no card kept for the discard";
                break;
            case Act::Layoff: {
                ASSERT_FALSE(_forced) << Where() << " a lay-off after a claim";
                ASSERT_TRUE(_ownMeld[static_cast<size_t>(seat)]) << Where() << " a lay-off before an own meld";
                // The index is proved to be in range before the next line uses it.
                ASSERT_TRUE(a.LayoffMeldIndex >= 0 && a.LayoffMeldIndex < _t.MeldNum()) << Where();
                // Works on a copy: the added cards must form a legal meld together with those
                // already there, and the table's own meld stays as it is until the move is made.
                Hand grown = _t.Meld[static_cast<size_t>(a.LayoffMeldIndex)];
                grown.insert(grown.end(), a.Cards.begin(), a.Cards.end());
                ASSERT_TRUE(AllHeld(hand, a.Cards) && BookMeld(grown)) << Where() << " " << Names(grown);
                ASSERT_FALSE(_rules.IsGoalByDiscard && whole) << Where() << " no card kept for the discard";
                break;
            }
            case Act::Sort:
                break;
        }
    }

    void CheckAnswer(int seat, const ActionPongChow& a, CardID top) {
        const Hand& hand = HandOf(seat);
        // Only the seat after the one that discarded may chow. With four seats and the turn at 3,
        // that is (3 + 1) % 4, seat 0.
        const bool mayChow = seat == (_t.Info.TurnUid + 1) % _rules.PlayerNum;
        // A claim takes two cards from the hand, and the final-discard rule needs one more to be
        // left. A hand of two therefore has no room under that rule, while a hand of three has.
        const bool room = !(_rules.IsGoalByDiscard && hand.size() < 3);
        const bool can = room && BookCanClaim(hand, top, mayChow);
        Hand three = a.Cards;
        three.push_back(top);
        switch (a.Action) {
            // Unable and Skip are held apart: the first is right only if no claim was possible,
            // the second only if one was. A mind that overlooks a claim and reports Unable fails
            // here.
            case Claim::Unable:
                ASSERT_FALSE(can) << Where() << " seat " << seat << " could claim " << CardName(top);
                break;
            case Claim::Skip:
                ASSERT_TRUE(can) << Where();
                break;
            case Claim::Pong:
                ASSERT_TRUE(room && a.Cards.size() == 2 && AllHeld(hand, a.Cards) && BookSet(three)) << Where();
                break;
            case Claim::Chow:
                ASSERT_TRUE(room && mayChow && a.Cards.size() == 2 && AllHeld(hand, a.Cards) && BookRun(three))
                    << Where() << " " << Names(three);
                break;
        }
    }

    // Drives the table phase by phase until it is ready to judge. Each pass checks the cards, then
    // checks a move before handing it over, then updates the account kept here from the result.
    // The sums at the end rely on that account.
    void PlayRound(Tally& tally) {
        SCOPED_TRACE(Where());
        for (auto& m : _minds)
            m->BeginRound();
        _t.FirstSort();
        _melds.clear();
        _ownMeld.assign(static_cast<size_t>(_rules.PlayerNum), false);
        _onTable.assign(static_cast<size_t>(_rules.PlayerNum), 0);
        _turns = 0;
        TurnBegins(false);
        // The pool as dealt fixes the round's length. After a discard each seat holds or has put
        // down seven cards, so p cards lie outside the seats. When the pool runs out they are all
        // discards, and the top one stays: with p at 24, 23 go back and at most 24 + 23 = 47 draws
        // are possible.
        const int p = static_cast<int>(_t.Pool.size());
        ASSERT_EQ(p, _t.CardsInPlay() - DealCardNum * _rules.PlayerNum);
        int draws = 0, reshuffles = 0, steps = 0;
        bool lastWasDiscard = false;
        while (_t.CurrentPhase() != Phase::Judge) {
            ASSERT_LT(++steps, 2000) << Where();
            CheckCards();
            if (::testing::Test::HasFatalFailure()) return;
            switch (_t.CurrentPhase()) {
                case Phase::DrawCard:
                    ASSERT_TRUE(_t.DrawCard()) << Where();
                    ++draws;
                    break;
                case Phase::Reshuffle: {
                    ASSERT_EQ(reshuffles, 0) << Where();
                    ASSERT_EQ(_t.ReshuffleCount(), p - 1) << Where();
                    const auto back = _t.Reshuffle(_rng.ShuffledIndices(_t.ReshuffleCount()));
                    ASSERT_TRUE(back) << Where();
                    SeeAll(*back, true);
                    ++reshuffles;
                    ++tally.reshuffles;
                    break;
                }
                case Phase::Select: {
                    // Kept in a variable because the table may pass the turn on while taking the
                    // move, and the counts below belong to the seat that moved.
                    const int seat = _t.Info.TurnUid;
                    const ActionSelect a = _minds[static_cast<size_t>(seat)]->Select();
                    CheckSelect(seat, a);
                    if (::testing::Test::HasFatalFailure()) return;
                    const auto report = _t.Select(seat, a);
                    ASSERT_TRUE(report) << Where() << " the table refused the computer's move";
                    SeeAll(a.Cards, false);
                    lastWasDiscard = a.Action == Act::Discard;
                    if (a.Action == Act::Meld) {
                        _ownMeld[static_cast<size_t>(seat)] = true;
                        ++tally.melds;
                    }
                    if (a.Action == Act::Layoff) ++tally.layoffs;
                    if (a.Action == Act::Meld || a.Action == Act::Layoff)
                        _onTable[static_cast<size_t>(seat)] += static_cast<int>(a.Cards.size());
                    if (a.Action == Act::Discard) {
                        // A claim keeps this sum too: from seven cards two go down with the
                        // discard, leaving five in hand and three on the table, and the discard
                        // that follows makes it four and three.
                        ASSERT_EQ(static_cast<int>(HandOf(seat).size()) + _onTable[static_cast<size_t>(seat)],
                                  DealCardNum)
                            << Where() << " seat " << seat;
                        // The opening turn counts as 1, so with three seats turns 1 to 3 are the
                        // first lap and the claim question may be asked from turn 4 when the
                        // restriction is on.
                        const bool firstLap = _turns <= _rules.PlayerNum;
                        // An emptied hand means the round is won, so whether the others are asked
                        // is not compared in that case.
                        if (!HandOf(seat).empty()) {
                            ASSERT_EQ(report->asked, !(_rules.IsRestrictPongChow1stTurn && firstLap)) << Where();
                        }
                        // If the others are asked, the turn is begun in the PongChow case instead,
                        // once it is known who takes it.
                        if (!report->asked && !report->goal) TurnBegins(false);
                    }
                    break;
                }
                case Phase::PongChow: {
                    const CardID top = _t.Discard.back();
                    std::array<ActionPongChow, 4> answers{};
                    for (int s = 0; s < _rules.PlayerNum; ++s) {
                        if (s == _t.Info.TurnUid) continue;
                        answers[static_cast<size_t>(s)] = _minds[static_cast<size_t>(s)]->PongChow();
                        CheckAnswer(s, answers[static_cast<size_t>(s)], top);
                        if (::testing::Test::HasFatalFailure()) return;
                        ASSERT_TRUE(_t.Answer(s, answers[static_cast<size_t>(s)])) << Where();
                    }
                    // Who should take it: a pong without the joker, a pong with it, the chow, in seat order.
                    int expected = -1;
                    // Each pass looks for one kind of claim, and the first seat found ends the
                    // search. If seat 0 chows, seat 1 pongs with the joker and seat 3 pongs
                    // without it, pass 0 picks seat 3. The second pass can accept any pong, as one
                    // without the joker would have been found before.
                    for (int pass = 0; pass < 3 && expected < 0; ++pass)
                        for (int s = 0; s < _rules.PlayerNum && expected < 0; ++s) {
                            const ActionPongChow& a = answers[static_cast<size_t>(s)];
                            if (s == _t.Info.TurnUid) continue;
                            const bool joker = HoldsCard(a.Cards, CardID::Joker);
                            if ((pass == 0 && a.Action == Claim::Pong && !joker) ||
                                (pass == 1 && a.Action == Claim::Pong) || (pass == 2 && a.Action == Claim::Chow))
                                expected = s;
                        }
                    // The expected claimer is worked out without regard to _early, so both ways of
                    // resolving must agree on it.
                    const auto claim = _t.ResolveClaim(_early);
                    ASSERT_TRUE(claim) << Where();
                    ASSERT_EQ(claim->claimer, expected) << Where();
                    if (claim->claimer >= 0) {
                        const ActionPongChow& a = answers[static_cast<size_t>(claim->claimer)];
                        // Only the two cards from the hand are new to the minds; the claimed one
                        // was reported when it was discarded.
                        SeeAll(a.Cards, false);
                        _ownMeld[static_cast<size_t>(claim->claimer)] = true;
                        // Two cards from the hand and the claimed discard.
                        _onTable[static_cast<size_t>(claim->claimer)] += 3;
                        ++tally.claims;
                        if (a.Action == Claim::Chow) ++tally.chows;
                        lastWasDiscard = false;
                        TurnBegins(true);
                    } else {
                        TurnBegins(false);
                    }
                    break;
                }
                default:
                    FAIL() << Where() << " unexpected phase";
            }
            if (_t.CurrentPhase() == Phase::Select && _t.Info.TurnUid >= 0) {
                ASSERT_EQ(_t.Info.IsForceDiscard, _forced) << Where();
            }
        }
        // The loop checks before each step, so the state left by the last step needs a check of
        // its own.
        CheckCards();
        ASSERT_LE(draws, 2 * p - 1) << Where();
        const auto judge = _t.Judge();
        ASSERT_TRUE(judge) << Where();
        ++tally.rounds;
        if (judge->winnerUid < 0) {
            ASSERT_EQ(draws, 2 * p - 1) << Where() << " a drawn round draws every card twice but one";
            ASSERT_EQ(reshuffles, 1) << Where();
            ++tally.drawn;
            for (int pt : judge->points)
                ASSERT_EQ(pt, 0);
            return;
        }
        ++tally.wins;
        const int w = judge->winnerUid;
        ASSERT_TRUE(HandOf(w).empty()) << Where();
        if (_rules.IsGoalByDiscard) {
            ASSERT_TRUE(lastWasDiscard) << Where() << " with the final-discard rule every win ends on a discard";
        }
        // A close win puts down the full seven cards in one turn that began by passing. It doubles
        // what the losers pay.
        const bool close = _turnStartSize == static_cast<size_t>(DealCardNum) && !_byClaim;
        ASSERT_EQ(judge->isClose, close) << Where();
        tally.closes += close;
        // A loser left with a seven, a king and the joker has 15 + 10 + 20 = 45, so -45, or -90
        // after a close win.
        for (int s = 0; s < _rules.PlayerNum; ++s)
            ASSERT_EQ(judge->points[static_cast<size_t>(s)], -(close ? 2 : 1) * BookPoints(HandOf(s))) << Where();
    }

    Table _t;
    std::array<int, 4> _profiles;
    bool _early;
    uint32_t _seed;
    Engine::Random _rng;
    Rules _rules;
    int _myUid = 0;
    // Declared after the table and the generator that their constructor receives, so the minds are
    // destroyed before either of them.
    std::vector<std::unique_ptr<AIBase>> _minds;
    RecordCounts _records;
    std::vector<Hand> _melds;
    std::vector<bool> _ownMeld;
    std::vector<int> _onTable;
    size_t _turnStartSize = 0;
    bool _byClaim = false, _forced = false;
    int _turns = 0;
};

// Maps the numbers 0 to 15 onto all settings of the four switches. For example 5, which is 1 + 4,
// turns on the final discard and the first-turn restriction on claims.
Rules RulesOf(int bits) {
    Rules r;
    r.IsGoalByDiscard = bits & 1;
    r.IsJoker = bits & 2;
    r.IsRestrictPongChow1stTurn = bits & 4;
    r.IsAllowMeldAfterPongChow = bits & 8;
    return r;
}

// Every seat count with every rule switch, the seven minds turn by turn in the seats, in single play and online.
TEST(SevenBridgeSimulation, EverySettingPlaysWholeGames) {
    Tally tally;
    uint32_t seed = 1;
    for (int g = 0; g < GamesPerSetting(); ++g)
        for (int seats = 2; seats <= 4; ++seats)
            for (int bits = 0; bits < 16; ++bits) {
                Rules r = RulesOf(bits);
                // Seeds divisible by five play to two won matches, which takes the game through
                // the start of a second match.
                r.MatchNum = seed % 5 == 0 ? 2 : 1;
                std::array<int, 4> minds{};
                // Steps of two modulo 7 give four different minds: seed 1 seats 1, 3, 5 and 0.
                // With fewer seats the last entries go unused.
                for (int s = 0; s < 4; ++s)
                    minds[static_cast<size_t>(s)] = static_cast<int>((seed + static_cast<uint32_t>(s) * 2) % 7);
                Game game(seats, r, minds, seed % 2 == 0, seed);
                game.Play(tally);
                // Play returns early on a failure, so the test stops here and names the seed to
                // repeat.
                ASSERT_FALSE(::testing::Test::HasFatalFailure()) << "seed " << seed;
                ++seed;
            }
    // The paths the checks are for were taken.
    EXPECT_GT(tally.claims, 0);
    EXPECT_GT(tally.chows, 0);
    EXPECT_GT(tally.layoffs, 0);
    EXPECT_GT(tally.closes, 0);
    EXPECT_GT(tally.matches, 0);
}

// Four beginners reach the reshuffle about one round in eight and a drawn round about one in a hundred.
TEST(SevenBridgeSimulation, BeginnersReachTheReshuffleAndTheDrawnRound) {
    Tally tally;
    const int games = 12 * GamesPerSetting();
    for (int g = 0; g < games; ++g) {
        Rules r;
        r.MatchNum = 3;
        // One pass uses the seeds 1000 to 1011, and even ones resolve claims early.
        Game game(4, r, {0, 0, 0, 0}, g % 2 == 0, 1000 + static_cast<uint32_t>(g));
        game.Play(tally);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
    }
    // The bounds are wide so that chance does not break them: 200 rounds must show 11 to 49
    // reshuffles and 1 to 10 drawn rounds. A change in the minds or in the order of random draws
    // can shift these numbers without any rule being broken.
    EXPECT_GT(tally.reshuffles, tally.rounds / 20) << tally.rounds << " rounds";
    EXPECT_LT(tally.reshuffles, tally.rounds / 4) << tally.rounds << " rounds";
    EXPECT_GT(tally.drawn, 0) << tally.rounds << " rounds";
    EXPECT_LT(tally.drawn, tally.rounds / 20 + 1) << tally.rounds << " rounds";
}

}  // namespace
}  // namespace Tavirone::SevenBridge
