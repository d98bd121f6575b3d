/*
 * Carries the rules the patience games share: dealing, selecting by tap, dragging, moving, undo
 * and layout. A game's piles hold pointers to the cards, and a move changes the piles first, then
 * records a snapshot, then has SetCardCoord write each card's target, and last starts the tweens
 * from where the cards are to those targets. BeginDeal and FinishDeal enclose the laying out of a
 * deal, as BeginFrame and EndFrame enclose a game's own input handling. Taps and drags keep
 * separate state, the selection in _selectedInfo and the held cards in _drag.
 */
#include "core/patience/patience_cards.h"

#include <algorithm>
#include <cmath>

#include "core/sound/sound_manager.h"
#include "core/util/math_util.h"
#include "engine/app.h"
#include "engine/log.h"

namespace Tavirone::Patience {

namespace {
// The banner and the header above the table, the play buttons below it, in design units.
constexpr float HeaderBottom = 100 + 84;
constexpr float PlayBarTop = 16 + 84 + 12;
constexpr int SeedLimit = 2147483647;
}  // namespace

// Gives the step between face-up cards, squeezed only when the last card would reach below the
// floor. Head 300, floor -300, card height 100, 5 cards down at 10 and 15 up at 50 put the lowest
// edge at -500; the room is 500 / 14 = 35.7, so 35 or 36. Rounding up lets the column pass the
// floor by a few units, here 4.
float ColumnStep(float headY, float floorY, float cardHeight, float reverseStep, float step, int a, int b,
                 StepRounding rounding) {
    // With fewer than two face-up cards no step is used, and the division by b - 1 below would
    // fail for one.
    if (b < 2) return step;
    const float lowest = headY - reverseStep * a - step * (b - 1) - cardHeight / 2;
    if (lowest >= floorY) return step;
    const float room = (headY - floorY - cardHeight / 2 - reverseStep * a) / static_cast<float>(b - 1);
    return rounding == StepRounding::Down ? std::floor(room) : std::ceil(room);
}

// A single top card is a run, since there is no pair to test; an index outside the pile, and so
// any index in an empty one, is not.
bool IsRun(const Pile& pile, int from, const std::function<bool(const Card& under, const Card& over)>& links) {
    if (from < 0 || from >= static_cast<int>(pile.size())) return false;
    for (size_t k = from + 1; k < pile.size(); ++k)
        if (!links(*pile[k - 1], *pile[k])) return false;
    return true;
}

// Finds where the movable tail of n cards begins. The top card itself is never asked about: with n
// = 5, movable(3) true and movable(2) false, the answer is 3. For n of 0 or 1 it is 0.
int RunBaseIndex(int n, const std::function<bool(int)>& movable) {
    for (int fj = n - 2; fj >= 0; --fj)
        if (!movable(fj)) return fj + 1;
    return 0;
}

int FaceDownCount(const Pile& pile) {
    int a = 0;
    while (a < static_cast<int>(pile.size()) && !pile[a]->IsHeads())
        ++a;
    return a;
}

bool EveryPileHolds(std::span<const Pile> piles, size_t n) {
    return std::all_of(piles.begin(), piles.end(), [n](const Pile& p) { return p.size() == n; });
}

// One empty foundation makes the result 0, and the minimum keeps it there through the foundations
// after it. With no foundations at all the answer is the King's rank.
int LowestTopRank(std::span<const Pile> foundations) {
    int lowest = static_cast<int>(Rank::King);
    for (const Pile& f : foundations)
        lowest = f.empty() ? 0 : std::min(lowest, RankValue(*f.back()));
    return lowest;
}

void TurnUpTops(std::span<Pile> columns) {
    for (Pile& column : columns)
        if (!column.empty() && !column.back()->IsHeads()) column.back()->SetIsHeads(true);
}

void PatienceCards::Awake() {
    CardsManagerCommon::Awake();
    _gm = GetScene().Get<PatienceManager>();
    _mouse = GetScene().Get<MouseInput>();
    if (_tuning.timer) _timeText = GetScene().Controls().Find<Engine::TextControl>("timeText");
}

void PatienceCards::Update() {
    // The clock waits for the first move, which sets _startFlag, and stands still once the deal is
    // won, so the time shown with the win does not run on.
    if (!_tuning.timer || !_startFlag || JudgeClear()) return;
    _elapsedTime += static_cast<float>(GetApp().DeltaTime());
    ShowTime();
}

void PatienceCards::ShowTime() {
    _timeText.SetText(ClockText(static_cast<int>(_elapsedTime)));
}

void PatienceCards::CreateCards() {
    CardsManagerBase::CreateCards();
    for (Card* c : AllCards)
        c->gameScale = _tuning.cardScale;
    SetSprite();
}

void PatienceCards::BeginGame() {
    for (Card* c : AllCards) {
        c->gameScale = _tuning.cardScale;
        c->Reset();
        // Cards stay hidden until DealOnto shows the ones the deal uses.
        c->SetVisible(false);
    }
    ShowCells(true);
    if (_tuning.timer) _timeText.SetVisible(true);
}

void PatienceCards::StopCardTweens() {
    for (Card* c : AllCards)
        GetApp().Tweens().Kill(*c->Renderer());
}

void PatienceCards::EndGame() {
    for (Card* c : AllCards)
        c->SetVisible(false);
    _drag.Clear();
    ShowCells(false);
    if (_tuning.timer) _timeText.SetVisible(false);
}

std::vector<std::string> PatienceCards::ClearDetails() const {
    if (!_tuning.timer) return {};
    return {ClockText(static_cast<int>(_elapsedTime))};
}

void PatienceCards::FixCardCoord() {
    for (Card* c : AllCards)
        c->SetPosition(c->ToX, c->ToY);
}

// Empties the listed piles, forgets the last deal's history, drag, peek, selection and clock, and
// gives the order in which to deal the uids 0 to n - 1. The game lays the cards out from it with
// DealOnto or its like and then calls FinishDeal.
std::vector<int> PatienceCards::BeginDeal(int n) {
    // The replay of a deal that had started does not count again, unless that deal was won.
    _noPlayNumCount = _gm->IsSameGame && _startFlag && !_gm->IsDealWon();
    BeginGameCommon();
    for (Pile* p : _piles)
        p->clear();
    _drag.Clear();
    _drag.Unblock();
    AutoUpFlag = false;
    _histories.clear();
    ReleasePeek();
    _elapsedTime = 0;
    _selectedInfo.Init();

    auto& rng = GetApp().Rng();
    if (_gm->IsSameGame) {
        // The same seed before the same shuffle gives the same order again, which is all a replay
        // needs to keep.
        rng.InitState(static_cast<uint32_t>(_savedRandomSeed));
        Engine::Log::Info("(Save Game) Random Seed: " + std::to_string(_savedRandomSeed));
    } else {
        _savedRandomSeed = rng.Range(0, SeedLimit);
        rng.InitState(static_cast<uint32_t>(_savedRandomSeed));
        Engine::Log::Info("(New Game) Random Seed: " + std::to_string(_savedRandomSeed));
    }
    _gm->IsSameGame = false;
    std::vector<int> order = rng.ShuffledIndices(n);
    // A fixed order counts only when its length is that of this deal, and it serves one deal,
    // because it is cleared either way.
    if (static_cast<int>(_fixedOrder.size()) == n) order = _fixedOrder;
    _fixedOrder.clear();
    return order;
}

void PatienceCards::FinishDeal() {
    // This first snapshot is the dealt table, the state below which Undo cannot go.
    RegisterHistory();
    SetCardCoord();
    // The cards jump to the targets just laid out, so a deal made this way stands in place at
    // once; a game that wants flights starts them afterwards.
    FixCardCoord();
    SetSortingOrderAll();
    _gm->SetUndoInteractable(false);
    if (_tuning.timer) ShowTime();
    ResetDisplays();
    ClearSelection();
}

void PatienceCards::DealOnto(Pile& pile, int uid, bool heads) {
    Card* c = AllCards[uid];
    c->SetIsHeads(heads);
    c->SetVisible(true);
    pile.push_back(c);
}

// Every move may call this, but only the first of a deal has an effect. A replay that must not
// count still sets the flag, because the clock depends on it.
void PatienceCards::StartGame() {
    if (_startFlag) return;
    _startFlag = true;
    if (!_noPlayNumCount) _gm->CountPlay();
}

// Answers false in the frame in which a lost touch ended a drag; the cards have then been put back
// already.
bool PatienceCards::BeginFrame() {
    _isSelectedFrame = false;
    return !EndLostTouch();
}

// Belongs after the game's own taps and drags. Those set _isSelectedFrame when they select, and
// the last step here would otherwise clear a selection made by the same push.
DoState PatienceCards::EndFrame(const std::vector<Card*>& pointable) {
    PointAt(pointable);
    UpdateInvalidDrag();
    if (JudgeClear()) {
        WinBookkeeping();
        return DoState::Clear;
    }
    ClearSelectionOnEmptyTouch();
    return DoState::Normal;
}

void PatienceCards::WinBookkeeping() {
    _gm->CountClear(_tuning.timer ? static_cast<int>(_elapsedTime) : -1);
}

CardDataRec PatienceCards::CreateNewCardData(const Card& card) const {
    // A card in flight is recorded at its target, not at some point on the way, so a snapshot
    // taken during a tween still describes a table at rest.
    const bool moving = IsAnim(card);
    return {card.Uid, moving ? card.ToX : card.X(), moving ? card.ToY : card.Y(), card.IsHeads(), card.DiscardIndex};
}

Card* PatienceCards::CopyCardStatus(const CardDataRec& rec) {
    Card* c = AllCards[rec.uid];
    c->SetPosition(rec.x, rec.y);
    c->SetIsHeads(rec.isHeads);
    c->DiscardIndex = rec.discardIndex;
    return c;
}

// Call it after the piles have changed. The snapshot stores the piles by their position in _piles,
// and Undo reads them back by the same index, so that list must keep its order during a deal.
void PatienceCards::RegisterHistory() {
    History h;
    h.piles.reserve(_piles.size());
    for (const Pile* p : _piles) {
        auto& recs = h.piles.emplace_back();
        recs.reserve(p->size());
        for (const Card* c : *p)
            recs.push_back(CreateNewCardData(*c));
    }
    SnapshotValues(h.values);
    _histories.push_back(std::move(h));
    AfterRegister();
    // One snapshot is just the present state, so there is something to undo only from the second
    // on.
    if (_histories.size() >= 2) _gm->SetUndoInteractable(true);
}

void PatienceCards::Undo() {
    if (_histories.size() < 2 || _drag.IsDragging()) return;
    // The last snapshot is the table as it stands, so it is dropped and the one before it
    // restored: after two moves there are three, and Undo goes back to the second.
    _histories.pop_back();
    const History& h = _histories.back();
    for (size_t i = 0; i < _piles.size(); ++i) {
        Pile& p = *_piles[i];
        p.clear();
        for (const auto& rec : h.piles[i])
            p.push_back(CopyCardStatus(rec));
    }
    RestoreValues(h.values);
    ReleasePeek();
    // Positions are worked out again from the restored piles and values, and the cards jump there
    // without a tween.
    SetCardCoord();
    FixCardCoord();
    SetSortingOrderAll();
    SoundManager::Instance().Play("undo");
    if (_histories.size() <= 1) _gm->SetUndoInteractable(false);
    ClearSelection();
    AfterUndo();
}

void PatienceCards::ClearSelection() {
    ReleaseSelectedAll();
    _selectedInfo.Init();
}

void PatienceCards::SetSelected(Card& card) {
    ReleasePointed(card);
    card.SetFrameSelected();
    card.IsSelected = true;
}

// True only while the selected cards are still the last cards of their pile, in the same order.
// MoveSelectionOnto cuts cards off the pile's end by their number, so without this check it could
// move cards that were not selected.
bool PatienceCards::SelectionIsTail() const {
    const auto& cards = _selectedInfo.cards;
    const Pile* pile = _selectedInfo.originalArray;
    if (!pile || cards.empty() || cards.size() > pile->size()) return false;
    return std::equal(cards.begin(), cards.end(), pile->end() - static_cast<long>(cards.size()));
}

void PatienceCards::PointAt(const std::vector<Card*>& candidates) {
    // During a drag the first held card stays pointed, whatever card the touch passes over.
    if (_drag.IsDragging() && !_drag.Cards().empty()) {
        SetPointed(*_drag.Cards().front());
        return;
    }
    for (Card* c : candidates)
        if (c && IsMouseOver(*c)) {
            SetPointed(*c);
            return;
        }
    if (_mousePointedUid >= 0) ReleasePointed(*AllCards[_mousePointedUid]);
    _mousePointedUid = -1;
}

void PatienceCards::SelectRun(int pos, int index, Pile& pile, size_t from) {
    ClearSelection();
    for (size_t i = from; i < pile.size(); ++i) {
        SetSelected(*pile[i]);
        _selectedInfo.cards.push_back(pile[i]);
    }
    _selectedInfo.Set(pos, index, &pile);
    // Tells ClearSelectionOnEmptyTouch that this frame's push hit something.
    _isSelectedFrame = true;
}

int PatienceCards::TappedIndex(const Pile& column, bool faceUpOnly) const {
    if (!_mouse->IsPush()) return -1;
    // Later cards cover earlier ones, so the search runs from the top of the pile down and the
    // first hit is the card seen.
    for (int i = static_cast<int>(column.size()) - 1; i >= 0; --i)
        if ((!faceUpOnly || column[i]->IsHeads()) && _mouse->IsOver(*column[i])) return i;
    return -1;
}

int PatienceCards::DragStartIndex(const Pile& column, const std::function<bool(int)>& grabbable) const {
    // The card under the touch decides alone: when it may not be grabbed the answer is -1, and the
    // cards it covers are not tried.
    for (int i = static_cast<int>(column.size()) - 1; i >= 0; --i)
        if (_drag.StartsOn(*_mouse, *column[i])) return grabbable(i) ? i : -1;
    return -1;
}

bool PatienceCards::AllSelectedFrom(const Pile& column, int baseIndex) {
    if (column.empty()) return false;
    for (size_t i = baseIndex; i < column.size(); ++i)
        if (!column[i]->IsSelected) return false;
    return true;
}

// The first tap selects the whole run, a second narrows it to the tapped card and those over it.
// With six cards, base 2 and a tap on index 4, first 2 to 5 are selected, then 4 to 5; a third tap
// widens it again.
void PatienceCards::TapSelectColumn(int pos, int c, Pile& column, int tapped, int baseIndex) {
    const bool narrow = _selectedInfo.pos == pos && _selectedInfo.index == c && AllSelectedFrom(column, baseIndex);
    SelectRun(pos, c, column, narrow ? tapped : baseIndex);
}

bool PatienceCards::TapColumns(std::span<Pile> columns, std::span<TableCell* const> cells, const ColumnTaps& taps) {
    if (_drag.IsDragging()) return false;
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        Pile& column = columns[c];
        if (column.empty()) {
            // A refused move onto an empty column leaves the selection alone here; the end of the
            // frame clears it, as the push selected nothing.
            if (IsPushOnCell(*cells[c]) && taps.moveTo(c)) return true;
            continue;
        }
        const int tapped = TappedIndex(column, true);
        if (tapped < 0) continue;
        const int base = taps.runBase(c);
        const bool target =
            taps.target == ColumnTarget::TopCard ? tapped + 1 == static_cast<int>(column.size()) : tapped >= base;
        // The move is tried before selecting. When the column refuses the cards, the tap falls
        // through and selects in this column instead.
        if (target && !_selectedInfo.IsNone() && taps.moveTo(c)) return true;
        if (tapped >= base) TapSelectColumn(taps.pos, c, column, tapped, base);
        return false;
    }
    return false;
}

bool PatienceCards::TapCells(int pos, std::span<Pile> piles, std::span<TableCell* const> cells,
                             const std::function<bool(int)>& moveTo) {
    if (_drag.IsDragging()) return false;
    for (int i = 0; i < static_cast<int>(piles.size()); ++i) {
        if (!IsPushOnCell(*cells[i])) continue;
        // As with columns, a tap on a cell first tries to take the selection; if that fails the
        // selection becomes this pile's top card, or nothing when the pile is empty.
        if (!_selectedInfo.IsNone() && moveTo(i)) return true;
        ClearSelection();
        if (!piles[i].empty()) SelectRun(pos, i, piles[i], piles[i].size() - 1);
    }
    return false;
}

bool PatienceCards::TapTargets(std::span<TableCell* const> cells, const std::function<bool(int)>& moveTo) {
    if (_drag.IsDragging() || _selectedInfo.IsNone()) return false;
    for (int i = 0; i < static_cast<int>(cells.size()); ++i)
        if (IsPushOnCell(*cells[i]) && moveTo(i)) return true;
    return false;
}

int PatienceCards::DoubleTappedColumn(std::span<const Pile> columns) const {
    if (_drag.IsDragging() || !_mouse->IsDoubleClick()) return -1;
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        const Pile& column = columns[c];
        if (column.empty() || !_mouse->IsOver(*column.back())) continue;
        // The first top card under the touch settles the answer, and one lying face down counts as
        // no column.
        return column.back()->IsHeads() ? c : -1;
    }
    return -1;
}

int PatienceCards::GrabFromColumns(std::span<Pile> columns, const std::function<bool(int, int)>& grabbable) {
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        const int i = DragStartIndex(columns[c], [&](int k) { return grabbable(c, k); });
        if (i < 0) continue;
        BeginDrag(columns[c], i);
        return c;
    }
    return -1;
}

// Moves the longest part of the selection that the target accepts. With 9 8 7 6 selected and a
// target that takes a 7, the first accepted index is 2, so 7 6 go and 9 8 stay behind.
bool PatienceCards::MoveSelectionOnto(int pos, int index, Pile& target, const std::function<bool(const Card&)>& accepts,
                                      bool isPriority) {
    if ((pos == _selectedInfo.pos && index == _selectedInfo.index) || !SelectionIsTail()) return false;
    Pile& source = *_selectedInfo.originalArray;
    const auto& cards = _selectedInfo.cards;
    size_t i = 0;
    while (i < cards.size() && !accepts(*cards[i]))
        ++i;
    if (i == cards.size()) return false;
    MoveTail(source, source.size() - (cards.size() - i), target);
    RegisterMove(source);
    SetCardCoord();
    // Cards of the target that were there before may also shift, when the longer column gets a
    // smaller step.
    for (Card* c : target)
        if (c->X() != c->ToX || c->Y() != c->ToY) Tween(*c, AnimationSec, 0, isPriority);
    TweenMoved(source);
    SoundManager::Instance().Play("card_move");
    StartGame();
    // Has to come after the move, because `cards` refers to the list this empties.
    ClearSelection();
    return true;
}

// `from` must hold a card. Neither the sound nor StartGame is included, so the caller adds them.
Card& PatienceCards::MoveTop(Pile& from, Pile& to, float time, bool isPriority) {
    Card& card = *Pop(from);
    to.push_back(&card);
    RegisterMove(from);
    SetCardCoord();
    Tween(card, time, 0, isPriority);
    TweenMoved(from);
    return card;
}

void PatienceCards::EndDoubleTap() {
    ClearSelection();
    _drag.Clear();
}

int PatienceCards::FirstAccepting(int count, const std::function<bool(int)>& accepts) {
    for (int i = 0; i < count; ++i)
        if (accepts(i)) return i;
    return -1;
}

void PatienceCards::BeginDrag(Pile& pile, size_t from) {
    _drag.Begin(*_mouse, {pile.begin() + static_cast<long>(from), pile.end()}, &pile);
    SetSortingOrderAll();
    SoundManager::Instance().Play("card_drag");
}

void PatienceCards::FollowDrag(float stepY) {
    _drag.Follow(*_mouse, stepY);
}

// Answers true when the release led to a drop or to a flight back, and false while the cards are
// still held or when they merely settle at home.
bool PatienceCards::DragAndDrop(float stepY, const std::function<bool()>& drop) {
    if (!_drag.IsDragging()) return false;
    FollowDrag(stepY);
    if (!_mouse->IsUp()) return false;
    _drag.Release();
    return drop() || ReturnDrag();
}

bool PatienceCards::ReturnDrag() {
    SetCardCoord();
    if (_drag.Cards().empty()) return false;
    // Cards let go close to where they were picked up snap back and the selection is kept, so a
    // tap with a slight slip still works as a tap.
    if (_drag.IsNearHome()) {
        FixCardCoord();
        _drag.Clear();
        SetSortingOrderAll();
        return false;
    }
    // The loop runs over a copy, so it does not depend on the drag's own list, which landing cards
    // report to.
    for (Card* c : std::vector<Card*>(_drag.Cards()))
        SetAnimationDrag(*c, _tuning.flyBackTime);
    ClearSelection();
    return true;
}

bool PatienceCards::EndLostTouch() {
    if (!_mouse->IsLost()) return false;
    if (!_drag.EndLost()) return false;
    SetCardCoord();
    FixCardCoord();
    SetSortingOrderAll();
    return true;
}

void PatienceCards::UpdateInvalidDrag() {
    _drag.EndFrame(*_mouse);
}

void PatienceCards::ClearSelectionOnEmptyTouch() {
    if (_mouse->IsPush() && !_isSelectedFrame) ClearSelection();
}

float PatienceCards::DragOverlap(const Engine::Bounds& target) const {
    return _drag.Overlap(target);
}

bool PatienceCards::DropOnPiles(std::span<Pile> piles, std::span<TableCell* const> cells,
                                const std::function<bool(int)>& accepts) {
    constexpr float DropSnapSec = 0.05f, SourceCloseSec = 0.1f;
    if (_drag.Cards().empty() || !_drag.From()) return false;
    // The first pile in order that qualifies gets the cards, even if a later one overlaps more. An
    // empty pile is measured by its cell, a filled one by its top card.
    const int c = FirstAccepting(static_cast<int>(piles.size()), [&](int i) {
        const Pile& pile = piles[i];
        if (&pile == _drag.From()) return false;
        const Engine::Bounds target = pile.empty() ? cells[i]->bounds : pile.back()->Bounds();
        return DropQualifies(target) && accepts(i);
    });
    if (c < 0) return false;
    Pile& source = *_drag.From();
    // Taken before the move: from this index on, the target's cards are the dropped ones.
    const size_t from = piles[c].size();
    MoveTail(source, source.size() - _drag.Cards().size(), piles[c]);
    RegisterMove(source);
    SetCardCoord();
    // The dropped cards snap in, and so do the target's own cards when the longer pile takes a smaller step.
    for (size_t k = 0; k < piles[c].size(); ++k) {
        Card& card = *piles[c][k];
        // Dropped cards get the tween even if they already lie on their target, because its end is
        // what tells _drag that they have landed.
        if (k >= from || card.X() != card.ToX || card.Y() != card.ToY) SetAnimationDrag(card, DropSnapSec);
    }
    TweenMoved(source, SourceCloseSec);
    StartGame();
    ClearSelection();
    return true;
}

// Keeps the order of the moved cards. The two piles must be different, since a vector cannot
// insert a range of itself.
void PatienceCards::MoveTail(Pile& source, size_t from, Pile& target) {
    target.insert(target.end(), source.begin() + static_cast<long>(from), source.end());
    source.erase(source.begin() + static_cast<long>(from), source.end());
}

// The pile must not be empty; callers check first.
Card* PatienceCards::Pop(Pile& pile) {
    Card* c = pile.back();
    pile.pop_back();
    return c;
}

void PatienceCards::TweenPile(const Pile& pile, float time, bool isPriority) {
    for (Card* c : pile)
        Tween(*c, time, 0, isPriority);
}

void PatienceCards::TweenMoved(const Pile& pile, float time) {
    for (Card* c : pile)
        if (c->X() != c->ToX || c->Y() != c->ToY) Tween(*c, time);
}

void PatienceCards::SetAnimationDrag(Card& card, float time, bool isPriority) {
    Card* c = &card;
    GetApp().Tweens().Move(
        card.Renderer(), {card.ToX, card.ToY, 0},
        {.duration = time, .ease = Engine::Ease::OutCubic, .onComplete = [this, c] { _drag.Landed(c); }});
    card.IsAnimationPriority = isPriority;
}

void PatienceCards::SortCard(Card& card, const char* restLayer, int order) {
    // A moving card is lifted above the resting ones, and a priority card above other moving ones.
    // The choice is made at the time of the call, so sorting has to be repeated once the card has
    // landed.
    const char* layer = IsAnim(card) ? (card.IsAnimationPriority ? "AnimationUp" : "Animation") : restLayer;
    card.SetSortingLayer(layer);
    card.SetSortingOrder(order);
}

void PatienceCards::SortDragCards() {
    const auto& cards = _drag.Cards();
    for (size_t k = 0; k < cards.size(); ++k) {
        cards[k]->SetSortingLayer("Drag");
        cards[k]->SetSortingOrder(2 * static_cast<int>(k));
    }
}

void PatienceCards::SortPile(const Pile& pile, const char* restLayer, int base) {
    // Orders go up by two, 0, 2, 4 and so on from `base`, which leaves a free number between
    // neighbouring cards.
    for (size_t i = 0; i < pile.size(); ++i)
        SortCard(*pile[i], restLayer, base + 2 * static_cast<int>(i));
}

void PatienceCards::LayOutRow(std::span<const Pile> piles, std::span<TableCell* const> cells, float x, float y,
                              float dx, float dy) {
    for (size_t i = 0; i < piles.size(); ++i) {
        const float px = x + dx * static_cast<float>(i);
        PlaceCell(*cells[i], px, y);
        LayOutPile(piles[i], px, y, 0, dy);
    }
}

void PatienceCards::LayOutPile(const Pile& pile, float x, float y, float dx, float dy) {
    for (size_t k = 0; k < pile.size(); ++k) {
        pile[k]->ToX = x + dx * static_cast<float>(k);
        pile[k]->ToY = y + dy * static_cast<float>(k);
    }
}

void PatienceCards::LayOutColumn(const Pile& column, float x, float headY, float floorY, float reverseStep, float step,
                                 StepRounding rounding) const {
    const int a = FaceDownCount(column), b = static_cast<int>(column.size()) - a;
    const float s = ColumnStep(headY, floorY, CardHeight(), reverseStep, step, a, b, rounding);
    for (int d = 0; d < static_cast<int>(column.size()); ++d) {
        column[d]->ToX = x;
        // Steps after covered cards come first, then those after open ones. Head 200, three cards
        // down at 10 and a step of 30 give 200, 190, 180, then 170 and 140 for the open cards.
        column[d]->ToY = d < a ? headY - reverseStep * d : headY - reverseStep * a - s * (d - a);
    }
}

void PatienceCards::AddCells(std::span<TableCell*> cells, const std::string& prefix, const std::string& outlineImage,
                             bool numberedImage) {
    for (size_t i = 0; i < cells.size(); ++i)
        cells[i] = &AddCell(prefix + "[" + std::to_string(i) + "]",
                            numberedImage ? outlineImage + std::to_string(i) : outlineImage);
}

TableCell& PatienceCards::AddCell(const std::string& name, const std::string& outlineImage) {
    // Callers keep pointers to the cells, so the container must not move its elements when it
    // grows.
    auto& cell = _cells.emplace_back();
    cell.name = name;
    cell.outline = GetScene().Sprites().Create();
    cell.outline->image = outlineImage;
    cell.outline->layer = Engine::SortingLayers::Index("Background");
    cell.outline->hitTest = false;
    cell.outline->visible = false;
    const size_t index = _cells.size() - 1;
    // The callbacks look the cell up by index when called, so they give the bounds and visibility
    // of that moment, not those of its creation.
    GetScene().AddCell(
        {name, [this, index] { return _cells[index].bounds; }, [this, index] { return _cells[index].shown; }});
    return cell;
}

void PatienceCards::PlaceCell(TableCell& cell, float x, float y, float scale) {
    const float w = CardBase::ImageWidth * _tuning.cardScale * scale;
    const float h = CardBase::ImageHeight * _tuning.cardScale * scale;
    // The touch area and the outline get the same scale, so what is seen is what can be tapped.
    // Bounds hold half sizes.
    cell.bounds = {{x, y}, {w / 2, h / 2}};
    cell.outline->position = {x, y, 0};
    cell.outline->scale = {_tuning.cardScale * scale, _tuning.cardScale * scale};
}

void PatienceCards::ShowCells(bool shown) {
    for (auto& cell : _cells) {
        cell.shown = shown;
        cell.outline->visible = shown;
    }
}

bool PatienceCards::IsPushOnCell(const TableCell& cell) const {
    return cell.shown && _mouse->IsPush() && _mouse->IsOver(cell.bounds);
}

void PatienceCards::PeekAt(Pile& pile, int column, int index, bool onlyRelease, bool fixcoord) {
    if (index >= static_cast<int>(pile.size())) return;
    // Targets are laid out afresh first, which undoes the drop of an earlier peek; otherwise the
    // lowering below would add up.
    SetCardCoord();
    // A second tap on the peeked card only ends the peek.
    if (column == _peekColumn && index == _peekIndex) {
        ReleasePeek();
        FixCardCoord();
        return;
    }
    ReleasePeek();
    Card& card = *pile[index];
    if (!card.IsCheckSelected && !card.IsSelected && !onlyRelease) {
        card.IsCheckSelected = true;
        _peekColumn = column;
        _peekIndex = index;
        _peekCard = &card;
        for (size_t i = index + 1; i < pile.size(); ++i)
            pile[i]->ToY -= PeekDrop;
    }
    if (fixcoord) FixCardCoord();
}

void PatienceCards::ReleasePeek() {
    if (_peekCard) _peekCard->IsCheckSelected = false;
    _peekCard = nullptr;
    _peekColumn = _peekIndex = -1;
}

bool PatienceCards::CheckCheckSelected(std::span<Pile> columns, bool faceUpOnly, bool onlyRelease, bool fixcoord) {
    if (!_mouse->IsUp() || _drag.IsBlocked()) return false;
    for (int c = 0; c < static_cast<int>(columns.size()); ++c)
        for (int i = static_cast<int>(columns[c].size()) - 1; i >= 0; --i) {
            const Card& card = *columns[c][i];
            // With faceUpOnly a covered card under the touch is passed over and the search goes
            // on.
            if ((faceUpOnly && !card.IsHeads()) || !_mouse->IsOver(card)) continue;
            PeekAt(columns[c], c, i, onlyRelease, fixcoord);
            return true;
        }
    return false;
}

void PatienceCards::SettleAfterGrab() {
    SetCardCoord();
    ReleasePeek();
    // Everything but the held cards jumps to its target, so ending a peek closes the column
    // without pulling the cards from the finger.
    for (Card* c : AllCards)
        if (std::find(_drag.Cards().begin(), _drag.Cards().end(), c) == _drag.Cards().end())
            c->SetPosition(c->ToX, c->ToY);
}

float PatienceCards::Tallness() const {
    constexpr float DesignHalfHeight = 568, MostTallness = 1.4f;
    // Half a screen of 710 gives 1.25, and 900 is capped at 1.4; a screen shorter than the design
    // never shrinks the gaps.
    return std::clamp(GetApp().Touches().Fit().halfHeight / DesignHalfHeight, 1.0f, MostTallness);
}

float PatienceCards::TableTop() const {
    // The middle of the screen is 0 and y grows upward: at a half height of 568 the table reaches
    // from 384 down to a floor of -456.
    return GetApp().Touches().Fit().halfHeight - HeaderBottom;
}

float PatienceCards::TableFloor() const {
    return -GetApp().Touches().Fit().halfHeight + PlayBarTop;
}

}  // namespace Tavirone::Patience
