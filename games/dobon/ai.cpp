/*
 * Turns a position on the table into one decision for a seat. SelectDo asks the tactics in order
 * and takes the first answer; the card tactic goes back into the mind, where the aiType picks a
 * scoring table or a random draw. The suit after an 8 is a separate call that counts the hand as
 * it is then. The table is only read, while random choices advance the generator the caller passed
 * in.
 */
#include "games/dobon/ai.h"

#include <algorithm>
#include <optional>

namespace Tavirone::Dobon {

namespace {

// A tactic of the turn: a decision when it fits the position, nothing when the next one is to be asked.
struct Tactic {
    const char* name;
    std::optional<ActionSelect> (*decide)(AIBase& mind, const Table& table);
};

ActionSelect PassAction() {
    ActionSelect a;
    a.IsPass = true;
    return a;
}

// The order is the strategy: Dobon must come before any card, and the queens before the single
// card that would otherwise be chosen. The last entry always answers, so the list never runs dry.
constexpr Tactic TurnTactics[] = {
    {"call Dobon whenever the hand allows it",
     [](AIBase& m, const Table& t) -> std::optional<ActionSelect> {
         if (!t.IsDobonable(m.Uid())) return std::nullopt;
         ActionSelect a;
         a.IsDobon = true;
         return a;
     }},
    {"play every queen together when the rule allows it",
     [](AIBase& m, const Table& t) -> std::optional<ActionSelect> {
         if (!t.IsMultiQueens(m.Uid())) return std::nullopt;
         return m.SelectQueens();
     }},
    {"play a card when one is playable",
     [](AIBase& m, const Table& t) -> std::optional<ActionSelect> {
         if (t.SelectableCards(m.Uid()).empty()) return std::nullopt;
         return m.Select();
     }},
    {"pass when nothing is playable",
     [](AIBase&, const Table&) -> std::optional<ActionSelect> { return PassAction(); }},
};

// Indexed by the suit's number. Cards with a suit outside 0 to 3 are skipped, so the counts can
// add up to less than the hand.
std::array<int, 4> CountSuits(const Hand& hand) {
    std::array<int, 4> counts{};
    for (CardID c : hand) {
        const int s = static_cast<int>(SuitOf(c));
        if (s >= 0 && s < 4) ++counts[static_cast<size_t>(s)];
    }
    return counts;
}

int RankIndex(CardID card) {
    return static_cast<int>(RankOf(card));
}

}  // namespace

AIBase::AIBase(const Table& table, int uid, int aiType, Engine::Random& rng)
    : _table(table), _uid(uid), _aiType(aiType), _rng(rng) {}

ActionSelect AIBase::SelectDo() {
    for (const Tactic& t : TurnTactics)
        if (std::optional<ActionSelect> a = t.decide(*this, _table)) return *a;
    return PassAction();
}

ActionSelect AIBase::Select() {
    ActionSelect a;
    switch (_aiType) {
        case 0:
        case 3:
            a.TargetCard = Select_Basic(0);
            break;
        case 1:
        case 4:
            a.TargetCard = Select_Basic(1);
            break;
        default:
            a.TargetCard = Select_Random();
            break;
    }
    return a;
}

ActionSelect AIBase::SelectQueens() const {
    ActionSelect a;
    a.IsQueens = true;
    const Hand& hand = _table.HandOf(_uid);
    // The first queen in hand order becomes the target. Without one, TargetCard keeps its initial
    // value.
    const auto queen = std::find_if(hand.begin(), hand.end(), [](CardID c) { return RankOf(c) == Rank::Queen; });
    if (queen != hand.end()) a.TargetCard = *queen;
    return a;
}

Suit AIBase::SelectSuit() {
    // The cast turns a negative type into a huge number, so -1 names a random suit just as 3 and
    // above do.
    return static_cast<unsigned>(_aiType) > 2 ? SuitSelect_Random() : SuitSelect_Basic();
}

// Plain cards run from 12 for a 3 to 22 for a King. The suit term can outweigh rank: a 4 in a suit
// of three scores 18 + 13 = 31, a 9 in a suit of two 12 + 18 = 30.
int AIBase::ScoreYakufuda1(CardID card) {
    switch (RankOf(card)) {
        case RankDrawTwo:
            return 4;
        case RankNameSuit:
            return 2;
        case RankSkip:
        case RankReverse:
            return 5;
        default:
            return RankIndex(card) + 10;
    }
}

// Plain cards run from 5 to 15, below the 16 to 18 of the special ones, but only within one suit:
// a King in a suit of three has 18 + 15 = 33, a lone 2 has 6 + 18 = 24.
int AIBase::ScoreYakufuda2(CardID card) {
    switch (RankOf(card)) {
        case RankDrawTwo:
            return 18;
        case RankNameSuit:
            return 2;
        case RankSkip:
            return 16;
        case RankReverse:
            return 17;
        default:
            return RankIndex(card) + 3;
    }
}

CardID AIBase::Select_Basic(int scoreType) const {
    const std::array<int, 4> counts = CountSuits(_table.HandOf(_uid));
    // Joker stands for "nothing chosen yet" and is also the result when no card is playable.
    CardID best = CardID::Joker;
    int bestScore = 0;
    for (CardID c : _table.SelectableCards(_uid)) {
        // The count includes the candidate itself, so it is at least 1. The suit indexes the array
        // directly and must be one of the four.
        int score = ScoreSameSuit(counts[static_cast<size_t>(SuitOf(c))]);
        if (scoreType == 0) score += ScoreYakufuda1(c);
        if (scoreType == 1) score += ScoreYakufuda2(c);
        if (best == CardID::Joker || score > bestScore) {
            best = c;
            bestScore = score;
        }
    }
    return best;
}

CardID AIBase::Select_Random() {
    const std::vector<CardID> cards = _table.SelectableCards(_uid);
    if (cards.empty()) return CardID::Joker;
    return cards[static_cast<size_t>(_rng.Range(0, static_cast<int>(cards.size())))];
}

// Starts at a random suit and walks round all four. Only a strictly higher count replaces the
// choice, so ties go to the first suit met: counts 0, 2, 0, 2 with r = 2 visit 2, 3, 0, 1 and give
// suit 3. Since `best` starts at -1, an empty hand yields suit r itself.
Suit AIBase::SuitSelect_Basic() {
    const std::array<int, 4> counts = CountSuits(_table.HandOf(_uid));
    const int r = _rng.Range(0, 4);
    int best = -1;
    Suit choice = static_cast<Suit>(r);
    for (int i = 0; i < 4; ++i) {
        const int s = (r + i) % 4;
        if (counts[static_cast<size_t>(s)] > best) {
            best = counts[static_cast<size_t>(s)];
            choice = static_cast<Suit>(s);
        }
    }
    return choice;
}

Suit AIBase::SuitSelect_Random() {
    return static_cast<Suit>(_rng.Range(0, 4));
}

}  // namespace Tavirone::Dobon
