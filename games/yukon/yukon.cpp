#include "games/yukon/yukon.h"

#include "core/patience/patience_scene.h"
#include "core/sound/sound_manager.h"

namespace Tavirone::Yukon {

namespace {
constexpr Patience::Reward WinReward{20, 5};
constexpr float DropSnapSec = 0.05f, SourceCloseSec = 0.1f;
constexpr int FaceUpDealt = 5;
}  // namespace

CardsManager::CardsManager() : PatienceCards({.cardScale = 0.6f, .thresholdLapover = 3000, .timer = true}) {}

void CardsManager::Awake() {
    PatienceCards::Awake();
    for (auto& f : Foundations)
        ListPile(f);
    for (auto& f : Fields)
        ListPile(f);
    for (int i = 0; i < FoundationsNum; ++i)
        _foundationCells[i] = &AddCell("FoundationsCol[" + std::to_string(i) + "]", "Card/empty_A");
    for (int i = 0; i < FieldsNum; ++i)
        _fieldCells[i] = &AddCell("FieldsCol[" + std::to_string(i) + "]", "Card/empty_K");
}

bool CardsManager::IsAbleToMoveToFoundations(int index, const Card& card) const {
    return Patience::BuildsUpInSuit(Foundations[index], card);
}

// Only a King heads a run into an empty column; otherwise down in the other colour, whatever lies above.
bool CardsManager::IsAbleToMoveToFields(int index, const Card& card) const {
    const Pile& column = Fields[index];
    return column.empty() ? card.Rank == Rank::King : Patience::BuildsDownInOtherColor(*column.back(), card);
}

bool CardsManager::JudgeClear() const {
    for (const auto& f : Foundations)
        if (f.size() != 13) return false;
    return true;
}

void CardsManager::DealCards() {
    const std::vector<int> order = BeginDeal(52);
    size_t k = 0;
    auto deal = [&](int column, bool heads) {
        Card* c = AllCards[order[k++]];
        c->SetIsHeads(heads);
        c->SetVisible(true);
        Fields[column].push_back(c);
    };
    for (int c = 1; c < FieldsNum; ++c)
        for (int n = 0; n < c; ++n)
            deal(c, false);
    deal(0, true);
    for (int c = 1; c < FieldsNum; ++c)
        for (int n = 0; n < FaceUpDealt; ++n)
            deal(c, true);
    FinishDeal();
}

DoState CardsManager::Do() {
    _isSelectedFrame = false;
    if (EndLostTouch()) return DoState::Normal;
    if ((AutoUpFlag && AutoUp()) || DetectFieldsClicked() || DetectFoundationsClicked() || DragAndDrop())
        return DoState::Anim;
    UpdateFields();
    std::vector<Card*> candidates;
    for (auto& column : Fields)
        for (auto it = column.rbegin(); it != column.rend() && (*it)->IsHeads(); ++it)
            candidates.push_back(*it);
    PointAt(candidates);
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

// One card a pass, and only one no more than a rank above the lowest foundation (an empty one counting as Ace).
bool CardsManager::AutoUp() {
    int lowest = static_cast<int>(Rank::King);
    for (const auto& f : Foundations)
        lowest = f.empty() ? 0 : std::min(lowest, Patience::RankValue(*f.back()));
    for (auto& column : Fields) {
        if (column.empty() || !column.back()->IsHeads() || Patience::RankValue(*column.back()) > lowest + 1) continue;
        const int f =
            FirstAccepting(FoundationsNum, [&](int i) { return IsAbleToMoveToFoundations(i, *column.back()); });
        if (f >= 0) return ToFoundation(column, f, false);
    }
    AutoUpFlag = false;
    return false;
}

bool CardsManager::ToFoundation(Pile& column, int foundation, bool countsPlay) {
    Card* card = Pop(column);
    Foundations[foundation].push_back(card);
    RegisterHistory();
    SetCardCoord();
    if (countsPlay) StartGame();
    Tween(*card);
    SoundManager::Instance().Play("card_move");
    return true;
}

bool CardsManager::DetectFieldsClicked() {
    if (_isDrag) return false;
    for (int c = 0; c < FieldsNum; ++c) {
        Pile& column = Fields[c];
        if (column.empty()) {
            if (IsPushOnCell(*_fieldCells[c]) && MoveSelectedCards(PosCategory::Field, c)) return true;
            continue;
        }
        const int tapped = TappedIndex(column, true);
        if (tapped < 0) continue;
        if (!_selectedInfo.IsNone() && MoveSelectedCards(PosCategory::Field, c)) return true;
        TapSelectColumn(PosCategory::Field, c, column, tapped, Patience::FaceDownCount(column));
    }
    if (_mouse->IsDoubleClick())
        for (auto& column : Fields) {
            if (column.empty() || !_mouse->IsOver(*column.back())) continue;
            const int f =
                FirstAccepting(FoundationsNum, [&](int i) { return IsAbleToMoveToFoundations(i, *column.back()); });
            if (column.back()->IsHeads() && f >= 0) {
                ToFoundation(column, f, true);
                ClearSelection();
                _isDrag = false;
                _dragCards.clear();
                return true;
            }
            break;
        }
    for (auto& column : Fields) {
        const int i = DragStartIndex(column, [&](int k) { return column[k]->IsHeads(); });
        if (i >= 0) {
            BeginDrag(column, i);
            break;
        }
    }
    return false;
}

bool CardsManager::DetectFoundationsClicked() {
    if (_isDrag || _selectedInfo.IsNone()) return false;
    for (int i = 0; i < FoundationsNum; ++i)
        if (IsPushOnCell(*_foundationCells[i]) && MoveSelectedCards(PosCategory::Foundations, i)) return true;
    return false;
}

bool CardsManager::MoveSelectedCards(PosCategory pos, int index) {
    if ((pos == _selectedInfo.pos && index == _selectedInfo.index) || !SelectionIsTail()) return false;
    Pile& source = *_selectedInfo.originalArray;
    const auto& cards = _selectedInfo.cards;
    if (pos == PosCategory::Foundations) {
        if (cards.size() != 1 || !IsAbleToMoveToFoundations(index, *cards[0])) return false;
        ToFoundation(source, index, true);
        TweenPile(source);
    } else {
        size_t i = 0;
        while (i < cards.size() && !IsAbleToMoveToFields(index, *cards[i]))
            ++i;
        if (i == cards.size()) return false;
        MoveTail(source, source.size() - (cards.size() - i), Fields[index]);
        RegisterHistory();
        SetCardCoord();
        TweenPile(Fields[index]);
        TweenPile(source);
        SoundManager::Instance().Play("card_move");
        StartGame();
    }
    ClearSelection();
    return true;
}

bool CardsManager::DragAndDrop() {
    if (!_isDrag) return false;
    FollowDrag(Layout().IntervalFields.y);
    if (!_mouse->IsUp()) return false;
    _isDrag = false;
    if (DropFoundations() || DropFields()) return true;
    return ReturnDrag();
}

bool CardsManager::DropFoundations() {
    if (_dragCards.size() != 1) return false;
    Card& card = *_dragCards.front();
    const int f = FirstAccepting(FoundationsNum, [&](int i) {
        return DropQualifies(_foundationCells[i]->bounds) && IsAbleToMoveToFoundations(i, card);
    });
    if (f < 0) return false;
    Pile& source = *_dragOriginalArray;
    Foundations[f].push_back(Pop(source));
    RegisterHistory();
    SetCardCoord();
    SetAnimationDrag(card, DropSnapSec);
    TweenPile(source, SourceCloseSec);
    StartGame();
    ClearSelection();
    return true;
}

bool CardsManager::DropFields() {
    const Card& first = *_dragCards.front();
    return DropOnColumns(Fields.data(), _fieldCells.data(), FieldsNum,
                         [&](int c) { return IsAbleToMoveToFields(c, first); });
}

void CardsManager::UpdateFields() {
    for (auto& column : Fields)
        if (!column.empty() && !column.back()->IsHeads()) column.back()->SetIsHeads(true);
}

void CardsManager::SetSortingOrderAll() {
    for (auto* group : {&Foundations})
        for (auto& pile : *group)
            for (size_t i = 0; i < pile.size(); ++i)
                SortCard(*pile[i], "Field", 2 * static_cast<int>(i));
    for (auto& pile : Fields)
        for (size_t i = 0; i < pile.size(); ++i)
            SortCard(*pile[i], "Field", 2 * static_cast<int>(i));
    SortDragCards();
}

DrawPosition CardsManager::Layout() const {
    DrawPosition dp;
    const float h = CardHeight();
    const float rowY = TableTop() - h / 2 - 12;
    dp.Foundations = {0, rowY};
    dp.Fields = {-270, rowY - h - 24};
    dp.limitFieldY = TableFloor();
    return dp;
}

void CardsManager::SetCardCoord() {
    const DrawPosition dp = Layout();
    for (int i = 0; i < FoundationsNum; ++i) {
        const float x = dp.Foundations.x + dp.IntervalFoundations * i;
        PlaceCell(*_foundationCells[i], x, dp.Foundations.y);
        for (Card* c : Foundations[i])
            c->ToX = x, c->ToY = dp.Foundations.y;
    }
    for (int j = 0; j < FieldsNum; ++j) {
        const Pile& column = Fields[j];
        const float x = dp.Fields.x + dp.IntervalFields.x * j;
        PlaceCell(*_fieldCells[j], x, dp.Fields.y);
        const int a = Patience::FaceDownCount(column), b = static_cast<int>(column.size()) - a;
        const float s = Patience::ColumnStep(dp.Fields.y, dp.limitFieldY, CardHeight(), dp.IntervalFieldsReverse,
                                             dp.IntervalFields.y, a, b, Patience::StepRounding::Up);
        for (int d = 0; d < static_cast<int>(column.size()); ++d) {
            column[d]->ToX = x;
            column[d]->ToY = d < a ? dp.Fields.y - dp.IntervalFieldsReverse * d
                                   : dp.Fields.y - dp.IntervalFieldsReverse * a - s * (d - a);
        }
    }
}

void YukonScene::Build() {
    auto parts = Patience::BuildPatienceScene<CardsManager>(*this, "yukon", "Yukon", {.bestTimes = true});
    CardsManager& cards = parts.cards;
    parts.manager.reward = [] { return WinReward; };
    parts.manager.BindStartButton("startGameButton");
    parts.manager.BindPlayButton("autoButton", [&cards] { cards.Auto(); });
}

}  // namespace Tavirone::Yukon
