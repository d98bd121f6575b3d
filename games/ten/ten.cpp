#include "games/ten/ten.h"

#include <cmath>

#include "core/flow/card_invariant.h"
#include "core/patience/patience_scene.h"

namespace Tavirone::Ten {

namespace {
constexpr Patience::Reward WinReward{5, 1};
constexpr float PileSlant = 0.1f;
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
    DrawPosition dp;
    const float h = CardHeight(), tall = Tallness();
    // The three rows under the header, the stock low in the middle, near the thumb.
    dp.IntervalField.y = std::round(150 * tall);
    dp.Field = {-2 * dp.IntervalField.x, TableTop() - h / 2 - std::round(30 * tall)};
    dp.Pool = {0, TableFloor() + h / 2 + std::round(40 * tall)};
    return dp;
}

void CardsManager::SetCardCoord() {
    const DrawPosition dp = Layout();
    int k = 0;
    for (int row = 0; row < 3; ++row) {
        // The short row lies under the middle three places of the rows above.
        const int shift = row == 2 ? 1 : 0;
        for (int j = 0; j < RowLength[row]; ++j, ++k)
            LayOutPile(Fields[k], dp.Field.x + dp.IntervalField.x * static_cast<float>(j + shift),
                       dp.Field.y - dp.IntervalField.y * static_cast<float>(row));
    }
    LayOutPile(Pool, dp.Pool.x, dp.Pool.y, -PileSlant, PileSlant);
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
