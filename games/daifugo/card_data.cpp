/*
 * Gives a card its strength in the normal and the reversed order, and restores its per-round flags
 * on Reset.
 */
#include "games/daifugo/card_data.h"

namespace Tavirone::Daifugo {

int CardData::PowerOf(Tavirone::Rank rank) {
    switch (rank) {
        case Tavirone::Rank::Joker:
            return 15;
        case Tavirone::Rank::R2:
            return 14;
        case Tavirone::Rank::Ace:
            return 13;
        default:
            return static_cast<int>(rank);  // R3 is 2, King is 12
    }
}

void CardData::Initialize(Tavirone::Suit suit, Tavirone::Rank rank, int uid) {
    CardBase::Initialize(suit, rank, uid);
    Power = PowerOf(rank);
    // Subtracting from 16 mirrors the range 2 to 14 onto itself: a 3 goes from 2 to 14, still
    // below the joker's 15.
    Rpower = rank == Tavirone::Rank::Joker ? 15 : 16 - Power;
}

void CardData::Reset() {
    CardScale() = 0.6f;
    CardBase::Reset();
    IsSelectable = true;
    IsChanged = false;
}

}  // namespace Tavirone::Daifugo
