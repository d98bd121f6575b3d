#include "games/ten/ten.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/flow/card_invariant.h"
#include "core/saves/save_data_global.h"
#include "tests/card_text.h"
#include "tests/patience/pairing_checks.h"

namespace Tavirone::Ten {
namespace {

using Patience::Pick;
using Patience::Testing::Rig;
using Patience::Testing::TapMiddle;
using Tavirone::Testing::CardsOf;

TEST(TenRules, PairsMakeTenAndHighCardsGoAsASuitsFour) {
    struct Case {
        const char *chosen, *tapped;
        Pick pick;
    } cases[] = {
        {"", "S5", Pick::Add},
        {"S5", "H5", Pick::Take},
        {"SA", "D9", Pick::Take},
        {"S4", "C6", Pick::Take},
        {"S5", "S4", Pick::Restart},
        {"S9", "HK", Pick::Restart},
        {"SJ", "S4", Pick::Restart},
        {"S10", "S10", Pick::Add},
        {"HJ", "HQ", Pick::Add},
        {"HJ", "SQ", Pick::Restart},
        {"HJ HK", "H10", Pick::Add},
        {"HJ HK H10", "HQ", Pick::Take},
        {"HJ HK H10", "SQ", Pick::Restart},
        {"D10", "D9", Pick::Restart},
        {"", "CK", Pick::Add},
    };
    for (const auto& c : cases) {
        const auto chosen = std::string(c.chosen).empty() ? std::vector<CardID>{} : CardsOf(c.chosen);
        EXPECT_EQ(Judge(chosen, CardsOf(c.tapped).front()), c.pick) << c.chosen << " + " << c.tapped;
    }
    EXPECT_FALSE(MakeTen(CardsOf("S10").front(), CardsOf("HA").front()));
}

// Sets one after another: the table takes the first thirteen cards, the stock the rest, the next on top.
std::vector<CardID> SetsInOrder() {
    std::string text;
    for (const char* s : {"S", "H", "D", "C"})
        for (const char* pair : {"A 9", "2 8", "3 7", "4 6"}) {
            const std::string p(pair);
            text += std::string(s) + p.substr(0, 1) + " " + s + p.substr(2) + " ";
        }
    text += "S5 H5 D5 C5 S10 SJ SQ SK H10 HJ HQ HK D10 DJ DQ DK C10 CJ CQ CK";
    return CardsOf(text);
}

std::vector<int> FixedDeal(std::vector<CardID> sets) {
    const std::vector<CardID> table(sets.begin(), sets.begin() + 13);
    std::vector<CardID> stock(sets.begin() + 13, sets.end());
    std::reverse(stock.begin(), stock.end());
    return Patience::Testing::DealFor(table, stock);
}

CardsManager& NewDeal(Rig& r, const std::vector<int>& order) {
    return Patience::Testing::NewDeal<CardsManager>(r, order);
}

// The rules as the player reads them, apart from the game: two number cards that make ten, or a suit's four
// high cards.
::testing::AssertionResult LegalSet(const std::vector<Card*>& gone) {
    if (gone.size() == 2 && gone[0]->RealNumber <= 9 && gone[1]->RealNumber <= 9 &&
        gone[0]->RealNumber + gone[1]->RealNumber == 10)
        return ::testing::AssertionSuccess();
    if (gone.size() == 4 && std::all_of(gone.begin(), gone.end(),
                                        [&](const Card* c) { return c->Suit == gone[0]->Suit && c->RealNumber >= 10; }))
        return ::testing::AssertionSuccess();
    auto out = ::testing::AssertionFailure() << "removed";
    for (const Card* c : gone)
        out << " " << CardName(c->CardID);
    return out;
}

std::vector<Card*> FindSet(const CardsManager& g) {
    std::vector<Card*> on;
    for (const Pile& p : g.Fields)
        if (!p.empty()) on.push_back(p.front());
    for (size_t i = 0; i < on.size(); ++i)
        for (size_t j = i + 1; j < on.size(); ++j)
            if (on[i]->RealNumber <= 9 && on[j]->RealNumber <= 9 && on[i]->RealNumber + on[j]->RealNumber == 10)
                return {on[i], on[j]};
    for (Suit s : {Suit::Spade, Suit::Heart, Suit::Diamond, Suit::Club}) {
        std::vector<Card*> high;
        for (Card* c : on)
            if (c->Suit == s && c->RealNumber >= 10) high.push_back(c);
        if (high.size() == 4) return high;
    }
    return {};
}

TEST(Ten, ChoosingLettingGoAndATapBesideTheCards) {
    Rig r("Ten");
    r.Start("startGameButton");
    auto& g = NewDeal(r, FixedDeal(SetsInOrder()));
    EXPECT_EQ(g.Fields[0].front()->CardID, CardID::SA);
    EXPECT_EQ(g.Pool.size(), 39u);
    TapMiddle(r, *g.Fields[0].front());  // SA
    r.h.Tap(320, 1000);                  // beside the cards: the choice stays
    r.h.Frame();
    EXPECT_EQ(g.SelectedCards(), std::vector<Card*>{g.Fields[0].front()});
    TapMiddle(r, *g.Fields[0].front());  // again: let go
    EXPECT_TRUE(g.SelectedCards().empty());
    EXPECT_EQ(r.Save().PlayNum[0], 0);
}

TEST(Ten, AHighSetGoesInAnyOrderAndTheGapsRefillInReadingOrder) {
    Rig r("Ten");
    r.Start("startGameButton");
    // The table: the spades' high cards at places 2, 5, 9 and 12 among unpaired numbers.
    const auto table = CardsOf("S2 H3 SQ D4 C2 S10 H2 D3 C3 SK C4 D2 SJ");
    std::vector<CardID> rest;
    for (int id = 0; id < 52; ++id)
        if (std::find(table.begin(), table.end(), static_cast<CardID>(id)) == table.end())
            rest.push_back(static_cast<CardID>(id));
    auto& g = NewDeal(r, Patience::Testing::DealFor(table, rest));
    Card* jack = g.Fields[12].front();
    Card* queen = g.Fields[2].front();
    TapMiddle(r, *jack);
    TapMiddle(r, *queen);
    TapMiddle(r, *jack);  // letting the Jack go keeps the Queen
    EXPECT_EQ(g.SelectedCards(), std::vector<Card*>{queen});
    TapMiddle(r, *g.Fields[9].front());  // SK
    TapMiddle(r, *jack);
    TapMiddle(r, *g.Fields[5].front());  // S10: all four go
    EXPECT_EQ(g.Havings.size(), 4u);
    EXPECT_EQ(r.Save().PlayNum[0], 1);
    // The stock's next four cards go to places 2, 5, 9 and 12, a tenth of a second apart, with one sound.
    const std::vector<Card*> next(g.Pool.rbegin(), g.Pool.rbegin() + 4);
    std::vector<std::string> sounds;
    ASSERT_TRUE(r.h.StepUntil([&] {
        const auto look = r.h.TakeLook();
        sounds.insert(sounds.end(), look.sounds.begin(), look.sounds.end());
        return !g.Fields[2].empty();
    }));
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "card_kubaru"), 1);
    EXPECT_EQ(g.Fields[2].front(), next[0]);
    EXPECT_EQ(g.Fields[5].front(), next[1]);
    EXPECT_EQ(g.Fields[9].front(), next[2]);
    EXPECT_EQ(g.Fields[12].front(), next[3]);
    ASSERT_TRUE(r.WaitQuiet());
    EXPECT_TRUE(Patience::Testing::RestsInPlace(g));
    EXPECT_EQ(g.Pool.size(), 35u);
}

// Seeded deals played by a greedy player: every removal is legal, the table is full while the stock lasts, and
// once the stock is empty the deal always clears (the deal alone decides).
TEST(Ten, SeededDealsPlayedGreedilyKeepTheRules) {
    Rig r("Ten", 21);
    r.Start("startGameButton");
    auto& g = r.Cards<CardsManager>();
    Patience::Testing::PlaySeededDeals(
        r, g, 12, [&] { return FindSet(g); }, LegalSet,
        [&](int deal, bool won) { EXPECT_EQ(won, g.Pool.empty()) << "deal " << deal; });
}

void PlaysAWholeGame(const std::string& language) {
    Rig r("Ten", 3, language);
    auto& profile = SaveDataGlobal::Instance();
    const int exp = profile.Experience, coin = profile.Coin;
    r.Start("startGameButton");
    auto& g = NewDeal(r, FixedDeal(SetsInOrder()));
    int sets = 0;
    const bool won = Patience::Testing::PlaySets(
        r, g,
        [&] {
            ++sets;
            return FindSet(g);
        },
        LegalSet, [] {});
    ASSERT_TRUE(won);
    EXPECT_EQ(g.Havings.size(), 52u);
    EXPECT_EQ(sets, 22);  // 18 pairs and 4 high sets
    EXPECT_EQ(r.Save().PlayNum[0], 1);
    // The win counts once the last cards have gone.
    ASSERT_TRUE(r.h.StepUntil([&] { return r.Manager().IsDealWon(); }, 3));
    EXPECT_EQ(r.Save().ClearNum[0], 1);
    r.FinishWonDeal();
    EXPECT_EQ(r.Save().ClearNum[0], 1);
    EXPECT_EQ(profile.Experience - exp, 5);
    EXPECT_EQ(profile.Coin - coin, 1);
    EXPECT_EQ(g.Pool.size(), 39u);
}

TEST(Ten, WonByTouchFromTitleToTheNextDealInEnglish) {
    PlaysAWholeGame("en");
}
TEST(Ten, WonByTouchFromTitleToTheNextDealInJapanese) {
    PlaysAWholeGame("ja");
}

}  // namespace
}  // namespace Tavirone::Ten
