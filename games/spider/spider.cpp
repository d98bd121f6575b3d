/*
 * Runs the Spider table: deals the 104 cards by level, reads touches, takes finished suits away
 * and works out where each pile lies. The start buttons put the level in the GameManager, and
 * DealCards reads it back from there through Level(). Do() then drives play frame by frame,
 * clearing a finished suit before looking at the stock, taps and drags in that order. Moves change
 * the piles first, then SetCardCoord gives the cards their new places and tweens carry them there.
 * _poolIndex and _discardCount must stay in step with Pool and Discard, which is why the two are
 * saved and restored together.
 */
#include "games/spider/spider.h"

#include "core/patience/column_steps.h"
#include "core/patience/patience_scene.h"
#include "core/sound/sound_manager.h"
#include "core/widgets/information_window.h"

namespace Tavirone::Spider {

namespace {
// Indexed by the GameLevel value, so the rows must keep the enum's order. An Easy win adds 10
// experience and 1 coin.
constexpr Patience::Reward Rewards[] = {{10, 1}, {20, 5}, {30, 10}};  // Easy, Normal, Hard
// Just longer than the last start among the thirteen leaving cards, 12 * 0.05 = 0.6 s, so the
// column closes up only once they have all set off.
constexpr float ColumnCloseDelay = 0.65f;
constexpr int FillFieldMessage = 501;
constexpr float MessageSec = 3;
constexpr int TopBonusOrder = 200;
}  // namespace

CardsManager::CardsManager() : PatienceCards({.cardScale = CardScale, .thresholdLapover = 600, .flyBackTime = 0.1f}) {}

void CardsManager::Awake() {
    PatienceCards::Awake();
    ListPiles(Pool);
    ListPiles(Field);
    ListPiles(Discard);
    // Fills _fieldCells, which SetCardCoord dereferences for each column, so this has to come
    // before any layout.
    AddCells(_fieldCells, "FieldCol");
}

// The cards take their suit and rank at each deal, by the level.
void CardsManager::CreateCards() {
    for (int k = 0; k < AllCardNum; ++k)
        AddCard(Suit::Spade, static_cast<Rank>(k % 13), k).gameScale = _tuning.cardScale;
}

// --- Rules ---------------------------------------------------------------------------------------------------

bool CardsManager::IsDragable(int fi, int fj) const {
    // Expects fj of 0 or more, as only the upper end is checked; an fj past the end, as in an
    // empty column, gives false. Everything from fj up must be one suit and step down by one.
    const Pile& column = Field[fi];
    return fj < static_cast<int>(column.size()) && column[fj]->IsHeads() &&
           Patience::IsRun(column, fj, [](const Card& under, const Card& over) {
               return under.Suit == over.Suit && Patience::BuildsDown(under, over);
           });
}

int CardsManager::GetFieldSequenceBaseIndex(int index) const {
    return Patience::RunBaseIndex(static_cast<int>(Field[index].size()), [&](int fj) { return IsDragable(index, fj); });
}

// Suit plays no part here, unlike in IsDragable: a red 7 may go onto a black 8, but the two won't
// then move together.
bool CardsManager::IsAbleToMoveToField(int index, const Card& card) const {
    const Pile& column = Field[index];
    return column.empty() || Patience::BuildsDown(*column.back(), card);
}

bool CardsManager::IsFillField() const {
    for (const auto& column : Field)
        if (column.empty()) return false;
    return true;
}

// Discard piles are filled in order, so a full last pile means the seven before it are full too.
bool CardsManager::JudgeClear() const {
    return _discardCount == DiscardNum && Discard[DiscardNum - 1].size() == 13;
}

GameLevel CardsManager::Level() const {
    return GetScene().Get<GameManager>()->GameLevel;
}

// --- Deal ----------------------------------------------------------------------------------------------------

void CardsManager::DealCards() {
    // A card's index k is its uid and fixes its suit and rank; the order says only where it lies.
    // On Hard, k = 70 gives suit (70 % 52) / 13 = 1 and rank 70 % 13 = 5, counted from 0. Normal
    // makes four sets each of spades and hearts.
    const std::vector<int> order = BeginDeal(AllCardNum);
    for (int k = 0; k < AllCardNum; ++k) {
        Suit suit = Suit::Spade;
        if (Level() == GameLevel::Normal) suit = (k % 26) < 13 ? Suit::Spade : Suit::Heart;
        if (Level() == GameLevel::Hard) suit = static_cast<Suit>((k % 52) / 13);
        AllCards[k]->Initialize(suit, static_cast<Rank>(k % 13), k);
        AllCards[k]->SetSprite(*GetScene().Get<SpriteManager>());
        AllCards[k]->Reset();
    }
    _poolIndex = PoolNum - 1;
    _discardCount = 0;
    size_t k = 0;
    for (int c = 0; c < FieldNum; ++c) {
        // 4 * 6 + 6 * 5 = 54 cards go to the columns, and the five rows of ten below take the
        // other 50, so k ends at exactly 104.
        const int n = c < 4 ? 6 : 5;
        for (int d = 0; d < n; ++d)
            DealOnto(Field[c], order[k++], d == n - 1);
    }
    for (auto& pile : Pool)
        for (int i = 0; i < FieldNum; ++i)
            DealOnto(pile, order[k++], false);
    FinishDeal();
}

// The order of the values must match SnapshotValues in the header.
void CardsManager::RestoreValues(const std::vector<int>& values) {
    _poolIndex = values[0];
    _discardCount = values[1];
}

// --- A frame of play -----------------------------------------------------------------------------------------

DoState CardsManager::Do() {
    if (!BeginFrame()) return DoState::Normal;
    // A finished suit leaves before any touch is read, and what it uncovers turns up at once.
    if (CheckAtoK()) return DoState::Anim;
    Patience::TurnUpTops(Field);
    // A touch that deals a row stops here, so the same touch can't also select or grab a card.
    if (DetectPoolClicked() || DetectFieldClick()) return DoState::Anim;
    if (GrabFromColumns(Field, [this](int c, int k) { return IsDragable(c, k); }) >= 0) SettleAfterGrab();
    if (DragAndDrop()) return DoState::Anim;
    Patience::TurnUpTops(Field);
    std::vector<Card*> candidates;
    // Rows up to _poolIndex still hold their ten cards, so back() is valid; the rows above it are
    // empty.
    if (_poolIndex >= 0) candidates.push_back(Pool[_poolIndex].back());
    // Walks from the top card down and stops at the first one face down.
    for (auto& column : Field)
        for (auto it = column.rbegin(); it != column.rend() && (*it)->IsHeads(); ++it)
            candidates.push_back(*it);
    CheckCheckSelected(Field, true, false, true);
    return EndFrame(candidates);
}

// A column ending in a run of one suit from King to Ace gives it up.
bool CardsManager::CheckAtoK() {
    // No suit leaves during a drag. The second test keeps Discard[_discardCount++] inside its
    // eight piles.
    if (_drag.IsDragging() || _discardCount >= DiscardNum) return false;
    for (auto& column : Field) {
        const int n = static_cast<int>(column.size());
        // The length test must come first, since n - 13 would be negative for a shorter column and
        // IsDragable doesn't check for that. The column's index comes from its address, so the
        // loop has to hold it by reference.
        if (n < 13 || column.back()->Rank != Rank::Ace || !IsDragable(static_cast<int>(&column - Field.data()), n - 13))
            continue;
        if (column[n - 13]->Rank != Rank::King) continue;
        Pile& pile = Discard[_discardCount++];
        Patience::PatienceCards::MoveTail(column, n - 13, pile);
        SetCardCoord();
        // The top card of the pile leaves first, and the others follow 0.05 s apart.
        for (int k = 0; k < 13; ++k)
            Tween(*pile[12 - k], CompleteSec, CompleteStagger * k);
        for (Card* c : column)
            GetApp().Tweens().Move(c->Renderer(), {c->ToX, c->ToY, 0},
                                   {.duration = CompleteSec, .delay = ColumnCloseDelay, .ease = Engine::Ease::Linear});
        SoundManager::Instance().Play("complete");
        ClearSelection();
        // One suit a call; a second finished one waits for a later frame.
        return true;
    }
    return false;
}

bool CardsManager::DetectPoolClicked() {
    // The index is tested first, because with the stock used up there is no Pool[-1] to look at.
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
    // The cards are already in the columns, so the row must be emptied or they would lie in two
    // piles. The index drops with it, before the state is registered for undo.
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

// A tap selects a column's movable run; any card of a column's movable run takes the selection.
bool CardsManager::DetectFieldClick() {
    return TapColumns(Field, _fieldCells,
                      {.pos = 0,
                       .target = ColumnTarget::AnyOfRun,
                       .runBase = [this](int c) { return GetFieldSequenceBaseIndex(c); },
                       .moveTo = [this](int c) { return MoveSelectedCards(c); }});
}

bool CardsManager::MoveSelectedCards(int index) {
    // The 0 is the same position number that DetectFieldClick gives as .pos.
    return MoveSelectionOnto(0, index, Field[index],
                             [&](const Card& card) { return IsAbleToMoveToField(index, card); });
}

bool CardsManager::DragAndDrop() {
    return PatienceCards::DragAndDrop(Layout().IntervalFieldYDefault, [this] {
        // Only the first dragged card has to fit, as the rest already follow it in a run. The step
        // passed above is the one grown for this screen, not the default of 26.
        const Card& first = *_drag.Cards().front();
        return DropOnPiles(Field, _fieldCells, [&](int c) { return IsAbleToMoveToField(c, first); });
    });
}

// --- Drawing -------------------------------------------------------------------------------------------------

void CardsManager::SetSortingOrderAll() {
    for (auto& column : Field) {
        SortPile(column, "Field");
        // Lifts the end card of a column well above its neighbours: in a column of six it gets 2 *
        // 5 + 200 = 210.
        if (!column.empty()) SortCard(*column.back(), "Field", 2 * static_cast<int>(column.size() - 1) + TopBonusOrder);
    }
    // Piles in a row overlap, 14 units apart, so each gets a base 40 higher than the one before.
    for (int p = 0; p < PoolNum; ++p)
        SortPile(Pool[p], "FieldUp", 40 * p);
    for (int p = 0; p < DiscardNum; ++p)
        SortPile(Discard[p], "Hand", 40 * p);
    SortDragCards();
}

// Ten columns across the whole width; the stock at the bottom right and the finished suits at the bottom left.
DrawPosition CardsManager::Layout() const {
    DrawPosition dp;
    const float h = CardHeight(), tall = Tallness();
    // Ten columns across the width, a few units apart and clear of the edges.
    dp.Field = {-dp.IntervalFieldX * (FieldNum - 1) / 2, TableTop() - h / 2 - 12 * tall};
    const float bottomY = TableFloor() + h / 2 + 8 * tall;
    dp.Pool = {-dp.Field.x, bottomY};
    dp.Discard = {dp.Field.x, bottomY};
    // The columns may come down to a little above the bottom row. This and Field.y must be set
    // before GrowSteps, which takes the free height from them.
    dp.limitFieldY = bottomY + h / 2 + 12 * tall;
    // The steps grow until five covered cards under a whole suit take the free height.
    Patience::GrowSteps(dp.IntervalFieldYReverse, dp.IntervalFieldYDefault, dp.Field.y - h / 2 - dp.limitFieldY, 5, 13,
                        {MostReverseStep, MostStep});
    return dp;
}

void CardsManager::SetCardCoord() {
    const DrawPosition dp = Layout();
    for (int i = 0; i < FieldNum; ++i) {
        const float x = dp.Field.x + dp.IntervalFieldX * i;
        // The cell that takes touches is smaller than a card; the outline shows a card's place.
        PlaceCell(*_fieldCells[i], x, dp.Field.y, 0.8f);
        _fieldCells[i]->outline->scale = {_tuning.cardScale, _tuning.cardScale};
        LayOutColumn(Field[i], x, dp.Field.y, dp.limitFieldY, dp.IntervalFieldYReverse, dp.IntervalFieldYDefault,
                     Patience::StepRounding::Down);
    }
    for (int p = 0; p < DiscardNum; ++p)
        LayOutPile(Discard[p], dp.Discard.x + dp.IntervalDiscard * p, dp.Discard.y);
    // IntervalPool is negative and counted from the last row, so row 4, dealt first, lies furthest
    // right at 283.5 and row 0 at 283.5 - 56 = 227.5.
    for (int p = 0; p < PoolNum; ++p)
        LayOutPile(Pool[p], dp.Pool.x + dp.IntervalPool * (PoolNum - 1 - p), dp.Pool.y);
}

void SpiderScene::Build() {
    auto parts = Patience::BuildPatienceScene<CardsManager, GameManager>(*this, "spider", "Spider", {.levels = 3});
    GameManager& manager = parts.manager;
    parts.recordDialog.levelTerms = {"SpiderEasy", "SpiderNormal", "SpiderHard"};
    // Read when called, not now, so the level chosen later on the title screen is the one that
    // counts. Its value also picks the row in Rewards and must stay below the three levels given
    // above.
    manager.level = [&manager] { return static_cast<int>(manager.GameLevel); };
    manager.reward = [&manager] { return Rewards[static_cast<int>(manager.GameLevel)]; };
    manager.BindButton("easyStartButton", [&manager] { manager.OnClickEasyStartButton(); });
    manager.BindButton("normalStartButton", [&manager] { manager.OnClickNormalStartButton(); });
    manager.BindButton("hardStartButton", [&manager] { manager.OnClickHardStartButton(); });
}

void GameManager::OnClickEasyStartButton() {
    // The level is set inside the callback rather than before the call, so a press during play
    // leaves the running deal's level alone. Inside this class the member GameLevel hides the
    // enum, hence the Spider:: in front.
    StartDeal([this] { GameLevel = Spider::GameLevel::Easy; });
}

void GameManager::OnClickNormalStartButton() {
    StartDeal([this] { GameLevel = Spider::GameLevel::Normal; });
}

void GameManager::OnClickHardStartButton() {
    StartDeal([this] { GameLevel = Spider::GameLevel::Hard; });
}

}  // namespace Tavirone::Spider
