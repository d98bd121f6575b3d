/*
 * Plays whole Daifugo games at full speed: computer seats choose, a Referee applies and judges
 * each choice on a shared GameInfo, and counts, places and broken invariants collect in a
 * SimResult. A round resets the seats and cards, deals, exchanges cards from the second round on,
 * then repeats choose, check, put, judge, clear and pass until the referee ends it or the turn cap
 * is hit. The pack is taken as const, yet its cards are written through pointers, so games that
 * share a pack must run one after another.
 */
#include "games/daifugo/simulation.h"

#include <algorithm>
#include <numeric>

#include "games/daifugo/cards_util.h"

namespace Tavirone::Daifugo {

namespace {

constexpr int PackSize = 53;

// A computer seat whose choice of play can be swapped by policy; what is not overridden here stays
// with ComPlayer. The generator is held by reference and must outlive the seat.
class SimPlayer : public ComPlayer {
  public:
    SimPlayer(int uid, const GameInfo& gi, const AITypes& params, SimSeat seat, Engine::Random& rng)
        : ComPlayer(uid, "seat" + std::to_string(uid), gi, &params, seat.aiType, 0, uid),
          _policy(seat.policy),
          _rng(rng) {}

    int SelectDo(ActionSelect& action) override {
        if (_policy == SimPolicy::Brain) return ComPlayer::SelectDo(action);
        _ai.Select(action);  // scans the table; the choice below replaces the brain's
        const auto& moves = _ai.Candidates();
        // Entry 0 is only the fallback of the weakest search: the first other candidate replaces
        // it without a comparison, so its cards are never read there and may be empty. The list
        // must hold at least one move.
        size_t pick = 0;
        if (_policy == SimPolicy::Random) {
            // The upper end is exclusive: with 4 candidates the index is 0 to 3.
            pick = static_cast<size_t>(_rng.Range(0, static_cast<int>(moves.size())));
        } else {
            for (size_t i = 1; i < moves.size(); ++i) {
                if (pick == 0) {
                    pick = i;
                    continue;
                }
                const auto& a = moves[i].SendCards;
                const auto& b = moves[pick].SendCards;
                // The first card stands for the strength of the whole combination, and fewer cards
                // break a tie. A pair of power 3 beats a single of power 4, but loses to a single
                // of power 3. On a full tie the earlier candidate stays.
                if (a[0]->Cpower() < b[0]->Cpower() || (a[0]->Cpower() == b[0]->Cpower() && a.size() < b.size()))
                    pick = i;
            }
        }
        // The caller reuses one action for the whole round, so both fields are written on every
        // turn.
        action.IsPass = moves[pick].Pass;
        action.TargetCards = moves[pick].SendCards;
        return 1;
    }

  private:
    SimPolicy _policy;
    Engine::Random& _rng;
};

}  // namespace

Pack::Pack() {
    // The uid encodes the card: 27 gives suit 27 / 13 = 2 and rank 27 % 13 = 1.
    for (int uid = 0; uid < PackSize; ++uid) {
        auto card = std::make_unique<CardData>();
        if (uid < CardsInDeck)
            card->Initialize(static_cast<Suit>(uid / 13), static_cast<Rank>(uid % 13), uid);
        else
            card->Initialize(Suit::Joker, Rank::Joker, uid);
        // The raw pointer is taken before the move empties `card`; the card itself stays where it
        // is on the heap, so the pointer is good for the pack's life.
        _all.push_back(card.get());
        _owned.push_back(std::move(card));
    }
}

// Violations are noted and play goes on, so one broken step can lead to several entries. Two of
// them are recorded even with `check` off: a turn given to a seat that is out, and a round that
// hits the turn cap.
SimResult SimulateGame(const Pack& pack, const AITypes& params, const SimOptions& options, Engine::Random& rng) {
    SimResult result;
    const int n = static_cast<int>(options.seats.size());
    GameInfo gi;
    gi.SetRules(options.rules);
    std::vector<std::unique_ptr<SimPlayer>> owned;
    Seats seats;
    // A seat's uid equals its index, which is what lets gi.TurnUid index `seats` below.
    for (int i = 0; i < n; ++i) {
        owned.push_back(std::make_unique<SimPlayer>(i, gi, params, options.seats[static_cast<size_t>(i)], rng));
        seats.push_back(owned.back().get());
    }
    Referee referee(gi, seats);
    gi.BeginGame(n);
    for (CommonPlayer* p : seats)
        p->BeginGame();
    CardList discard;
    auto violation = [&](const std::string& what) {
        result.violations.push_back("round " + std::to_string(gi.Round) + ": " + what);
    };
    // Counts each uid over hands, field and discard: 0 means lost, 2 means in two places. It may
    // only run between complete moves.
    auto checkCards = [&] {
        std::vector<int> seen(PackSize, 0);
        for (CommonPlayer* p : seats)
            for (const CardData* c : p->Cards)
                ++seen[static_cast<size_t>(c->Uid)];
        for (const CardList& play : gi.FieldSet)
            for (const CardData* c : play)
                ++seen[static_cast<size_t>(c->Uid)];
        for (const CardData* c : discard)
            ++seen[static_cast<size_t>(c->Uid)];
        if (std::any_of(seen.begin(), seen.end(), [](int s) { return s != 1; })) violation("a card is lost or doubled");
    };

    for (int round = 1; round <= gi.RoundNum; ++round) {
        for (CommonPlayer* p : seats) {
            p->BeginRound();
            p->Cards.clear();
            p->Fields.clear();
        }
        // The cards outlive rounds and games, so marks from earlier play must be wiped here.
        for (CardData* c : pack.All())
            c->IsChanged = false;
        discard.clear();
        CardData::Normal();
        gi.BeginRound();
        referee.BeginRound();
        Deal(pack.All(), rng.ShuffledIndices(PackSize), seats, gi.TurnUid);
        referee.ChooseFirstTurn();
        if (gi.Round > 1) {
            for (CommonPlayer* p : seats) {
                p->ChangeCardsBegin();
                p->ChangeCardsDo();
            }
            referee.Exchange();
        }
        // Sorted only now, because the exchange may still change the hands.
        for (CommonPlayer* p : seats)
            CardsUtil::SortByPower(p->Cards);
        if (options.check) checkCards();

        int turns = 0;
        ActionSelect action;
        while (true) {
            CommonPlayer& p = *seats[static_cast<size_t>(gi.TurnUid)];
            if (p.IsGoal) violation("the turn went to a seat that is out");
            p.SelectBegin();
            // The return value is not looked at, so the decision must be complete after this one
            // call.
            p.SelectDo(action);
            if (!action.IsPass) {
                ++result.plays;
                // Checked before Put, while the field and the hand are still as the seat saw them.
                // A play that fails is still put.
                if (options.check) {
                    ++result.checkedPlays;
                    if (!gi.IsLegal(action.TargetCards))
                        violation("seat " + std::to_string(p.Uid) + " made an illegal play");
                    for (const CardData* c : action.TargetCards)
                        if (!p.Holds(c)) violation("a play of cards not in the hand");
                }
            }
            referee.Put(p, action);
            const JudgeResult r = referee.Judge(p, action.IsPass);
            result.revolutions += r.kakumei;
            result.eightCuts += r.eightCut;
            result.elevenBacks += r.elevenBack;
            result.tieDowns += r.tieDown;
            result.spade3s += r.spade3;
            result.fouls += r.foul;
            // Seat 0 is a valid uid, so only a negative value means that nobody fell.
            result.miyakoOchis += r.fallenUid >= 0;
            // The cleared cards go to `discard`, which keeps them in the count of checkCards.
            if (r.clearFlag) referee.ClearTable(discard);
            if (options.check) checkCards();
            ++turns;
            if (referee.IsRoundOver()) break;
            referee.PassTurn(r);
            // Tested after the round-over check, so with a cap of 5000 a round that ends on turn
            // 5000 is not reported.
            if (turns >= options.maxTurnsPerRound) {
                violation("the round did not end");
                break;
            }
        }
        result.turns += turns;
        referee.ScoreRound();
        std::vector<int> ranking;
        int sum = 0;
        for (CommonPlayer* p : seats) {
            ranking.push_back(p->Ranking);
            sum += p->PointProcess.back();
        }
        if (options.check) {
            // A copy is sorted because `ranking` must stay in seat order for the result. With 4
            // seats the places must be 0, 1, 2, 3; a shared place such as 0, 1, 2, 2 fails.
            std::vector<int> sorted = ranking;
            std::sort(sorted.begin(), sorted.end());
            std::vector<int> expected(static_cast<size_t>(n));
            std::iota(expected.begin(), expected.end(), 0);
            if (sorted != expected) violation("the places are not a permutation");
            if (sum != 0) violation("the points do not sum to 0");
        }
        result.rankings.push_back(std::move(ranking));
        ++result.rounds;
    }
    for (CommonPlayer* p : seats)
        result.totals.push_back(p->RoundPoint);
    CardData::Normal();
    return result;
}

}  // namespace Tavirone::Daifugo
