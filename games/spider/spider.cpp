#include "games/spider/spider.h"

#include "core/patience/patience_scene.h"
#include "core/sound/sound_manager.h"
#include "core/widgets/information_window.h"

namespace Tavirone::Spider {

namespace {
constexpr Patience::Reward Rewards[] = {{10, 1}, {20, 5}, {30, 10}};  // Easy, Normal, Hard
constexpr float DropSnapSec = 0.05f, SourceCloseSec = 0.1f, ColumnCloseDelay = 0.65f;
constexpr int FillFieldMessage = 501;
constexpr float MessageSec = 3;
constexpr int TopBonusOrder = 200;
}  // namespace

CardsManager::CardsManager() : PatienceCards({.cardScale = 0.44444f, .thresholdLapover = 600, .flyBackTime = 0.1f}) {}

void CardsManager::Awake() {
    PatienceCards::Awake();
    for (auto* group : {&Pool})
        for (auto& p : *group)
            ListPile(p);
    for (auto& p : Field)
        ListPile(p);
    for (auto& p : Discard)
        ListPile(p);
    for (int i = 0; i < FieldNum; ++i)
        _fieldCells[i] = &AddCell("FieldCol[" + std::to_string(i) + "]");
}

// The cards take their suit and rank at each deal, by the level.
void CardsManager::CreateCards() {
    for (int k = 0; k < AllCardNum; ++k)
        AddCard(Suit::Spade, static_cast<Rank>(k % 13), k).gameScale = _tuning.cardScale;
}

// --- Rules ---------------------------------------------------------------------------------------------------

bool CardsManager::IsDragable(int fi, int fj) const {
    const Pile& column = Field[fi];
    return fj < static_cast<int>(column.size()) && column[fj]->IsHeads() &&
           Patience::IsRun(column, fj, [](const Card& under, const Card& over) {
               return under.Suit == over.Suit && Patience::BuildsDown(under, over);
           });
}

int CardsManager::GetFieldSequenceBaseIndex(int index) const {
    return Patience::RunBaseIndex(static_cast<int>(Field[index].size()), [&](int fj) { return IsDragable(index, fj); });
}

bool CardsManager::IsAbleToMoveToField(int index, const Card& card) const {
    const Pile& column = Field[index];
    return column.empty() || Patience::BuildsDown(*column.back(), card);
}

bool CardsManager::IsFillField() const {
    for (const auto& column : Field)
        if (column.empty()) return false;
    return true;
}

bool CardsManager::JudgeClear() const {
    return _discardCount == DiscardNum && Discard[DiscardNum - 1].size() == 13;
}

// --- Deal ----------------------------------------------------------------------------------------------------

void CardsManager::DealCards() {
    const std::vector<int> order = BeginDeal(AllCardNum);
    for (int k = 0; k < AllCardNum; ++k) {
        Suit suit = Suit::Spade;
        if (Level == GameLevel::Normal) suit = (k % 26) < 13 ? Suit::Spade : Suit::Heart;
        if (Level == GameLevel::Hard) suit = static_cast<Suit>((k % 52) / 13);
        AllCards[k]->Initialize(suit, static_cast<Rank>(k % 13), k);
        AllCards[k]->SetSprite(*GetScene().Get<SpriteManager>());
        AllCards[k]->Reset();
    }
    _poolIndex = PoolNum - 1;
    _discardCount = 0;
    size_t k = 0;
    for (int c = 0; c < FieldNum; ++c) {
        const int n = c < 4 ? 6 : 5;
        for (int d = 0; d < n; ++d) {
            Card* card = AllCards[order[k++]];
            card->SetIsHeads(d == n - 1);
            card->SetVisible(true);
            Field[c].push_back(card);
        }
    }
    for (auto& pile : Pool)
        for (int i = 0; i < FieldNum; ++i) {
            Card* card = AllCards[order[k++]];
            card->SetIsHeads(false);
            card->SetVisible(true);
            pile.push_back(card);
        }
    FinishDeal();
}

void CardsManager::RestoreValues(const std::vector<int>& values) {
    _poolIndex = values[0];
    _discardCount = values[1];
}

// --- A frame of play -----------------------------------------------------------------------------------------

DoState CardsManager::Do() {
    _isSelectedFrame = false;
    if (EndLostTouch()) return DoState::Normal;
    // A finished suit leaves before any touch is read, and what it uncovers turns up at once.
    if (CheckAtoK()) return DoState::Anim;
    UpdateField();
    if (DetectPoolClicked() || DetectFieldClick()) return DoState::Anim;
    DetectFieldDrag();
    if (DragAndDrop()) return DoState::Anim;
    UpdateField();
    std::vector<Card*> candidates;
    if (_poolIndex >= 0) candidates.push_back(Pool[_poolIndex].back());
    for (auto& column : Field)
        for (auto it = column.rbegin(); it != column.rend() && (*it)->IsHeads(); ++it)
            candidates.push_back(*it);
    PointAt(candidates);
    CheckCheckSelected(Field.data(), FieldNum, true, false, true);
    UpdateInvalidDrag();
    if (JudgeClear()) {
        WinBookkeeping();
        return DoState::Clear;
    }
    ClearSelectionOnEmptyTouch();
    return DoState::Normal;
}

void CardsManager::UpdateField() {
    for (auto& column : Field)
        if (!column.empty() && !column.back()->IsHeads()) column.back()->SetIsHeads(true);
}

// A column ending in a run of one suit from King to Ace gives it up.
bool CardsManager::CheckAtoK() {
    if (_isDrag || _discardCount >= DiscardNum) return false;
    for (auto& column : Field) {
        const int n = static_cast<int>(column.size());
        if (n < 13 || column.back()->Rank != Rank::Ace || !IsDragable(static_cast<int>(&column - Field.data()), n - 13))
            continue;
        if (column[n - 13]->Rank != Rank::King) continue;
        Pile& pile = Discard[_discardCount++];
        Patience::PatienceCards::MoveTail(column, n - 13, pile);
        SetCardCoord();
        for (int k = 0; k < 13; ++k)
            Tween(*pile[12 - k], CompleteSec, CompleteStagger * k);
        for (Card* c : column)
            GetApp().Tweens().Move(c->Renderer(), {c->ToX, c->ToY, 0},
                                   {.duration = CompleteSec, .delay = ColumnCloseDelay, .ease = Engine::Ease::Linear});
        SoundManager::Instance().Play("complete");
        ClearSelection();
        return true;
    }
    return false;
}

bool CardsManager::DetectPoolClicked() {
    if (_poolIndex < 0 || !_mouse->IsPush() || !_mouse->IsOver(*Pool[_poolIndex].back())) return false;
    if (!IsFillField()) {
        if (auto* bar = InformationWindow::Instance()) bar->SetLimitedTime(FillFieldMessage, MessageSec);
        return false;
    }
    Pile& row = Pool[_poolIndex];
    ReleasePointed(*row.back());
    for (int i = 0; i < FieldNum; ++i) {
        row[i]->SetIsHeads(true);
        Field[i].push_back(row[i]);
    }
    row.clear();
    --_poolIndex;
    RegisterHistory();
    SetCardCoord();
    for (int i = 0; i < FieldNum; ++i)
        for (size_t d = 0; d < Field[i].size(); ++d)
            Tween(*Field[i][d], DealSec, d + 1 == Field[i].size() ? DealStagger * i : 0);
    SoundManager::Instance().Play("card_kubaru");
    ClearSelection();
    StartGame();
    return true;
}

bool CardsManager::DetectFieldClick() {
    if (_isDrag) return false;
    for (int c = 0; c < FieldNum; ++c) {
        Pile& column = Field[c];
        if (column.empty()) {
            if (IsPushOnCell(*_fieldCells[c]) && MoveSelectedCards(c)) return true;
            continue;
        }
        if (!_mouse->IsPush()) continue;
        const int base = GetFieldSequenceBaseIndex(c);
        for (int i = static_cast<int>(column.size()) - 1; i >= 0; --i) {
            if (!_mouse->IsOver(*column[i])) continue;
            // Any card of a column's movable run is a target.
            if (i >= base && !_selectedInfo.IsNone() && MoveSelectedCards(c)) return true;
            if (!IsDragable(c, i)) continue;
            TapSelectColumn(0, c, column, i, base);
            return false;
        }
    }
    return false;
}

bool CardsManager::MoveSelectedCards(int index) {
    if (index == _selectedInfo.index || !SelectionIsTail()) return false;
    Pile& source = *_selectedInfo.originalArray;
    const auto& cards = _selectedInfo.cards;
    size_t i = 0;
    while (i < cards.size() && !IsAbleToMoveToField(index, *cards[i]))
        ++i;
    if (i == cards.size()) return false;
    MoveTail(source, source.size() - (cards.size() - i), Field[index]);
    RegisterHistory();
    SetCardCoord();
    TweenPile(Field[index]);
    TweenPile(source);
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
        SettleAfterGrab();
        return;
    }
}

bool CardsManager::DragAndDrop() {
    if (!_isDrag) return false;
    FollowDrag(Layout().IntervalFieldYDefault);
    if (!_mouse->IsUp()) return false;
    _isDrag = false;
    return DropField() || ReturnDrag();
}

bool CardsManager::DropField() {
    const Card& first = *_dragCards.front();
    return DropOnColumns(Field.data(), _fieldCells.data(), FieldNum,
                         [&](int c) { return IsAbleToMoveToField(c, first); });
}

// --- Drawing -------------------------------------------------------------------------------------------------

void CardsManager::SetSortingOrderAll() {
    for (auto& column : Field)
        for (size_t j = 0; j < column.size(); ++j)
            SortCard(*column[j], "Field", 2 * static_cast<int>(j) + (j + 1 == column.size() ? TopBonusOrder : 0));
    for (int p = 0; p < PoolNum; ++p)
        for (size_t k = 0; k < Pool[p].size(); ++k)
            SortCard(*Pool[p][k], "FieldUp", 40 * p + 2 * static_cast<int>(k));
    for (int p = 0; p < DiscardNum; ++p)
        for (size_t k = 0; k < Discard[p].size(); ++k)
            SortCard(*Discard[p][k], "Hand", 40 * p + 2 * static_cast<int>(k));
    SortDragCards();
}

// Ten columns across the whole width; the stock at the bottom right and the finished suits at the bottom left.
DrawPosition CardsManager::Layout() const {
    DrawPosition dp;
    const float h = CardHeight();
    dp.Field = {-288, TableTop() - h / 2 - 12};
    const float bottomY = TableFloor() + h / 2 + 8;
    dp.Pool = {288, bottomY};
    dp.Discard = {-288, bottomY};
    dp.limitFieldY = bottomY + h / 2 + 12;
    return dp;
}

void CardsManager::SetCardCoord() {
    const DrawPosition dp = Layout();
    for (int i = 0; i < FieldNum; ++i) {
        const Pile& column = Field[i];
        const float x = dp.Field.x + dp.IntervalFieldX * i;
        PlaceCell(*_fieldCells[i], x, dp.Field.y, 0.8f);
        const int a = Patience::FaceDownCount(column), b = static_cast<int>(column.size()) - a;
        const float s = Patience::ColumnStep(dp.Field.y, dp.limitFieldY, CardHeight(), dp.IntervalFieldYReverse,
                                             dp.IntervalFieldYDefault, a, b, Patience::StepRounding::Down);
        for (int d = 0; d < static_cast<int>(column.size()); ++d) {
            column[d]->ToX = x;
            column[d]->ToY = d <= a ? dp.Field.y - dp.IntervalFieldYReverse * d
                                    : dp.Field.y - dp.IntervalFieldYReverse * a - s * (d - a);
        }
    }
    for (int p = 0; p < DiscardNum; ++p)
        for (Card* c : Discard[p])
            c->ToX = dp.Discard.x + dp.IntervalDiscard * p, c->ToY = dp.Discard.y;
    for (int p = 0; p < PoolNum; ++p)
        for (Card* c : Pool[p])
            c->ToX = dp.Pool.x + dp.IntervalPool * (PoolNum - 1 - p), c->ToY = dp.Pool.y;
}

void SpiderScene::Build() {
    auto parts = Patience::BuildPatienceScene<CardsManager>(*this, "spider", "Spider", {.levels = 3});
    CardsManager& cards = parts.cards;
    auto& manager = parts.manager;
    parts.recordDialog.levelTerms = {"SpiderEasy", "SpiderNormal", "SpiderHard"};
    manager.level = [&cards] { return static_cast<int>(cards.Level); };
    manager.reward = [&cards] { return Rewards[static_cast<int>(cards.Level)]; };
    manager.BindStartButton("easyStartButton", [&cards] { cards.Level = GameLevel::Easy; });
    manager.BindStartButton("normalStartButton", [&cards] { cards.Level = GameLevel::Normal; });
    manager.BindStartButton("hardStartButton", [&cards] { cards.Level = GameLevel::Hard; });
}

}  // namespace Tavirone::Spider
