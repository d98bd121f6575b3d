#include "games/ten/ten.h"

#include "core/flow/card_invariant.h"
#include "core/patience/patience_scene.h"

namespace Tavirone::Ten {

namespace {
constexpr Patience::Reward WinReward{5, 1};
}  // namespace

std::vector<Pile*> CardsManager::Places() {
    std::vector<Pile*> out;
    for (Pile& p : Fields)
        out.push_back(&p);
    return out;
}

void CardsManager::DealCards() {
    DealFromStock(BeginDeal(CardsInDeck));
}

DrawPosition CardsManager::Layout() const {
    // The three rows under the header, the stock low in the middle, near the thumb.
    return GridLayout(RowLength[0], {120, 150}, 30, 40);
}

void CardsManager::SetCardCoord() {
    const DrawPosition dp = Layout();
    int k = 0;
    for (int row = 0; row < 3; ++row) {
        // The short row lies under the middle three places of the rows above.
        const int shift = row == 2 ? 1 : 0;
        for (int j = 0; j < RowLength[row]; ++j, ++k)
            LayOutPlace(Fields[k], dp, static_cast<float>(j + shift), static_cast<float>(row));
    }
    LayOutStock(dp);
}

void TenScene::Build() {
    auto parts = Patience::BuildPatienceSceneWith<CardsManager>(*this, "ten", "Ten", {.undo = false, .sameDeal = false},
                                                                {.flush = false});
    parts.manager.reward = [] { return WinReward; };
    parts.manager.BindStartButton("startGameButton");
    CardsManager& cards = parts.cards;
    Add<CardInvariant>([&cards] { return cards.EachCardOnce(); });
}

}  // namespace Tavirone::Ten
