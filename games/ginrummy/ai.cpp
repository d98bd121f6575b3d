/*
 * Decides a computer seat's draw and throw by walking a fixed table of tactics chosen by the
 * mind's type. DrawCard and Select first strike the seat's own cards from remainingFlag, because
 * the ratings count a card as live while its bit is set there. For the rated types, Rate tries
 * each throw and EvaluateSelectHand scores the cards left. Select keeps the winning score in
 * current_ep, and the next draw measures the upcard's gain against it. BeginRound has to run at
 * each deal, or both values carry over.
 */
#include "games/ginrummy/ai.h"

#include <bit>
#include <vector>

namespace Tavirone::GinRummy {

namespace {

using Draw = ActionDrawCard::ActionType;
using Melds::Bit;
using Melds::MaskOf;

constexpr CardMask FullPack = (CardMask{1} << CardsInDeck) - 1;
constexpr float OneOf52 = 0.01923077f;  // the look-ahead weighs every unseen card as one of 52
constexpr int MaxLiveCards = 42;        // a rating counts live improving cards out of this many

int RankIndex(CardID c) {
    return static_cast<int>(RankOf(c));
}
int SuitIndex(CardID c) {
    return static_cast<int>(SuitOf(c));
}
// The layout has to match Melds::Bit, whose masks these bits are tested against: suit 2, rank 4 is
// bit 30.
CardMask CardAt(int suit, int rank) {
    return CardMask{1} << (suit * 13 + rank);
}
bool Allows(int allowed, Draw a) {
    return (allowed & Bits(a)) != 0;
}

// ---- the tactics -----------------------------------------------------------------------------------------------

struct DrawTactic {
    const char* name;
    bool (*fits)(AIBase&, int allowed);
    Draw (*decide)(AIBase&, int allowed);
};
struct SelectTactic {
    const char* name;
    bool (*fits)(AIBase&);
    ActionSelect (*decide)(AIBase&);
};

bool Always(AIBase&, int) {
    return true;
}
bool CanKnock(AIBase& ai) {
    return ai.TableState().Seats[static_cast<size_t>(ai.Uid())].KnockableDiscardIndex >= 0;
}
ActionSelect KnockNow(AIBase&) {
    return {ActionSelect::ActionType::Knock, CardID::SA};
}

constexpr DrawTactic BeginnerDraw[] = {
    {"toss a coin between the upcard and the stock, or the pass", Always,
     [](AIBase& ai, int allowed) {
         const bool heads = ai.CoinToss() < 0.5f;
         if (Allows(allowed, Draw::Pass)) return heads ? Draw::Discard : Draw::Pass;
         return heads || !Allows(allowed, Draw::Pool) ? Draw::Discard : Draw::Pool;
     }},
};

// Order matters: the first entry settles the forced case without rating anything, and the last
// relies on it, since by then either Pass or Pool is allowed.
constexpr DrawTactic HighLevelDraw[] = {
    {"after the other's pass, take the upcard",
     [](AIBase&, int allowed) { return !Allows(allowed, Draw::Pass) && !Allows(allowed, Draw::Pool); },
     [](AIBase&, int) { return Draw::Discard; }},
    {"take the upcard when it improves the hand", [](AIBase& ai, int) { return ai.EvaluateDrawCard(ai.MyHand()); },
     [](AIBase&, int) { return Draw::Discard; }},
    {"otherwise pass the first upcard, or draw from the stock", Always,
     [](AIBase&, int allowed) { return Allows(allowed, Draw::Pass) ? Draw::Pass : Draw::Pool; }},
};

constexpr SelectTactic BeginnerSelect[] = {
    {"knock as soon as the hand may", CanKnock, KnockNow},
    {"throw what leaves the least dead wood, never the card just drawn", [](AIBase&) { return true; },
     [](AIBase& ai) {
         return ActionSelect{ActionSelect::ActionType::Discard, AIBase::GetMinDeadWoodPointIndex(ai.MyHand())};
     }},
};

constexpr SelectTactic HighLevelSelect[] = {
    {"knock as soon as the hand may", CanKnock, KnockNow},
    {"throw the card whose loss keeps the best rating", [](AIBase&) { return true; },
     [](AIBase& ai) {
         const Hand& hand = ai.MyHand();
         const AIEvaluateResult r = ai.Rate(hand);
         // The score belongs to the hand without the thrown card, which is the hand the next draw
         // starts from. A knock never gets here and leaves the kept rating as it was.
         ai.KeepRating(r.score);
         return ActionSelect{ActionSelect::ActionType::Discard, hand[static_cast<size_t>(r.index)]};
     }},
};

template <size_t N>
Draw FirstFit(const DrawTactic (&tactics)[N], AIBase& ai, int allowed) {
    for (const DrawTactic& t : tactics)
        if (t.fits(ai, allowed)) return t.decide(ai, allowed);
    return Draw::Discard;
}
template <size_t N>
ActionSelect FirstFit(const SelectTactic (&tactics)[N], AIBase& ai) {
    for (const SelectTactic& t : tactics)
        if (t.fits(ai)) return t.decide(ai);
    return {};
}

}  // namespace

float ThinkSeconds(int gameSpeed) {
    return ThinkingSeconds(PlayThinkTable, gameSpeed);
}

bool IsAIType(int aiType) {
    return aiType >= 0 && aiType <= 3;
}

// The values follow the field order of Weights. Beginner keeps the zero defaults, so the rating
// methods, which divide by weight sums, must not be used for it.
AIBase::Weights AIBase::Weights::For(AIType type) {
    switch (type) {
        case AIType::Intermediate_A:
            return {1, 0, 0.01f, 0, 1, 15, 10, false};
        case AIType::Intermediate_B:
            return {0, 1, 0.01f, 0, 1, 10, 12, false};
        case AIType::Advanced:
            return {10, 10, 0.01f, 0, 1, 15, 10, true};
        case AIType::Beginner:
            break;
    }
    return {};
}

// The table and the generator are held by reference and must outlive the mind.
AIBase::AIBase(const Table& table, int uid, AIType type, Engine::Random& rng)
    : _table(table), _uid(uid), _type(type), _w(Weights::For(type)), _rng(rng) {
    BeginRound();
}

void AIBase::BeginRound() {
    remainingFlag = FullPack;
    current_ep = -1;
}

void AIBase::RecordDiscard(CardID card) {
    remainingFlag &= ~Bit(card);
}

void AIBase::SeeOwnHand() {
    remainingFlag &= ~MaskOf(MyHand());
}

int AIBase::GetSelectableActionDrawCard() const {
    if (_table.Info.FirstDiscardFlag) return Bits(Draw::Pool) | Bits(Draw::Discard);
    return _uid == _table.Info.DealerUid ? Bits(Draw::Discard) : Bits(Draw::Discard) | Bits(Draw::Pass);
}

ActionDrawCard::ActionType AIBase::DrawCard() {
    SeeOwnHand();
    const int allowed = GetSelectableActionDrawCard();
    return _type == AIType::Beginner ? FirstFit(BeginnerDraw, *this, allowed) : FirstFit(HighLevelDraw, *this, allowed);
}

ActionSelect AIBase::Select() {
    SeeOwnHand();
    return _type == AIType::Beginner ? FirstFit(BeginnerSelect, *this) : FirstFit(HighLevelSelect, *this);
}

bool AIBase::EvaluateDrawCard(const Hand& cards) {
    // A rating with no weight does not take part (and has no effect on what the mind keeps).
    const float a = _w.DrawCardEup != 0 ? EvaluateDrawCardFromDiscard(cards) : 0.0f;
    const float b = _w.DrawCardDwp != 0 ? EvaluateDrawCardFromDiscard2(cards) : 0.0f;
    // A weighted mean. For Advanced, a saving of 3 points with no rating gain gives (0.03 * 10 + 0
    // * 10) / 20 = 0.015, above the 0.01 threshold; a saving of 1 gives 0.005 and is refused.
    const float v = (b * static_cast<float>(_w.DrawCardDwp) + a * static_cast<float>(_w.DrawCardEup)) /
                    static_cast<float>(_w.DrawCardDwp + _w.DrawCardEup);
    return v > _w.ThresholdDrawFromDiscard;
}

// An upcard that fits nothing adds just its own points, so s is 0. With S2 S3 S4 in hand, S5 adds
// no dead wood, so s is -5 and the result 0.05. The discard pile must not be empty.
float AIBase::EvaluateDrawCardFromDiscard2(const Hand& cards) {
    const CardID top = _table.Discard.back();
    const CardMask hand = MaskOf(cards);
    const int d0 = CardsUtil::GetDeadWood(hand).deadWood;
    const int d1 = CardsUtil::GetDeadWood(hand | Bit(top)).deadWood;
    const int s = d1 - (d0 + CardsUtil::PointOf(top));
    return s <= 0 ? static_cast<float>(-s) / 100.0f : 0.0f;
}

float AIBase::EvaluateDrawCardFromDiscard(const Hand& cards) {
    // With no kept score yet, the hand is rated once here and the result stays for later calls.
    if (current_ep < 0) current_ep = EvaluateSelectHand(MaskOf(cards), remainingFlag);
    Hand plus = cards;
    plus.push_back(_table.Discard.back());
    const AIEvaluateResult r = Rate(plus);
    // The upcard was appended last, so this index means the best throw is the upcard itself and
    // taking it gains nothing.
    if (r.index == static_cast<int>(cards.size())) return 0;
    const float gain = r.score - current_ep;
    return gain > 0 ? gain : 0.0f;
}

AIEvaluateResult AIBase::EvaluateSelect(const Hand& cards) {
    AIEvaluateResult best;
    const CardMask all = MaskOf(cards);
    for (size_t i = 0; i < cards.size(); ++i) {
        const float h = EvaluateSelectHand(all & ~Bit(cards[i]), remainingFlag);
        const float s = (static_cast<float>(_w.Discard) * 0.0f + h * static_cast<float>(_w.Remain)) /
                        static_cast<float>(_w.Discard + _w.Remain);
        // The first card always counts, so that a list whose every rating is 0 or below still names one.
        if (best.index < 0 || s > best.score) best = {s, static_cast<int>(i)};
    }
    return best;
}

// Scores a throw by rating the remaining hand with each unseen card added in turn. The sum is
// divided by 52, not by the number unseen: 26 unseen cards rated 0.5 each give 0.25. Throws stay
// comparable when the hand is already struck from remainingFlag, as all then run over the same
// set.
AIEvaluateResult AIBase::EvaluateSelectWithPrediction(const Hand& cards) {
    AIEvaluateResult best;
    const CardMask all = MaskOf(cards);
    for (size_t i = 0; i < cards.size(); ++i) {
        const CardMask rest = all & ~Bit(cards[i]);
        // An upcard under consideration may still count as unseen; once thrown, it must not be
        // drawn back in the look-ahead.
        const CardMask work = remainingFlag & ~Bit(cards[i]);
        float sum = 0;
        // Takes the set bits from the lowest up: from binary 1100, d is 0100, and the step then
        // leaves 1000.
        for (CardMask unseen = work; unseen != 0; unseen &= unseen - 1) {
            const CardMask d = unseen & (~unseen + 1);
            sum = sum + EvaluateSelectHand(rest | d, work & ~d) * OneOf52;
        }
        const float s = (static_cast<float>(_w.Discard) * 0.0f + sum * static_cast<float>(_w.Remain)) /
                        static_cast<float>(_w.Discard + _w.Remain);
        if (best.index < 0 || s > best.score) best = {s, static_cast<int>(i)};
    }
    return best;
}

// Only cards outside the melds are searched for waits. With Intermediate_B's weights, dead wood 20
// and 4 live cards give (0.8 * 10 + 4 / 42 * 12) / 22, about 0.416.
float AIBase::EvaluateSelectHand(CardMask cards, CardMask remain) const {
    const auto split = CardsUtil::GetDeadWood(cards);
    const int w = EvaluateSelectHandSub1(cards & ~split.Melded(), remain);
    const float dwp = (1.0f - static_cast<float>(split.deadWood) / 100.0f) * static_cast<float>(_w.RemainDwp);
    const float live =
        (static_cast<float>(w) / static_cast<float>(MaxLiveCards)) * static_cast<float>(_w.RemainDeadWood);
    return (dwp + live) / static_cast<float>(_w.RemainDeadWood + _w.RemainDwp);
}

// Waits are gathered in a mask, so a card wanted by two pairs counts once: S5 S6 S8 waits for S4
// and S7, which is 2 and not 3.
int AIBase::EvaluateSelectHandSub1(CardMask dead, CardMask remain) {
    CardMask waitFlag = 0;
    const std::vector<CardID> cards = Melds::CardsOf(dead);
    for (size_t i = 0; i < cards.size(); ++i)
        for (size_t j = i + 1; j < cards.size(); ++j) {
            const CardID x = cards[i], y = cards[j];  // in suit-then-rank order: in one suit y is the higher
            const int rx = RankIndex(x), ry = RankIndex(y), sx = SuitIndex(x);
            if (rx == ry) {
                // The other two of the rank would make a set.
                for (int s = 0; s < 4; ++s)
                    if (s != sx && s != SuitIndex(y)) waitFlag |= CardAt(s, rx);
            } else if (SuitIndex(y) == sx && ry == rx + 1) {
                // Runs stop at the ace and the king. Without these two cases, rank -1 or 13 would
                // reach CardAt and point outside the suit.
                if (rx == 0)
                    waitFlag |= CardAt(sx, 2);
                else if (ry == 12)
                    waitFlag |= CardAt(sx, 10);
                else
                    waitFlag |= CardAt(sx, rx - 1) | CardAt(sx, ry + 1);
            } else if (SuitIndex(y) == sx && ry == rx + 2) {
                waitFlag |= CardAt(sx, rx + 1);
            }
        }
    return std::popcount(waitFlag & remain);
}

// Ties go to the earlier card: if throwing D10 or CK leaves 31 either way, the one listed first
// goes. The list must not be empty, and its first card stands when no throw gets below 100.
CardID AIBase::GetMinDeadWoodPointIndex(const Hand& cards) {
    const CardMask all = MaskOf(cards);
    int best = 100;
    CardID chosen = cards.front();
    for (size_t i = 0; i + 1 < cards.size(); ++i) {
        const int dw = CardsUtil::GetDeadWood(all & ~Bit(cards[i])).deadWood;
        if (dw < best) {
            best = dw;
            chosen = cards[i];
        }
    }
    return chosen;
}

}  // namespace Tavirone::GinRummy
