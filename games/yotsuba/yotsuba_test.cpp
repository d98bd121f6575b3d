/*
 * Checks the Yotsuba rules on plain cards first, then plays the running game through simulated
 * taps. The game tests start a Rig, press the start button and then play either the known deal
 * from FixedDeal or seeded ones. FindSet proposes what to remove and LegalSet checks what went;
 * neither calls Judge, so a mistake in Judge cannot hide itself. Card orders pass through
 * DeckPlaces, because CardsManager::DealCards counts its places without the tens.
 */
#include "games/yotsuba/yotsuba.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/flow/card_invariant.h"
#include "core/saves/save_data_global.h"
#include "tests/card_text.h"
#include "tests/patience/pairing_checks.h"

namespace Tavirone::Yotsuba {
namespace {

using Patience::Pick;
using Patience::Testing::Rig;
using Patience::Testing::TapMiddle;
using Tavirone::Testing::CardsOf;

// An empty text stands for nothing chosen yet and gives an empty vector without going through
// CardsOf.
std::vector<CardID> Cards(const std::string& text) {
    return text.empty() ? std::vector<CardID>{} : CardsOf(text);
}

TEST(YotsubaRules, ASuitsCardsMakeFifteenOrAreItsThreeCourtCards) {
    // The cases on either side of fifteen matter most: S7 S5 is 12, so S6 makes 18 and starts
    // again, while S3 makes 15 and takes. D4 with DJ, in both orders, shows that number and court
    // cards never mix even in one suit.
    struct Case {
        const char *chosen, *tapped;
        Pick pick;
    } cases[] = {
        {"", "C6", Pick::Add},       {"C6", "C9", Pick::Take},
        {"C6", "H9", Pick::Restart}, {"SA S2 S3 S4", "S5", Pick::Take},
        {"S3 S5", "SA", Pick::Add},  {"S7 S5", "S6", Pick::Restart},
        {"S7 S5", "S3", Pick::Take}, {"D4", "DJ", Pick::Restart},
        {"DJ", "D4", Pick::Restart}, {"DJ", "DK", Pick::Add},
        {"DJ DK", "DQ", Pick::Take}, {"DJ DK", "HQ", Pick::Restart},
        {"H9", "H5", Pick::Add},     {"H9 H5", "HA", Pick::Take},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Judge(Cards(c.chosen), Cards(c.tapped).front()), c.pick) << c.chosen << " + " << c.tapped;
    // Exactly seventeen sets of a suit's number cards make fifteen.
    int sets = 0;
    // Each mask is one choice of cards, bit v being the card with id v and value v + 1. Mask 288
    // has bits 5 and 8 set, which is the six and the nine, so it counts. Starting at 1 leaves out
    // the empty choice.
    for (int mask = 1; mask < (1 << 9); ++mask) {
        std::vector<CardID> set;
        for (int v = 0; v < 9; ++v)
            if (mask & (1 << v)) set.push_back(static_cast<CardID>(v));
        sets += SumOf(set) == SetSum;
    }
    EXPECT_EQ(sets, 17);
}

// The deal's order names the 48 cards by their place in the deck without its tens.
std::vector<int> DeckPlaces(const std::vector<int>& uids) {
    // Undoes the `dealt` list in CardsManager::DealCards. uid / 13 takes off one ten for each full
    // suit before the card, and the last term takes off its own suit's ten for a Jack, Queen or
    // King: uid 12 becomes 11, uid 13 becomes 12 and uid 25 becomes 23. The input must hold no
    // ten, since uid 9 would give 9, the same place as the Jack at uid 10.
    std::vector<int> out;
    for (int uid : uids)
        out.push_back(uid - uid / 13 - (uid % 13 > 9 ? 1 : 0));
    return out;
}

// Sets one after another: the square takes the first sixteen, column by column, the stock the rest.
std::vector<int> FixedDeal() {
    // Each suit is written as four sets, twelve cards, so the square gets all the spades and then
    // H6 H9 H7 H8. The stock starts with HA.
    std::string text;
    for (const char* s : {"S", "H", "D", "C"})
        for (const char* set : {"6 9", "7 8", "A 2 3 4 5", "J Q K"}) {
            std::string t(set);
            size_t from = 0;
            while (from < t.size()) {
                // At the last value `to` is npos; the count is then far too large and substr stops
                // at the end of the text, so "6 9" still gives S6 and S9.
                const size_t to = t.find(' ', from);
                text += s + t.substr(from, to - from) + " ";
                from = to == std::string::npos ? t.size() : to + 1;
            }
        }
    const auto sets = CardsOf(text);
    const std::vector<CardID> square(sets.begin(), sets.begin() + 16);
    std::vector<CardID> stock(sets.begin() + 16, sets.end());
    // The stock is dealt from its back, so it is reversed to bring out the sets in the order they
    // were written.
    std::reverse(stock.begin(), stock.end());
    return DeckPlaces(Patience::Testing::DealFor(square, stock));
}

CardsManager& NewDeal(Rig& r, const std::vector<int>& order) {
    return Patience::Testing::NewDeal<CardsManager>(r, order);
}

// The rules as the player reads them: cards of one suit, Ace to nine, adding up to fifteen; or a suit's Jack,
// Queen and King.
::testing::AssertionResult LegalSet(const std::vector<Card*>& gone) {
    // The suit is compared with the first card's, and the two flags below start true and drop at
    // the first card that does not fit. A ten drops both, so a set with a ten in it fails whatever
    // its sum.
    const bool oneSuit =
        !gone.empty() && std::all_of(gone.begin(), gone.end(), [&](const Card* c) { return c->Suit == gone[0]->Suit; });
    int sum = 0;
    bool numbers = true, courts = true;
    for (const Card* c : gone) {
        sum += c->RealNumber;
        numbers = numbers && c->RealNumber <= 9;
        courts = courts && c->RealNumber >= 11;
    }
    if (oneSuit && ((numbers && sum == 15) || (courts && gone.size() == 3))) return ::testing::AssertionSuccess();
    auto out = ::testing::AssertionFailure() << "removed";
    for (const Card* c : gone)
        out << " " << CardName(c->CardID);
    return out;
}

std::vector<Card*> FindSet(CardsManager& g) {
    std::vector<Card*> on;
    for (Pile* p : g.Places())
        if (!p->empty()) on.push_back(p->front());
    // Suits are tried in turn, and within a suit the three court cards come before the number
    // sets. The first match is returned, so the same square always gives the same answer.
    for (Suit s : {Suit::Spade, Suit::Heart, Suit::Diamond, Suit::Club}) {
        std::vector<Card*> numbers, courts;
        for (Card* c : on)
            if (c->Suit == s) (c->RealNumber <= 9 ? numbers : courts).push_back(c);
        if (courts.size() == 3) return courts;
        // Tries every group of the suit's number cards on the square. There are at most nine, so
        // at most 511 masks; with none the loop does not run.
        for (int mask = 1; mask < (1 << numbers.size()); ++mask) {
            std::vector<Card*> set;
            int sum = 0;
            for (size_t k = 0; k < numbers.size(); ++k)
                if (mask & (1 << k)) {
                    set.push_back(numbers[k]);
                    sum += numbers[k]->RealNumber;
                }
            if (sum == 15) return set;
        }
    }
    // An empty result means that no set lies on the square.
    return {};
}

TEST(Yotsuba, DealsFortyEightCardsColumnByColumnAndNeverATen) {
    Rig r("Yotsuba");
    r.Start("startGameButton");
    auto& g = NewDeal(r, FixedDeal());
    EXPECT_EQ(g.Fields[0][0].front()->CardID, CardID::S6);
    EXPECT_EQ(g.Fields[0][1].front()->CardID, CardID::S9);
    EXPECT_EQ(g.Fields[1][0].front()->CardID, CardID::SA);
    EXPECT_EQ(g.Pool.size(), 32u);
    // Runs the check that YotsubaScene::Build added: no ten visible, and every other card in
    // exactly one pile.
    EXPECT_EQ(r.Scene().Get<CardInvariant>()->Verify(), "");
    for (CardID ten : {CardID::S10, CardID::H10, CardID::D10, CardID::C10})
        EXPECT_FALSE(g.AllCards[static_cast<int>(ten)]->Visible());
}

TEST(Yotsuba, ARunningSumThatPassesFifteenStartsAgainAndLettingGoLowersIt) {
    Rig r("Yotsuba");
    r.Start("startGameButton");
    auto& g = NewDeal(r, FixedDeal());
    // Column 0 holds S6 S9 S7 S8, column 1 SA S2 S3 S4.
    Card& s6 = *g.Fields[0][0].front();
    // These refer to the cards and not to their places, so they still name the same cards after
    // the piles change.
    Card& s9 = *g.Fields[0][1].front();
    Card& s7 = *g.Fields[0][2].front();
    Card& sa = *g.Fields[1][0].front();
    TapMiddle(r, s7);
    TapMiddle(r, s6);  // 13
    TapMiddle(r, s9);  // 22: the nine alone
    EXPECT_EQ(g.SelectedCards(), std::vector<Card*>{&s9});
    TapMiddle(r, sa);  // 10
    TapMiddle(r, sa);  // let go: 9 again
    EXPECT_EQ(g.SelectedCards(), std::vector<Card*>{&s9});
    TapMiddle(r, s6);  // 15
    // The taken cards lie in the order they were chosen, the nine first because it was the one
    // left after the restart.
    EXPECT_EQ(g.Havings, (Pile{&s9, &s6}));
    EXPECT_EQ(r.Save().PlayNum[0], 1);
    // The refill takes several frames, so the gaps are looked at only once the table is quiet.
    ASSERT_TRUE(r.WaitQuiet());
    // The two gaps are filled column by column from the stock.
    EXPECT_FALSE(g.Fields[0][0].empty());
    EXPECT_FALSE(g.Fields[0][1].empty());
    EXPECT_EQ(g.Pool.size(), 30u);
}

// Seeded deals played by a greedy player: every removal is legal, the square is full while the stock lasts, and
// once the stock is out whatever is left always clears.
TEST(Yotsuba, SeededDealsPlayedGreedilyKeepTheRules) {
    Rig r("Yotsuba", 31);
    r.Start("startGameButton");
    auto& g = r.Cards<CardsManager>();
    Patience::Testing::PlaySeededDeals(
        r, g, 10, [&] { return FindSet(g); }, LegalSet,
        [&](int deal, bool won) {
            // A deal may get stuck while the stock still holds cards, and then nothing is asked of
            // it. With the stock out, each suit's numbers, 45 in all and removed fifteen at a
            // time, have 0, 15, 30 or 45 left.
            if (g.Pool.empty()) {
                EXPECT_TRUE(won) << "deal " << deal;
            }
        });
}

void PlaysAWholeGame(const std::string& language) {
    Rig r("Yotsuba", 3, language);
    auto& profile = SaveDataGlobal::Instance();
    // The profile is shared and may already hold earlier winnings, so the figures are copied
    // before play and only the difference is checked.
    const int exp = profile.Experience, coin = profile.Coin;
    r.Start("startGameButton");
    auto& g = NewDeal(r, FixedDeal());
    int sets = 0;
    const bool won = Patience::Testing::PlaySets(
        r, g,
        [&] {
            ++sets;
            return FindSet(g);
        },
        LegalSet, [] {});
    ASSERT_TRUE(won);
    // The counter rises with each search, so this also expects no search beyond the sets removed.
    // The total does not depend on which sets FindSet picks: a suit's numbers add up to 45, three
    // sets of fifteen, and its court cards make a fourth.
    EXPECT_EQ(sets, 16);
    EXPECT_EQ(g.Havings.size(), 48u);
    EXPECT_EQ(r.Save().PlayNum[0], 1);
    r.FinishWonDeal();
    EXPECT_EQ(r.Save().ClearNum[0], 1);
    EXPECT_EQ(profile.Experience - exp, 5);
    EXPECT_EQ(profile.Coin - coin, 1);
}

TEST(Yotsuba, WonByTouchFromTitleToTheNextDealInEnglish) {
    PlaysAWholeGame("en");
}
TEST(Yotsuba, WonByTouchFromTitleToTheNextDealInJapanese) {
    PlaysAWholeGame("ja");
}

}  // namespace
}  // namespace Tavirone::Yotsuba
