/*
 * Runs a Klondike deal frame by frame on top of the shared patience base. `Do` tries `AutoUp`, the
 * click detectors and the drag in turn, and the first one that moves a card ends the frame. The
 * piles are the state all of them share: rule checks read their top cards, moves change them, and
 * `SetCardCoord` then derives each card's target position from `Layout`. `Awake` must come first,
 * since layout and hit tests dereference the cell pointers it stores. The scene at the end binds
 * the buttons that choose one card or three before a deal starts.
 */
#include "games/klondike/klondike.h"

#include "core/patience/column_steps.h"
#include "core/patience/patience_scene.h"
#include "core/sound/sound_manager.h"

namespace Tavirone::Klondike {

namespace {
// Experience first, then coins: a won one-card deal gives 5 and 2.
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
    ListPiles(Foundations);
    ListPiles(Tableau);
    _poolCell = &AddCell("PoolCol", "Card/empty");
    AddCells(_foundationCells, "FoundationsCol", "Card/empty_A");
    AddCells(_tableauCells, "TableauCol", "Card/empty_K");
}

// --- Rules ---------------------------------------------------------------------------------------------------

bool CardsManager::IsAbleToMoveToFoundations(int index, const Card& card) const {
    return Patience::BuildsUpInSuit(Foundations[index], card);
}

// Columns build down in alternating colours, and only a King opens an empty one.
bool CardsManager::IsAbleToMoveToTableau(int index, const Card& card) const {
    return Patience::KingOpensThenDownInOtherColor(Tableau[index], card);
}

// Counting is enough, because a foundation only accepts the next card of its suit: four piles of
// 13 are all 52 cards.
bool CardsManager::JudgeClear() const {
    return Patience::EveryPileHolds(Foundations, 13);
}

// --- Deal ----------------------------------------------------------------------------------------------------

// Column j gets j + 1 cards, the last face up; the rest is the stock.
void CardsManager::DealCards() {
    // Column 0 takes order[0], column 1 order[1] and order[2], column 6 order[21] to order[27].
    // The other 24 go to the stock, whose top is the back of the pile, so order[51] is turned
    // first.
    const std::vector<int> order = BeginDeal(52);
    size_t k = 0;
    for (int j = 0; j < TableauNum; ++j)
        for (int n = 0; n <= j; ++n)
            DealOnto(Tableau[j], order[k++], n == j);
    while (k < order.size())
        DealOnto(Pool, order[k++], false);
    FinishDeal();
}

// --- A frame of play -----------------------------------------------------------------------------------------

DoState CardsManager::Do() {
    if (!BeginFrame()) return DoState::Normal;
    // The `||` chain stops at the first move, so a frame makes one at most. It also returns before
    // `TurnUpTops`: a card uncovered by a move stays face down until a frame without one, which is
    // why `AutoUp` checks the face of a column's top card.
    if ((AutoUpFlag && AutoUp()) || DetectPoolClicked() || DetectDiscardClicked() || DetectTableauClicked() ||
        DetectFoundationsClicked() || DragAndDrop())
        return DoState::Anim;
    Patience::TurnUpTops(Tableau);
    std::vector<Card*> candidates;
    if (!Pool.empty()) candidates.push_back(Pool.back());
    if (!Discard.empty()) candidates.push_back(Discard.back());
    for (auto& f : Foundations)
        if (!f.empty()) candidates.push_back(f.back());
    // Columns are walked from the top card down, so a covering card comes before those it covers.
    for (auto& column : Tableau)
        for (auto it = column.rbegin(); it != column.rend(); ++it)
            if ((*it)->IsHeads()) candidates.push_back(*it);
    return EndFrame(candidates);
}

// The waste first, then the columns, one card a frame.
bool CardsManager::AutoUp() {
    // The flag stays set after a successful move, so the next frame goes on; it is cleared only
    // when nothing fits any more.
    if (!Discard.empty() && SendToFoundation(Discard, false, false)) return true;
    for (auto& column : Tableau)
        if (!column.empty() && column.back()->IsHeads() && SendToFoundation(column, false, true)) return true;
    AutoUpFlag = false;
    return false;
}

// The top card of `from` to the first foundation that takes it.
bool CardsManager::SendToFoundation(Pile& from, bool countsPlay, bool isPriority) {
    // The top card is read at once, so `from` must not be empty. An Ace goes to the
    // lowest-numbered empty foundation.
    const int f = FirstAccepting(FoundationsNum, [&](int i) { return IsAbleToMoveToFoundations(i, *from.back()); });
    if (f < 0) return false;
    MoveTop(from, Foundations[f], AnimationSec, isPriority);
    if (countsPlay) StartGame();
    Play("card_move");
    return true;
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
        // With stock and waste both empty nothing changes, so no history entry is made and the
        // frame goes on to the other detectors.
        return false;
    }
    SetSortingOrderAll();
    StartGame();
    RegisterHistory();
    // A selected waste card may no longer be the top one after the turn, so the selection must not
    // outlive it.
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
    // Earlier cards fall back to slot 0 and only the new group fans out. With two cards left in
    // the stock, slots 0 and 1 are used. The whole waste is tweened, since older cards may slide
    // too.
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
    // This runs only with the stock empty, so at most 24 cards return and the last one has a
    // stagger of 23 * 0.005 = 0.115 seconds.
    for (size_t k = 0; k < Pool.size(); ++k)
        Tween(*Pool[k], ResetDiscardSec, ResetDiscardStagger * static_cast<float>(k));
}

// The waste's top card: a tap selects it, a drag takes it, a double tap sends it up.
bool CardsManager::DetectDiscardClicked() {
    if (Discard.empty()) return false;
    Card& top = *Discard.back();
    // Selecting and starting a drag do not end the frame; only a card sent up does.
    if (_mouse->IsPush() && _mouse->IsOver(top)) SelectRun(PosCategory::Discard, 0, Discard, Discard.size() - 1);
    if (_drag.StartsOn(*_mouse, top)) BeginDrag(Discard, Discard.size() - 1);
    if (_mouse->IsDoubleClick() && _mouse->IsOver(top) && top.IsHeads() && SendToFoundation(Discard, true, false)) {
        EndDoubleTap();
        return true;
    }
    return false;
}

// A tap takes every face-up card of a column, any face-up card takes the selection; a double tap sends the top
// card up; a drag takes the cards from the face-up card it began on.
bool CardsManager::DetectTableauClicked() {
    if (TapColumns(Tableau, _tableauCells,
                   {.pos = PosCategory::Tableau,
                    .target = ColumnTarget::AnyOfRun,
                    .runBase = [this](int c) { return Patience::FaceDownCount(Tableau[c]); },
                    .moveTo = [this](int c) { return MoveSelectedCards(PosCategory::Tableau, c); }}))
        return true;
    const int tapped = DoubleTappedColumn(Tableau);
    if (tapped >= 0 && SendToFoundation(Tableau[tapped], true, true)) {
        EndDoubleTap();
        return true;
    }
    // A drag may already have begun on the waste in this same frame, and it must not be replaced.
    if (!_drag.IsDragging()) GrabFromColumns(Tableau, [this](int c, int i) { return Tableau[c][i]->IsHeads(); });
    return false;
}

// A foundation's top card may come back down.
bool CardsManager::DetectFoundationsClicked() {
    if (TapCells(PosCategory::Foundations, Foundations, _foundationCells,
                 [this](int i) { return MoveSelectedCards(PosCategory::Foundations, i); }))
        return true;
    if (!_drag.IsDragging())
        for (auto& f : Foundations)
            if (!f.empty() && DragStartIndex(f, [](int) { return true; }) >= 0) {
                BeginDrag(f, f.size() - 1);
                break;
            }
    return false;
}

bool CardsManager::MoveSelectedCards(PosCategory pos, int index) {
    // A foundation takes single cards, so a selected run is refused there. Stock and waste are
    // never targets and fall through to false.
    if (pos == PosCategory::Foundations)
        return MoveSelectionOnto(
            pos, index, Foundations[index],
            [&](const Card& card) { return OneSelected() && IsAbleToMoveToFoundations(index, card); }, true);
    if (pos == PosCategory::Tableau)
        return MoveSelectionOnto(pos, index, Tableau[index],
                                 [&](const Card& card) { return IsAbleToMoveToTableau(index, card); });
    return false;
}

bool CardsManager::DragAndDrop() {
    return PatienceCards::DragAndDrop(Layout().IntervalTableauY, [this] {
        // Only the first dragged card has to fit, as the rest of a run already follows it in
        // order. Foundations are tried before columns.
        const Card& first = *_drag.Cards().front();
        const bool one = _drag.Cards().size() == 1;
        return DropOnPiles(Foundations, _foundationCells,
                           [&](int i) { return one && IsAbleToMoveToFoundations(i, first); }) ||
               DropOnPiles(Tableau, _tableauCells, [&](int c) { return IsAbleToMoveToTableau(c, first); });
    });
}

// --- Drawing -------------------------------------------------------------------------------------------------

void CardsManager::SetSortingOrderAll() {
    SortPile(Pool, "Field");
    SortPile(Discard, "Field");
    for (auto& f : Foundations)
        SortPile(f, "Field");
    // A column holds at most 19 cards, six covered and a run from King to Ace, so bands of 20 keep
    // neighbouring columns from mixing.
    for (int c = 0; c < TableauNum; ++c)
        SortPile(Tableau[c], "Field", 20 * c);
    SortDragCards();
}

// The stock, the waste and the foundations in a row under the header, the columns below them to the play bar.
DrawPosition CardsManager::Layout() const {
    DrawPosition dp;
    const float h = CardHeight(), tall = Tallness();
    const float rowY = TableTop() - h / 2 - 12 * tall;
    // Columns stand at x = -270 to 270 in steps of 90. The waste sits above the second, its fan
    // reaching -128 in slot 2, and the foundations above the last four.
    dp.Pool = {-270, rowY};
    dp.Discard = {-180, rowY};
    dp.Foundations = {0, rowY};
    dp.Tableau = {-270, rowY - h - 24 * tall};
    dp.limitFieldY = TableFloor();
    // The steps grow until six covered cards under a run from King to Ace take the free height.
    Patience::GrowSteps(dp.IntervalTableauReverseY, dp.IntervalTableauY, dp.Tableau.y - h / 2 - dp.limitFieldY, 6, 13,
                        {MostReverseStep, MostStep});
    return dp;
}

// Only targets are set for the waste (`ToX`, `ToY`), so callers that animate run this before
// tweening.
void CardsManager::SetCardCoord() {
    const DrawPosition dp = Layout();
    PlaceCell(*_poolCell, dp.Pool.x, dp.Pool.y);
    LayOutRow(Foundations, _foundationCells, dp.Foundations.x, dp.Foundations.y, dp.IntervalFoundationsX);
    for (int i = 0; i < TableauNum; ++i) {
        const float x = dp.Tableau.x + dp.IntervalX * i;
        PlaceCell(*_tableauCells[i], x, dp.Tableau.y);
        LayOutColumn(Tableau[i], x, dp.Tableau.y, dp.limitFieldY, dp.IntervalTableauReverseY, dp.IntervalTableauY,
                     Patience::StepRounding::Down);
    }
    LayOutPile(Pool, dp.Pool.x, dp.Pool.y);
    for (Card* c : Discard)
        c->ToX = dp.Discard.x + dp.IntervalDiscardX * c->DiscardIndex, c->ToY = dp.Discard.y;
}

// --- Scene ---------------------------------------------------------------------------------------------------

void KlondikeScene::Build() {
    auto parts =
        Patience::BuildPatienceScene<CardsManager, GameManager>(*this, "klondike", "Klondike", {.bestTimes = true});
    CardsManager& cards = parts.cards;
    GameManager& manager = parts.manager;
    // The mode is read when the reward is asked for, not here, because each deal may choose
    // another.
    manager.reward = [&cards] { return cards.IsTurnUp3Cards ? TurnThreeReward : TurnOneReward; };
    manager.BindButton("flip1StartButton", [&manager] { manager.OnClickFlip1StartButton(); });
    manager.BindButton("flip3StartButton", [&manager] { manager.OnClickFlip3StartButton(); });
    manager.BindPlayButton("autoButton", [&manager] { manager.OnClickAutoButton(); });
}

CardsManager& GameManager::Cards() const {
    return *GetScene().Get<CardsManager>();
}

void GameManager::OnClickFlip1StartButton() {
    // The mode is set inside the callback, so `StartDeal` decides when it takes effect.
    StartDeal([this] { Cards().IsTurnUp3Cards = false; });
}

void GameManager::OnClickFlip3StartButton() {
    StartDeal([this] { Cards().IsTurnUp3Cards = true; });
}

void GameManager::OnClickAutoButton() {
    if (IsPlayButtonLive()) Cards().Auto();
}

}  // namespace Tavirone::Klondike
