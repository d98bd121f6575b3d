// Whole games at the rules level over every seat count, round count and kind of computer mind, with the computer
// seats driven through the seats' turn contract on a frame clock at every game speed. Seat 0 stands for the human:
// it follows a mind but never passes (it clears the field instead), now and then makes a random exchange, and
// declares whenever it is offered; it also tries moves the rules forbid, which must be refused without a trace.
// (A mind at every seat may pass for ever with a hand of one suit; a human can always end the round.) Every move is
// checked by the book's rules, written here apart from the game's own predicates, and so are the invariants of the
// pack, the turn order, the judgement, the scoring and the records. FIFTYONE_SIM_GAMES sets how many games each
// setting plays (a few by default); a failing game names its seed.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <numeric>
#include <sstream>

#include "games/fiftyone/players.h"
#include "games/fiftyone/save_data.h"
#include "tests/data_files.h"
#include "tests/engine_stubs.h"

namespace Tavirone::Fiftyone {
namespace {

// The bound on PlayRound's loop: a round that no seat ever ends reaches it and fails with a
// message, where an open loop would hang the run.
constexpr int TurnCap = 100000;

// ---- the book --------------------------------------------------------------------------------------------------

constexpr int BookJoker = 52;

// Ids run thirteen to a suit, so id % 13 + 1 is the number within it: id 13 gives 1, an ace worth
// 11; id 22 gives 10, worth 10; id 25 gives 13, worth 10 as well.
int BookValue(CardID c) {
    const int id = static_cast<int>(c);
    if (id == BookJoker) return 11;
    const int number = id % 13 + 1;
    return number == 1 ? 11 : number > 10 ? 10 : number;
}
// The first card that is not the joker fixes the suit and the others must match it. The joker has
// to be skipped: its id / 13 is 4, which equals no suit's 0 to 3. An empty hand counts as one
// suit.
bool BookOneSuit(const Hand& hand) {
    int suit = -1;
    for (CardID c : hand) {
        const int id = static_cast<int>(c);
        if (id == BookJoker) continue;
        if (suit < 0) suit = id / 13;
        if (id / 13 != suit) return false;
    }
    return true;
}
// An ace, the joker and three cards worth ten add up to 11 + 11 + 30 = 52, which counts as 51, so
// no one-suit hand of five goes above 51. The suits are not looked at here; a caller that needs
// one suit asks BookOneSuit first.
int BookTotal(const Hand& hand) {
    int sum = 0;
    for (CardID c : hand)
        sum += BookValue(c);
    return sum == 52 ? 51 : sum;
}
int BookHandScore(const Hand& hand) {
    return BookOneSuit(hand) ? BookTotal(hand) : 0;
}
// Types 1 to 4 read their own entry; type 0 and types past the table, such as 7, get 40.
int BookThreshold(int aiType) {
    const int table[] = {40, 50, 45, 35, 20};
    return aiType >= 1 && aiType <= 4 ? table[aiType] : 40;
}

// ---- one game --------------------------------------------------------------------------------------------------

struct Setting {
    int players = 4;
    int rounds = 5;
    int lineup = -1;  // every computer seat of this aiType; -1 mixed
};

// One Tally runs through all the games, and the test reads it at the end to see that the paths
// were reached. refusalsChecked counts groups of probes, not single refused calls, and continues
// comes from computer seats alone, since HumanDeclare never plays on.
struct Tally {
    int games = 0, rounds = 0, turns = 0, longestRound = 0;
    int stops = 0, calls = 0, failedCalls = 0, comDeclarations = 0, comPasses = 0, releases = 0, changeAlls = 0;
    int recycles = 0, refusalsChecked = 0, continues = 0;
};

// Everything the cards' places say, to show that a refused step changed nothing.
std::string Snapshot(const Table& t) {
    std::ostringstream s;
    for (const Seat& seat : t.Seats) {
        for (CardID c : seat.Cards)
            s << static_cast<int>(c) << ' ';
        s << seat.IsRelease << seat.PassCount << '|';
    }
    // The bar after each pile matters: without it, a card moved from the end of the field to the
    // front of the pool would leave the text the same. Order within a pile counts too, so a
    // reshuffle also shows.
    for (const Hand* pile : {&t.Field, &t.Pool, &t.Discard}) {
        for (CardID c : *pile)
            s << static_cast<int>(c) << ' ';
        s << '|';
    }
    s << static_cast<int>(t.CurrentPhase()) << ' ' << t.TurnUid() << ' ' << t.Info.TurnCount;
    return s.str();
}

// Holds only between turns, when every hand is full. An ASSERT leaves just the function it stands
// in, so the caller must look at HasFatalFailure afterwards.
void CheckPack(const Table& t) {
    std::array<int, DeckCardNum> seen{};
    auto count = [&](const Hand& cards) {
        for (CardID c : cards)
            ++seen[static_cast<size_t>(c)];
    };
    for (const Seat& s : t.Seats) {
        ASSERT_EQ(s.Cards.size(), static_cast<size_t>(HandCardNum));
        count(s.Cards);
    }
    ASSERT_EQ(t.Field.size(), static_cast<size_t>(FieldCardNum));
    count(t.Field);
    count(t.Pool);
    count(t.Discard);
    for (int id = 0; id < DeckCardNum; ++id)
        ASSERT_EQ(seen[static_cast<size_t>(id)], 1) << "card " << id;
}

// One game from deal to reward. Play runs PlayRound, which leaves the declarer and the answer in
// _declarer and _declared, and then ScoreRound, which reads them. The clock and speed callbacks
// given to the computer seats capture this, so a Game must stay at its address once Play has
// begun.
class Game {
  public:
    // This one generator feeds the deals, the lineup, the human's random moves and EndTurn, so a
    // draw added or removed anywhere shifts every later draw of the same seed.
    Game(const Setting& setting, uint32_t seed, Tally& tally, SaveData& save)
        : _s(setting), _rng(seed), _tally(tally), _save(save) {}

    void Play() {
        const int initial = _rng.Range(0, _s.players);
        ASSERT_TRUE(_t.BeginGame(_s.players, _s.rounds, initial));
        _gameSpeed = _rng.Range(1, 11);  // 10 stands for a speed the table does not list
        for (int seat = 1; seat < _s.players; ++seat) {
            // A fixed lineup draws nothing. In a mixed one, a first draw of 5 gives type 7 and any
            // other leads to a second draw among the listed types.
            const int type = _s.lineup >= 0 ? _s.lineup : _rng.Range(0, 6) == 5 ? 7 : _rng.Range(0, 5);
            _types[static_cast<size_t>(seat)] = type;
            _coms[static_cast<size_t>(seat)] = std::make_unique<ComPlayer>(
                _t, seat, type, 0, [this] { return _now; }, [this] { return _gameSpeed; });
        }
        // The save is shared by all the games of the run, so its counts are checked by how much
        // they grow.
        const int playsBefore = _save.RoundPlayNum, gamesBefore = _save.GamePlayNum;
        // The seat after the initial one begins round 1, and the start moves on by one each round:
        // with 4 seats and initial 3, the rounds begin at seats 0, 1, 2, 3, 0.
        int first = (initial + 1) % _s.players;
        for (int round = 1; round <= _s.rounds; ++round) {
            ASSERT_TRUE(_t.BeginRound(_rng.ShuffledIndices(DeckCardNum)));
            ASSERT_EQ(_t.Info.Round, round);
            ASSERT_EQ(_t.TurnUid(), first) << "each round begun by the next seat";
            PlayRound();
            if (HasFatalFailure()) return;
            ScoreRound();
            if (HasFatalFailure()) return;
            first = (first + 1) % _s.players;
        }
        EXPECT_FALSE(_t.BeginRound(_rng.ShuffledIndices(DeckCardNum))) << "exactly RoundNum rounds";
        EXPECT_EQ(_save.RoundPlayNum - playsBefore, _s.rounds);
        EXPECT_EQ(_save.GamePlayNum - gamesBefore, 1);
        ++_tally.games;
    }

  private:
    static bool HasFatalFailure() { return ::testing::Test::HasFatalFailure(); }

    void PlayRound() {
        // Counted here rather than read from the seat's PassCount, so that the rule of two passes
        // is checked independently of the table. It starts at zero each round.
        std::array<int, MaxPlayerNum> passes{};
        int turnsEnded = 0;
        for (int turn = 0; turn < TurnCap; ++turn) {
            CheckPack(_t);
            if (HasFatalFailure()) return;
            ASSERT_GE(_t.Pool.size(), 7u) << "a turn begins with a pool for a release";
            // With 4 seats, ended turns 0 to 3 are lap 0 and the fifth turn opens lap 1.
            ASSERT_EQ(_t.Info.TurnCount, turnsEnded / _s.players) << "laps";
            ASSERT_EQ(_t.CurrentPhase(), Phase::Select);
            const int seat = _t.TurnUid();
            const bool firstLap = turnsEnded < _s.players;
            bool released = false;
            ActionType last = ActionType::Pass;
            // A release does not use up the turn, so the same seat chooses again. The loop runs
            // twice at most, because a second release fails the test.
            for (;;) {
                const ActionSelect a = seat == 0 ? HumanChoice(released, firstLap) : ComChoice(seat);
                // The book: one release a turn, no pass after it, and the human never passes in the first lap.
                if (a.Action == ActionType::Pass) {
                    ASSERT_FALSE(released) << "a pass after a release";
                    ASSERT_FALSE(seat == 0 && firstLap) << "the human passed in the first lap";
                }
                if (a.Action == ActionType::Release) {
                    ASSERT_FALSE(released) << "a second release";
                }
                // Copied before Apply, which replaces the field; after a release these five cards
                // must lie, in the same order, at the end of the discard pile.
                const Hand field = _t.Field;
                const auto report = _t.Apply(seat, a);
                ASSERT_TRUE(report) << "seat " << seat << " chose a move the table refused";
                last = a.Action;
                if (a.Action == ActionType::Release) {
                    ++_tally.releases;
                    released = true;
                    // With fewer than five discards the empty hand makes the comparison fail,
                    // where end() - 5 would point before the beginning.
                    ASSERT_EQ(_t.Discard.size() >= 5 ? Hand(_t.Discard.end() - 5, _t.Discard.end()) : Hand{}, field);
                    continue;
                }
                break;
            }
            if (last == ActionType::Pass) {
                ++passes[static_cast<size_t>(seat)];
                if (seat != 0) ++_tally.comPasses;
            }
            if (last == ActionType::ChangeAll) ++_tally.changeAlls;
            const Hand& hand = _t.HandOf(seat);
            // A pass brings no offer even when the hand is already of one suit. The last action is
            // never a release here, since that goes round the inner loop again.
            const bool offered = last != ActionType::Pass && BookOneSuit(hand);
            ASSERT_EQ(_t.CurrentPhase() == Phase::Declare, offered) << "a declaration follows an exchange to one suit";
            if (offered) {
                const DeclareAnswer answer = seat == 0 ? HumanDeclare() : ComDeclare(seat);
                const int v = BookTotal(hand);
                if (answer == DeclareAnswer::Stop) {
                    ASSERT_EQ(v, 51);
                }
                // Together with the check on Continue below, this settles a computer's answer
                // completely. Type 2 has threshold 45: with 44 and one pass it must play on, with
                // 45 or after a second pass it must call, and at 51 only a stop gets through.
                if (answer == DeclareAnswer::Call) {
                    ASSERT_LT(v, 51);
                    if (seat != 0) {
                        ASSERT_TRUE(v >= BookThreshold(_types[static_cast<size_t>(seat)]) ||
                                    passes[static_cast<size_t>(seat)] >= 2)
                            << "a computer calls only at its threshold or after two passes";
                    }
                }
                if (answer == DeclareAnswer::Continue && seat != 0) {
                    ASSERT_TRUE(v < BookThreshold(_types[static_cast<size_t>(seat)]) &&
                                passes[static_cast<size_t>(seat)] < 2 && v != 51)
                        << "a computer that should declare played on";
                }
                ASSERT_TRUE(_t.Declare(seat, answer));
                // A stop or a call leaves without EndTurn, because the round is over and
                // ScoreRound expects that phase. The length is turn + 1, as turn counts from zero.
                if (answer != DeclareAnswer::Continue) {
                    _declarer = seat;
                    _declared = answer;
                    if (seat != 0) ++_tally.comDeclarations;
                    const int length = turn + 1;
                    _tally.turns += length;
                    _tally.longestRound = std::max(_tally.longestRound, length);
                    return;
                }
                ++_tally.continues;
            }
            // Comes before EndTurn, while the turn still belongs to this seat and its choice is
            // already spent.
            ProbeRefusals(seat);
            const auto end = _t.EndTurn(_rng);
            ASSERT_TRUE(end);
            if (end->IsRecycled) {
                ++_tally.recycles;
                // The pack of 53 less the hands, the five field cards and the one discard left:
                // with 4 seats, 53 - 20 - 5 - 1 = 27, which is 47 - 20.
                ASSERT_EQ(static_cast<int>(_t.Pool.size()), 47 - 5 * _s.players) << "the pool after a recycle";
                ASSERT_EQ(_t.Discard.size(), 1u);
            }
            ++turnsEnded;
        }
        FAIL() << "a round ran past " << TurnCap << " turns";
    }

    // A mind's choice, but a release where it would pass, and now and then a random exchange.
    ActionSelect HumanChoice(bool released, bool firstLap) {
        ProbeHumanRefusals(released, firstLap);
        ActionSelect a;
        if (_rng.Range(0, 10) == 0) {
            a.Action = _rng.Range(0, 4) == 0 ? ActionType::ChangeAll : ActionType::Change;
            a.SendCardIndex = _rng.Range(0, HandCardNum);
            a.GetCardIndex = _rng.Range(0, FieldCardNum);
            return a;
        }
        a = AIBase(_t, 0, 0).Select1();
        // Seat 0 must always be able to end the round, so it never passes. Should the mind pass
        // after a release, this turns into a second release and PlayRound reports it.
        if (a.Action == ActionType::Pass) a.Action = ActionType::Release;
        return a;
    }

    // Called only when the table offers a declaration, so the hand is known to be of one suit and
    // its total alone decides. The wrong answer is tried first and must change nothing. The right
    // one always ends the round, since seat 0 never plays on.
    DeclareAnswer HumanDeclare() {
        const bool is51 = BookTotal(_t.HandOf(0)) == 51;
        const std::string before = Snapshot(_t);
        EXPECT_FALSE(_t.Declare(0, is51 ? DeclareAnswer::Call : DeclareAnswer::Stop)) << "the wrong kind";
        EXPECT_EQ(Snapshot(_t), before);
        ++_tally.refusalsChecked;
        return is51 ? DeclareAnswer::Stop : DeclareAnswer::Call;
    }

    void ProbeHumanRefusals(bool released, bool firstLap) {
        // On a later turn without a release a pass is legal; probing it would be accepted and
        // would spend the human's turn. For the same reason Release is probed only once one has
        // been made.
        if (!released && !firstLap) return;
        const std::string before = Snapshot(_t);
        EXPECT_FALSE(_t.Pass(0)) << (released ? "a pass after a release" : "a pass in the first lap");
        if (released) {
            EXPECT_FALSE(_t.Release(0)) << "a second release";
        }
        EXPECT_FALSE(_t.Declare(0, DeclareAnswer::Call)) << "a declaration before an exchange";
        EXPECT_EQ(Snapshot(_t), before);
        ++_tally.refusalsChecked;
    }

    // After the turn's choice: no seat may move again, nor another seat at all.
    void ProbeRefusals(int seat) {
        const std::string before = Snapshot(_t);
        const int other = (seat + 1) % _s.players;
        EXPECT_FALSE(_t.Change(seat, 0, 0));
        EXPECT_FALSE(_t.ChangeAll(other));
        EXPECT_FALSE(_t.Release(seat));
        EXPECT_FALSE(_t.Judge()) << "no declaration, no judgement";
        EXPECT_EQ(Snapshot(_t), before);
        ++_tally.refusalsChecked;
    }

    // The computer's wait, frame by frame: no answer until strictly more than its think time has passed.
    template <class Do>
    auto Wait(float seconds, Do decide) {
        // The clock runs on through the whole game, so the wait is measured from where it stood.
        // The frame is added before asking: for a wait of 0.51 s, frame 30 (0.5 s) must give
        // nothing and frame 31 (about 0.517 s) must answer. The 1e-9 absorbs the rounding of the
        // summed frames.
        const double start = _now;
        for (;;) {
            _now += 1.0 / 60;
            auto answer = decide();
            if (answer) {
                EXPECT_GT(_now - start, seconds) << "answered before its think time";
                EXPECT_LE(_now - start, seconds + 1.0 / 60 + 1e-9) << "waited longer than its think time";
                return *answer;
            }
        }
    }

    ActionSelect ComChoice(int seat) {
        ComPlayer& p = *_coms[static_cast<size_t>(seat)];
        p.Select1Begin();
        // The return type is spelled out because nullopt and an ActionSelect would not deduce to
        // the same type. An empty result means that the seat is still thinking, which Select1Do
        // reports as 0.
        return Wait(ThinkingSeconds(SelectThinkTable, _gameSpeed), [&]() -> std::optional<ActionSelect> {
            ActionSelect a;
            if (p.Select1Do(a) == 0) return std::nullopt;
            return a;
        });
    }

    DeclareAnswer ComDeclare(int seat) {
        ComPlayer& p = *_coms[static_cast<size_t>(seat)];
        p.Select2Begin();
        // This wait is the same at every game speed, unlike the one before a move. The answers 1
        // to 3 are cast straight to DeclareAnswer, so the enum's values must stay in step with
        // what Select2Do returns.
        return Wait(DeclareThinkSeconds, [&]() -> std::optional<DeclareAnswer> {
            const int answer = p.Select2Do();
            if (answer == 0) return std::nullopt;
            EXPECT_TRUE(answer >= 1 && answer <= 3) << answer;
            return static_cast<DeclareAnswer>(answer);
        });
    }

    // The order matters: Judge sets the scores, rankings and PointTemp, EndRound adds PointTemp to
    // the totals, and RecordRound then sees totals that include this round.
    void ScoreRound() {
        ASSERT_EQ(_t.CurrentPhase(), Phase::RoundOver);
        ASSERT_TRUE(_t.Judge());
        const int d = _declarer;
        const int n = _s.players;
        int winners = 0, sum = 0, scores = 0;
        for (int p = 0; p < n; ++p) {
            const Seat& s = _t.SeatOf(p);
            EXPECT_EQ(s.Score, BookHandScore(s.Cards)) << "seat " << p;
            EXPECT_GE(s.Ranking, 1);
            EXPECT_LE(s.Ranking, n);
            winners += s.Ranking == 1 ? 1 : 0;
            sum += s.PointTemp;
            scores += s.Score;
        }
        const Seat& declarer = _t.SeatOf(d);
        EXPECT_GE(winners, 1) << "a seat ranked 1";
        EXPECT_TRUE(declarer.Ranking == 1 || declarer.Ranking == n) << "the declarer is first or last";
        // An equal score is enough to beat a caller: a call at 45 goes last when another seat also
        // holds 45 in one suit. A stop is exempt, even if a second hand reaches 51.
        bool beaten = false;
        for (int p = 0; p < n; ++p)
            beaten = beaten || (p != d && _t.SeatOf(p).Score >= declarer.Score);
        const bool stop = _declared == DeclareAnswer::Stop;
        EXPECT_EQ(declarer.Ranking == n, !stop && beaten) << "a matched call goes last, a stop never";
        const bool failed = declarer.Ranking == n;
        // Every seat gets its hand's score, each seat ranked 1 gets 5 more, a stop adds 10 and a
        // failed call costs 51. A call at 45 against a 48, the rest at 0 and one winner, makes 93
        // + 5 - 51 = 47; a lone stop makes 51 + 5 + 10 = 66.
        EXPECT_EQ(sum, scores + 5 * winners + (stop ? 10 : 0) - (failed ? 51 : 0)) << "the round's points";
        if (stop)
            ++_tally.stops;
        else
            ++_tally.calls;
        if (failed) ++_tally.failedCalls;

        std::vector<int> totals;
        std::vector<int> before;
        // Taken before EndRound, which changes RoundPoint.
        for (const Seat& s : _t.Seats)
            before.push_back(s.RoundPoint);
        ASSERT_TRUE(_t.EndRound());
        for (int p = 0; p < n; ++p) {
            const Seat& s = _t.SeatOf(p);
            EXPECT_EQ(s.RoundPoint, before[static_cast<size_t>(p)] + s.PointTemp);
            EXPECT_EQ(s.RoundPoint, std::accumulate(s.PointProcess.begin(), s.PointProcess.end(), 0));
            EXPECT_EQ(s.PointProcess.size(), static_cast<size_t>(_t.Info.Round));
            totals.push_back(s.RoundPoint);
        }
        const GameReward reward = _save.RecordRound(_t);
        ++_tally.rounds;
        if (!_t.Info.IsGameEnd()) {
            EXPECT_EQ(reward, GameReward{}) << "paid at the game's end only";
            EXPECT_EQ(_t.Info.GameWinnerUid, -1);
            return;
        }
        // The strict comparison keeps the lower seat on a tie: totals of 120, 150 and 150 give
        // seat 1.
        int best = 0;
        for (int p = 1; p < n; ++p)
            if (totals[static_cast<size_t>(p)] > totals[static_cast<size_t>(best)]) best = p;
        EXPECT_EQ(_t.Info.GameWinnerUid, best) << "the highest total, the lower seat among equals";
        const bool won = best == 0;
        // Over 5 rounds the human's win pays {10, 1} and any other result {5, 0}.
        EXPECT_EQ(reward, (won ? GameReward{2 * _s.rounds, 1} : GameReward{_s.rounds, 0}));
    }

    Setting _s;
    Engine::Random _rng;
    Tally& _tally;
    SaveData& _save;
    Table _t;
    // Entry 0 stays null, as the human has no ComPlayer. Declared after _t, so the computer seats
    // are destroyed before the table.
    std::array<std::unique_ptr<ComPlayer>, MaxPlayerNum> _coms;
    std::array<int, MaxPlayerNum> _types{};
    int _gameSpeed = 5;
    double _now = 0;
    int _declarer = -1;
    DeclareAnswer _declared = DeclareAnswer::Continue;
};

TEST(FiftyoneSimulation, WholeGamesByTheBook) {
    const int perSetting = Tavirone::Testing::EnvCountOr("FIFTYONE_SIM_GAMES", 2);
    Stubs::SceneWith<SaveData> stub;
    SaveData& save = stub.part;
    Tally tally;
    uint32_t seed = 1000;
    for (int players : PlayerNumList)
        for (int rounds : RoundList)
            for (int lineup : {-1, 0, 1, 2, 3, 4, 7})
                for (int g = 0; g < perSetting; ++g) {
                    // Seeds follow the order of the loops: with two games per setting, 1001 and
                    // 1002 are the first mixed lineup and 1003 begins lineup 0. Changing a list or
                    // the number of games therefore gives later settings other seeds.
                    ++seed;
                    const Setting setting{players, rounds, lineup};
                    SCOPED_TRACE(::testing::Message() << "seed " << seed << ", " << players << " seats, " << rounds
                                                      << " rounds, lineup " << lineup);
                    Game game(setting, seed, tally, save);
                    game.Play();
                    // Stopping at the first failure leaves its seed as the one named, and keeps
                    // the coverage checks below from failing merely because the run was cut short.
                    if (::testing::Test::HasFailure()) return;
                }
    std::cout << tally.games << " games, " << tally.rounds << " rounds, " << tally.turns << " turns (longest round "
              << tally.longestRound << "); " << tally.stops << " stops, " << tally.calls << " calls of which "
              << tally.failedCalls << " failed, " << tally.comDeclarations << " by the computer, " << tally.continues
              << " played on; " << tally.comPasses << " computer passes, " << tally.releases << " releases, "
              << tally.changeAlls << " changes of all, " << tally.recycles << " recycles; " << tally.refusalsChecked
              << " refusals checked\n";
    // The run reached every path it is meant to check.
    EXPECT_GT(tally.stops, 0);
    EXPECT_GT(tally.failedCalls, 0);
    EXPECT_GT(tally.comDeclarations, 0);
    EXPECT_GT(tally.continues, 0);
    EXPECT_GT(tally.comPasses, 0);
    EXPECT_GT(tally.changeAlls, 0);
    EXPECT_GT(tally.recycles, 0);
    // One save took in every game, so its counts must equal the tally's; this relies on the save
    // starting at zero.
    EXPECT_EQ(save.GamePlayNum, tally.games);
    EXPECT_EQ(save.RoundPlayNum, tally.rounds);
}

}  // namespace
}  // namespace Tavirone::Fiftyone
