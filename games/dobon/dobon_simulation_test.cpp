// Whole games at the rules level over every seat count, round count, rule switch and game speed, with every kind of
// computer mind driven through the seats' turn contract on a frame clock and, at seat 0, either a mind or a human-like
// player that plays a random legal card, now and then passes with a playable card, lets a Dobon go and misses its
// declaration. Every move is checked by the book's rules, written here apart from the game's own predicates, and so are
// the invariants of the pack, the turn order and the scoring. DOBON_SIM_GAMES sets how many games each setting plays (a
// few by default).

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <sstream>

#include "games/dobon/players.h"
#include "games/dobon/table.h"

namespace Tavirone::Dobon {
namespace {

// An unset variable, text that atoi reads as 0 and a negative number all end in the default of 2
// games.
int GamesPerSetting() {
    const char* env = std::getenv("DOBON_SIM_GAMES");
    const int n = env ? std::atoi(env) : 0;
    return n > 0 ? n : 2;
}

// ---- the book --------------------------------------------------------------------------------------------------

int BookNumber(CardID c) {
    // Ids run through one suit after another, 13 cards each: id 14 gives 14 % 13 + 1 = 2 here and
    // 14 / 13 = 1 in BookSuit, the 2 of the second suit.
    return static_cast<int>(c) % 13 + 1;
}
int BookSuit(CardID c) {
    return static_cast<int>(c) / 13;
}
// An open run of 2s can be answered only with another 2, so not even an 8 helps then. The suit to
// follow is passed apart from the top card because an 8 may have named another one: with suit 2
// named on an 8 of suit 0, id 30 (a 5 of suit 2) is legal and id 4 (a 5 of suit 0) is not.
bool BookLegal(CardID card, CardID top, int leadSuit, int twos) {
    if (twos > 0) return BookNumber(card) == 2;
    return BookSuit(card) == leadSuit || BookNumber(card) == BookNumber(top) || BookNumber(card) == 8;
}
// Adds the plain card numbers, 1 to 13, not the penalty points of BookPoints: a 3 and a 9 match a
// queen on top, as 3 + 9 = 12. A single card never counts, nor does any hand while a run of 2s is
// open.
bool BookDobon(const Hand& hand, CardID top, int twos) {
    int sum = 0;
    for (CardID c : hand)
        sum += BookNumber(c);
    return twos == 0 && hand.size() >= 2 && sum == BookNumber(top);
}
// Needs two queens or more, and a link to the pile: either one of the queens is of the suit to
// follow or the top card is itself a queen.
bool BookQueens(const Hand& hand, CardID top, int leadSuit, int twos) {
    int queens = 0;
    bool ofLead = false;
    for (CardID c : hand)
        if (BookNumber(c) == 12) {
            ++queens;
            ofLead = ofLead || BookSuit(c) == leadSuit;
        }
    return twos == 0 && queens >= 2 && (ofLead || BookNumber(top) == 12);
}
// What a loser pays for the cards left in hand. An ace, a 5 and a king cost 20 + 5 + 10 = 35.
int BookPoints(const Hand& hand) {
    int total = 0;
    for (CardID c : hand) {
        const int n = BookNumber(c);
        total += n == 1 || n == 2 || n == 8 || n == 11 ? 20 : n == 10 || n == 12 || n == 13 ? 10 : n;
    }
    return total;
}

// ---- one game --------------------------------------------------------------------------------------------------

struct Setting {
    int players = 4;
    int rounds = 3;
    bool autoDeclare = false;
    bool queens = false;  // the all-queens switch, off in every real game
    bool humanLike = true;
};

// One tally runs through all games of the test, so its counters show at the end whether each kind
// of event came up at all.
struct Tally {
    int games = 0, rounds = 0, turns = 0, longestRound = 0;
    int dobons = 0, twos = 0, twoRuns = 0, skips = 0, reverses = 0, eights = 0, queens = 0;
    int afterDraws = 0, missed = 0, refills = 0, shortPiles = 0, refusalsChecked = 0;
    // Indexed directly by the number of seats, hence the one extra element.
    std::array<int, MaxPlayerNum + 1> roundsBySeats{}, turnsBySeats{}, dobonsBySeats{};
};

// Plays one game and judges it along the way: Play runs the rounds, Round runs the turns and
// checks the scoring, Turn checks a single move. A broken rule travels up as false, with its text
// kept in _failure. An object is good for one game, since the seats and the clock are not reset.
class Game {
  public:
    Game(const Setting& setting, uint32_t seed) : _s(setting), _seed(seed), _rng(seed), _choices(seed ^ 0x9e3779b9u) {}

    // The first broken rule, or empty.
    std::string Play(Tally& tally);

  private:
    // Keeps the first failure only, because later ones may just follow from it. Returning false
    // lets a check report and leave in one statement. The seed and the settings in the text are
    // what is needed to play the same game again.
    bool Fail(const std::string& what) {
        if (_failure.empty()) {
            std::ostringstream out;
            out << "seed " << _seed << ", " << _s.players << " seats, " << _s.rounds << " rounds"
                << (_s.autoDeclare ? ", auto-declare" : "") << (_s.queens ? ", all queens" : "")
                << (_s.humanLike ? ", human-like seat 0" : "") << ", round " << _table.Info.Round << ", turn " << _turn
                << ": " << what;
            _failure = out.str();
        }
        return false;
    }
    bool Chance(float p) { return _choices.Value() < p; }
    bool IsHumanLike(int seat) const { return _s.humanLike && seat == 0; }
    bool CheckPack();
    bool Round(Tally& tally, int expectedStart);
    bool Turn(Tally& tally, int& direction);
    ActionSelect Decide(int seat);
    bool ChooseSuit(int seat);

    Setting _s;
    uint32_t _seed;
    Engine::Random _rng;      // deals and refills, as the scene's generator
    Engine::Random _choices;  // the human-like seat's whims
    Table _table;
    std::vector<std::unique_ptr<ComPlayer>> _seats;
    // Moves on only inside Await, so a computer seat's waiting time passes while it is being asked
    // and at no other moment.
    double _clock = 0;  // the frame clock the computer seats wait on
    int _speed = 5;

    // Frames of 1/60 s until `done` answers; false unless it answered, and only once more than `wait` had passed.
    template <class Done>
    bool Await(Done done, float wait) {
        const double start = _clock;
        // 600 frames are 10 simulated seconds; the limit turns a seat that never answers into a
        // failure instead of an endless loop.
        for (int frame = 0; frame < 600; ++frame) {
            _clock += 1.0 / 60;
            if (done()) return _clock - start > wait ? true : Fail("a computer seat decided before its wait");
        }
        return Fail("a computer seat never decided");
    }
    ComPlayer& SeatOf(int seat) { return *_seats[static_cast<size_t>(seat)]; }
    int _turn = 0;
    // Overwritten on each turn, so after a round's last turn it tells whether a Dobon ended that
    // round.
    bool _lastTurnWasDobon = false;
    std::string _failure;
};

// Returns the text of the first failure, or an empty string when the whole game kept the rules.
std::string Game::Play(Tally& tally) {
    const int initial = _rng.Range(0, _s.players);
    // Taking the speed from the seed runs through 0 to 10 without another loop in the test.
    _speed = static_cast<int>(_seed % 11);  // 0 and 10 take the fallback
    if (!_table.BeginGame(_s.players, _s.rounds, initial, _s.autoDeclare)) return "refused the game";
    _table.Info.IsAllowMultiQueen = _s.queens;
    // Neighbouring seats take neighbouring entries, so even five seats get five different kinds,
    // and the seed shifts the start: seed 56 has 56 % 6 = 2 and gives four seats the types 2, 3, 4
    // and 7. Seat 0 gets a mind even in a human-like game, where it is not asked.
    static constexpr int Types[] = {0, 1, 2, 3, 4, 7};
    for (int seat = 0; seat < _s.players; ++seat)
        _seats.push_back(std::make_unique<ComPlayer>(
            _table, seat, Types[(_seed + static_cast<uint32_t>(seat)) % 6], 0, _rng, [this] { return _clock; },
            [this] { return SelectThinkSecondsFor(_speed); }));
    // The first round starts one seat after the initial one, and each further round starts one
    // seat later, wrapping around.
    int start = (initial + 1) % _s.players;
    while (!_table.Info.IsGameEnd()) {
        if (!Round(tally, start)) return _failure;
        start = (start + 1) % _s.players;
    }
    std::vector<int> totals;
    for (const Seat& seat : _table.Seats)
        totals.push_back(seat.RoundPoint);
    const int best = *std::max_element(totals.begin(), totals.end());
    // A tie goes to the lowest seat: totals of 12, 20, 20 and -52 make seat 1 the winner.
    const int winner = static_cast<int>(std::find(totals.begin(), totals.end(), best) - totals.begin());
    // The closing checks do not return at once; Fail keeps the first text, and the last line hands
    // it back.
    if (_table.Info.GameWinnerUid != winner) Fail("the game's winner is not the first best total");
    if (std::accumulate(totals.begin(), totals.end(), 0) != 0) Fail("the totals do not add up to 0");
    const Reward reward = RewardFor(_table.Info.GameWinnerUid == 0, _s.rounds);
    if (reward.Exp != (winner == 0 ? 2 * _s.rounds : _s.rounds) || reward.Coin != (winner == 0 ? 1 : 0))
        Fail("the reward does not match the game's end");
    ++tally.games;
    return _failure;
}

// Counts each id over the draw pile, the discard pile and all hands, where exactly one of each is
// allowed. The discard pile must also hold a card, because Turn reads its top straight afterwards.
bool Game::CheckPack() {
    std::vector<int> seen(CardsInDeck, 0);
    auto count = [&](const Hand& cards) {
        for (CardID c : cards)
            if (static_cast<int>(c) >= 0 && static_cast<int>(c) < CardsInDeck) ++seen[static_cast<size_t>(c)];
    };
    count(_table.Pool);
    count(_table.Field);
    for (const Seat& s : _table.Seats)
        count(s.Cards);
    for (int n : seen)
        if (n != 1) return Fail("the pack is not whole");
    if (_table.Field.empty()) return Fail("the discard pile is empty");
    return true;
}

// Deals, plays turns until the phase says the round is over, then checks the scoring. The tally is
// added to only when all of that went well.
bool Game::Round(Tally& tally, int expectedStart) {
    if (!_table.BeginRound(_rng.ShuffledIndices(CardsInDeck))) return Fail("refused the deal");
    if (_table.TurnUid() != expectedStart) return Fail("the round starts at the wrong seat");
    if (!_table.TurnUpFirstCard()) return Fail("no first card");
    // The turned-up card has no effect: a 2 opens no run, and an 8 is followed in its own suit.
    if (_table.Info.TwoSequence != 0 || _table.Info.LeadSuit != SuitOf(_table.Field.back()))
        return Fail("the first card acted");
    // Play runs upwards again at the start of each round; Turn flips this on a reverse and
    // compares it with the table's own flag.
    int direction = 1;
    int turns = 0;
    while (_table.CurrentPhase() != Phase::RoundOver) {
        if (++turns > 5000) return Fail("the round does not end");
        ++_turn;
        if (!Turn(tally, direction)) return false;
    }
    // The scoring, by the book.
    const int winner = _table.TurnUid();
    // The penalties and the old totals are taken before EndRound, which changes the totals they
    // are compared with.
    std::vector<int> losses;
    for (const Seat& s : _table.Seats)
        losses.push_back(BookPoints(s.Cards));
    if (!_table.HandOf(winner).empty()) return Fail("the winner still holds cards");
    std::vector<int> before;
    for (const Seat& s : _table.Seats)
        before.push_back(s.RoundPoint);
    if (!_table.EndRound()) return Fail("refused the round's end");
    int sum = 0;
    for (int i = 0; i < _s.players; ++i) {
        const Seat& s = _table.Seats[static_cast<size_t>(i)];
        sum += s.PointTemp;
        if (i != winner && s.PointTemp != -losses[static_cast<size_t>(i)]) return Fail("a loser pays a wrong sum");
        if (s.RoundPoint != before[static_cast<size_t>(i)] + s.PointTemp) return Fail("a total is not summed");
        if (s.PointProcess.back() != s.PointTemp) return Fail("the round is not recorded");
    }
    // The winner's gain is checked through this sum alone: if the losers pay 35, 12 and 8, only
    // +55 for the winner brings it to 0.
    if (sum != 0) return Fail("the round does not add up to 0");
    ++tally.rounds;
    tally.turns += turns;
    ++tally.roundsBySeats[static_cast<size_t>(_s.players)];
    tally.turnsBySeats[static_cast<size_t>(_s.players)] += turns;
    tally.dobonsBySeats[static_cast<size_t>(_s.players)] += _lastTurnWasDobon;
    tally.longestRound = std::max(tally.longestRound, turns);
    return true;
}

// Asks the seat for its move without touching the table; Turn judges the answer and applies it.
ActionSelect Game::Decide(int seat) {
    if (!IsHumanLike(seat)) {
        ActionSelect a;
        SeatOf(seat).SelectBegin();
        // A failed wait is already recorded, and the pass is only a filler: Turn stops on the
        // failure before it is applied.
        if (!Await([&] { return SeatOf(seat).SelectDo(a); }, SelectThinkSecondsFor(_speed))) a.IsPass = true;
        SeatOf(seat).SelectEnd();
        return a;
    }
    ActionSelect a;
    const std::vector<CardID> playable = _table.SelectableCards(seat);
    // The choices are tried in order, so a Dobon that is let go can still become a queens play, a
    // pass or a random legal card.
    if (_table.IsDobonable(seat) && Chance(0.7f)) {
        a.IsDobon = true;
    } else if (_table.IsMultiQueens(seat) && Chance(0.5f)) {
        a.IsQueens = true;
        // The loop ends on the last queen in the hand. Turn later expects this very card on top of
        // the discard pile.
        for (CardID c : _table.HandOf(seat))
            if (RankOf(c) == Rank::Queen) a.TargetCard = c;
    } else if (playable.empty() || Chance(0.15f)) {
        a.IsPass = true;
    } else {
        // The branch above has ruled out an empty list, so there is a card to pick.
        a.TargetCard = playable[static_cast<size_t>(_choices.Range(0, static_cast<int>(playable.size())))];
    }
    return a;
}

// Names the suit after an 8, by a random pick or by the seat's own mind after its wait, and checks
// that the table now follows it.
bool Game::ChooseSuit(int seat) {
    Suit suit = Suit::Invalid;
    if (IsHumanLike(seat)) {
        suit = static_cast<Suit>(_choices.Range(0, 4));
    } else {
        SeatOf(seat).DeterminSuitBegin();
        if (!Await([&] { return SeatOf(seat).DeterminSuitDo(suit); }, SelectSuitThinkSeconds)) return false;
    }
    if (!_table.NameSuit(seat, suit)) return Fail("refused a suit");
    if (_table.Info.LeadSuit != suit) return Fail("the named suit is not followed");
    return true;
}

// Judges one turn from its select phase to the handover. The position is copied first, the move is
// applied and compared with the book, then come the played card's effect, the refill and the
// choice of the next seat. The direction belongs to the round and is updated here.
bool Game::Turn(Tally& tally, int& direction) {
    Table& t = _table;
    if (t.CurrentPhase() != Phase::Select) return Fail("a turn does not begin in its select phase");
    if (!CheckPack()) return false;
    // Every turn's end refills a low draw pile, so fewer than ten cards are in order only if the
    // discard pile has nothing left to give but its top card.
    if (t.Pool.size() < 10 && t.Field.size() != 1) return Fail("the draw pile was not refilled");
    if (t.Info.TwoSequence > 4) return Fail("more 2s in a row than the pack holds");
    const int seat = t.TurnUid();
    // The hand is a copy and the values below are read before the move, since all later checks
    // compare against the position as it was.
    const Hand hand = t.HandOf(seat);
    const CardID top = t.Field.back();
    const int lead = static_cast<int>(t.Info.LeadSuit);
    const int twos = t.Info.TwoSequence;
    const bool computer = !IsHumanLike(seat);

    // The referee refuses what the book forbids.
    for (CardID c : hand)
        if (!BookLegal(c, top, lead, twos)) {
            // One illegal card a turn is enough; the loop stops after the first.
            ++tally.refusalsChecked;
            if (t.IsSelectable(seat, c)) return Fail("an illegal card is offered: " + CardName(c));
            break;
        }
    // This catches offers the book forbids. The opposite case, a Dobon that goes unused, is
    // checked further down for computer seats.
    if (!BookDobon(hand, top, twos) && t.IsDobonable(seat)) return Fail("a Dobon the book does not allow");
    // The next seat tries to pass while it is not its turn, and the table has to refuse.
    if (t.Pass((seat + 1) % _s.players)) return Fail("a seat passed out of turn");

    ActionSelect a = Decide(seat);
    if (!_failure.empty()) return false;
    _lastTurnWasDobon = a.IsDobon;
    const size_t poolBefore = t.Pool.size();
    std::optional<StepReport> report;
    if (a.IsDobon) {
        if (!BookDobon(hand, top, twos)) return Fail("a Dobon call on a wrong sum");
        report = t.Apply(seat, a);
        if (!report || !report->IsRoundOver) return Fail("a good Dobon call was refused");
        ++tally.dobons;
        if (!CheckPack()) return false;
        // The size is compared first, because the range at the end of the pile would otherwise
        // begin before its first card.
        if (t.Field.size() < hand.size() ||
            !std::equal(hand.begin(), hand.end(), t.Field.end() - static_cast<long>(hand.size())))
            return Fail("the hand did not go down in order");
    } else {
        if (computer && BookDobon(hand, top, twos)) return Fail("the computer missed a Dobon");
        if (a.IsPass) {
            if (computer) {
                for (CardID c : hand)
                    if (BookLegal(c, top, lead, twos)) return Fail("the computer passed with a playable card");
            }
            report = t.Apply(seat, a);
            if (!report) return Fail("a pass was refused");
            // A pass draws one card, or two for each 2 in the open run: three 2s cost six cards.
            const int due = twos > 0 ? 2 * twos : 1;
            // A pile too small for the whole debt gives nothing, not a part of it: with 6 due and
            // 5 left, the hand stays as it was.
            if (static_cast<int>(poolBefore) < due) {
                if (!report->Drawn.empty() || t.HandOf(seat).size() != hand.size())
                    return Fail("a short pile gave cards");
                ++tally.shortPiles;
            } else if (static_cast<int>(report->Drawn.size()) != due) {
                return Fail("a pass drew the wrong number of cards");
            }
            if (t.CurrentPhase() == Phase::AfterDraw) {
                const CardID drawn = report->Drawn.back();
                // A choice after the draw exists only for a single, ordinary draw whose card could
                // be played at once; cards taken for a run of 2s never open it.
                if (twos > 0 || !BookLegal(drawn, top, lead, 0)) return Fail("an after-draw choice the book denies");
                ++tally.afterDraws;
                // The choice is about the drawn card alone, so older cards of the hand must stay
                // closed even if they were playable before.
                for (CardID c : t.HandOf(seat))
                    if (c != drawn && t.IsSelectable(seat, c)) return Fail("another card offered after the draw");
                if (t.IsDobonable(seat)) return Fail("a Dobon offered after the draw");
                ActionSelect second;
                if (computer) {
                    SeatOf(seat).SelectBegin2();
                    if (!Await([&] { return SeatOf(seat).SelectDo(second); }, AfterDrawThinkSeconds)) return false;
                    SeatOf(seat).SelectEnd();
                    if (second.IsPass || second.IsDobon || second.TargetCard != drawn)
                        return Fail("the computer did not play its playable draw");
                } else if (Chance(0.5f)) {
                    second.IsPass = true;
                } else {
                    second.TargetCard = drawn;
                }
                report = t.Apply(seat, second);
                if (!report) return Fail("the after-draw choice was refused");
                // Declining the drawn card keeps it, and the hand has grown by one card in the
                // whole turn.
                if (second.IsPass && t.HandOf(seat).size() != hand.size() + 1)
                    return Fail("a pass after the draw drew again");
                // From here on the second choice is the turn's move, so a drawn card that was
                // played goes through the same checks as any other.
                a = second;
            } else {
                // The other direction of the check above: a playable single draw must open the
                // choice.
                if (twos == 0 && !report->Drawn.empty() && BookLegal(report->Drawn.back(), top, lead, 0))
                    return Fail("no after-draw choice for a playable draw");
                // Passing closes the run of 2s, even when the pile was too short to give any
                // cards.
                if (t.Info.TwoSequence != 0) return Fail("the 2s were not paid off");
            }
        } else {
            // A queens play is judged by its own rule, because the targeted queen need not be
            // legal alone; another queen in the hand may be the one that matches the suit.
            if (!BookLegal(a.TargetCard, top, lead, twos) && !a.IsQueens) return Fail("an illegal play was chosen");
            if (a.IsQueens && !BookQueens(hand, top, lead, twos)) return Fail("a queens play the book does not allow");
            report = t.Apply(seat, a);
            if (!report) return Fail("a legal play was refused");
            if (a.IsQueens) ++tally.queens;
        }
    }

    // The played card, once the hand's size is judged.
    if (!a.IsPass && !a.IsDobon) {
        const CardID played = t.Field.back();
        if (played != a.TargetCard) return Fail("the played card is not on top");
        // This holds for an 8 as well, whose own suit counts until another is named below.
        if (static_cast<int>(t.Info.LeadSuit) != BookSuit(played))
            return Fail("the played card's suit is not followed");
        if (t.HandOf(seat).size() == 1) {
            if (t.CurrentPhase() != Phase::Declare) return Fail("one card left and no declaration");
            if (computer) SeatOf(seat).DeclareBegin();
            if (computer && !SeatOf(seat).DeclareDo()) return Fail("a computer seat did not declare at once");
            // Computer seats and auto-declare are always in time; otherwise the human-like seat
            // forgets in about three cases of ten.
            const bool inTime = computer || _s.autoDeclare || Chance(0.7f);
            const size_t pool = t.Pool.size();
            // The declaration's report replaces the play's, so the card's effect is read from
            // whichever step came last.
            report = t.Declare(seat, inTime);
            if (!report) return Fail("a declaration was refused");
            if (!inTime) {
                ++tally.missed;
                // Missing the declaration costs one card, which leaves two in hand, or none if the
                // draw pile is empty.
                if (report->Drawn.size() != (pool > 0 ? 1u : 0u) || t.HandOf(seat).size() != 1 + report->Drawn.size())
                    return Fail("a missed declaration drew wrong");
            }
        }
        // A card's effect counts only while its player still holds cards; one that empties the
        // hand must do nothing and leave the run of 2s as it was.
        if (!t.HandOf(seat).empty()) {
            const int n = BookNumber(played);
            const Effect expected = n == 2    ? Effect::DrawTwo
                                    : n == 1  ? Effect::Skip
                                    : n == 11 ? Effect::Reverse
                                    : n == 8  ? Effect::NameSuit
                                              : Effect::None;
            if (report->CardEffect != expected) return Fail("the card's effect is not its rank's");
            if (n == 2) {
                ++tally.twos;
                // Each 2 lengthens the run by one, so the seat that finally passes pays for all of
                // them.
                if (t.Info.TwoSequence != twos + 1) return Fail("a 2 was not counted");
                tally.twoRuns = std::max(tally.twoRuns, t.Info.TwoSequence);
            }
            tally.skips += n == 1;
            tally.reverses += n == 11;
            if (n == 8) {
                ++tally.eights;
                if (!ChooseSuit(seat)) return false;
            }
        } else if (report->CardEffect != Effect::None || t.Info.TwoSequence != twos) {
            return Fail("a winning last card acted");
        }
    }

    if (t.CurrentPhase() != Phase::TurnEnd) return Fail("the turn did not reach its end");
    // Both flags are read before EndTurn hands the turn on, as they decide which seat is expected
    // next.
    const bool skip = t.IsSkipPending(), reverse = t.IsReversePending();
    if (t.Pool.size() <= static_cast<size_t>(RecycleThreshold)) {
        // All discards but the top one go back: 9 cards in the draw pile and 20 discards make a
        // pile of 28.
        const size_t total = t.Pool.size() + t.Field.size() - 1;
        if (!t.Recycle(_rng)) return Fail("no refill at nine cards");
        if (t.Field.size() != 1 || t.Pool.size() != total) return Fail("the refill lost cards");
        ++tally.refills;
    } else if (t.Recycle(_rng)) {
        return Fail("a refill with ten cards or more");
    }
    const std::optional<StepReport> end = t.EndTurn();
    if (!end) return Fail("the turn's end was refused");
    // When the round is over the turn stays with the winner, whose hand must be empty; Round
    // relies on this to find the winner.
    if (end->IsRoundOver) return t.HandOf(seat).empty() ? true : Fail("a round over with cards in hand");
    int next = seat;
    if (skip) {
        next += 2 * direction;
    } else if (reverse) {
        direction = -direction;
        next += direction;
    } else {
        next += direction;
    }
    // The first remainder can be negative in C++, so the seat count is added before the second: at
    // five seats, a skip from seat 1 going downwards gives 1 - 2 = -1, which becomes seat 4.
    next = (next % _s.players + _s.players) % _s.players;
    if (t.TurnUid() != next || t.Info.IsReverse != (direction < 0)) return Fail("the turn went to the wrong seat");
    return true;
}

// Plays each mix of seats, rounds and switches and stops at the first broken rule. The closing
// checks look at all games together, since a single game need not reach every rule.
TEST(DobonSimulation, EverySettingKeepsTheRules) {
    const int games = GamesPerSetting();
    Tally tally;
    for (int players : {4, 5})
        for (int rounds : RoundList)
            for (int flags = 0; flags < 8; ++flags)
                for (int g = 0; g < games; ++g) {
                    Setting s;
                    s.players = players;
                    s.rounds = rounds;
                    // The three bits of flags run through all eight mixes of the switches: 5 means
                    // auto-declare and a human-like seat 0 without the queens rule.
                    s.autoDeclare = flags & 1;
                    s.queens = flags & 2;
                    s.humanLike = flags & 4;
                    // Built from the setting and the game's index alone, so each run plays the
                    // same games and a reported failure can be repeated.
                    const uint32_t seed = static_cast<uint32_t>(1 + g * 7919 + flags * 131 + rounds * 17 + players);
                    Game game(s, seed);
                    const std::string failure = game.Play(tally);
                    ASSERT_TRUE(failure.empty()) << failure;
                }
    // Every rule was reached, so the checks ran over all of them.
    EXPECT_GT(tally.dobons, 0);
    // More than 1 means that at least one 2 was answered with another, so the growing penalty was
    // really played.
    EXPECT_GT(tally.twoRuns, 1);
    EXPECT_GT(tally.skips, 0);
    EXPECT_GT(tally.reverses, 0);
    EXPECT_GT(tally.eights, 0);
    EXPECT_GT(tally.queens, 0);
    EXPECT_GT(tally.afterDraws, 0);
    EXPECT_GT(tally.missed, 0);
    EXPECT_GT(tally.refills, 0);
    EXPECT_GT(tally.refusalsChecked, 0);
    // Rounds last about 30 turns, a quarter of them ended by Dobon, as an independent model of these rules finds.
    const double perRound = static_cast<double>(tally.turns) / tally.rounds;
    EXPECT_GT(perRound, 24);
    EXPECT_LT(perRound, 36);
    // Multiplying instead of dividing keeps the comparison in whole numbers: Dobon must end more
    // than 15 and fewer than 35 of 100 rounds.
    EXPECT_GT(tally.dobons * 100, tally.rounds * 15);
    EXPECT_LT(tally.dobons * 100, tally.rounds * 35);
    std::cout << tally.games << " games, " << tally.rounds << " rounds, " << tally.turns << " turns ("
              << static_cast<double>(tally.turns) / tally.rounds << " a round, longest " << tally.longestRound << "); "
              << tally.dobons << " Dobon calls (" << 100.0 * tally.dobons / tally.rounds << "% of rounds), "
              << tally.twos << " 2s (runs up to " << tally.twoRuns << "), " << tally.skips << " skips, "
              << tally.reverses << " reverses, " << tally.eights << " 8s, " << tally.queens << " queens plays, "
              << tally.afterDraws << " after-draw choices, " << tally.missed << " missed declarations, "
              << tally.refills << " refills, " << tally.shortPiles << " short piles\n";
    // The figures for each seat count are printed for the reader and not judged.
    for (int n : {4, 5}) {
        const double rounds = tally.roundsBySeats[static_cast<size_t>(n)];
        std::cout << n << " seats: " << tally.turnsBySeats[static_cast<size_t>(n)] / rounds << " turns a round, "
                  << 100.0 * tally.dobonsBySeats[static_cast<size_t>(n)] / rounds << "% by Dobon\n";
    }
}

}  // namespace
}  // namespace Tavirone::Dobon
