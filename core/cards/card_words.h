#pragma once
// A card's name as a player reads it, in the language of the texts: "Jack of Hearts", "ハートのJ".

#include <functional>
#include <string>

#include "core/cards/card_types.h"

namespace Tavirone {

namespace Term {
inline constexpr const char* CardWords = "CardWords";  // "{rank} of {suit}": where the two go in this language
inline constexpr const char* CardJoker = "CardJoker";
}  // namespace Term

// `term` gives the text of a key. The joker's suit or rank names the joker.
std::string CardWords(Suit suit, Rank rank, const std::function<std::string(const char*)>& term);

}  // namespace Tavirone
