#include "core/cards/card_words.h"

#include <gtest/gtest.h>

#include "tests/installed_terms.h"

namespace Tavirone {
namespace {

// The order of suit and rank is the language's; the joker is named whole.
TEST(CardWords, EachLanguagePutsSuitAndRankInItsOwnOrder) {
    const struct {
        Suit suit;
        Rank rank;
        const char *en, *ja;
    } cases[] = {
        {Suit::Spade, Rank::King, "King of Spades", "スペードのK"},
        {Suit::Heart, Rank::R2, "2 of Hearts", "ハートの2"},
        {Suit::Joker, Rank::Joker, "Joker", "ジョーカー"},
    };
    const auto en = Testing::InstalledTerms("en", {"core"});
    const auto ja = Testing::InstalledTerms("ja", {"core"});
    for (const auto& c : cases) {
        EXPECT_EQ(CardWords(c.suit, c.rank, en), c.en);
        EXPECT_EQ(CardWords(c.suit, c.rank, ja), c.ja);
    }
}

}  // namespace
}  // namespace Tavirone
