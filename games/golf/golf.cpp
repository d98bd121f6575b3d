/*
 * Plays a single-foundation patience on top of the shared patience classes. DealCards fills the
 * piles, and Do then looks for a tap on the stock or on a column's top card in each frame it is
 * called. Both kinds of tap end in ToFoundation, which moves the card, refreshes the stock count
 * and marks the deal as started. Layout computes the positions from the screen size and
 * SetCardCoord applies them to the piles.
 */
#include "games/golf/golf.h"

#include <algorithm>
#include <cmath>

#include "core/patience/patience_scene.h"
#include "core/sound/sound_manager.h"

namespace Tavirone::Golf {

namespace {
// Ten experience and two coins for a won deal; the test of a won deal expects exactly these
// amounts.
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
    // This also guards the back() below, which needs a card to be there.
    if (Foundations.empty()) return false;
    const int r = Patience::RankValue(*Foundations.back()), c = Patience::RankValue(card);
    // Ranks run from 0 to 12. With 12 on top and a card of 0, (12 + 1) % 13 = 0 fits; equal ranks
    // satisfy neither side.
    return (c + 1) % 13 == r || (r + 1) % 13 == c;
}

bool CardsManager::JudgeClear() const {
    for (const auto& f : Fields)
        if (!f.empty()) return false;
    return true;
}

void CardsManager::DealCards() {
    // Seven columns of five take 35 cards, the foundation one and the stock the other 16. The card
    // dealt last lies on top of the stock.
    const std::vector<int> order = BeginDeal(52);
    size_t k = 0;
    for (auto& column : Fields)
        for (int n = 0; n < ColumnCards; ++n)
            DealOnto(column, order[k++], true);
    DealOnto(Foundations, order[k++], true);
    while (k < order.size())
        DealOnto(Pool, order[k++], false);
    FinishDeal();
}

DoState CardsManager::Do() {
    // A tap that moves a card ends the frame's work here, so the pile tops gathered below are
    // those of a table where no move has just begun.
    if (DetectPoolClicked() || DetectFieldTopClicked()) return DoState::Anim;
    std::vector<Card*> candidates;
    if (!Pool.empty()) candidates.push_back(Pool.back());
    for (auto& column : Fields)
        if (!column.empty()) candidates.push_back(column.back());
    return EndFrame(candidates);
}

// The pile must not be empty and the move must already be allowed; nothing is checked here. Stock
// cards are dealt face down, so the card is turned up before it moves, which changes nothing for a
// column card.
void CardsManager::ToFoundation(Pile& from) {
    from.back()->SetIsHeads(true);
    MoveTop(from, Foundations, MoveSec);
    ShowRemain();
    StartGame();
    SoundManager::Instance().Play("card_move");
}

bool CardsManager::DetectPoolClicked() {
    // The empty test comes first because back() needs a card. No rank is compared: a stock card
    // may go up at any time.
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
        SortPile(column, "Field");
    SortPile(Pool, "Field");
    SortPile(Foundations, "Field");
}

DrawPosition CardsManager::Layout() const {
    DrawPosition dp;
    const float h = CardHeight(), tall = Tallness();
    const float top = TableTop(), floor = TableFloor();
    // The columns in the upper part of the table, the stock and the foundation under them, nearer the thumb.
    // The columns open out over the room above the stock, showing more of each card where the screen is tall.
    constexpr float LeastStep = 40, MostStep = 64, StockGap = 60;
    dp.Field = {-270, top - h / 2 - 40 * tall};
    dp.Pool = {-150, floor + h / 2 + StockGap};
    dp.Foundations = {60, floor + h / 2 + StockGap};
    const float room = dp.Field.y - h / 2 - (dp.Pool.y + h / 2 + StockGap);
    // Five cards make four steps. A room of 220 gives 55 per step, and a room of 100 gives 25,
    // raised to 40. std::clamp needs its lower bound not to exceed the upper, so Tallness() has to
    // be at least 0.625.
    dp.IntervalField.y = std::clamp(std::floor(room / (ColumnCards - 1)), LeastStep, MostStep * tall);
    return dp;
}

void CardsManager::SetCardCoord() {
    const DrawPosition dp = Layout();
    for (int i = 0; i < FieldsNum; ++i)
        LayOutPile(Fields[i], dp.Field.x + dp.IntervalField.x * i, dp.Field.y, 0, -dp.IntervalField.y);
    LayOutPile(Pool, dp.Pool.x, dp.Pool.y, -PileSlant, PileSlant);
    LayOutPile(Foundations, dp.Foundations.x, dp.Foundations.y, -PileSlant, PileSlant);
}

void GolfScene::Build() {
    auto parts = Patience::BuildPatienceScene<CardsManager, GameManager>(*this, "golf", "Golf", {.flush = false});
    GameManager& manager = parts.manager;
    manager.reward = [] { return WinReward; };
    // Capturing the local reference binds to the manager object itself, so the handler works after
    // Build returns for as long as the manager lives.
    manager.BindButton("startGameButton", [&manager] { manager.OnClickStartGameButton(); });
}

void GameManager::OnClickStartGameButton() {
    StartDeal();
}

void GameManager::OnclickUndoButton() {
    OnClickUndoButton();
}

}  // namespace Tavirone::Golf
