/*
 * Runs a game of Yukon: it deals the columns, turns taps, double taps and drags into moves, and
 * lays out the table. Do is the frame's entry point and tries each kind of input in turn until one
 * of them moves something. Taps and drags share the IsAbleToMoveTo tests, while double taps and
 * the automatic play find their pile through FoundationFor. Awake must have made the cells before
 * input or layout uses them. YukonScene::Build joins the cards, the manager and the buttons.
 */
#include "games/yukon/yukon.h"

#include "core/patience/patience_scene.h"
#include "core/sound/sound_manager.h"

namespace Tavirone::Yukon {

namespace {
// Experience first, then coins: a win pays 20 and 5.
constexpr Patience::Reward WinReward{20, 5};
constexpr int FaceUpDealt = 5;
}  // namespace

CardsManager::CardsManager() : PatienceCards({.cardScale = 0.6f, .thresholdLapover = 3000, .timer = true}) {}

void CardsManager::Awake() {
    PatienceCards::Awake();
    // Piles and cells are matched by index: cell i marks the place of pile i, also when that pile
    // is empty and has no card to tap or drop on.
    ListPiles(Foundations);
    ListPiles(Fields);
    AddCells(_foundationCells, "FoundationsCol", "Card/empty_A");
    AddCells(_fieldCells, "FieldsCol", "Card/empty_K");
}

bool CardsManager::IsAbleToMoveToFoundations(int index, const Card& card) const {
    return Patience::BuildsUpInSuit(Foundations[index], card);
}

// Only a King heads a run into an empty column; otherwise down in the other colour, whatever lies above.
bool CardsManager::IsAbleToMoveToFields(int index, const Card& card) const {
    return Patience::KingOpensThenDownInOtherColor(Fields[index], card);
}

bool CardsManager::JudgeClear() const {
    // Counting is enough, because a foundation accepts nothing but the next card of its suit;
    // thirteen cards are a whole suit.
    return Patience::EveryPileHolds(Foundations, 13);
}

// Column c gets c face-down cards and then five face up; the first column holds a single face-up card.
void CardsManager::DealCards() {
    // The loops below must use up the 52 entries exactly. With seven columns that is 21 face down,
    // one for the first column and 30 face up. All face-down cards go out first, so changing the
    // order of the loops changes which card lands where for the same order.
    const std::vector<int> order = BeginDeal(52);
    size_t k = 0;
    for (int c = 1; c < FieldsNum; ++c)
        for (int n = 0; n < c; ++n)
            DealOnto(Fields[c], order[k++], false);
    DealOnto(Fields[0], order[k++], true);
    for (int c = 1; c < FieldsNum; ++c)
        for (int n = 0; n < FaceUpDealt; ++n)
            DealOnto(Fields[c], order[k++], true);
    FinishDeal();
}

DoState CardsManager::Do() {
    if (!BeginFrame()) return DoState::Normal;
    // The order counts: the first of these to move something ends the frame, and the rest are not
    // called. The automatic play therefore goes ahead of new input while its flag is set.
    if ((AutoUpFlag && AutoUp()) || DetectFieldsClicked() || DetectFoundationsClicked() || DragAndDrop())
        return DoState::Anim;
    // Reached only in a frame without a move, so a card uncovered by a move is turned up in a
    // later frame.
    Patience::TurnUpTops(Fields);
    std::vector<Card*> candidates;
    for (auto& column : Fields)
        for (auto it = column.rbegin(); it != column.rend() && (*it)->IsHeads(); ++it)
            candidates.push_back(*it);
    return EndFrame(candidates);
}

// One card a pass, and only one no more than a rank above the lowest foundation (an empty one counting as Ace).
bool CardsManager::AutoUp() {
    // With foundation tops of 3, 5, 4 and 4 the lowest is 3, so a four may go up but a six stays,
    // even on the five of its own suit. This keeps back cards that the columns may still need.
    const int lowest = Patience::LowestTopRank(Foundations);
    for (auto& column : Fields) {
        if (column.empty() || !column.back()->IsHeads() || Patience::RankValue(*column.back()) > lowest + 1) continue;
        const int f = FoundationFor(*column.back());
        if (f >= 0) return ToFoundation(column, f, false);
    }
    // Cleared only when a whole pass moves nothing. After a move the flag stays set, so the next
    // frame carries on with the next card.
    AutoUpFlag = false;
    return false;
}

int CardsManager::FoundationFor(const Card& card) const {
    // Gives the first foundation that accepts the card; callers take a negative result as none.
    return FirstAccepting(FoundationsNum, [&](int i) { return IsAbleToMoveToFoundations(i, card); });
}

bool CardsManager::ToFoundation(Pile& column, int foundation, bool countsPlay) {
    // The caller must already have found that the foundation accepts the column's top card, as
    // nothing is tested here. Only a move by the player counts as starting the game; the automatic
    // play passes false.
    MoveTop(column, Foundations[foundation]);
    if (countsPlay) StartGame();
    SoundManager::Instance().Play("card_move");
    return true;
}

// Any face-up card takes a tap, with all that lies on it; a double tap sends the top card up; a drag takes the
// cards from the face-up card it began on.
bool CardsManager::DetectFieldsClicked() {
    if (TapColumns(Fields, _fieldCells,
                   {.pos = PosCategory::Field,
                    .target = ColumnTarget::AnyOfRun,
                    .runBase = [this](int c) { return Patience::FaceDownCount(Fields[c]); },
                    .moveTo = [this](int c) { return MoveSelectedCards(PosCategory::Field, c); }}))
        return true;
    const int tapped = DoubleTappedColumn(Fields);
    if (tapped >= 0) {
        const int f = FoundationFor(*Fields[tapped].back());
        if (f >= 0) {
            ToFoundation(Fields[tapped], f, true);
            EndDoubleTap();
            return true;
        }
    }
    // Picking up cards is not yet a move, so this returns false and Do goes on to DragAndDrop in
    // the same frame. The test keeps a drag under way from being replaced.
    if (!_drag.IsDragging()) GrabFromColumns(Fields, [this](int c, int i) { return Fields[c][i]->IsHeads(); });
    return false;
}

// A foundation takes the selection; its cards never come back.
bool CardsManager::DetectFoundationsClicked() {
    return TapTargets(_foundationCells, [this](int i) { return MoveSelectedCards(PosCategory::Foundations, i); });
}

bool CardsManager::MoveSelectedCards(PosCategory pos, int index) {
    // A foundation takes one card at a time, so a longer selection is refused even if its first
    // card would fit. A column takes any number.
    if (pos == PosCategory::Foundations)
        return MoveSelectionOnto(pos, index, Foundations[index], [&](const Card& card) {
            return OneSelected() && IsAbleToMoveToFoundations(index, card);
        });
    return MoveSelectionOnto(pos, index, Fields[index],
                             [&](const Card& card) { return IsAbleToMoveToFields(index, card); });
}

bool CardsManager::DragAndDrop() {
    return PatienceCards::DragAndDrop(Layout().IntervalFields.y, [this] {
        // The first dragged card is the one that will touch the target, so it alone decides the
        // fit. The foundations are tried before the columns.
        const Card& first = *_drag.Cards().front();
        const bool one = _drag.Cards().size() == 1;
        return DropOnPiles(Foundations, _foundationCells,
                           [&](int i) { return one && IsAbleToMoveToFoundations(i, first); }) ||
               DropOnPiles(Fields, _fieldCells, [&](int c) { return IsAbleToMoveToFields(c, first); });
    });
}

void CardsManager::SetSortingOrderAll() {
    for (auto& pile : Foundations)
        SortPile(pile, "Field");
    for (auto& pile : Fields)
        SortPile(pile, "Field");
    // Comes after the piles so that their sorting cannot overwrite the order of the dragged cards.
    SortDragCards();
}

// The foundations at the top right, the columns below them down to the play bar.
DrawPosition CardsManager::Layout() const {
    DrawPosition dp;
    const float h = CardHeight(), tall = Tallness();
    // Half a card height leaves the upper edge of the row 12 * tall below the table top. The
    // columns start a full card and 24 * tall lower: with h = 100 and tall = 1 the row is at 62
    // below the top and the columns at 186.
    const float rowY = TableTop() - h / 2 - 12 * tall;
    dp.Foundations = {0, rowY};
    dp.Fields = {-270, rowY - h - 24 * tall};
    dp.IntervalFields.y *= tall;
    dp.IntervalFieldsReverse *= tall;
    dp.limitFieldY = TableFloor();
    return dp;
}

void CardsManager::SetCardCoord() {
    const DrawPosition dp = Layout();
    LayOutRow(Foundations, _foundationCells, dp.Foundations.x, dp.Foundations.y, dp.IntervalFoundations);
    for (int j = 0; j < FieldsNum; ++j) {
        const float x = dp.Fields.x + dp.IntervalFields.x * j;
        // The cell and its column get the same x and y, so the empty frame lies exactly where the
        // first card goes.
        PlaceCell(*_fieldCells[j], x, dp.Fields.y);
        LayOutColumn(Fields[j], x, dp.Fields.y, dp.limitFieldY, dp.IntervalFieldsReverse, dp.IntervalFields.y,
                     Patience::StepRounding::Up);
    }
}

void YukonScene::Build() {
    auto parts = Patience::BuildPatienceScene<CardsManager, GameManager>(*this, "yukon", "Yukon", {.bestTimes = true});
    GameManager& manager = parts.manager;
    // The callbacks below run after Build has returned, so they hold the manager and not the local
    // `parts`.
    manager.reward = [] { return WinReward; };
    manager.BindButton("startGameButton", [&manager] { manager.OnClickStartGameButton(); });
    manager.BindPlayButton("autoButton", [&manager] { manager.OnClickAutoButton(); });
}

void GameManager::OnClickStartGameButton() {
    StartDeal();
}

void GameManager::OnClickAutoButton() {
    // A press while the play buttons are not live does nothing.
    if (IsPlayButtonLive()) GetScene().Get<CardsManager>()->Auto();
}

// Differs from the method it calls only in the case of one letter; giving both the same spelling
// would make it call itself.
void GameManager::OnclickUndoButton() {
    OnClickUndoButton();
}

}  // namespace Tavirone::Yukon
