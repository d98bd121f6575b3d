/*
 * Decides a computer seat's turn and its declaration from the table's present state. Select1 finds
 * the best suits of hand and field once, packs them into a Position and asks TurnTactics in order;
 * the last entry has no condition, so a choice comes out in every position. Select2 judges the
 * hand after the exchange. The mind keeps a reference to the table and stores no result, so the
 * table must outlive it and a later call sees later cards.
 */
#include "games/fiftyone/ai.h"

#include <optional>

namespace Tavirone::Fiftyone {

namespace {

// GetMaxNumSuit replaces its best on a strict gain alone, so this order settles full ties: H9 H2
// and D9 D2 beside the joker both give 3 cards and 22 points, and hearts win.
constexpr Suit SuitOrder[] = {Suit::Spade, Suit::Heart, Suit::Diamond, Suit::Club};

bool CountsFor(CardID card, Suit suit) {
    return card == CardID::Joker || SuitOf(card) == suit;
}

ActionSelect Plain(ActionType type) {
    ActionSelect a;
    a.Action = type;
    return a;
}

// What every tactic reads: the mind, the seat, and the best suits of the hand and the field.
struct Position {
    const AIBase& mind;
    const Seat& seat;
    const Hand& field;
    MaxNumSuit hand;
    MaxNumSuit best;  // of the field
    int fieldIndex;   // the field's best card for the hand's suit, -1 for none

    bool IsOneSuit() const { return AIBase::GetCardNum(seat.Cards, hand.suit) == HandCardNum; }
};

// A tactic of the turn: a choice when it fits the position, nothing when the next one is to be asked.
struct Tactic {
    const char* name;
    std::optional<ActionSelect> (*decide)(const Position& p);
};

ActionSelect ChangeWeakest(const Position& p) {
    ActionSelect a = Plain(ActionType::Change);
    // In the order of TurnTactics the index is -1 here only after a release, when the second
    // tactic has stood aside; field card 0 is then taken.
    a.GetCardIndex = p.fieldIndex < 0 ? 0 : p.fieldIndex;
    a.SendCardIndex = AIBase::GetIndexLowScore(p.seat.Cards, p.hand.suit);
    return a;
}

constexpr Tactic TurnTactics[] = {
    {"change all for a field stronger in another suit",
     [](const Position& p) -> std::optional<ActionSelect> {
         // The field must be strictly ahead in count and in total: four hearts worth 40 replace a
         // hand of three spades worth 26, but three hearts worth 30 do not.
         if (p.hand.suit == p.best.suit || p.hand.num >= p.best.num || p.hand.score >= p.best.score)
             return std::nullopt;
         return Plain(ActionType::ChangeAll);
     }},
    {"nothing for the hand's suit: keep a hand of one suit, else release",
     [](const Position& p) -> std::optional<ActionSelect> {
         if (p.fieldIndex >= 0 || p.seat.IsRelease) return std::nullopt;
         return Plain(p.IsOneSuit() ? ActionType::Pass : ActionType::Release);
     }},
    {"from the second lap, keep a hand of one suit that the field cannot improve",
     [](const Position& p) -> std::optional<ActionSelect> {
         // The tactic above has already dealt with a field without the suit, so GetCardIndex is a
         // fitting card here. TurnCount starts at 0, which makes 1 the second lap.
         if (p.seat.IsRelease || p.mind.TableState().Info.TurnCount < 1 || !p.IsOneSuit()) return std::nullopt;
         const ActionSelect change = ChangeWeakest(p);
         const CardID send = p.seat.Cards[static_cast<size_t>(change.SendCardIndex)];
         const CardID get = p.field[static_cast<size_t>(change.GetCardIndex)];
         // Equal scores are traded too: a King goes for a 10, while a 5 is kept over a 2.
         if (CardScore(send) <= CardScore(get)) return std::nullopt;
         return Plain(ActionType::Pass);
     }},
    {"change the weakest card that does not fit for the field's best of the suit",
     [](const Position& p) -> std::optional<ActionSelect> { return ChangeWeakest(p); }},
};

}  // namespace

int CallThreshold(int aiType) {
    switch (aiType) {
        case 1:
            return 50;
        case 2:
            return 45;
        case 3:
            return 35;
        case 4:
            return 20;
        default:
            return 40;
    }
}

AIBase::AIBase(const Table& table, int uid, int aiType) : _table(table), _uid(uid), _aiType(aiType) {}

int AIBase::GetCardNum(const Hand& cards, Suit suit) {
    int n = 0;
    for (CardID c : cards)
        n += CountsFor(c, suit) ? 1 : 0;
    return n;
}

int AIBase::GetScore(const Hand& cards, Suit suit) {
    int total = 0;
    for (CardID c : cards)
        total += CountsFor(c, suit) ? CardScore(c) : 0;
    return total;
}

MaxNumSuit AIBase::GetMaxNumSuit(const Hand& cards) {
    // The count of -1 lets the first suit in even with no cards, so an empty list gives spades
    // with 0 and 0.
    MaxNumSuit best;
    for (Suit s : SuitOrder) {
        const int num = GetCardNum(cards, s);
        const int score = GetScore(cards, s);
        if (num > best.num || (num == best.num && score > best.score)) best = {s, num, score};
    }
    return best;
}

int AIBase::GetFieldIndexMaxScore(const Hand& field, Suit suit) {
    int index = -1;
    for (size_t i = 0; i < field.size(); ++i)
        if (CountsFor(field[i], suit) &&
            (index < 0 || CardScore(field[i]) > CardScore(field[static_cast<size_t>(index)])))
            index = static_cast<int>(i);
    return index;
}

int AIBase::GetIndexLowScore(const Hand& hand, Suit suit) {
    // Without this case a hand of one suit would have no misfit to find, and ChangeWeakest would
    // send index -1.
    const bool allFit = GetCardNum(hand, suit) == static_cast<int>(hand.size());
    int index = -1;
    for (size_t i = 0; i < hand.size(); ++i)
        if ((allFit || !CountsFor(hand[i], suit)) &&
            (index < 0 || CardScore(hand[i]) < CardScore(hand[static_cast<size_t>(index)])))
            index = static_cast<int>(i);
    return index;
}

ActionSelect AIBase::Select1() const {
    const Seat& seat = _table.SeatOf(_uid);
    const MaxNumSuit hand = GetMaxNumSuit(seat.Cards);
    const Position p{
        *this, seat, _table.Field, hand, GetMaxNumSuit(_table.Field), GetFieldIndexMaxScore(_table.Field, hand.suit)};
    for (const Tactic& t : TurnTactics)
        if (std::optional<ActionSelect> a = t.decide(p)) return *a;
    return ChangeWeakest(p);
}

DeclareAnswer AIBase::Select2() const {
    const Hand& hand = MyHand();
    if (!IsSameSuit(hand)) return DeclareAnswer::Continue;
    // The namespace is needed because the class's own GetScore, which takes a suit, hides the
    // table's function.
    const int v = Fiftyone::GetScore(hand);
    if (v == TopScore) return DeclareAnswer::Stop;
    if (v >= CallThreshold(_aiType)) return DeclareAnswer::Call;
    return _table.SeatOf(_uid).PassCount < 2 ? DeclareAnswer::Continue : DeclareAnswer::Call;
}

}  // namespace Tavirone::Fiftyone
