#include "games/calculation/calculation.h"

#include "core/patience/patience_scene.h"
#include "core/sound/sound_manager.h"

namespace Tavirone::Calculation {

namespace {
constexpr Patience::Reward WinReward{30, 5};
constexpr float DropSnapSec = 0.05f;
}  // namespace

CardsManager::CardsManager() : PatienceCards({.cardScale = 0.6f, .thresholdLapover = 2000, .flyBackTime = 0.1f}) {}

void CardsManager::Awake() {
    PatienceCards::Awake();
    ListPile(Pool);
    ListPile(Hand);
    for (auto& f : Foundations)
        ListPile(f);
    for (auto& f : Fields)
        ListPile(f);
    for (int i = 0; i < FoundationsNum; ++i) {
        _foundationCells[i] = &AddCell("FoundationsCol[" + std::to_string(i) + "]");
        _navigationPanel[i] = GetScene().Controls().Find<Engine::Control>("navigationPanel" + std::to_string(i));
    }
    for (int i = 0; i < FieldsNum; ++i)
        _fieldCells[i] = &AddCell("FieldsCol[" + std::to_string(i) + "]");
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
    for (const auto& f : Foundations)
        if (f.size() != 13) return false;
    return true;
}

void CardsManager::DealCards() {
    std::vector<int> rest;
    for (int uid = 0; uid < 52; ++uid)
        if (uid != BaseUids[0] && uid != BaseUids[1] && uid != BaseUids[2] && uid != BaseUids[3]) rest.push_back(uid);
    const std::vector<int> order = BeginDeal(static_cast<int>(rest.size()));
    for (int i = 0; i < FoundationsNum; ++i) {
        Card* base = AllCards[BaseUids[i]];
        base->SetIsHeads(true);
        base->SetVisible(true);
        Foundations[i].push_back(base);
    }
    for (size_t k = 0; k < order.size(); ++k) {
        Card* c = AllCards[rest[order[k]]];
        const bool hand = k + 1 == order.size();
        c->SetIsHeads(hand);
        c->SetVisible(true);
        (hand ? Hand : Pool).push_back(c);
    }
    FinishDeal();
}

DoState CardsManager::Do() {
    _isSelectedFrame = false;
    if (EndLostTouch()) return DoState::Normal;
    if (HandUpdate()) return DoState::Anim;
    DetectHandClicked();
    if (DetectFieldTopClicked() || DetectFoundationsClicked() || DragAndDrop()) return DoState::Anim;
    std::vector<Card*> candidates(Hand.begin(), Hand.end());
    for (auto& pile : Fields)
        if (!pile.empty()) candidates.push_back(pile.back());
    PointAt(candidates);
    UpdateInvalidDrag();
    if (JudgeClear()) {
        WinBookkeeping();
        return DoState::Clear;
    }
    ClearSelectionOnEmptyTouch();
    return DoState::Normal;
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

void CardsManager::DetectHandClicked() {
    if (_isDrag || Hand.empty()) return;
    Card& card = *Hand.front();
    if (_mouse->IsPush() && _mouse->IsOver(card)) {
        ClearSelection();
        SetSelected(card);
        _selectedInfo.Set(PosCategory::Hand, -1, &Hand, &card);
        _isSelectedFrame = true;
    }
    if (_mouse->IsDrag() && _mouse->IsOver(card) && !_invalidDrag) BeginDrag(Hand, 0);
}

bool CardsManager::DetectFieldTopClicked() {
    if (_isDrag) return false;
    for (int p = 0; p < FieldsNum; ++p) {
        Pile& pile = Fields[p];
        if (pile.empty()) {
            if (IsPushOnCell(*_fieldCells[p]) && MoveSelectedCards(PosCategory::Field, p)) return true;
            continue;
        }
        if (!_mouse->IsPush()) continue;
        bool hit = false;
        for (const Card* c : pile)
            hit = hit || _mouse->IsOver(*c);
        if (!hit) continue;
        if (_selectedInfo.pos == PosCategory::Hand && MoveSelectedCards(PosCategory::Field, p)) return true;
        ClearSelection();
        SetSelected(*pile.back());
        _selectedInfo.Set(PosCategory::Field, p, &pile, pile.back());
        _isSelectedFrame = true;
    }
    if (_mouse->IsDrag() && !_invalidDrag)
        for (auto& pile : Fields)
            if (!pile.empty() && _mouse->IsOver(*pile.back())) {
                BeginDrag(pile, pile.size() - 1);
                break;
            }
    return false;
}

bool CardsManager::DetectFoundationsClicked() {
    if (_isDrag) return false;
    for (int i = 0; i < FoundationsNum; ++i)
        if (IsPushOnCell(*_foundationCells[i]) && !_selectedInfo.IsNone() &&
            MoveSelectedCards(PosCategory::Foundations, i))
            return true;
    return false;
}

void CardsManager::RegisterAfterMoveFrom(const Pile& from) {
    if (&from != &Hand || Pool.empty()) RegisterHistory();
}

bool CardsManager::MoveSelectedCards(PosCategory pos, int index) {
    if (!SelectionIsTail()) return false;
    Pile& from = *_selectedInfo.originalArray;
    Card& card = *_selectedInfo.cards.front();
    if (pos == PosCategory::Field) {
        if (_selectedInfo.pos != PosCategory::Hand) return false;
        Fields[index].push_back(Pop(from));
    } else if (pos == PosCategory::Foundations) {
        if (!IsMovableToFoundations(index, card)) return false;
        Foundations[index].push_back(Pop(from));
    } else {
        return false;
    }
    RegisterAfterMoveFrom(from);
    SetCardCoord();
    Tween(card);
    SoundManager::Instance().Play("card_move");
    StartGame();
    if (pos == PosCategory::Foundations) UpdateNavigationPanel();
    ClearSelection();
    return true;
}

bool CardsManager::DragAndDrop() {
    if (!_isDrag) return false;
    FollowDrag(0);
    if (!_mouse->IsUp()) return false;
    _isDrag = false;
    if (DropFoundations() || DropFields()) return true;
    return ReturnDrag();
}

bool CardsManager::DropFoundations() {
    Card& card = *_dragCards.front();
    for (int i = 0; i < FoundationsNum; ++i) {
        if (!DropQualifies(_foundationCells[i]->bounds) || !IsMovableToFoundations(i, card)) continue;
        Pile& from = *_dragOriginalArray;
        Foundations[i].push_back(Pop(from));
        RegisterAfterMoveFrom(from);
        SetCardCoord();
        SetAnimationDrag(card, DropSnapSec);
        SoundManager::Instance().Play("card_move");
        StartGame();
        ClearSelection();
        UpdateNavigationPanel();
        return true;
    }
    return false;
}

// Only the hand card goes onto a waste pile, and onto any of them.
bool CardsManager::DropFields() {
    if (_dragOriginalArray != &Hand) return false;
    Card& card = *_dragCards.front();
    for (int p = 0; p < FieldsNum; ++p) {
        const Engine::Bounds target = Fields[p].empty() ? _fieldCells[p]->bounds : Fields[p].back()->Bounds();
        if (!DropQualifies(target)) continue;
        Fields[p].push_back(Pop(Hand));
        RegisterAfterMoveFrom(Hand);
        SetCardCoord();
        SetAnimationDrag(card, DropSnapSec);
        SoundManager::Instance().Play("card_move");
        StartGame();
        ClearSelection();
        return true;
    }
    return false;
}

void CardsManager::UpdateNavigationPanel() {
    for (int i = 0; i < FoundationsNum; ++i)
        _navigationPanel[i].SetProperty("next", static_cast<int>(Foundations[i].size()));
}

void CardsManager::SetSortingOrderAll() {
    for (size_t i = 0; i < Pool.size(); ++i)
        SortCard(*Pool[i], "Field", 2 * static_cast<int>(i));
    for (Card* c : Hand)
        SortCard(*c, "Field", 0);
    for (auto* group : {&Foundations, &Fields})
        for (auto& pile : *group)
            for (size_t i = 0; i < pile.size(); ++i)
                SortCard(*pile[i], "Field", 2 * static_cast<int>(i));
    SortDragCards();
}

DrawPosition CardsManager::Layout() const {
    DrawPosition dp;
    const float h = CardHeight();
    const float rowY = TableTop() - h / 2 - 12;
    dp.Foundations = {-202.5f, rowY};
    // The four panels of wanted cards lie under the foundations, the waste piles under them.
    const float navBottom = rowY - h / 2 - 10 - FoundationsNum * NavRowHeight - 10;
    dp.Fields = {-202.5f, navBottom - h / 2};
    const float bottomY = TableFloor() + h / 2 + 8;
    dp.Pool = {-90, bottomY};
    dp.Hand = {90, bottomY};
    return dp;
}

void CardsManager::SetCardCoord() {
    const DrawPosition dp = Layout();
    for (size_t a = 0; a < Pool.size(); ++a)
        Pool[a]->ToX = dp.Pool.x - 0.1f * a, Pool[a]->ToY = dp.Pool.y + 0.1f * a;
    for (Card* c : Hand)
        c->ToX = dp.Hand.x, c->ToY = dp.Hand.y;
    for (int i = 0; i < FoundationsNum; ++i) {
        const float x = dp.Foundations.x + dp.IntervalFoundations * i;
        PlaceCell(*_foundationCells[i], x, dp.Foundations.y);
        for (Card* c : Foundations[i])
            c->ToX = x, c->ToY = dp.Foundations.y;
    }
    for (int j = 0; j < FieldsNum; ++j) {
        const float x = dp.Fields.x + dp.IntervalFields.x * j;
        PlaceCell(*_fieldCells[j], x, dp.Fields.y);
        for (size_t a = 0; a < Fields[j].size(); ++a)
            Fields[j][a]->ToX = x, Fields[j][a]->ToY = dp.Fields.y - dp.IntervalFields.y * a;
    }
}

void CalculationScene::Build() {
    auto parts = Patience::BuildPatienceScene<CardsManager>(*this, "calculation", "Calculation", {.flush = false});
    parts.manager.reward = [] { return WinReward; };
    parts.manager.BindStartButton("gameStartButton");
}

}  // namespace Tavirone::Calculation
