#include "games/yotsuba/yotsuba.h"

#include "core/flow/card_invariant.h"
#include "core/patience/patience_scene.h"

namespace Tavirone::Yotsuba {

namespace {
constexpr Patience::Reward WinReward{5, 1};
}  // namespace

std::vector<Pile*> CardsManager::Places() {
    std::vector<Pile*> out;
    for (auto& column : Fields)
        for (Pile& p : column)
            out.push_back(&p);
    return out;
}

void CardsManager::DealCards() {
    // The tens are made with the deck but never dealt: they stay hidden from the reset on.
    const std::vector<int> order = BeginDeal(DealtCards);
    std::vector<int> dealt;
    for (int uid = 0; uid < CardsInDeck; ++uid)
        if (!IsTen(static_cast<CardID>(uid))) dealt.push_back(uid);
    std::vector<int> uids;
    for (int k : order)
        uids.push_back(dealt[k]);
    DealFromStock(uids);
}

DrawPosition CardsManager::Layout() const {
    return GridLayout(Side, {130, 150}, 24, 30);
}

void CardsManager::SetCardCoord() {
    const DrawPosition dp = Layout();
    for (int c = 0; c < Side; ++c)
        for (int r = 0; r < Side; ++r)
            LayOutPlace(Fields[c][r], dp, static_cast<float>(c), static_cast<float>(r));
    LayOutStock(dp);
}

void YotsubaScene::Build() {
    auto parts = Patience::BuildPatienceSceneWith<CardsManager>(*this, "yotsuba", "Yotsuba",
                                                                {.undo = false, .sameDeal = false}, {.flush = false});
    parts.manager.reward = [] { return WinReward; };
    parts.manager.BindStartButton("startGameButton");
    CardsManager& cards = parts.cards;
    // Every card but the four tens lies once in a pile; the tens lie nowhere and stay hidden.
    Add<CardInvariant>([&cards]() -> std::string {
        if (cards.AllCards.empty()) return {};
        for (CardID ten : {CardID::S10, CardID::H10, CardID::D10, CardID::C10})
            if (cards.AllCards[static_cast<int>(ten)]->Visible()) return "a ten shows";
        return cards.EachCardOnce([](int uid) { return !IsTen(static_cast<CardID>(uid)); });
    });
}

}  // namespace Tavirone::Yotsuba
