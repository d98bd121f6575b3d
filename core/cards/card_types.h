#pragma once
// The card vocabulary shared by all 24 games.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Tavirone {

enum class Suit : int32_t { Invalid = -1, Spade = 0, Heart = 1, Diamond = 2, Club = 3, Joker = 4 };
enum class Rank : int32_t { Invalid = -1, Ace = 0, R2, R3, R4, R5, R6, R7, R8, R9, R10, Jack, Queen, King, Joker };
enum class CardColor : int32_t { Black = 0, Red = 1, Joker = 2 };

// suit × 13 + rank; the joker is 52.
enum class CardID : int32_t {
    SA = 0,
    S2,
    S3,
    S4,
    S5,
    S6,
    S7,
    S8,
    S9,
    S10,
    SJ,
    SQ,
    SK,
    HA,
    H2,
    H3,
    H4,
    H5,
    H6,
    H7,
    H8,
    H9,
    H10,
    HJ,
    HQ,
    HK,
    DA,
    D2,
    D3,
    D4,
    D5,
    D6,
    D7,
    D8,
    D9,
    D10,
    DJ,
    DQ,
    DK,
    CA,
    C2,
    C3,
    C4,
    C5,
    C6,
    C7,
    C8,
    C9,
    C10,
    CJ,
    CQ,
    CK,
    Joker
};

constexpr int CardsInDeck = 52;
constexpr int BackImageId = 53;  // a face set's own back

constexpr CardID ConvertSuitRankToID(Suit suit, Rank rank) {
    return suit == Suit::Joker ? CardID::Joker
                               : static_cast<CardID>(static_cast<int>(suit) * 13 + static_cast<int>(rank));
}
constexpr Suit SuitOf(CardID id) {
    return id == CardID::Joker ? Suit::Joker : static_cast<Suit>(static_cast<int>(id) / 13);
}
constexpr Rank RankOf(CardID id) {
    return id == CardID::Joker ? Rank::Joker : static_cast<Rank>(static_cast<int>(id) % 13);
}
constexpr CardColor ColorOf(Suit suit) {
    return suit == Suit::Spade || suit == Suit::Club      ? CardColor::Black
           : suit == Suit::Heart || suit == Suit::Diamond ? CardColor::Red
                                                          : CardColor::Joker;
}

// "SA", "H10", "CK", "Joker".
std::string CardName(CardID id);
// The reverse of CardName; false for anything else.
bool ParseCardName(const std::string& text, CardID& out);
// Cards written as names between spaces, "S3 S4 HQ"; false, and `out` untouched, when any name is not a card.
bool ParseCardNames(const std::string& text, std::vector<CardID>& out);
// Whether `order` names each of the 52 cards and `jokers` jokers (uids 52 on) once, as a shuffled pack to deal from
// does.
bool IsFullDeckOrder(std::span<const int> order, int jokers = 0);
// Whether `order` names each of 0 … n − 1 once.
bool IsPermutation(std::span<const int> order, int n);

// A hand of plain card ids: whether it holds a card, and the card taken out of it (false when it is not there).
bool HoldsCard(const std::vector<CardID>& hand, CardID card);
bool TakeCard(std::vector<CardID>& hand, CardID card);
// The two orders a hand of plain card ids is shown in, as the rummy games' sort button switches them: by suit
// (spades, hearts, diamonds, clubs, the joker last) and then rank, ace first; or by rank, ace first and the joker
// last, and then suit. Equal cards keep their order.
enum class SortType { Rank = 0, Suit = 1 };
void SortBySuit(std::vector<CardID>& cards);
void SortByRank(std::vector<CardID>& cards);
void SortCards(std::vector<CardID>& cards, SortType type);

// Rank labels as card names are written in tests and logs ("S10", "HJ").
extern const char* const StrRank[14];

}  // namespace Tavirone
