#include "games/calculation/calculation.h"

#include "core/patience/patience_scene.h"
#include "core/sound/sound_manager.h"

namespace Tavirone::Calculation {

namespace {
constexpr Patience::Reward WinReward{30, 5};
void Play(const char* sound) {
    SoundManager::Instance().Play(sound);
}
}  // namespace

CardsManager::CardsManager() : PatienceCards({.cardScale = 0.6f, .thresholdLapover = 2000, .flyBackTime = 0.1f}) {}

void CardsManager::Awake() {
    PatienceCards::Awake();
    ListPile(Pool);
    ListPile(Hand);
    ListPiles(Foundations);
    ListPiles(Fields);
    AddCells(_foundationCells, "FoundationsCol");
    AddCells(_fieldCells, "FieldsCol");
    for (int i = 0; i < FoundationsNum; ++i)
        _navigationPanel[i] = GetScene().Controls().Find<Engine::Control>("navigationPanel" + std::to_string(i));
}

void CardsManager::BeginGame() {
    PatienceCards::BeginGame();
    for (auto& panel : _navigationPanel)
        panel.SetVisible(true);
}

void CardsManager::EndGame() {
    PatienceCards::EndGame();
    for (auto& panel : _navigationPanel)
        panel.SetVisible(false);
}

// Foundation i counts in steps of i + 1 from its base, wrapping past the King, and stops at its King.
bool CardsManager::IsMovableToFoundations(int index, const Card& card) const {
    const int r = Patience::RankValue(*Foundations[index].back());
    return r != static_cast<int>(Rank::King) && Patience::RankValue(card) == (index + r + 1) % 13;
}

bool CardsManager::JudgeClear() const {
    return Patience::EveryPileHolds(Foundations, 13);
}

void CardsManager::DealCards() {
    std::vector<int> rest;
    for (int uid = 0; uid < 52; ++uid)
        if (uid != BaseUids[0] && uid != BaseUids[1] && uid != BaseUids[2] && uid != BaseUids[3]) rest.push_back(uid);
    const std::vector<int> order = BeginDeal(static_cast<int>(rest.size()));
    for (int i = 0; i < FoundationsNum; ++i)
        DealOnto(Foundations[i], BaseUids[i], true);
    for (size_t k = 0; k < order.size(); ++k) {
        const bool hand = k + 1 == order.size();
        DealOnto(hand ? Hand : Pool, rest[order[k]], hand);
    }
    FinishDeal();
}

DoState CardsManager::Do() {
    if (!BeginFrame()) return DoState::Normal;
    if (HandUpdate()) return DoState::Anim;
    DetectHandClicked();
    if (DetectFieldTopClicked() || DetectFoundationsClicked() || DragAndDrop()) return DoState::Anim;
    std::vector<Card*> candidates(Hand.begin(), Hand.end());
    for (auto& pile : Fields)
        if (!pile.empty()) candidates.push_back(pile.back());
    return EndFrame(candidates);
}

// Between a hand move and the draw that records it, the last snapshot is the move before: undo waits.
bool CardsManager::CanUndo() const {
    return PatienceCards::CanUndo() && !(Hand.empty() && !Pool.empty());
}

void CardsManager::Undo() {
    if (CanUndo()) PatienceCards::Undo();
}

bool CardsManager::HandUpdate() {
    if (!Hand.empty() || Pool.empty()) return false;
    Card* c = Pop(Pool);
    c->SetIsHeads(true);
    Hand.push_back(c);
    RegisterHistory();
    SetCardCoord();
    Tween(*c);
    return true;
}

// A waste pile long enough to reach the hand card is drawn over it: there the touch is the pile's. A drag is
// judged where it began, so that a quick one from the bare part of the hand stays the hand's.
bool CardsManager::IsOverFields(bool atStart) const {
    for (const auto& pile : Fields)
        for (const Card* c : pile)
            if (atStart ? _mouse->IsDragStartPoint(*c) : _mouse->IsOver(*c)) return true;
    return false;
}

void CardsManager::DetectHandClicked() {
    if (_drag.IsDragging() || Hand.empty()) return;
    Card& card = *Hand.front();
    if (_mouse->IsPush() && _mouse->IsOver(card) && !IsOverFields(false)) SelectRun(PosCategory::Hand, -1, Hand, 0);
    if (_drag.StartsOn(*_mouse, card) && !IsOverFields(true)) BeginDrag(Hand, 0);
}

// A waste pile takes a tap anywhere on it: the hand card goes onto it, or else its top card is selected.
bool CardsManager::DetectFieldTopClicked() {
    if (_drag.IsDragging()) return false;
    for (int p = 0; p < FieldsNum; ++p) {
        Pile& pile = Fields[p];
        if (pile.empty()) {
            if (IsPushOnCell(*_fieldCells[p]) && MoveSelectedCards(PosCategory::Field, p)) return true;
            continue;
        }
        if (TappedIndex(pile, false) < 0) continue;
        if (MoveSelectedCards(PosCategory::Field, p)) return true;
        SelectRun(PosCategory::Field, p, pile, pile.size() - 1);
    }
    for (auto& pile : Fields)
        if (!pile.empty() && _drag.StartsOn(*_mouse, *pile.back())) {
            BeginDrag(pile, pile.size() - 1);
            break;
        }
    return false;
}

bool CardsManager::DetectFoundationsClicked() {
    return TapTargets(_foundationCells, [this](int i) { return MoveSelectedCards(PosCategory::Foundations, i); });
}

// A move from the hand is recorded by the draw that follows it, so that one undo takes back the move and the draw.
void CardsManager::RegisterMove(const Pile& from) {
    if (&from != &Hand || Pool.empty()) RegisterHistory();
}

// Only the hand card goes onto a waste pile, and onto any of them.
bool CardsManager::MoveSelectedCards(PosCategory pos, int index) {
    if (pos == PosCategory::Field)
        return MoveSelectionOnto(pos, index, Fields[index],
                                 [&](const Card&) { return _selectedInfo.pos == PosCategory::Hand; });
    if (pos != PosCategory::Foundations || !MoveSelectionOnto(pos, index, Foundations[index], [&](const Card& card) {
            return IsMovableToFoundations(index, card);
        }))
        return false;
    UpdateNavigationPanel();
    return true;
}

bool CardsManager::DragAndDrop() {
    return PatienceCards::DragAndDrop(0, [this] {
        const Card& card = *_drag.Cards().front();
        if (DropOnPiles(Foundations, _foundationCells, [&](int i) { return IsMovableToFoundations(i, card); })) {
            Play("card_move");
            UpdateNavigationPanel();
            return true;
        }
        if (_drag.From() != &Hand || !DropOnPiles(Fields, _fieldCells, [](int) { return true; })) return false;
        Play("card_move");
        return true;
    });
}

void CardsManager::UpdateNavigationPanel() {
    for (int i = 0; i < FoundationsNum; ++i)
        _navigationPanel[i].SetProperty("next", static_cast<int>(Foundations[i].size()));
}

void CardsManager::SetSortingOrderAll() {
    SortPile(Pool, "Field");
    SortPile(Hand, "Field");
    for (auto* group : {&Foundations, &Fields})
        for (auto& pile : *group)
            SortPile(pile, "Field");
    SortDragCards();
}

// The foundations under the header with the panels of wanted cards beneath them, then the waste piles growing
// down the screen; the stock and the hand near the bottom centre.
DrawPosition CardsManager::Layout() const {
    DrawPosition dp;
    const float h = CardHeight();
    const float rowY = TableTop() - h / 2 - 12;
    dp.Foundations = {-202.5f, rowY};
    const float navBottom = rowY - h / 2 - 10 - FoundationsNum * NavRowHeight - 10;
    dp.Fields = {-202.5f, navBottom - h / 2};
    dp.IntervalFields.y *= Tallness();
    const float bottomY = TableFloor() + h / 2 + 8;
    dp.Pool = {-90, bottomY};
    dp.Hand = {90, bottomY};
    return dp;
}

void CardsManager::SetCardCoord() {
    constexpr float PileSlant = 0.1f;
    const DrawPosition dp = Layout();
    LayOutPile(Pool, dp.Pool.x, dp.Pool.y, -PileSlant, PileSlant);
    LayOutPile(Hand, dp.Hand.x, dp.Hand.y);
    LayOutRow(Foundations, _foundationCells, dp.Foundations.x, dp.Foundations.y, dp.IntervalFoundations);
    LayOutRow(Fields, _fieldCells, dp.Fields.x, dp.Fields.y, dp.IntervalFields.x, -dp.IntervalFields.y);
}

void CalculationScene::Build() {
    auto parts =
        Patience::BuildPatienceScene<CardsManager, GameManager>(*this, "calculation", "Calculation", {.flush = false});
    GameManager& manager = parts.manager;
    manager.reward = [] { return WinReward; };
    manager.BindButton("gameStartButton", [&manager] { manager.OnClickGameStartButton(); });
}

void GameManager::OnClickGameStartButton() {
    StartDeal();
}

}  // namespace Tavirone::Calculation
