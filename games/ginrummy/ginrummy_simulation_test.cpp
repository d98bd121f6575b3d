// Whole games between two computer seats, for every pairing of the four minds and every number of matches, driven
// one decision at a time through the turn contract as the scene will drive them. Every move is checked against the
// rules written apart from the game, and the table against what must always hold. GINRUMMY_SIM_GAMES sets how
// many games each pairing plays (two by default).

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "games/ginrummy/ginrummy_test_util.h"
#include "games/ginrummy/players.h"
#include "tests/data_files.h"

namespace Tavirone::GinRummy {
namespace {

using namespace Testing;
using A = ActionDrawCard::ActionType;
using S = ActionSelect::ActionType;

int GamesPerPairing() {
    return ::Tavirone::Testing::EnvCountOr("GINRUMMY_SIM_GAMES", 2);
}

// Built on the first call and kept, since nearly every check of dead wood and melds below reads
// the same list.
const std::vector<CardMask>& Book() {
    static const std::vector<CardMask> melds = AllMelds();
    return melds;
}
int BookDeadWood(const Hand& cards) {
    return PlainDeadWood(Melds::MaskOf(cards), Book());
}
// A mask holds a card once however often the hand does, so the count is compared first: a hand
// with a repeated card would otherwise pass as the shorter meld.
bool BookMeld(const Hand& cards) {
    const CardMask m = Melds::MaskOf(cards);
    return Melds::CountOf(m) == static_cast<int>(cards.size()) &&
           std::find(Book().begin(), Book().end(), m) != Book().end();
}
// The least dead wood over every card the hand may throw.
int BookBestThrow(const Hand& hand) {
    // Stands above any real dead wood, so the first throw tried replaces it; an empty hand leaves
    // it at 1000.
    int best = 1000;
    for (size_t i = 0; i < hand.size(); ++i) {
        Hand rest = hand;
        rest.erase(rest.begin() + static_cast<long>(i));
        best = std::min(best, BookDeadWood(rest));
    }
    return best;
}

// One tally runs through all the games of the test, passed down by reference. The two arrays are
// indexed by the mind's type number, not by seat.
struct Tally {
    int rounds = 0;
    int knocks = 0;
    int gins = 0;
    int undercuts = 0;
    int voids = 0;
    int draws = 0;
    int layoffs = 0;
    int turns = 0;
    std::array<int, 4> knockFirst{};  // by the mind that knocked, in rounds of a high-level mind against the beginner
    // Counted at the deal, so hands that end void are in it too; it is what knockFirst is measured
    // against.
    std::array<int, 4> againstBeginner{};
};

// Every card once, and each hand of the size the phase allows.
void CheckCards(const Table& t, const std::string& where) {
    // Counts the places each card lies in: stock, pile, hands and melds laid out. A count of 0
    // means a card was lost in a move, 2 that it was copied without being removed from where it
    // came.
    std::vector<int> count(CardsInDeck, 0);
    auto add = [&](const Hand& h) {
        for (CardID c : h)
            ++count[static_cast<size_t>(c)];
    };
    add(t.Pool);
    add(t.Discard);
    for (const Seat& s : t.Seats) {
        add(s.Cards);
        for (const Hand& m : s.SetCards)
            add(m);
    }
    for (int c = 0; c < CardsInDeck; ++c)
        ASSERT_EQ(count[static_cast<size_t>(c)], 1) << where << " " << CardName(static_cast<CardID>(c));
    // A discard that leaves two cards in the stock ends the hand as void, so no state seen here
    // goes below that.
    ASSERT_GE(t.Pool.size(), 2u) << where;
}

class Game {
  public:
    // The two lambdas read _clock and _speed through this, so the seats see every later advance of
    // the clock, and a Game must not be moved once built. Seats, shuffles and the opening of the
    // game all draw from the one _rng, so adding or reordering a draw changes every game that
    // follows from a seed.
    Game(std::array<int, 2> types, int matchNum, int myUid, int speed, uint32_t seed)
        : _types(types), _matchNum(matchNum), _speed(speed), _seed(seed), _rng(seed) {
        for (int s = 0; s < SeatCount; ++s)
            _seats.push_back(std::make_unique<ComPlayer>(
                _t, s, types[static_cast<size_t>(s)], 1, _rng, [this] { return _clock; }, [this] { return _speed; }));
        _t.BeginGame(_rng.Range(0, SeatCount), matchNum, myUid);
    }

    std::string Where() const {
        std::ostringstream o;
        o << "seed " << _seed << " types " << _types[0] << "," << _types[1] << " matches " << _matchNum << " match "
          << _t.Info.Match << " round " << _t.Info.Round;
        return o.str();
    }

    // Each pass plays one whole hand, works out the totals from before it, and readies the table
    // for another hand only while the game goes on.
    void Play(Tally& tally) {
        int matchesEnded = 0, rounds = 0;
        while (!_t.Info.IsGameEnd()) {
            // Turns a game that never ends into a failure instead of a hang.
            ASSERT_LT(++rounds, 5000) << Where();
            PlayRound(tally);
            // A failed ASSERT leaves only the function it stands in, so the loop has to ask before
            // it goes on with a broken table.
            if (::testing::Test::HasFatalFailure()) return;
            // RoundPoint already includes the hand just scored, so taking Point off gives the
            // total before it. A seat at 112 after a hand worth 20 had 92, still short of a match.
            const int before0 = _t.Seats[0].RoundPoint - _t.Seats[0].Point;
            const int before1 = _t.Seats[1].RoundPoint - _t.Seats[1].Point;
            if (_t.Info.MatchWinnerUid >= 0) {
                ++matchesEnded;
                EXPECT_LT(std::max(before0, before1), MatchPoint) << "the match ends at the first total of 100";
            }
            if (!_t.Info.IsGameEnd()) {
                ASSERT_TRUE(_t.BeforeNextRound()) << Where();
            }
        }
        // _matchNum is the number of matches to win, not to play: at 3, a game may end 3 to 2 with
        // five matches ended.
        EXPECT_EQ(_t.Seats[static_cast<size_t>(_t.Info.GameWinnerUid)].WinMatch, _matchNum) << Where();
        EXPECT_EQ(_t.Seats[0].WinMatch + _t.Seats[1].WinMatch, matchesEnded) << Where();
        EXPECT_LT(_t.Seats[static_cast<size_t>(1 - _t.Info.GameWinnerUid)].WinMatch, _matchNum) << Where();
        EXPECT_EQ(_records.MatchPlayNum, matchesEnded) << Where();
        EXPECT_EQ(_records.GamePlayNum, 1);
        EXPECT_EQ(_records.MatchWinNum, _t.Seats[0].WinMatch);
    }

  private:
    static constexpr int Beginner = static_cast<int>(AIType::Beginner);
    // True for exactly one beginner; two beginners, or none, give false. HighSeat has a meaning
    // only when this holds.
    bool AgainstBeginner() const { return (_types[0] == Beginner) != (_types[1] == Beginner); }
    int HighSeat() const { return _types[0] == Beginner ? 1 : 0; }
    // Frames until a computer seat decides: the first frame after its think time.
    template <class Decide>
    void Think(Decide decide) {
        int frames = 0;
        // The seat is asked before the clock moves, so frames counts the waits and not the calls.
        // The answer is written into the caller's variable by the call that returns true.
        while (!decide()) {
            _clock += 1.0 / 60;
            ++frames;
            // At 60 frames a second this allows a little over three seconds of thought.
            ASSERT_LT(frames, 200) << Where();
        }
        // The one frame of slack takes up the rounding of the summed clock: a think time of 0.5 s
        // is 30 frames, and 29 pass.
        EXPECT_GE(frames, static_cast<int>(ThinkSeconds(_speed) * 60) - 1) << Where();
    }

    void PlayRound(Tally& tally) {
        // Read before the deal, which changes the dealer.
        const int dealerBefore = _t.Info.DealerUid;
        for (auto& p : _seats)
            p->BeginRound();
        ASSERT_TRUE(_t.BeginRound(_rng.ShuffledIndices(CardsInDeck))) << Where();
        EXPECT_NE(_t.Info.DealerUid, dealerBefore) << "the deal passes every hand";
        EXPECT_EQ(_t.Info.TurnUid, 1 - _t.Info.DealerUid) << "the non-dealer plays first";
        _t.FirstSort();
        // Nobody threw the upcard, so both seats are told of it here as if it were a discard;
        // later ones are reported as they are thrown.
        for (auto& p : _seats)
            p->RecordDiscard(_t.Discard.back());
        ++tally.rounds;
        if (AgainstBeginner()) ++tally.againstBeginner[static_cast<size_t>(_types[static_cast<size_t>(HighSeat())])];
        CheckCards(_t, Where());
        // Both flags describe the opening of this hand only. upcardTaken is set by the first draw
        // that is not a pass, and from then on neither passing nor the upcard rule applies.
        bool upcardTaken = false, passed = false;
        for (int turn = 0;; ++turn) {
            ASSERT_LT(turn, 1000) << "a hand ends " << Where();
            ++tally.turns;
            // Read from the table on every pass: the test never sets the turn itself, so a pass or
            // discard that failed to hand it on would show up in the checks that follow.
            const int seat = _t.Info.TurnUid;
            ComPlayer& p = *_seats[static_cast<size_t>(seat)];
            ASSERT_EQ(_t.Seats[static_cast<size_t>(seat)].Cards.size(), 10u) << Where();
            ASSERT_FALSE(_t.Discard.empty()) << "the pile is never empty at a draw " << Where();
            ActionDrawCard draw;
            p.DrawCardBegin();
            Think([&] { return p.DrawCardDo(draw) == 1; });
            p.DrawCardEnd();
            // The book: the stock opens once the upcard is taken; only the non-dealer may pass, once; after a pass
            // the dealer takes the upcard.
            const bool isDealer = seat == _t.Info.DealerUid;
            // At the start the non-dealer may take the upcard or pass. If it passes, the dealer
            // fails all but the first test, as upcardTaken is still false and it is the dealer.
            // Once the upcard is gone, pile and stock are both open and a pass is illegal.
            const bool legal = draw.action == A::Discard || (draw.action == A::Pool && upcardTaken) ||
                               (draw.action == A::Pass && !upcardTaken && !isDealer && !passed);
            ASSERT_TRUE(legal) << Where() << " draw " << static_cast<int>(draw.action);
            const auto drew = _t.Draw(seat, draw.action);
            ASSERT_TRUE(drew) << Where();
            // A pass brings no eleventh card, so there is nothing to throw and the selection is
            // skipped.
            if (draw.action == A::Pass) {
                passed = true;
                continue;
            }
            upcardTaken = true;
            // A copy, because the knock or discard below takes a card out of the seat's own hand.
            const Hand hand = _t.Seats[static_cast<size_t>(seat)].Cards;
            ASSERT_EQ(hand.size(), 11u);
            ActionSelect select;
            p.SelectBegin();
            Think([&] { return p.SelectDo(select) == 1; });
            p.SelectEnd();
            // Worked out from the eleven cards without asking the seat, so it decides on its own
            // whether a knock was due.
            const int bestThrow = BookBestThrow(hand);
            if (bestThrow <= KnockLimit) {
                ASSERT_EQ(select.action, S::Knock) << "a computer knocks whenever it may " << Where();
                const auto knockCard = _t.Knock(seat);
                ASSERT_TRUE(knockCard);
                Hand rest = hand;
                rest.erase(std::find(rest.begin(), rest.end(), *knockCard));
                // Dead wood is compared and not the card itself, since several throws can tie for
                // the best.
                ASSERT_EQ(BookDeadWood(rest), bestThrow) << "the knock throws the best card " << Where();
                Showdown(tally, bestThrow);
                return;
            }
            ASSERT_EQ(select.action, S::Discard) << Where();
            ASSERT_TRUE(std::find(hand.begin(), hand.end(), select.card) != hand.end()) << Where();
            const auto thrown = _t.DiscardCard(seat, select.card);
            ASSERT_TRUE(thrown) << Where();
            // The thrower is told as well as its opponent.
            for (auto& other : _seats)
                other->RecordDiscard(select.card);
            CheckCards(_t, Where());
            if (thrown->isVoid) {
                EXPECT_EQ(_t.Pool.size(), 2u);
                ++tally.voids;
                Finish(tally, HandResult::Void);
                return;
            }
        }
    }

    void Showdown(Tally& tally, int knockerDeadWood) {
        const int k = _t.KnockerUid(), d = _t.DefenderUid();
        // Kept whole, because opening the defender moves its melds out of Cards and leaves only
        // the unmatched ones there.
        const Hand defenderHand = _t.Seats[static_cast<size_t>(d)].Cards;
        ASSERT_TRUE(_t.OpenKnocker());
        ASSERT_EQ(_t.Seats[static_cast<size_t>(k)].DeadWoodPoint, knockerDeadWood) << Where();
        ASSERT_TRUE(_t.OpenDefender());
        // The left side adds up the cards left over; the right side finds the least dead wood of
        // the whole hand. They agree only if the table chose a best set of melds.
        ASSERT_EQ(BookPoints(Melds::MaskOf(_t.Seats[static_cast<size_t>(d)].Cards)), BookDeadWood(defenderHand))
            << "the defender lays out its least dead wood " << Where();
        auto melds = [&](int seat) {
            for (const Hand& m : _t.Seats[static_cast<size_t>(seat)].SetCards)
                if (!m.empty()) {
                    EXPECT_TRUE(BookMeld(m)) << Where();
                }
        };
        melds(k);
        melds(d);
        ASSERT_EQ(BookPoints(Melds::MaskOf(_t.Seats[static_cast<size_t>(k)].Cards)), knockerDeadWood);
        const bool gin = knockerDeadWood == 0;
        int layoffs = 0;
        while (_t.Stick()) {
            ASSERT_FALSE(gin) << "no layoff on gin " << Where();
            // The defender holds ten cards, so ten layoffs are the most there can be.
            ASSERT_LT(++layoffs, 11);
        }
        tally.layoffs += layoffs;
        // Checked again because layoffs have lengthened these melds.
        melds(k);
        if (!gin)
            for (CardID c : _t.Seats[static_cast<size_t>(d)].Cards)
                for (const Hand& m : _t.Seats[static_cast<size_t>(k)].SetCards) {
                    // An empty place is no meld to extend.
                    if (m.empty()) continue;
                    Hand grown = m;
                    grown.push_back(c);
                    EXPECT_FALSE(BookMeld(grown)) << CardName(c) << " still fits " << Where();
                }
        // The score, from the cards as they lie.
        const int kd = knockerDeadWood;
        // Taken after the layoffs, which lower the defender's count, while the knocker's stays as
        // it was at the knock.
        const int dd = BookPoints(Melds::MaskOf(_t.Seats[static_cast<size_t>(d)].Cards));
        // Gin is tested first, so 0 against 0 is gin and not a draw. Otherwise 7 against 12 is a
        // knock, 7 against 4 an undercut and 7 against 7 a draw.
        const HandResult expected = kd == 0   ? HandResult::Gin
                                    : kd < dd ? HandResult::Knock
                                    : dd < kd ? HandResult::Undercut
                                              : HandResult::Draw;
        ++tally.knocks;
        tally.gins += expected == HandResult::Gin;
        tally.undercuts += expected == HandResult::Undercut;
        tally.draws += expected == HandResult::Draw;
        // Counts who knocked, whatever came of it, so an undercut knock is included.
        if (AgainstBeginner() && k == HighSeat())
            ++tally.knockFirst[static_cast<size_t>(_types[static_cast<size_t>(k)])];
        Finish(tally, expected, kd, dd);
    }

    void Finish(Tally&, HandResult expected, int kd = 0, int dd = 0) {
        // Taken before Judge, so the totals after DispResult can be compared with the points
        // worked out here.
        const std::array<int, 2> before = {_t.Seats[0].RoundPoint, _t.Seats[1].RoundPoint};
        const auto score = _t.Judge();
        ASSERT_TRUE(score) << Where();
        ASSERT_EQ(score->result, expected) << Where();
        // Gin against 30 scores 55; a knock with 4 against 19 scores 15; a knock with 9 undercut
        // by 5 gives the defender 4 + 25 = 29. A draw or a void hand scores 0.
        const int points = expected == HandResult::Gin        ? dd + 25
                           : expected == HandResult::Knock    ? dd - kd
                           : expected == HandResult::Undercut ? kd - dd + 25
                                                              : 0;
        const int winner = expected == HandResult::Gin || expected == HandResult::Knock ? _t.KnockerUid()
                           : expected == HandResult::Undercut                           ? _t.DefenderUid()
                                                                                        : -1;
        ASSERT_EQ(_t.Info.WinnerUid, winner) << Where();
        for (int s = 0; s < SeatCount; ++s)
            ASSERT_EQ(_t.Seats[static_cast<size_t>(s)].Point, s == winner ? points : 0) << "at most one seat scores";
        ASSERT_TRUE(_t.DispResult());
        for (int s = 0; s < SeatCount; ++s) {
            const Seat& seat = _t.Seats[static_cast<size_t>(s)];
            // The total must also equal the sum of the seat's own list of points, so the two
            // cannot drift apart.
            int sum = 0;
            for (int p : seat.PointProcess)
                sum += p;
            ASSERT_EQ(seat.RoundPoint, sum) << Where();
            ASSERT_EQ(seat.RoundPoint, before[static_cast<size_t>(s)] + (s == winner ? points : 0));
        }
        const int matchWinner = _t.Seats[0].RoundPoint >= MatchPoint   ? 0
                                : _t.Seats[1].RoundPoint >= MatchPoint ? 1
                                                                       : -1;
        ASSERT_EQ(_t.Info.MatchWinnerUid, matchWinner) << Where();
        if (matchWinner >= 0) {
            EXPECT_EQ(matchWinner, winner) << "only the hand's winner can reach 100";
        }
        // The counts are kept from seat 0's side alone, and each is checked by how much this one
        // hand adds.
        const RecordCounts old = _records;
        CountRound(_records, _t, 0);
        EXPECT_EQ(_records.RoundPlayNum, old.RoundPlayNum + 1);
        EXPECT_EQ(_records.RoundWinNum, old.RoundWinNum + (winner == 0));
        EXPECT_EQ(_records.GinNum, old.GinNum + (winner == 0 && _t.Seats[0].DeadWoodPoint == 0));
        EXPECT_EQ(_records.MatchWinNum, old.MatchWinNum + (matchWinner == 0));
        CheckCards(_t, Where());
    }

    Table _t;
    std::array<int, 2> _types;
    int _matchNum;
    int _speed;
    uint32_t _seed;
    Engine::Random _rng;
    // Seconds of simulated time, moved only by Think, so no real waiting takes place.
    double _clock = 0;
    // Declared after the table, the generator and the clock, so the seats are destroyed before
    // what they were built on.
    std::vector<std::unique_ptr<ComPlayer>> _seats;
    RecordCounts _records;
};

TEST(GinRummySimulation, EveryPairingOfMindsAndEveryMatchCount) {
    const int games = GamesPerPairing();
    Tally tally;
    uint32_t seed = 1;
    // The seed rises with every game, so no two games share one: the first pass uses 1 to 16, the
    // second 17 to 32.
    for (int g = 0; g < games; ++g)
        for (int a = 0; a < 4; ++a)
            for (int b = 0; b < 4; ++b, ++seed) {
                // From one pass to the next a pairing moves 17 places along the list, 16 from the
                // seed and one from g. Without g, a list of four lengths would give a pairing the
                // same one every time.
                const int matchNum = MatchNumList[(seed + static_cast<uint32_t>(g)) % MatchNumList.size()];
                const int speed = static_cast<int>(seed % 11);  // 0 and 10 take the fallback
                Game game({a, b}, matchNum, static_cast<int>(seed % 2) - 1, speed, seed);
                game.Play(tally);
                // Stops at the first game with any failure, even one that is not fatal, so its
                // messages are not buried under later games.
                if (::testing::Test::HasFailure()) return;
            }
    // Guards against a run that passes without ever having reached the showdown, gin or layoff
    // checks.
    EXPECT_GT(tally.knocks, 0);
    EXPECT_GT(tally.gins, 0);
    EXPECT_GT(tally.layoffs, 0);
    RecordProperty("rounds", tally.rounds);
    RecordProperty("voids", tally.voids);
    RecordProperty("gins", tally.gins);
    RecordProperty("undercuts", tally.undercuts);
    RecordProperty("draws", tally.draws);
    RecordProperty("turns", tally.turns);
    // Each higher mind knocks first in most hands against the beginner; with enough hands, say so.
    for (int type = 0; type < 3; ++type) {
        const int n = tally.againstBeginner[static_cast<size_t>(type)];
        const int k = tally.knockFirst[static_cast<size_t>(type)];
        RecordProperty("knock_first_vs_beginner_" + std::to_string(type), std::to_string(k) + "/" + std::to_string(n));
        // Below 200 hands the share is only recorded, as chance could sway it. The limit is in
        // whole numbers: 205 hands give 123, so at least 124 knocks are needed.
        if (n >= 200) {
            EXPECT_GT(k, n * 6 / 10) << "mind " << type;
        }
    }
}

}  // namespace
}  // namespace Tavirone::GinRummy
