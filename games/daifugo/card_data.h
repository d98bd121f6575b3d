#pragma once
// Daifugo: a climbing game for four to six players with one 53-card pack (the joker is wild). Each play must beat
// the last one on the table with as many cards: a single, a set of one rank, or a run of three or more of one suit.
// Passing is always allowed, and a player who passed may play again on the same table; when everyone else has
// passed the table is cleared and the last player to play leads. The first out becomes Daifugo and takes cards
// from the last, the Daihinmin, in the next round.
//
// Strength climbs 3, 4, … K, A, 2, and the joker beats all. Four or more cards at once (a run too) start a
// revolution, which reverses the order until the next one; the joker stays on top either way. Optional rules:
// eight-cut (8s clear the table and their player leads again), eleven-back (Jacks reverse the order until the table
// clears), tie-down (two or three plays in a row in the same suits lock the suits), miyako-ochi (when someone else
// goes out first, the reigning Daifugo falls to last) and the spade 3 that beats a lone joker. Going out on 2s
// (3s in a revolution), on the lone joker or, under eight-cut, on 8s is a foul and puts the player at the bottom.

#include <vector>

#include "core/cards/card_base.h"

namespace Tavirone::Daifugo {

class CardData : public CardBase {
  public:
    int Power = 0;   // 3 → 2 … 2 → 14, joker 15
    int Rpower = 0;  // 16 − Power; the joker keeps 15
    bool IsChanged = false;
    bool IsSelectable = true;

    // Strength in the order in force now.
    int Cpower() const { return IsReverse() ? Rpower : Power; }
    bool IsJoker() const { return CardID == Tavirone::CardID::Joker; }

    void Initialize(Tavirone::Suit suit, Tavirone::Rank rank, int uid) override;
    void Reset() override;

    static bool IsReverse() { return Globals().IsReverse; }
    static void Reverse() { Globals().IsReverse = !Globals().IsReverse; }
    static void Normal() { Globals().IsReverse = false; }

    static int PowerOf(Tavirone::Rank rank);
};

using CardList = std::vector<CardData*>;

}  // namespace Tavirone::Daifugo
