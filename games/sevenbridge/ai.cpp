/*
 * Plays a computer seat in Seven Bridge by choosing a move for its turn or an answer to a
 * claimable discard. Both choices run through an ordered list of tactics and take the first that
 * offers a move; the lowest level takes what fits and discards at random, while the higher ones
 * weigh the cards a hand would have left over. Two things carry over between decisions: the mask
 * of cards not yet seen, and a threshold for holding melds back. BeginRound prepares both, so it
 * has to run before the round's first decision.
 */
#include "games/sevenbridge/ai.h"

#include <algorithm>

namespace Tavirone::SevenBridge {

namespace {

using Act = ActionSelect::ActionType;
using Claim = ActionPongChow::ActionType;

constexpr CardMask FullPack = (CardMask{1} << CardsInDeck) - 1;
constexpr float OneOfPack = 0.01923f;  // about 1/52: one unseen card's share of a hand's value

bool IsSeven(CardID c) {
    return c != CardID::Joker && RankOf(c) == Rank::R7;
}

// What a decision knows once, before its tactics run.
struct Mind {
    AIBase& ai;
    bool aim = false;  // holding the melds back for a close
    bool Forced() const { return ai.TableState().Info.IsForceDiscard; }
    bool GoalByDiscard() const { return ai.TableState().Info.Rule.IsGoalByDiscard; }
    bool TakesWholeHand(const Hand& cards) const { return cards.size() == ai.MyHand().size(); }
};

// A tactic proposes a move, or passes to the next one.
struct SelectTactic {
    const char* name;
    std::optional<ActionSelect> (*attempt)(Mind&);
};
struct ClaimTactic {
    const char* name;
    std::optional<ActionPongChow> (*attempt)(Mind&);
};

std::optional<ActionSelect> MeldFirstMeld(Mind& m) {
    if (m.aim || m.Forced() || m.ai.TableState().MeldNum() >= MeldMax) return std::nullopt;
    auto cards = m.ai.GetMeld();
    // When going out needs a discard, a meld that used the last card would leave nothing to throw.
    if (!cards || (m.GoalByDiscard() && m.TakesWholeHand(*cards))) return std::nullopt;
    return ActionSelect{Act::Meld, std::move(*cards), -1};
}

std::optional<ActionSelect> LayOffWhatFits(Mind& m) {
    if (!m.ai.MySeat().IsMeld || m.Forced()) return std::nullopt;
    auto layoff = m.ai.GetLayoff();
    if (!layoff || (m.GoalByDiscard() && m.TakesWholeHand(layoff->second))) return std::nullopt;
    return ActionSelect{Act::Layoff, std::move(layoff->second), layoff->first};
}

std::optional<ActionSelect> DiscardForTheBestHand(Mind& m) {
    return ActionSelect{Act::Discard, {m.ai.EvaluateDiscard(m.ai.MyHand(), m.aim)}, -1};
}

std::optional<ActionSelect> DiscardOutsideTheMelds(Mind& m) {
    const Hand& hand = m.ai.MyHand();
    const CardsUtil::Split split = CardsUtil::GetDeadWood(hand);
    Hand loose;
    for (CardID c : hand)
        if (std::none_of(split.melds.begin(), split.melds.end(), [&](const Hand& meld) { return HoldsCard(meld, c); }))
            loose.push_back(c);
    // A hand made up wholly of melds has no loose card, so the throw then comes from the whole
    // hand.
    const Hand& from = loose.empty() ? hand : loose;
    return ActionSelect{
        Act::Discard, {from[static_cast<size_t>(m.ai.Rng().Range(0, static_cast<int>(from.size())))]}, -1};
}

constexpr SelectTactic BeginnerSelect[] = {
    {"put down the first meld of the hand", MeldFirstMeld},
    {"lay off onto the first table meld that takes a card", LayOffWhatFits},
    {"throw a random card outside the melds", DiscardOutsideTheMelds},
};

constexpr SelectTactic WeighingSelect[] = {
    {"put down the first meld of the hand, unless holding back for a close", MeldFirstMeld},
    {"lay off onto the first table meld that takes a card", LayOffWhatFits},
    {"throw the card that leaves the best hand over the unseen cards", DiscardForTheBestHand},
};

ActionPongChow ClaimWith(bool pong, const ClaimPair& pair) {
    return ActionPongChow{pong ? Claim::Pong : Claim::Chow, {pair[0], pair[1]}};
}

constexpr ClaimTactic BeginnerClaim[] = {
    {"claim whenever it can: the first pong pair, else the first chow pair",
     [](Mind& m) -> std::optional<ActionPongChow> {
         // With no pong pair this reads ChowSet[0] directly, so it relies on the CanClaim test in
         // PongChow and on a claimable discard coming with at least one pair.
         const Seat& s = m.ai.MySeat();
         return s.PongSet.empty() ? ClaimWith(false, s.ChowSet[0]) : ClaimWith(true, s.PongSet[0]);
     }},
};

constexpr ClaimTactic WeighingClaim[] = {
    {"holding back for a close: let it pass",
     [](Mind& m) -> std::optional<ActionPongChow> {
         if (!m.aim) return std::nullopt;
         return ActionPongChow{Claim::Skip, {}};
     }},
    {"claim with the pair that leaves the best hand",
     [](Mind& m) -> std::optional<ActionPongChow> {
         const auto [pong, index] = m.ai.EvaluatePongChow();
         const Seat& s = m.ai.MySeat();
         return ClaimWith(pong, (pong ? s.PongSet : s.ChowSet)[static_cast<size_t>(index)]);
     }},
};

template <class Tactic, size_t N>
auto FirstFit(const Tactic (&tactics)[N], Mind& m) {
    // Order is priority. The last tactic in a list has to return a move in all cases, because its
    // result is dereferenced unchecked after the loop; the discards and claims that end the lists
    // do so.
    for (const Tactic& t : tactics)
        if (auto move = t.attempt(m)) return *move;
    return *tactics[N - 1].attempt(m);
}

// A hand's worth for the weighing minds: the fewer cards outside melds and the fewer points, the better.
float HandWorth(const DeadWoodInfo& dw, int dwn, int dwp) {
    // With 3 loose cards worth 20 points and weights 9 and 1, this gives (8/11 * 9 + 0.8 * 1) /
    // 10, about 0.73. The weights must not sum to zero.
    return ((1.0f - static_cast<float>(dw.num) / 11.0f) * static_cast<float>(dwn) +
            (1.0f - static_cast<float>(dw.point) / 100.0f) * static_cast<float>(dwp)) /
           static_cast<float>(dwn + dwp);
}

}  // namespace

float ThinkSeconds(int gameSpeed, bool isOnlineMaster) {
    return ThinkingSeconds(PlayThinkTable, gameSpeed, isOnlineMaster);
}

bool IsValidProfile(int aiLevel, int aiType) {
    switch (aiLevel) {
        case 0:
            return aiType == 0;
        case 1:
            return aiType >= 2 && aiType <= 4;
        case 2:
            return aiType >= 7 && aiType <= 9;
        default:
            return false;
    }
}

AIBase::Weights AIBase::Weights::For(AILevel level) {
    if (level == AILevel::Advanced) return {9, 1, 95, 5};
    return {1, 0, 1, 0};
}

// A level outside 0 to 2 falls back to Beginner, and the weights follow that corrected level.
AIBase::AIBase(const Table& table, int uid, int aiLevel, int aiType, Engine::Random& rng)
    : _table(table),
      _uid(uid),
      _level(aiLevel >= 0 && aiLevel <= 2 ? static_cast<AILevel>(aiLevel) : AILevel::Beginner),
      _type(static_cast<AIType>(aiType)),
      _w(Weights::For(_level)),
      _rng(rng) {
    _remaining = FullPack;
}

void AIBase::BeginRound() {
    _remaining = FullPack;
    switch (_level) {
        case AILevel::Beginner:
            _closeMind = 0;
            break;
        case AILevel::Intermediate:
            // A higher _closeMind makes IsAimClose hold melds back more readily. The random part
            // varies it from round to round.
            if (_type == AIType::IntermediateA)
                _closeMind = 0.3f + 0.2f * _rng.Value();
            else if (_type == AIType::IntermediateB)
                _closeMind = 0.4f + 0.2f * _rng.Value();
            else if (_type == AIType::IntermediateC)
                _closeMind = 0;
            break;
        case AILevel::Advanced: {
            std::vector<int> totals;
            for (const MatchSeat& s : _table.Score.Seats)
                totals.push_back(s.RoundPoint);
            const int order = GetOrder(totals, _uid), limit = GetLimitPoint(totals);
            // The column depends on standing and on the limit. With four players and a limit of
            // 20, order 3 gives column 0, order 2 column 1 and order 0 column 2, so AdvancedA gets
            // 0.5, 0.45 or 0.4.
            const int column = limit <= 25 && order == _table.PlayerNum() - 1 ? 0 : order != 0 && limit <= 50 ? 1 : 2;
            constexpr float A[] = {0.5f, 0.45f, 0.4f}, B[] = {0.6f, 0.55f, 0.5f};
            if (_type == AIType::AdvancedA)
                _closeMind = A[column];
            else if (_type == AIType::AdvancedB)
                _closeMind = B[column];
            else if (_type == AIType::AdvancedC)
                _closeMind = 0;
            break;
        }
    }
}

// A joker leaves the mask unchanged. Setting or clearing a bit twice does no harm, so SeeOwnHand
// can report the same cards on each turn.
void AIBase::RecordRemain(CardID card, bool isRemain) {
    if (card == CardID::Joker) return;
    if (isRemain)
        _remaining |= Melds::Bit(card);
    else
        _remaining &= ~Melds::Bit(card);
}

void AIBase::SeeOwnHand() {
    for (CardID c : MyHand())
        RecordRemain(c, false);
}

ActionSelect AIBase::Select() {
    SeeOwnHand();
    Mind m{*this};
    // Returning before the aim is worked out leaves it false, so a beginner does not hold melds
    // back.
    if (_level == AILevel::Beginner) return FirstFit(BeginnerSelect, m);
    m.aim = IsAimClose();
    return FirstFit(WeighingSelect, m);
}

ActionPongChow AIBase::PongChow() {
    // Unable means there is nothing to claim, while Skip lets a possible claim pass. Nothing below
    // reads _remaining, so SeeOwnHand is not needed here as it is in Select.
    if (!_table.CanClaim(_uid)) return ActionPongChow{Claim::Unable, {}};
    Mind m{*this};
    if (_level == AILevel::Beginner) return FirstFit(BeginnerClaim, m);
    m.aim = IsAimClose();
    return FirstFit(WeighingClaim, m);
}

std::optional<Hand> AIBase::GetMeld() const {
    const Hand& hand = MyHand();
    const CardsUtil::Split split = CardsUtil::GetDeadWood(hand);
    if (split.melds.empty()) return std::nullopt;
    Hand cards;
    for (CardID c : hand)
        if (HoldsCard(split.melds[0], c)) cards.push_back(c);
    if (!_table.Info.Rule.IsGoalByDiscard || cards.size() < hand.size()) return cards;
    // The meld would take the whole hand, and going out needs a last card to discard.
    const auto firstSeven = std::find_if(hand.begin(), hand.end(), IsSeven);
    // The first card is kept for the discard: S3 S4 S5 S6 becomes S4 S5 S6, provided the rest
    // still counts as a meld.
    if (cards.size() > 3) {
        Hand rest(cards.begin() + 1, cards.end());
        if (CardsUtil::IsMeld(rest)) return rest;
        return std::nullopt;
    }
    // Here the meld is the whole hand, so hand[0] and hand[1] exist. The first seven is tried with
    // one other card: S6 S7 S8 offers S6 S7 and keeps S8.
    if (cards.size() == 3) {
        if (firstSeven == hand.end()) return std::nullopt;
        const Hand two = firstSeven != hand.begin() ? Hand{hand[0], *firstSeven} : Hand{*firstSeven, hand[1]};
        if (CardsUtil::IsMeld(two)) return two;
        return std::nullopt;
    }
    // A seven can go down alone, which leaves the other card to discard.
    if (cards.size() == 2 && firstSeven != hand.end()) return Hand{*firstSeven};
    return std::nullopt;
}

std::optional<std::pair<int, Hand>> AIBase::GetLayoff() const {
    const Hand& hand = MyHand();
    const size_t limit = _table.Info.Rule.IsGoalByDiscard ? hand.size() - 1 : hand.size();
    for (int k = 0; k < _table.MeldNum(); ++k) {
        Hand grown = _table.Meld[static_cast<size_t>(k)], taken;
        bool more = true;
        // The scan starts over after each card taken, since a longer meld can accept a card it
        // refused before: S8 does not fit S4 S5 S6 until S7 has been added.
        while (more && taken.size() < limit) {
            more = false;
            for (CardID c : hand)
                if (!HoldsCard(taken, c) && CardsUtil::IsLayoff2(c, grown)) {
                    taken.push_back(c);
                    grown.push_back(c);
                    more = true;
                    break;
                }
        }
        if (!taken.empty()) return std::make_pair(k, taken);
    }
    return std::nullopt;
}

float AIBase::DiscardValue(const Hand& cards, size_t index, bool isAimClose) const {
    const CardID d = cards[index];
    CardMask rest = 0;
    for (size_t i = 0; i < cards.size(); ++i)
        if (i != index) rest |= Melds::Bit(cards[i]);
    CardMask unseen = _remaining;
    if (d != CardID::Joker) unseen &= ~Melds::Bit(d);
    float hand = 0;
    // Treats each unseen card as the next draw; u &= u - 1 clears the lowest set bit, the one
    // countr_zero has just located. The sum is not divided by the number of unseen cards, but once
    // SeeOwnHand has run that number is the same for each candidate, so the totals compare.
    for (CardMask u = unseen; u != 0; u &= u - 1) {
        const DeadWoodInfo dw = CardsUtil::GetDeadWoodInfo(rest | (CardMask{1} << std::countr_zero(u)));
        hand += HandWorth(dw, _w.DiscardDwn, _w.DiscardDwp) * OneOfPack;
    }
    // A card that fits a table meld is marked down to 0 as a throw. With the seat's own meld down
    // and no forced discard or holding back, LayOffWhatFits has already tried such cards in this
    // Select, so the test is skipped.
    float discard = 1;
    if (isAimClose || _table.Info.IsForceDiscard || !MySeat().IsMeld)
        for (const Hand& meld : _table.Meld)
            if (CardsUtil::IsLayoff2(d, meld)) {
                discard = 0;
                break;
            }
    // With weights 95 and 5 and a hand worth 0.5, a plain card scores 0.525 and a joker 0.48, so
    // the joker tends to stay.
    if (d == CardID::Joker) discard *= 0.1f;
    return (hand * static_cast<float>(_w.DiscardRemain) + discard * static_cast<float>(_w.DiscardDiscard)) /
           static_cast<float>(_w.DiscardRemain + _w.DiscardDiscard);
}

CardID AIBase::EvaluateDiscard(const Hand& cards, bool isAimClose) {
    // Starting below zero lets a card worth exactly 0 be taken. The hand must not be empty, or
    // there would be nothing to pick from tied.
    float best = -1;
    Hand tied;
    for (size_t i = 0; i < cards.size(); ++i) {
        const float v = DiscardValue(cards, i, isAimClose);
        if (v > best) {
            best = v;
            tied.assign(1, cards[i]);
        } else if (v == best) {
            tied.push_back(cards[i]);
        }
    }
    return tied[static_cast<size_t>(_rng.Range(0, static_cast<int>(tied.size())))];
}

std::pair<bool, int> AIBase::EvaluatePongChow() const {
    const Seat& s = MySeat();
    if (s.PongSet.size() == 1 && s.ChowSet.empty()) return {true, 0};
    if (s.PongSet.empty() && s.ChowSet.size() == 1) return {false, 0};
    float best = 0;
    // Stands if no pair scores above 0: the first pong pair, or the first chow pair when there is
    // no pong.
    std::pair<bool, int> chosen{!s.PongSet.empty(), 0};
    auto weigh = [&](const std::vector<ClaimPair>& pairs, bool pong) {
        for (size_t i = 0; i < pairs.size(); ++i) {
            CardMask rest = Melds::MaskOf(MyHand());
            rest &= ~(Melds::Bit(pairs[i][0]) | Melds::Bit(pairs[i][1]));
            const DeadWoodInfo dw = CardsUtil::GetDeadWoodInfo(rest);
            const float v = (1.0f - static_cast<float>(dw.num) / 11.0f) * 0.9f +
                            (1.0f - static_cast<float>(dw.point) / 100.0f) * 0.1f;
            // Strictly greater, so on a tie the earlier pair wins, and a pong beats an equal chow
            // because pongs are weighed first.
            if (v > best) {
                best = v;
                chosen = {pong, static_cast<int>(i)};
            }
        }
    };
    weigh(s.PongSet, true);
    weigh(s.ChowSet, false);
    return chosen;
}

AIBase::CloseApproach AIBase::GetCloseApproach() const {
    const CardsUtil::Split split = CardsUtil::GetDeadWood(MyHand());
    if (split.melds.empty()) return {false, split.info.num};
    std::vector<Hand> melds = _table.Meld;
    Hand left = split.rest;
    // One card is placed per pass and the scan starts again, both because the grown meld may take
    // more and because the erase shifts the indexes of left.
    for (bool moved = true; moved && !left.empty();) {
        moved = false;
        for (size_t i = 0; i < left.size() && !moved; ++i)
            for (Hand& meld : melds)
                if (CardsUtil::IsLayoff2(left[i], meld)) {
                    meld.push_back(left[i]);
                    left.erase(left.begin() + static_cast<long>(i));
                    moved = true;
                    break;
                }
    }
    const int r = static_cast<int>(left.size());
    if (r > 1) return {false, r};
    if (r == 1) return {true, r};
    // With nothing left over and a discard required, one can still be found if a laid-off card is
    // kept back, or if a seven allows a shorter meld.
    const bool out = !_table.Info.Rule.IsGoalByDiscard || split.info.num != 0 ||
                     std::any_of(MyHand().begin(), MyHand().end(), IsSeven);
    return {out, r};
}

bool AIBase::IsAimClose() const {
    if (!MySeat().IsNoMeldLayoff) return false;
    const CloseApproach approach = GetCloseApproach();
    // A seat that can already go out has no reason to wait, so its melds may go down now.
    if (approach.canGoOut) return false;
    size_t m = DealCardNum + 1;
    for (int i = 0; i < _table.PlayerNum(); ++i)
        if (i != _uid) m = std::min(m, _table.HandOf(i).size());
    // The shortest opposing hand sets the danger: 1 when it is down to one card, 0 at DealCardNum
    // cards.
    const float others = 1.0f - static_cast<float>(m - 1) / static_cast<float>(DealCardNum - 1);
    const float mine = static_cast<float>(approach.left) / static_cast<float>(DealCardNum + 1);
    const float value = (others * static_cast<float>(WeightCloseMin) + mine * static_cast<float>(WeightCloseDwn)) /
                        static_cast<float>(WeightCloseDwn + WeightCloseMin);
    // More leftover cards or a shorter opposing hand raise the value and so make holding back less
    // likely.
    return _closeMind > value;
}

}  // namespace Tavirone::SevenBridge
