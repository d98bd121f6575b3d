/*
 * Plays a Freecell deal frame by frame: cards that go home by themselves come first, then taps,
 * drags and double taps, and the first of these to move something ends the frame's input. Taps,
 * drags, double taps and automatic moves share the same few rule checks, so a change to one check
 * changes each way of moving that uses it. The undo hook in the header pauses the automatic moves
 * and the next registered move lets them go on. Positions come from one layout worked out from the
 * screen's height.
 */
#include "games/freecell/freecell.h"

#include <algorithm>
#include <cmath>

#include "core/patience/patience_scene.h"
#include "core/sound/sound_manager.h"
#include "core/widgets/information_window.h"
#include "engine/log.h"

namespace Tavirone::Freecell {

namespace {
// The 20 is added to the profile's experience and the 5 to its coins.
constexpr Patience::Reward WinReward{20, 5};
constexpr float LimitMessageSec = 3;
namespace Term {
inline constexpr const char* LimitBefore = "00401";
inline constexpr const char* LimitAfter = "00402";
}  // namespace Term
}  // namespace

CardsManager::CardsManager() : PatienceCards({.cardScale = 0.5f, .thresholdLapover = 2000, .flyBackTime = 0.05f}) {}

void CardsManager::Awake() {
    PatienceCards::Awake();
    ListPiles(Field);
    ListPiles(Freecell);
    ListPiles(Homecell);
    // Fills the cell arrays that taps, drops and the layout read; until then they hold null
    // pointers.
    AddCells(_freecellCells, "FreecellCol");
    AddCells(_homecellCells, "HomecellCol", "Card/empty_suit_", true);
    AddCells(_fieldCells, "FieldCol");
}

// --- Rules ---------------------------------------------------------------------------------------------------

// From card fj up, each card lies on one of the other colour and one rank higher.
bool CardsManager::IsDragable(int fi, int fj) const {
    return Patience::IsRun(Field[fi], fj, Patience::BuildsDownInOtherColor);
}

// For a column of a black King, then 9, 8, 7, 6, 5 in alternating colours, the result is 1: the
// run starts at the 9.
int CardsManager::GetFieldSequenceBaseIndex(int index) const {
    return Patience::RunBaseIndex(static_cast<int>(Field[index].size()), [&](int fj) { return IsDragable(index, fj); });
}

bool CardsManager::IsAbleToMoveToField(int index, const Card& card) const {
    const Pile& column = Field[index];
    // The empty test must come first, since back() on an empty column is undefined.
    return column.empty() || Patience::BuildsDownInOtherColor(*column.back(), card);
}

bool CardsManager::IsAbleToMoveToHomecell(int index, const Card& card) const {
    return Patience::BuildsUpInSuit(Homecell[index], card);
}

bool CardsManager::IsAbleToMoveMultiCards(int from, int to, size_t count, bool showMessage) const {
    // A card from a free cell travels alone, so no limit applies; leaving here also keeps -1 from
    // being used as a column index below.
    if (from < 0) return true;
    int free = 0;
    for (const auto& cell : Freecell)
        free += cell.empty() ? 1 : 0;
    // The target is not counted, because the cards are going there and it cannot hold others on
    // the way.
    for (int c = 0; c < FieldNum; ++c)
        free += c != to && Field[c].empty() ? 1 : 0;
    Engine::Log::Info("空いているセルは、" + std::to_string(free) + "。　従って、" + std::to_string(free + 1) +
                      "枚までのカードを移動させることができる。");
    // With three empty free cells and no empty column, free is 3: four cards may go, five may not.
    if (count <= static_cast<size_t>(free + 1)) return true;
    // A whole column may go to an empty one whatever the limit. This compares with the column's
    // present size, so the moving cards must still be counted in it.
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
    return Patience::EveryPileHolds(Homecell, 13);
}

// --- Deal ----------------------------------------------------------------------------------------------------

void CardsManager::DealCards() {
    const std::vector<int> order = BeginDeal(52);
    _undoRequestFlag = false;
    _fieldDragIndex = _freecellDragIndex = -1;
    size_t k = 0;
    // Fills one column completely before the next: order[0] to order[6] become column 0 from the
    // bottom up. 4 × 7 + 4 × 6 uses each of the 52 entries once.
    for (int c = 0; c < FieldNum; ++c)
        for (int n = 0; n < (c < 4 ? 7 : 6); ++n)
            DealOnto(Field[c], order[k++], true);
    FinishDeal();
}

// --- A frame of play -----------------------------------------------------------------------------------------

DoState CardsManager::Do() {
    if (!BeginFrame()) return DoState::Normal;
    // The || stops at the first that moves something, so a tap is not looked at in a frame where
    // cards went home.
    if (AutoUpToHomecell() || DetectFieldClick() || DetectFreecellClick()) return DoState::Anim;
    // Must run before DragAndDrop, whose limit check reads the source column noted here.
    DetectDrag();
    if (DetectDoubleClick() || DragAndDrop()) return DoState::Anim;
    std::vector<Card*> candidates;
    for (auto& column : Field)
        candidates.insert(candidates.end(), column.rbegin(), column.rend());
    for (auto& cell : Freecell)
        candidates.insert(candidates.end(), cell.begin(), cell.end());
    CheckCheckSelected(Field, false, false, true);
    return EndFrame(candidates);
}

// Once play has begun, a card goes home by itself when no home cell is more than a rank behind it; each home
// cell takes one card a pass.
bool CardsManager::AutoUpToHomecell() {
    // Without the pause after an undo, the card just taken back would go straight home again.
    if (!_startFlag || _undoRequestFlag) return false;
    std::array<bool, HomecellNum> taken{};
    // Read once for the whole pass, so cards sent home in it do not raise the bar for later ones.
    // If low is 5, a card of value 6 may go and a 7 waits.
    const int low = Patience::LowestTopRank(Homecell);
    bool moved = false;
    auto tryUp = [&](Pile& from) {
        if (from.empty() || Patience::RankValue(*from.back()) > low + 1) return;
        const int h =
            FirstAccepting(HomecellNum, [&](int i) { return !taken[i] && IsAbleToMoveToHomecell(i, *from.back()); });
        if (h < 0) return;
        MoveTop(from, Homecell[h], AutoUpSec);
        taken[h] = moved = true;
    };
    for (auto& column : Field)
        tryUp(column);
    for (auto& cell : Freecell)
        tryUp(cell);
    // One sound for the pass, however many cards went.
    if (moved) SoundManager::Instance().Play("card_move");
    return moved;
}

// A tap selects a column's movable run; only a column's top card takes the selection.
bool CardsManager::DetectFieldClick() {
    return TapColumns(Field, _fieldCells,
                      {.pos = PosCategory::Field,
                       .target = ColumnTarget::TopCard,
                       .runBase = [this](int c) { return GetFieldSequenceBaseIndex(c); },
                       .moveTo = [this](int c) { return MoveSelectedCards(PosCategory::Field, c); }});
}

bool CardsManager::DetectFreecellClick() {
    if (TapCells(PosCategory::Freecell, Freecell, _freecellCells,
                 [this](int i) { return MoveSelectedCards(PosCategory::Freecell, i); }))
        return true;
    // Selecting a free cell's card ends a peek in the columns, so the lowered cards are laid out
    // again. No card changes pile, hence the false that lets the frame go on.
    if (_isSelectedFrame && _selectedInfo.pos == PosCategory::Freecell && HasPeek()) {
        ReleasePeek();
        SetCardCoord();
        FixCardCoord();
    }
    return false;
}

// Negative when all four are taken; callers test for >= 0.
int CardsManager::FirstEmptyFreecell() const {
    return FirstAccepting(FreecellNum, [this](int i) { return Freecell[i].empty(); });
}

bool CardsManager::MoveSelectedCards(PosCategory pos, int index) {
    if (pos == PosCategory::Freecell)
        return MoveSelectionOnto(pos, index, Freecell[index],
                                 [&](const Card&) { return OneSelected() && Freecell[index].empty(); });
    if (pos != PosCategory::Field) return false;
    // A selection from a free cell gives -1, which lifts the limit on the count.
    const int fromColumn = _selectedInfo.pos == PosCategory::Field ? _selectedInfo.index : -1;
    const auto& cards = _selectedInfo.cards;
    return MoveSelectionOnto(pos, index, Field[index], [&](const Card& card) {
        // Counts from this card to the selection's end: in a run of five, the third card gives 3.
        // The search is by address, so a copy of the card would not be found and would count as 0.
        const size_t count = cards.end() - std::find(cards.begin(), cards.end(), &card);
        return IsAbleToMoveToField(index, card) && IsAbleToMoveMultiCards(fromColumn, index, count, false);
    });
}

// A drag takes a column's run from the card it began on, or a free cell's card.
void CardsManager::DetectDrag() {
    const int c = GrabFromColumns(Field, [this](int column, int k) { return IsDragable(column, k); });
    // Free cells are tried only if no column gave a card, so at most one of the two indices is
    // set.
    const int f = c < 0 ? GrabFromColumns(Freecell, [](int, int) { return true; }) : -1;
    // With nothing grabbed the indices stay as they are, so those of a drag already under way last
    // until its drop.
    if (c < 0 && f < 0) return;
    _fieldDragIndex = c;
    _freecellDragIndex = f;
    SettleAfterGrab();
}

// A double tap sends a column's top card home, or else to a free cell; a free cell's card home, or else onto the
// first column that takes it.
bool CardsManager::DetectDoubleClick() {
    auto move = [this](Pile& from, Pile& to) {
        MoveTop(from, to);
        SoundManager::Instance().Play("card_move");
        StartGame();
        EndDoubleTap();
        return true;
    };
    auto homeFor = [this](const Card& card) {
        return FirstAccepting(HomecellNum, [&](int i) { return IsAbleToMoveToHomecell(i, card); });
    };
    if (const int c = DoubleTappedColumn(Field); c >= 0) {
        if (const int h = homeFor(*Field[c].back()); h >= 0) return move(Field[c], Homecell[h]);
        if (const int f = FirstEmptyFreecell(); f >= 0) return move(Field[c], Freecell[f]);
    }
    if (const int f = DoubleTappedColumn(Freecell); f >= 0) {
        const Card& card = *Freecell[f].back();
        if (const int h = homeFor(card); h >= 0) return move(Freecell[f], Homecell[h]);
        // An empty column takes any card, so one further left wins over a matching column to its
        // right.
        const int c = FirstAccepting(FieldNum, [&](int i) { return IsAbleToMoveToField(i, card); });
        if (c >= 0) return move(Freecell[f], Field[c]);
    }
    return false;
}

bool CardsManager::DragAndDrop() {
    return PatienceCards::DragAndDrop(Layout().IntervalField.y, [this] {
        const Card& first = *_drag.Cards().front();
        const bool one = _drag.Cards().size() == 1;
        return DropOnPiles(Field, _fieldCells,
                           [&](int c) {
                               // The fit is asked first, so the message about the limit appears
                               // only for a column that would otherwise take the run.
                               return IsAbleToMoveToField(c, first) &&
                                      IsAbleToMoveMultiCards(_fieldDragIndex, c, _drag.Cards().size(), true);
                           }) ||
               DropOnPiles(Freecell, _freecellCells, [&](int i) { return one && Freecell[i].empty(); }) ||
               DropOnPiles(Homecell, _homecellCells, [&](int i) { return one && IsAbleToMoveToHomecell(i, first); });
    });
}

// --- Drawing -------------------------------------------------------------------------------------------------

void CardsManager::SetSortingOrderAll() {
    for (auto& column : Field)
        SortPile(column, "Field");
    for (auto& cell : Freecell)
        SortPile(cell, "Field");
    for (int h = 0; h < HomecellNum; ++h)
        SortPile(Homecell[h], "Field", 26 * h);
    // Comes after the piles, so that what it sets for the dragged cards is not overwritten by
    // them.
    SortDragCards();
}

// Columns are never squeezed: the step is chosen so that the longest column, peek included, stays on screen.
DrawPosition CardsManager::Layout() const {
    constexpr float MostStep = 40;
    DrawPosition dp;
    const float h = CardHeight(), tall = Tallness();
    const float rowY = TableTop() - h / 2 - 12 * tall;
    dp.Freecell = {-273, rowY};
    // Four steps of 78 from -273 give 39, so the free and home cells stand evenly from -273 to
    // 273, each above one of the eight columns.
    dp.Homecell = {-273 + 4 * dp.IntervalCell, rowY};
    dp.Field = {-273, rowY - h - 20 * tall};
    // The height left for the steps: half a card is taken off because positions are card centres,
    // and PeekDrop because a peek lowers the cards above it.
    const float room = dp.Field.y - TableFloor() - h / 2 - PeekDrop;
    // 19 cards have 18 gaps: a room of 540 gives steps of 30, while 900 would give 50 and is held
    // to 40 when tall is 1.
    dp.IntervalField.y = std::min(MostStep * tall, std::floor(room / (LongestColumn - 1)));
    return dp;
}

void CardsManager::SetCardCoord() {
    const DrawPosition dp = Layout();
    LayOutRow(Freecell, _freecellCells, dp.Freecell.x, dp.Freecell.y, dp.IntervalCell);
    LayOutRow(Homecell, _homecellCells, dp.Homecell.x, dp.Homecell.y, dp.IntervalCell);
    // The step is negated because y grows upward and each further card lies lower.
    LayOutRow(Field, _fieldCells, dp.Field.x, dp.Field.y, dp.IntervalField.x, -dp.IntervalField.y);
}

void FreecellScene::Build() {
    auto parts = Patience::BuildPatienceScene<CardsManager, GameManager>(*this, "freecell", "Freecell", {});
    GameManager& manager = parts.manager;
    manager.reward = [] { return WinReward; };
    // The handler keeps a reference to the manager, which must therefore live as long as the
    // button can be pressed.
    manager.BindButton("gameStartButton", [&manager] { manager.OnClickGameStartButton(); });
}

void GameManager::OnClickGameStartButton() {
    StartDeal();
}

}  // namespace Tavirone::Freecell
