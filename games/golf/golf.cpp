#include "games/golf/golf.h"

#include "core/patience/patience_scene.h"
#include "core/sound/sound_manager.h"

namespace Tavirone::Golf {

namespace {
constexpr Patience::Reward WinReward{10, 2};
constexpr int ColumnCards = 5;
constexpr float PileSlant = 0.1f;
}  // namespace

CardsManager::CardsManager() : PatienceCards({.cardScale = 0.6f}) {}

void CardsManager::Awake() {
    PatienceCards::Awake();
    ListPile(Pool);
    ListPile(Foundations);
    for (auto& f : Fields)
        ListPile(f);
    _remainText = GetScene().Controls().Find<Engine::TextControl>("remainText");
}

void CardsManager::BeginGame() {
    PatienceCards::BeginGame();
    _remainText.SetVisible(true);
}

void CardsManager::EndGame() {
    PatienceCards::EndGame();
    _remainText.SetVisible(false);
}

void CardsManager::ShowRemain() {
    _remainText.SetText(std::to_string(Pool.size()));
}

// A card goes up when its rank is next to the top card's, either way round, King and Ace touching.
bool CardsManager::IsMovableToFoundations(const Card& card) const {
    if (Foundations.empty()) return false;
    const int r = Patience::RankValue(*Foundations.back()), c = Patience::RankValue(card);
    return (c + 1) % 13 == r || (r + 1) % 13 == c;
}

bool CardsManager::JudgeClear() const {
    for (const auto& f : Fields)
        if (!f.empty()) return false;
    return true;
}

void CardsManager::DealCards() {
    const std::vector<int> order = BeginDeal(52);
    size_t k = 0;
    auto deal = [&](Pile& pile, bool heads) {
        Card* c = AllCards[order[k++]];
        c->SetIsHeads(heads);
        c->SetVisible(true);
        pile.push_back(c);
    };
    for (auto& column : Fields)
        for (int n = 0; n < ColumnCards; ++n)
            deal(column, true);
    deal(Foundations, true);
    while (k < order.size())
        deal(Pool, false);
    FinishDeal();
}

DoState CardsManager::Do() {
    if (DetectPoolClicked() || DetectFieldTopClicked()) return DoState::Anim;
    std::vector<Card*> candidates;
    if (!Pool.empty()) candidates.push_back(Pool.back());
    for (auto& column : Fields)
        if (!column.empty()) candidates.push_back(column.back());
    PointAt(candidates);
    if (JudgeClear()) {
        WinBookkeeping();
        return DoState::Clear;
    }
    return DoState::Normal;
}

void CardsManager::ToFoundation(Pile& from) {
    Card* c = Pop(from);
    c->SetIsHeads(true);
    Foundations.push_back(c);
    ShowRemain();
    RegisterHistory();
    SetCardCoord();
    StartGame();
    Tween(*c, MoveSec);
    SoundManager::Instance().Play("card_move");
}

bool CardsManager::DetectPoolClicked() {
    if (Pool.empty() || !_mouse->IsPush() || !_mouse->IsOver(*Pool.back())) return false;
    ToFoundation(Pool);
    return true;
}

bool CardsManager::DetectFieldTopClicked() {
    if (!_mouse->IsPush()) return false;
    for (auto& column : Fields)
        if (!column.empty() && _mouse->IsOver(*column.back()) && IsMovableToFoundations(*column.back())) {
            ToFoundation(column);
            return true;
        }
    return false;
}

void CardsManager::SetSortingOrderAll() {
    for (auto& column : Fields)
        for (size_t i = 0; i < column.size(); ++i)
            SortCard(*column[i], "Field", 2 * static_cast<int>(i));
    for (size_t i = 0; i < Pool.size(); ++i)
        SortCard(*Pool[i], "Field", 2 * static_cast<int>(i));
    for (size_t i = 0; i < Foundations.size(); ++i)
        SortCard(*Foundations[i], "Field", 2 * static_cast<int>(i));
}

DrawPosition CardsManager::Layout() const {
    DrawPosition dp;
    const float h = CardHeight();
    const float top = TableTop(), floor = TableFloor();
    // The columns in the upper part of the table, the stock and the foundation under them, nearer the thumb.
    dp.Field = {-270, top - h / 2 - 40};
    dp.Pool = {-150, floor + h / 2 + 60};
    dp.Foundations = {60, floor + h / 2 + 60};
    return dp;
}

void CardsManager::SetCardCoord() {
    const DrawPosition dp = Layout();
    for (int i = 0; i < FieldsNum; ++i)
        for (size_t d = 0; d < Fields[i].size(); ++d) {
            Fields[i][d]->ToX = dp.Field.x + dp.IntervalField.x * i;
            Fields[i][d]->ToY = dp.Field.y - dp.IntervalField.y * static_cast<float>(d);
        }
    for (size_t k = 0; k < Pool.size(); ++k)
        Pool[k]->ToX = dp.Pool.x - PileSlant * k, Pool[k]->ToY = dp.Pool.y + PileSlant * k;
    for (size_t k = 0; k < Foundations.size(); ++k)
        Foundations[k]->ToX = dp.Foundations.x - PileSlant * k, Foundations[k]->ToY = dp.Foundations.y + PileSlant * k;
}

void GolfScene::Build() {
    auto parts = Patience::BuildPatienceScene<CardsManager>(*this, "golf", "Golf", {.flush = false});
    parts.manager.reward = [] { return WinReward; };
    parts.manager.BindStartButton("startGameButton");
}

}  // namespace Tavirone::Golf
