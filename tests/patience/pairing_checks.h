#pragma once
// What the tests of the four pairing games share: a tap on a card's centre, and the look of a table at rest.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/flow/card_invariant.h"
#include "core/patience/pairing_cards.h"
#include "tests/patience/patience_rig.h"

namespace Tavirone::Patience::Testing {

// A tap on the middle of the card, which no other card of these tables covers while it can be played.
inline void TapMiddle(Rig& r, const Card& card) {
    const auto p = r.h.ToWindow({card.X(), card.Y()});
    r.h.Tap(p.x, p.y);
    // The press is read in one frame and the release in the next.
    r.h.Frame();
    r.h.Frame();
}

// At rest, the cards of the piles other than `Havings` are shown at full scale on their targets, and the removed
// ones are hidden.
inline ::testing::AssertionResult RestsInPlace(const PairingCards& t) {
    const float scale = CardBase::CardScale();
    for (const Pile* p : t.Piles())
        for (const Card* c : *p) {
            const bool removed = std::find(t.Havings.begin(), t.Havings.end(), c) != t.Havings.end();
            if (removed) {
                if (c->Visible()) return ::testing::AssertionFailure() << "removed card " << c->Uid << " shows";
                continue;
            }
            if (!c->Visible()) return ::testing::AssertionFailure() << "card " << c->Uid << " is hidden";
            if (std::abs(c->ScaleX() - scale) > 1e-4f || std::abs(c->ScaleY() - scale) > 1e-4f)
                return ::testing::AssertionFailure() << "card " << c->Uid << " at scale " << c->ScaleX();
            if (std::abs(c->X() - c->ToX) > 0.01f || std::abs(c->Y() - c->ToY) > 0.01f)
                return ::testing::AssertionFailure() << "card " << c->Uid << " off its place";
        }
    return ::testing::AssertionSuccess();
}

}  // namespace Tavirone::Patience::Testing

namespace Tavirone::Patience::Testing {

// Plays a deal of a game that takes sets (Ten, Yotsuba) by touch until `next`, the test's own reading of the rules,
// finds no set on the table: each set is tapped card by card, checked by `legal` as it goes, and `atRest` sees
// the table each time it is quiet again. Answers whether the deal was won.
template <class Next, class Legal, class AtRest>
bool PlaySets(Rig& r, SetPickCards& g, Next next, Legal legal, AtRest atRest) {
    for (int sets = 0; sets < 60; ++sets) {
        if (g.JudgeClear()) return true;
        if (!r.WaitQuiet()) return false;
        atRest();
        const std::vector<Card*> set = next();
        if (set.empty()) return false;
        const size_t before = g.Havings.size();
        for (Card* c : set)
            TapMiddle(r, *c);
        const std::vector<Card*> gone(g.Havings.begin() + static_cast<long>(before), g.Havings.end());
        EXPECT_EQ(gone.size(), set.size()) << "the set did not go";
        EXPECT_TRUE(legal(gone));
    }
    return g.JudgeClear();
}

// Plays `deals` deals of the rig's seed one after another with `PlaySets`. Each time the table is quiet, every card
// lies once, rests in place, and no place is empty while the stock lasts. A won deal is seen through to the next,
// a lost one left by the new-deal dialog; `afterDeal(deal, won)` sees each end, and the deals won are the clears
// counted. Answers how many were won.
template <class Next, class Legal, class AfterDeal>
int PlaySeededDeals(Rig& r, SetPickCards& g, int deals, Next next, Legal legal, AfterDeal afterDeal) {
    int won = 0;
    for (int deal = 0; deal < deals; ++deal) {
        const bool win = PlaySets(r, g, next, legal, [&] {
            EXPECT_EQ(r.Scene().Get<CardInvariant>()->Verify(), "") << "deal " << deal;
            EXPECT_TRUE(RestsInPlace(g)) << "deal " << deal;
            const auto places = g.Places();
            const auto filled = std::count_if(places.begin(), places.end(), [](const Pile* p) { return !p->empty(); });
            if (!g.Pool.empty()) {
                EXPECT_EQ(filled, static_cast<long>(places.size())) << "a gap while the stock lasts, deal " << deal;
            }
        });
        afterDeal(deal, win);
        won += win;
        if (win) {
            r.FinishWonDeal();
        } else {
            r.Press("refreshButton");
            r.Press("newGameButton");
            r.h.Step(1);  // the dialog fades out
        }
    }
    EXPECT_EQ(r.Save().ClearNum[0], won);
    return won;
}

// A new deal in the order given, through the new-deal dialog, on a table at rest with the dialog gone.
template <class Cards>
Cards& NewDeal(Rig& r, const std::vector<int>& order) {
    auto& g = r.Cards<Cards>();
    g.UseDealOrderOnce(order);
    r.Press("refreshButton");
    r.Press("newGameButton");
    EXPECT_TRUE(r.WaitQuiet());
    r.h.Step(1);  // the dialog fades out
    return g;
}

// The uids of a deal whose stock, bottom first, is `stock`, and whose places, in their own order, take `table`.
inline std::vector<int> DealFor(const std::vector<CardID>& table, const std::vector<CardID>& stock) {
    std::vector<int> order;
    for (CardID c : stock)
        order.push_back(static_cast<int>(c));
    for (auto it = table.rbegin(); it != table.rend(); ++it)
        order.push_back(static_cast<int>(*it));
    return order;
}

}  // namespace Tavirone::Patience::Testing
