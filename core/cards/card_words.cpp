/*
 * Builds a card's readable name from texts that the caller's function looks up by key. The pattern
 * text decides where rank and suit stand, and the code only fills its two blanks.
 */
#include "core/cards/card_words.h"

namespace Tavirone {

namespace {

const char* SuitKey(Suit s) {
    switch (s) {
        case Suit::Spade:
            return "CardSuitSpades";
        case Suit::Heart:
            return "CardSuitHearts";
        case Suit::Diamond:
            return "CardSuitDiamonds";
        case Suit::Club:
            return "CardSuitClubs";
        default:
            return nullptr;
    }
}

std::string RankWord(Rank r, const std::function<std::string(const char*)>& term) {
    switch (r) {
        case Rank::Ace:
            return term("CardRankAce");
        case Rank::Jack:
            return term("CardRankJack");
        case Rank::Queen:
            return term("CardRankQueen");
        case Rank::King:
            return term("CardRankKing");
        default:
            // R2 has the value 1, so the number shown is one higher: R10 is 9 and gives "10".
            return std::to_string(static_cast<int>(r) + 1);
    }
}

void ReplaceOnce(std::string& text, const std::string& blank, const std::string& word) {
    if (const auto at = text.find(blank); at != std::string::npos) text.replace(at, blank.size(), word);
}

}  // namespace

std::string CardWords(Suit suit, Rank rank, const std::function<std::string(const char*)>& term) {
    const char* suitKey = SuitKey(suit);
    // Checked before RankWord is used, whose default branch would write Rank::Joker, 13, as "14".
    if (!suitKey || rank < Rank::Ace || rank > Rank::King) return term(Term::CardJoker);
    std::string text = term(Term::CardWords);
    ReplaceOnce(text, "{rank}", RankWord(rank, term));
    ReplaceOnce(text, "{suit}", term(suitKey));
    return text;
}

}  // namespace Tavirone
