#pragma once
// Daifugo's combinations and their tests. A set is cards of one rank (the joker may stand in); a run is three or
// more of one suit whose strengths climb by one, the joker filling at most one gap. Runs follow the base order
// whatever the revolution, so 3-4-5 up to K-A-2 are runs and 2-3-4 is not. Every test that sorts does so in place.

#include "games/daifugo/card_data.h"

namespace Tavirone::Daifugo::CardsUtil {

void SortBySuit(CardList& cards);
void SortByRank(CardList& cards);
void SortByPower(CardList& cards);
void SortByCurrentPower(CardList& cards);

// The cards form a playable combination.
bool IsSelectable1(CardList& cards);
// The combination beats the field; `maxCurrentPower` is the top of the field's run.
bool IsSelectable2(CardList& cards, CardList& field, bool isSpade3WinJoker, int maxCurrentPower, bool& isSpade3Applied);
// The combination follows the suits that the tie-down locks.
bool IsSelectableWithTieDown(CardList& cards, const std::vector<CardList>& fieldSet, bool tiedown);
// The suits of `cards1` match those of `cards2` one to one, the joker of `cards1` standing in for one.
bool IsSameSuit(const CardList& cards1, const CardList& cards2);
// A run by current strength, read from the first card as given.
bool IsStairs(CardList& cards);
bool IsSameRank(const CardList& cards);
bool IsTargetRankSet(const CardList& cards, Rank rank);
bool IsTargetRankSet2(const CardList& cards, Rank rank1, Rank rank2);
bool HasJoker(const CardList& cards);
// The whole legality of a selection against the table, as the human's turn applies it.
bool IsLegalPlay(CardList selection, CardList field, const std::vector<CardList>& fieldSet, bool isSpade3WinJoker,
                 int fieldStairsMaxCpower, bool isTieDown);

// For the count of combinations left in a hand ordered by current strength.
bool DeleteSameRank(CardList& cards, int n);
bool DeleteStairs(CardList& cards, int seqnum);

}  // namespace Tavirone::Daifugo::CardsUtil
