#include "games/freecell/freecell.h"

#include <algorithm>
#include <cmath>

#include "core/patience/patience_scene.h"
#include "core/sound/sound_manager.h"
#include "core/widgets/information_window.h"
#include "engine/log.h"

namespace Tavirone::Freecell {

namespace {
constexpr Patience::Reward WinReward{20, 5};
constexpr float DropSnapSec = 0.05f, SourceCloseSec = 0.1f, LimitMessageSec = 3;
namespace Term {
inline constexpr const char* LimitBefore = "00401";
inline constexpr const char* LimitAfter = "00402";
}  // namespace Term
}  // namespace

CardsManager::CardsManager() : PatienceCards({.cardScale = 0.5f, .thresholdLapover = 2000, .flyBackTime = 0.05f}) {}

void CardsManager::Awake() {
    PatienceCards::Awake();
    for (auto& p : Field)
        ListPile(p);
    for (auto& p : Freecell)
        ListPile(p);
    for (auto& p : Homecell)
        ListPile(p);
    for (int i = 0; i < FreecellNum; ++i)
        _freecellCells[i] = &AddCell("FreecellCol[" + std::to_string(i) + "]");
    for (int i = 0; i < HomecellNum; ++i)
        _homecellCells[i] = &AddCell("HomecellCol[" + std::to_string(i) + "]", "Card/empty_suit_" + std::to_string(i));
    for (int i = 0; i < FieldNum; ++i)
        _fieldCells[i] = &AddCell("FieldCol[" + std::to_string(i) + "]");
}

// --- Rules ---------------------------------------------------------------------------------------------------

// From card fj up, each card lies on one of the other colour and one rank higher.
bool CardsManager::IsDragable(int fi, int fj) const {
    return Patience::IsRun(Field[fi], fj, Patience::BuildsDownInOtherColor);
}

int CardsManager::GetFieldSequenceBaseIndex(int index) const {
    return Patience::RunBaseIndex(static_cast<int>(Field[index].size()), [&](int fj) { return IsDragable(index, fj); });
}

bool CardsManager::IsAbleToMoveToField(int index, const Card& card) const {
    const Pile& column = Field[index];
    return column.empty() || Patience::BuildsDownInOtherColor(*column.back(), card);
}

bool CardsManager::IsAbleToMoveToHomecell(int index, const Card& card) const {
    return Patience::BuildsUpInSuit(Homecell[index], card);
}

bool CardsManager::IsAbleToMoveMultiCards(int from, int to, size_t count, bool showMessage) const {
    if (from < 0) return true;
    int free = 0;
    for (const auto& cell : Freecell)
        free += cell.empty() ? 1 : 0;
    for (int c = 0; c < FieldNum; ++c)
        free += c != to && Field[c].empty() ? 1 : 0;
    Engine::Log::Info("空いているセルは、" + std::to_string(free) + "。　従って、" + std::to_string(free + 1) +
                      "枚までのカードを移動させることができる。");
    if (count <= static_cast<size_t>(free + 1)) return true;
    if (count == Field[from].size() && Field[to].empty()) return true;
    if (showMessage)
        if (auto* bar = InformationWindow::Instance()) {
            auto& texts = GetApp().Texts();
            bar->SetLimitedTime(texts.Text(Term::LimitBefore) + std::to_string(free + 1) + texts.Text(Term::LimitAfter),
                                LimitMessageSec);
        }
    return false;
}

bool CardsManager::JudgeClear() const {
    for (const auto& h : Homecell)
        if (h.size() != 13) return false;
    return true;
}

// --- Deal ----------------------------------------------------------------------------------------------------

void CardsManager::DealCards() {
    const std::vector<int> order = BeginDeal(52);
    _undoRequestFlag = false;
    _fieldDragIndex = _freecellDragIndex = -1;
    size_t k = 0;
    for (int c = 0; c < FieldNum; ++c)
        for (int n = 0; n < (c < 4 ? 7 : 6); ++n) {
            Card* card = AllCards[order[k++]];
            card->SetIsHeads(true);
            card->SetVisible(true);
            Field[c].push_back(card);
        }
    FinishDeal();
}

// --- A frame of play -----------------------------------------------------------------------------------------

DoState CardsManager::Do() {
    _isSelectedFrame = false;
    if (EndLostTouch()) return DoState::Normal;
    if (AutoUpToHomecell() || DetectFieldClick() || DetectFreecellClick()) return DoState::Anim;
    DetectFieldDrag();
    DetectFreecellDrag();
    if (DetectFieldDoubleClick() || DetectFreecellDoubleClick() || DragAndDrop()) return DoState::Anim;
    std::vector<Card*> candidates;
    for (auto& column : Field)
        candidates.insert(candidates.end(), column.rbegin(), column.rend());
    for (auto& cell : Freecell)
        candidates.insert(candidates.end(), cell.begin(), cell.end());
    PointAt(candidates);
    CheckCheckSelected(Field.data(), FieldNum, false, false, true);
    UpdateInvalidDrag();
    if (JudgeClear()) {
        WinBookkeeping();
        return DoState::Clear;
    }
    ClearSelectionOnEmptyTouch();
    return DoState::Normal;
}

// Once play has begun, a card goes home by itself when no home cell is more than a rank behind it.
bool CardsManager::AutoUpToHomecell() {
    if (!_startFlag || _undoRequestFlag) return false;
    std::array<bool, HomecellNum> taken{};
    int low = static_cast<int>(Rank::King);
    for (const auto& h : Homecell)
        low = h.empty() ? 0 : std::min(low, Patience::RankValue(*h.back()));
    bool moved = false;
    auto tryUp = [&](Pile& from) {
        if (from.empty() || Patience::RankValue(*from.back()) > low + 1) return;
        for (int h = 0; h < HomecellNum; ++h) {
            if (taken[h] || !IsAbleToMoveToHomecell(h, *from.back())) continue;
            Card* card = Pop(from);
            Homecell[h].push_back(card);
            RegisterHistory();
            SetCardCoord();
            Tween(*card, AutoUpSec);
            taken[h] = moved = true;
            return;
        }
    };
    for (auto& column : Field)
        tryUp(column);
    for (auto& cell : Freecell)
        tryUp(cell);
    if (moved) SoundManager::Instance().Play("card_move");
    return moved;
}

bool CardsManager::DetectFieldClick() {
    if (_isDrag || !_mouse->IsPush()) return false;
    for (int c = 0; c < FieldNum; ++c) {
        Pile& column = Field[c];
        if (column.empty()) {
            if (IsPushOnCell(*_fieldCells[c]) && MoveSelectedCards(PosCategory::Field, c)) return true;
            continue;
        }
        for (int i = static_cast<int>(column.size()) - 1; i >= 0; --i) {
            if (!_mouse->IsOver(*column[i])) continue;
            // Only a column's top card is a target.
            if (i + 1 == static_cast<int>(column.size()) && !_selectedInfo.IsNone() &&
                MoveSelectedCards(PosCategory::Field, c))
                return true;
            if (!IsDragable(c, i)) continue;
            TapSelectColumn(PosCategory::Field, c, column, i, GetFieldSequenceBaseIndex(c));
            return false;
        }
    }
    return false;
}

bool CardsManager::DetectFreecellClick() {
    if (_isDrag) return false;
    for (int i = 0; i < FreecellNum; ++i) {
        if (!IsPushOnCell(*_freecellCells[i])) continue;
        if (!_selectedInfo.IsNone() && MoveSelectedCards(PosCategory::Freecell, i)) return true;
        ClearSelection();
        if (Freecell[i].empty()) continue;
        SelectRun(PosCategory::Freecell, i, Freecell[i], 0);
        ReleasePeek();
        SetCardCoord();
        FixCardCoord();
    }
    return false;
}

int CardsManager::FirstEmptyFreecell() const {
    return FirstAccepting(FreecellNum, [this](int i) { return Freecell[i].empty(); });
}

bool CardsManager::MoveSelectedCards(PosCategory pos, int index) {
    if ((pos == _selectedInfo.pos && index == _selectedInfo.index) || !SelectionIsTail()) return false;
    Pile& source = *_selectedInfo.originalArray;
    const auto& cards = _selectedInfo.cards;
    size_t from = source.size() - cards.size();
    if (pos == PosCategory::Freecell) {
        if (cards.size() != 1 || !Freecell[index].empty()) return false;
        MoveTail(source, from, Freecell[index]);
    } else if (pos == PosCategory::Field) {
        const int fromColumn = _selectedInfo.pos == PosCategory::Field ? _selectedInfo.index : -1;
        size_t i = 0;
        for (; i < cards.size(); ++i) {
            if (IsAbleToMoveToField(index, *cards[i]) &&
                IsAbleToMoveMultiCards(fromColumn, index, cards.size() - i, false))
                break;
        }
        if (i == cards.size()) return false;
        from += i;
        MoveTail(source, from, Field[index]);
    } else {
        return false;
    }
    Pile& target = pos == PosCategory::Freecell ? Freecell[index] : Field[index];
    RegisterHistory();
    SetCardCoord();
    for (Card* c : target)
        if (c->X() != c->ToX || c->Y() != c->ToY) Tween(*c);
    SoundManager::Instance().Play("card_move");
    StartGame();
    ClearSelection();
    return true;
}

void CardsManager::DetectFieldDrag() {
    for (int c = 0; c < FieldNum; ++c) {
        const int i = DragStartIndex(Field[c], [&](int k) { return IsDragable(c, k); });
        if (i < 0) continue;
        BeginDrag(Field[c], i);
        _fieldDragIndex = c;
        _freecellDragIndex = -1;
        SettleAfterGrab();
        return;
    }
}

void CardsManager::DetectFreecellDrag() {
    for (int i = 0; i < FreecellNum; ++i) {
        if (DragStartIndex(Freecell[i], [](int) { return true; }) < 0) continue;
        BeginDrag(Freecell[i], 0);
        _fieldDragIndex = -1;
        _freecellDragIndex = i;
        SettleAfterGrab();
        return;
    }
}

bool CardsManager::MoveTopByDoubleTap(Pile& from, Pile& to) {
    Card* card = Pop(from);
    to.push_back(card);
    RegisterHistory();
    SetCardCoord();
    Tween(*card);
    SoundManager::Instance().Play("card_move");
    StartGame();
    ClearSelection();
    _isDrag = false;
    _dragCards.clear();
    return true;
}

bool CardsManager::DetectFieldDoubleClick() {
    if (_isDrag || !_mouse->IsDoubleClick()) return false;
    for (auto& column : Field) {
        if (column.empty() || !_mouse->IsOver(*column.back())) continue;
        const int h = FirstAccepting(HomecellNum, [&](int i) { return IsAbleToMoveToHomecell(i, *column.back()); });
        if (h >= 0) return MoveTopByDoubleTap(column, Homecell[h]);
        const int f = FirstEmptyFreecell();
        if (f >= 0) return MoveTopByDoubleTap(column, Freecell[f]);
    }
    return false;
}

bool CardsManager::DetectFreecellDoubleClick() {
    if (_isDrag || !_mouse->IsDoubleClick()) return false;
    for (auto& cell : Freecell) {
        if (cell.empty() || !_mouse->IsOver(*cell.back())) continue;
        const Card& card = *cell.back();
        const int h = FirstAccepting(HomecellNum, [&](int i) { return IsAbleToMoveToHomecell(i, card); });
        if (h >= 0) return MoveTopByDoubleTap(cell, Homecell[h]);
        const int c = FirstAccepting(FieldNum, [&](int i) { return IsAbleToMoveToField(i, card); });
        if (c >= 0) return MoveTopByDoubleTap(cell, Field[c]);
    }
    return false;
}

bool CardsManager::DragAndDrop() {
    if (!_isDrag) return false;
    FollowDrag(Layout().IntervalField.y);
    if (!_mouse->IsUp()) return false;
    _isDrag = false;
    if (DropField() || DropFreecell() || DropHomecell()) return true;
    return ReturnDrag();
}

bool CardsManager::DropField() {
    const Card& first = *_dragCards.front();
    return DropOnColumns(Field.data(), _fieldCells.data(), FieldNum, [&](int c) {
        return IsAbleToMoveToField(c, first) && IsAbleToMoveMultiCards(_fieldDragIndex, c, _dragCards.size(), true);
    });
}

bool CardsManager::DropFreecell() {
    if (_dragCards.size() != 1) return false;
    const int f = FirstAccepting(
        FreecellNum, [&](int i) { return Freecell[i].empty() && DropQualifies(_freecellCells[i]->bounds); });
    if (f < 0) return false;
    Card& card = *_dragCards.front();
    Freecell[f].push_back(Pop(*_dragOriginalArray));
    RegisterHistory();
    SetCardCoord();
    SetAnimationDrag(card, DropSnapSec);
    StartGame();
    ClearSelection();
    return true;
}

bool CardsManager::DropHomecell() {
    if (_dragCards.size() != 1) return false;
    Card& card = *_dragCards.front();
    const int h = FirstAccepting(HomecellNum, [&](int i) {
        return DropQualifies(_homecellCells[i]->bounds) && IsAbleToMoveToHomecell(i, card);
    });
    if (h < 0) return false;
    Homecell[h].push_back(Pop(*_dragOriginalArray));
    RegisterHistory();
    SetCardCoord();
    SetAnimationDrag(card, DropSnapSec);
    StartGame();
    ClearSelection();
    return true;
}

// --- Drawing -------------------------------------------------------------------------------------------------

void CardsManager::SetSortingOrderAll() {
    for (auto& column : Field)
        for (size_t j = 0; j < column.size(); ++j)
            SortCard(*column[j], "Field", 2 * static_cast<int>(j));
    for (auto& cell : Freecell)
        for (Card* c : cell)
            SortCard(*c, "Field", 0);
    for (int h = 0; h < HomecellNum; ++h)
        for (size_t j = 0; j < Homecell[h].size(); ++j)
            SortCard(*Homecell[h][j], "Field", 26 * h + 2 * static_cast<int>(j));
    SortDragCards();
}

// Columns are never squeezed: the step is chosen so that the longest column, peek included, stays on screen.
DrawPosition CardsManager::Layout() const {
    DrawPosition dp;
    const float h = CardHeight();
    const float rowY = TableTop() - h / 2 - 12;
    dp.Freecell = {-273, rowY};
    dp.Homecell = {-273 + 4 * dp.IntervalCell, rowY};
    dp.Field = {-273, rowY - h - 20};
    const float room = dp.Field.y - TableFloor() - h / 2 - PeekDrop;
    dp.IntervalField.y = std::min(40.0f, std::floor(room / (LongestColumn - 1)));
    return dp;
}

void CardsManager::SetCardCoord() {
    const DrawPosition dp = Layout();
    for (int i = 0; i < FreecellNum; ++i) {
        const float x = dp.Freecell.x + dp.IntervalCell * i;
        PlaceCell(*_freecellCells[i], x, dp.Freecell.y);
        for (Card* c : Freecell[i])
            c->ToX = x, c->ToY = dp.Freecell.y;
    }
    for (int i = 0; i < HomecellNum; ++i) {
        const float x = dp.Homecell.x + dp.IntervalCell * i;
        PlaceCell(*_homecellCells[i], x, dp.Homecell.y);
        for (Card* c : Homecell[i])
            c->ToX = x, c->ToY = dp.Homecell.y;
    }
    for (int i = 0; i < FieldNum; ++i) {
        const float x = dp.Field.x + dp.IntervalField.x * i;
        PlaceCell(*_fieldCells[i], x, dp.Field.y);
        for (size_t j = 0; j < Field[i].size(); ++j)
            Field[i][j]->ToX = x, Field[i][j]->ToY = dp.Field.y - dp.IntervalField.y * j;
    }
}

void FreecellScene::Build() {
    auto parts = Patience::BuildPatienceScene<CardsManager>(*this, "freecell", "Freecell", {});
    parts.manager.reward = [] { return WinReward; };
    parts.manager.BindStartButton("gameStartButton");
}

}  // namespace Tavirone::Freecell
