#include "games/klondike/klondike.h"

#include "core/patience/patience_scene.h"
#include "core/sound/sound_manager.h"

namespace Tavirone::Klondike {

namespace {
constexpr float DropSnapSec = 0.05f, SourceCloseSec = 0.1f;
constexpr Patience::Reward TurnOneReward{5, 2}, TurnThreeReward{20, 5};
void Play(const char* sound) {
    SoundManager::Instance().Play(sound);
}
}  // namespace

CardsManager::CardsManager() : PatienceCards({.cardScale = 0.6f, .thresholdLapover = 3000, .timer = true}) {}

void CardsManager::Awake() {
    PatienceCards::Awake();
    ListPile(Pool);
    ListPile(Discard);
    for (auto& f : Foundations)
        ListPile(f);
    for (auto& t : Tableau)
        ListPile(t);
    _poolCell = &AddCell("PoolCol", "Card/empty");
    for (int i = 0; i < FoundationsNum; ++i)
        _foundationCells[i] = &AddCell("FoundationsCol[" + std::to_string(i) + "]", "Card/empty_A");
    for (int i = 0; i < TableauNum; ++i)
        _tableauCells[i] = &AddCell("TableauCol[" + std::to_string(i) + "]", "Card/empty_K");
}

// --- Rules ---------------------------------------------------------------------------------------------------

bool CardsManager::IsAbleToMoveToFoundations(int index, const Card& card) const {
    return Patience::BuildsUpInSuit(Foundations[index], card);
}

// Columns build down in alternating colours, and only a King opens an empty one.
bool CardsManager::IsAbleToMoveToTableau(int index, const Card& card) const {
    const Pile& column = Tableau[index];
    return column.empty() ? card.Rank == Rank::King : Patience::BuildsDownInOtherColor(*column.back(), card);
}

bool CardsManager::JudgeClear() const {
    for (const auto& f : Foundations)
        if (f.size() != 13) return false;
    return true;
}

// --- Deal ----------------------------------------------------------------------------------------------------

void CardsManager::DealCards() {
    const std::vector<int> order = BeginDeal(52);
    size_t k = 0;
    for (int j = 0; j < TableauNum; ++j)
        for (int n = 0; n <= j; ++n) {
            Card* c = AllCards[order[k++]];
            c->SetIsHeads(n == j);
            c->SetVisible(true);
            Tableau[j].push_back(c);
        }
    while (k < order.size()) {
        Card* c = AllCards[order[k++]];
        c->SetIsHeads(false);
        c->SetVisible(true);
        Pool.push_back(c);
    }
    FinishDeal();
}

// --- A frame of play -----------------------------------------------------------------------------------------

DoState CardsManager::Do() {
    _isSelectedFrame = false;
    if (EndLostTouch()) return DoState::Normal;
    if ((AutoUpFlag && AutoUp()) || DetectPoolClicked() || DetectDiscardClicked() || DetectTableauClicked() ||
        DetectFoundationsClicked() || DragAndDrop())
        return DoState::Anim;
    UpdateTableau();
    DetectMousePointed();
    UpdateInvalidDrag();
    if (JudgeClear()) {
        WinBookkeeping();
        return DoState::Clear;
    }
    ClearSelectionOnEmptyTouch();
    return DoState::Normal;
}

void CardsManager::Auto() {
    AutoUpFlag = true;
    ClearSelection();
}

bool CardsManager::AutoUp() {
    if (!Discard.empty())
        if (SendToFoundation(Discard, false, false)) return true;
    for (auto& column : Tableau)
        if (!column.empty() && column.back()->IsHeads() && SendToFoundation(column, false, true)) return true;
    AutoUpFlag = false;
    return false;
}

// The top card of `from` to the first foundation that takes it.
bool CardsManager::SendToFoundation(Pile& from, bool countsPlay, bool isPriority) {
    Card& card = *from.back();
    for (int i = 0; i < FoundationsNum; ++i) {
        if (!IsAbleToMoveToFoundations(i, card)) continue;
        Foundations[i].push_back(Pop(from));
        RegisterHistory();
        SetCardCoord();
        Tween(card, AnimationSec, 0, isPriority);
        if (&from != &Discard) TweenPile(from);
        if (countsPlay) StartGame();
        Play("card_move");
        return true;
    }
    return false;
}

bool CardsManager::DetectPoolClicked() {
    if (!IsPushOnCell(*_poolCell)) return false;
    if (!Pool.empty()) {
        TurnUp();
        Play("card_move");
    } else if (!Discard.empty()) {
        ResetDiscard();
        Play("card_kubaru");
    } else {
        return false;
    }
    SetSortingOrderAll();
    StartGame();
    RegisterHistory();
    ClearSelection();
    return true;
}

void CardsManager::TurnUp() {
    if (!IsTurnUp3Cards) {
        Card* c = Pop(Pool);
        c->SetIsHeads(true);
        c->DiscardIndex = 0;
        Discard.push_back(c);
        SetCardCoord();
        Tween(*c);
        return;
    }
    for (Card* c : Discard)
        c->DiscardIndex = 0;
    for (int slot = 0; slot < 3 && !Pool.empty(); ++slot) {
        Card* c = Pop(Pool);
        c->SetIsHeads(true);
        c->DiscardIndex = slot;
        Discard.push_back(c);
    }
    SetCardCoord();
    TweenPile(Discard);
}

// The waste goes back face down, so the next pass turns the cards in the same order.
void CardsManager::ResetDiscard() {
    while (!Discard.empty()) {
        Card* c = Pop(Discard);
        c->SetIsHeads(false);
        c->DiscardIndex = 0;
        Pool.push_back(c);
    }
    SetCardCoord();
    for (size_t k = 0; k < Pool.size(); ++k)
        Tween(*Pool[k], ResetDiscardSec, ResetDiscardStagger * static_cast<float>(k));
}

bool CardsManager::DetectDiscardClicked() {
    if (Discard.empty()) return false;
    Card& top = *Discard.back();
    if (_mouse->IsPush() && _mouse->IsOver(top)) {
        ClearSelection();
        SetSelected(top);
        _selectedInfo.Set(PosCategory::Discard, 0, &Discard, &top);
        _isSelectedFrame = true;
    }
    if (!_isDrag && _mouse->IsDrag() && _mouse->IsDragStartPoint(top)) BeginDrag(Discard, Discard.size() - 1);
    if (_mouse->IsDoubleClick() && _mouse->IsOver(top) && top.IsHeads() && SendToFoundation(Discard, true, false)) {
        ClearSelection();
        _isDrag = false;
        _dragCards.clear();
        return true;
    }
    return false;
}

bool CardsManager::GetTableauAllSelected(int index) const {
    const Pile& column = Tableau[index];
    if (column.empty()) return false;
    for (const Card* c : column)
        if (c->IsHeads() && !c->IsSelected) return false;
    return true;
}

bool CardsManager::DetectTableauClicked() {
    if (_isDrag) return false;
    for (int c = 0; c < TableauNum; ++c) {
        Pile& column = Tableau[c];
        if (column.empty()) {
            if (IsPushOnCell(*_tableauCells[c]) && MoveSelectedCards(PosCategory::Tableau, c)) return true;
            continue;
        }
        if (!_mouse->IsPush()) continue;
        for (int i = static_cast<int>(column.size()) - 1; i >= 0; --i) {
            if (!column[i]->IsHeads() || !_mouse->IsOver(*column[i])) continue;
            if (!_selectedInfo.IsNone() && MoveSelectedCards(PosCategory::Tableau, c)) return true;
            const bool narrow =
                _selectedInfo.pos == PosCategory::Tableau && _selectedInfo.index == c && GetTableauAllSelected(c);
            SelectRun(PosCategory::Tableau, c, column, narrow ? i : Patience::FaceDownCount(column));
            break;
        }
    }
    if (_mouse->IsDoubleClick())
        for (auto& column : Tableau) {
            if (column.empty() || !_mouse->IsOver(*column.back())) continue;
            if (column.back()->IsHeads() && SendToFoundation(column, true, true)) {
                ClearSelection();
                _isDrag = false;
                _dragCards.clear();
                return true;
            }
            break;
        }
    if (_mouse->IsDrag() && !_invalidDrag)
        for (auto& column : Tableau)
            for (int i = static_cast<int>(column.size()) - 1; i >= 0; --i)
                if (column[i]->IsHeads() && _mouse->IsDragStartPoint(*column[i])) {
                    BeginDrag(column, i);
                    return false;
                }
    return false;
}

bool CardsManager::DetectFoundationsClicked() {
    if (_isDrag) return false;
    for (int i = 0; i < FoundationsNum; ++i) {
        if (!IsPushOnCell(*_foundationCells[i])) continue;
        if (!_selectedInfo.IsNone() && MoveSelectedCards(PosCategory::Foundations, i)) return true;
        ClearSelection();
        if (!Foundations[i].empty()) {
            Card* top = Foundations[i].back();
            SetSelected(*top);
            _selectedInfo.Set(PosCategory::Foundations, i, &Foundations[i], top);
            _isSelectedFrame = true;
        }
    }
    if (_mouse->IsDrag() && !_invalidDrag)
        for (auto& f : Foundations)
            if (!f.empty() && _mouse->IsDragStartPoint(*f.back())) {
                BeginDrag(f, f.size() - 1);
                break;
            }
    return false;
}

bool CardsManager::MoveSelectedCards(PosCategory pos, int index) {
    if (pos == _selectedInfo.pos && index == _selectedInfo.index) return false;
    if (!SelectionIsTail()) return false;
    Pile& source = *_selectedInfo.originalArray;
    const auto& cards = _selectedInfo.cards;
    if (pos == PosCategory::Foundations) {
        if (cards.size() != 1 || !IsAbleToMoveToFoundations(index, *cards[0])) return false;
        Card* card = Pop(source);
        Foundations[index].push_back(card);
        RegisterHistory();
        SetCardCoord();
        Tween(*card, AnimationSec, 0, true);
        TweenPile(source);
    } else if (pos == PosCategory::Tableau) {
        size_t i = 0;
        while (i < cards.size() && !IsAbleToMoveToTableau(index, *cards[i]))
            ++i;
        if (i == cards.size()) return false;
        MoveTail(source, source.size() - (cards.size() - i), Tableau[index]);
        RegisterHistory();
        SetCardCoord();
        TweenPile(Tableau[index]);
        TweenPile(source);
    } else {
        return false;
    }
    Play("card_move");
    StartGame();
    ClearSelection();
    return true;
}

bool CardsManager::DragAndDrop() {
    if (!_isDrag) return false;
    FollowDrag(Layout().IntervalTableauY);
    if (!_mouse->IsUp()) return false;
    _isDrag = false;
    if (DropFoundations() || DropTableau()) return true;
    return ReturnDrag();
}

bool CardsManager::DropFoundations() {
    if (_dragCards.size() != 1) return false;
    Card& card = *_dragCards.front();
    for (int i = 0; i < FoundationsNum; ++i) {
        if (!DropQualifies(_foundationCells[i]->bounds) || !IsAbleToMoveToFoundations(i, card)) continue;
        Foundations[i].push_back(Pop(*_dragOriginalArray));
        RegisterHistory();
        SetCardCoord();
        SetAnimationDrag(card, DropSnapSec);
        TweenPile(*_dragOriginalArray, SourceCloseSec);
        StartGame();
        ClearSelection();
        return true;
    }
    return false;
}

bool CardsManager::DropTableau() {
    const Card& first = *_dragCards.front();
    return DropOnColumns(Tableau.data(), _tableauCells.data(), TableauNum,
                         [&](int c) { return IsAbleToMoveToTableau(c, first); });
}

void CardsManager::UpdateTableau() {
    for (auto& column : Tableau)
        if (!column.empty() && !column.back()->IsHeads()) column.back()->SetIsHeads(true);
}

void CardsManager::DetectMousePointed() {
    std::vector<Card*> candidates;
    if (!Pool.empty()) candidates.push_back(Pool.back());
    if (!Discard.empty()) candidates.push_back(Discard.back());
    for (auto& f : Foundations)
        if (!f.empty()) candidates.push_back(f.back());
    for (auto& column : Tableau)
        for (auto it = column.rbegin(); it != column.rend(); ++it)
            if ((*it)->IsHeads()) candidates.push_back(*it);
    PointAt(candidates);
}

// --- Drawing -------------------------------------------------------------------------------------------------

void CardsManager::SetSortingOrderAll() {
    for (size_t i = 0; i < Pool.size(); ++i)
        SortCard(*Pool[i], "Field", 2 * static_cast<int>(i));
    for (size_t i = 0; i < Discard.size(); ++i)
        SortCard(*Discard[i], "Field", 2 * static_cast<int>(i));
    for (auto& f : Foundations)
        for (size_t i = 0; i < f.size(); ++i)
            SortCard(*f[i], "Field", 2 * static_cast<int>(i));
    for (int c = 0; c < TableauNum; ++c)
        for (size_t i = 0; i < Tableau[c].size(); ++i)
            SortCard(*Tableau[c][i], "Field", 20 * c + 2 * static_cast<int>(i));
    SortDragCards();
}

DrawPosition CardsManager::Layout() const {
    DrawPosition dp;
    const float h = CardHeight();
    const float rowY = TableTop() - h / 2 - 12;
    dp.Pool = {-270, rowY};
    dp.Discard = {-180, rowY};
    dp.Foundations = {0, rowY};
    dp.Tableau = {-270, rowY - h - 24};
    dp.limitFieldY = TableFloor();
    return dp;
}

void CardsManager::SetCardCoord() {
    const DrawPosition dp = Layout();
    PlaceCell(*_poolCell, dp.Pool.x, dp.Pool.y);
    for (int i = 0; i < FoundationsNum; ++i) {
        const float x = dp.Foundations.x + dp.IntervalFoundationsX * i;
        PlaceCell(*_foundationCells[i], x, dp.Foundations.y);
        for (Card* c : Foundations[i])
            c->ToX = x, c->ToY = dp.Foundations.y;
    }
    for (int i = 0; i < TableauNum; ++i) {
        const Pile& column = Tableau[i];
        const float x = dp.Tableau.x + dp.IntervalX * i;
        PlaceCell(*_tableauCells[i], x, dp.Tableau.y);
        const int a = Patience::FaceDownCount(column), b = static_cast<int>(column.size()) - a;
        const float s = Patience::ColumnStep(dp.Tableau.y, dp.limitFieldY, CardHeight(), dp.IntervalTableauReverseY,
                                             dp.IntervalTableauY, a, b, Patience::StepRounding::Down);
        for (int d = 0; d < static_cast<int>(column.size()); ++d) {
            column[d]->ToX = x;
            column[d]->ToY = d <= a ? dp.Tableau.y - dp.IntervalTableauReverseY * d
                                    : dp.Tableau.y - dp.IntervalTableauReverseY * a - s * (d - a);
        }
    }
    for (Card* c : Pool)
        c->ToX = dp.Pool.x, c->ToY = dp.Pool.y;
    for (Card* c : Discard)
        c->ToX = dp.Discard.x + dp.IntervalDiscardX * c->DiscardIndex, c->ToY = dp.Discard.y;
}

// --- Scene ---------------------------------------------------------------------------------------------------

void KlondikeScene::Build() {
    auto parts = Patience::BuildPatienceScene<CardsManager>(*this, "klondike", "Klondike", {.bestTimes = true});
    CardsManager& cards = parts.cards;
    Patience::PatienceManager& manager = parts.manager;
    manager.reward = [&cards] { return cards.IsTurnUp3Cards ? TurnThreeReward : TurnOneReward; };
    manager.BindStartButton("flip1StartButton", [&cards] { cards.IsTurnUp3Cards = false; });
    manager.BindStartButton("flip3StartButton", [&cards] { cards.IsTurnUp3Cards = true; });
    manager.BindPlayButton("autoButton", [&cards] { cards.Auto(); });
}

}  // namespace Tavirone::Klondike
