/*
 * Plays a patience in which cards are dealt one by one from a stock into a grid, and two chosen
 * cards that ArePair accepts are taken away. Do drives it each frame: a tap deals, chooses or
 * removes, a later frame closes the gaps that a removal left, and then scrolling and the win check
 * follow. Positions come from Layout and the scroll offset through SetCardCoord, so a change to a
 * pile or to the offset has to be followed by that call. The game is won when both stock and grid
 * are empty.
 */
#include "games/couple/couple.h"

#include <algorithm>
#include <cmath>

#include "core/flow/card_invariant.h"
#include "core/patience/patience_scene.h"
#include "core/sound/sound_manager.h"

namespace Tavirone::Couple {

namespace {
constexpr Patience::Reward WinReward{5, 1};
constexpr float PileSlant = 0.1f;
constexpr int FollowRow = 4;  // a card dealt below this row scrolls the grid until it shows at this row's height
}  // namespace

void CardsManager::Awake() {
    PairingCards::Awake();
    for (auto& column : Fields)
        ListPiles(column);
    ListPile(Pool);
}

void CardsManager::DealCards() {
    const std::vector<int> order = BeginDeal(CardsInDeck);
    // Both offsets go back to 0, or the new deal would open scrolled, or glide from where the last
    // one stood.
    ScreenOffsetY = _targetScreenOffsetY = 0;
    for (int uid : order)
        DealOnto(Pool, uid, false);
    FinishDeal();
}

bool CardsManager::JudgeClear() const {
    if (!Pool.empty()) return false;
    for (const auto& column : Fields)
        for (const Pile& p : column)
            if (!p.empty()) return false;
    return true;
}

std::optional<Place> CardsManager::PlaceOf(const Card& card) const {
    for (int c = 0; c < Columns; ++c)
        for (int r = 0; r < GridRows; ++r)
            if (At(Fields[c][r]) == &card) return Place{c, r};
    return std::nullopt;
}

Card* CardsManager::DetectMousePointed() {
    std::vector<Card*> candidates;
    for (const auto& column : Fields)
        for (const Pile& p : column)
            if (Card* c = At(p)) candidates.push_back(c);
    // The stock is offered after the grid and from its top card down, since the back of the pile
    // is its top.
    for (auto it = Pool.rbegin(); it != Pool.rend(); ++it)
        candidates.push_back(*it);
    return PointFirst(candidates, [this](const Card& c) { return _mouse->IsOver(c); });
}

DoState CardsManager::Do() {
    Card* pointed = DetectMousePointed();
    // A tap that dealt or removed cards ends the frame here, so the gaps are closed on a later
    // call. A tap that only changed the choice lets the rest of the frame run.
    if (_mouse->IsPush() && DetectMouseClicked(pointed)) return DoState::Normal;
    if (UpdateField()) return DoState::Anim;
    if (_mouse->IsDrag()) {
        // Screen y runs down: a finger moving up lowers the target, and the grid follows it up.
        const float d = _mouse->GetDeltaDrag().y;
        if (std::abs(d) > DragThreshold) ScrollControl(d);
    }
    if (!IsExistAnimation()) ScrollManagement();
    if (JudgeClear()) {
        WinBookkeeping();
        return DoState::Clear;
    }
    return DoState::Normal;
}

bool CardsManager::DetectMouseClicked(Card* tapped) {
    // The top stock card is tested on its own, before the pointed card counts for anything.
    if (!Pool.empty() && _mouse->IsOver(*Pool.back())) {
        AddField();
        return true;
    }
    // Only the grid's cards are chosen; a stock card under the top one is no card to choose.
    const std::optional<Place> tappedPlace = tapped ? PlaceOf(*tapped) : std::nullopt;
    if (!tappedPlace) {
        ReleaseSelectedAll();
        return false;
    }
    if (tapped->IsSelected) {
        ReleaseSelected(*tapped);
        return false;
    }
    // A chosen card that is no longer in the grid pairs with nothing: the tap chooses again.
    Card* selected = FirstSelected();
    const std::optional<Place> selectedPlace = selected ? PlaceOf(*selected) : std::nullopt;
    if (selectedPlace && ArePair(selected->CardID, *selectedPlace, tapped->CardID, *tappedPlace)) {
        // Each removal only empties its own place and shifts no other card, so the second card is
        // still found where it was.
        GetCard(*tapped);
        GetCard(*selected);
        SoundManager::Instance().Play("card_erace");
        return true;
    }
    SelectOnly(*tapped);
    return false;
}

void CardsManager::AddField() {
    StartGame();
    std::optional<Place> free;
    // Searches row by row from the left, so the new card goes to the first free place in reading
    // order.
    for (int r = 0; r < GridRows && !free; ++r)
        for (int c = 0; c < Columns && !free; ++c)
            if (Fields[c][r].empty()) free = Place{c, r};
    if (Pool.empty() || !free) return;
    Card* card = Pop(Pool);
    card->SetIsHeads(true);
    PileAt(*free).push_back(card);
    const DrawPosition dp = Layout();
    if (free->row > FollowRow) {
        // Row 6 gives an offset of minus two intervals, which lifts that row to where row 4 lies
        // unscrolled. The target changes only if the grid has not scrolled that far yet, so
        // dealing never scrolls it back.
        const float follow = -(dp.IntervalField.y * static_cast<float>(free->row - FollowRow));
        if (ScreenOffsetY > follow) _targetScreenOffsetY = follow;
    }
    SetCardCoord();
    SetAnimation(*card, DealSec, 0, true);
    SetSortingOrderAll();
    SoundManager::Instance().Play("card_move");
}

void CardsManager::GetCard(Card& card) {
    const auto place = PlaceOf(card);
    if (!place) return;
    Remove(PileAt(*place), card, Engine::Ease::OutCubic);
}

bool CardsManager::UpdateField() {
    // Each card after a gap moves back by the number of gaps before it, one or two; a pass closes at most two.
    std::vector<std::pair<Place, Place>> moves;
    int empty = 0;
    for (int r = 0; r < GridRows; ++r) {
        for (int c = 0; c < Columns; ++c) {
            const Place p{c, r};
            if (Fields[c][r].empty()) {
                // Gaps are counted in reading order. With places 2 and 5 empty, the cards at 3 and
                // 4 move back one place, and those at 6 and 7 move back two, to 4 and 5.
                ++empty;
            } else if (empty == 1 || empty == 2) {
                moves.push_back({p, Before(p, empty)});
            }
        }
        if (empty > 2) break;
    }
    if (moves.empty()) return false;
    // The moves must run in the order they were collected: each target is either a gap or a place
    // that an earlier move has just left.
    for (const auto& [from, to] : moves) {
        Card* card = At(PileAt(from));
        PileAt(from).clear();
        PileAt(to).push_back(card);
        // Comes after the card has changed piles and before its tween, so that the coordinates
        // already belong to the new place.
        SetCardCoord();
        Tween(*card, MoveSec);
    }
    return true;
}

int CardsManager::GetFieldHeight() const {
    for (int r = 0; r < GridRows; ++r) {
        bool rowEmpty = true;
        for (int c = 0; c < Columns; ++c)
            rowEmpty = rowEmpty && Fields[c][r].empty();
        // The first empty row ends the grid: with row 6 empty the last filled row is 5. An empty
        // grid gives 0, not -1.
        if (rowEmpty) return std::max(r - 1, 0);
    }
    return GridRows - 1;
}

void CardsManager::ScrollControl(float scroll) {
    if (scroll == 0) return;
    // At this limit the last filled row stands where row 0 stands unscrolled. Offsets run from
    // here up to 0, the unscrolled grid.
    const float lowest = -(Layout().IntervalField.y * static_cast<float>(GetFieldHeight()));
    _targetScreenOffsetY = std::clamp(_targetScreenOffsetY + scroll, lowest, 0.0f);
}

void CardsManager::ScrollManagement() {
    if (IsExistAnimation() || ScreenOffsetY == _targetScreenOffsetY) return;
    // Each call moves the offset by at most `ScrollVolume`. The max and min stop it exactly on the
    // target, which the equality test above relies on to end the scroll.
    if (ScreenOffsetY > _targetScreenOffsetY)
        ScreenOffsetY = std::max(ScreenOffsetY - ScrollVolume, _targetScreenOffsetY);
    else
        ScreenOffsetY = std::min(ScreenOffsetY + ScrollVolume, _targetScreenOffsetY);
    SetCardCoord();
    FixCardCoord();
}

void CardsManager::SetSortingOrderAll() {
    for (auto& column : Fields)
        for (const Pile& p : column)
            SortPile(p, "Field");
    SortPile(Pool, "Field");
}

DrawPosition CardsManager::Layout() const {
    DrawPosition dp;
    const float h = CardHeight(), tall = Tallness();
    // Four columns from the left, the stock beside them at the top right, where the grid never runs.
    dp.IntervalField.y = std::round(130 * tall);
    dp.Field = {-235, TableTop() - h / 2 - std::round(12 * tall)};
    dp.Pool = {235, dp.Field.y};
    return dp;
}

void CardsManager::SetCardCoord() {
    const DrawPosition dp = Layout();
    for (int c = 0; c < Columns; ++c)
        for (int r = 0; r < GridRows; ++r)
            LayOutPile(Fields[c][r], dp.Field.x + dp.IntervalField.x * static_cast<float>(c),
                       dp.Field.y - dp.IntervalField.y * static_cast<float>(r) - ScreenOffsetY);
    // The stock takes no scroll offset, so it stays in place while the grid moves.
    LayOutPile(Pool, dp.Pool.x, dp.Pool.y, -PileSlant, PileSlant);
}

void CoupleScene::Build() {
    auto parts = Patience::BuildPatienceSceneWith<CardsManager>(*this, "couple", "Couple",
                                                                {.undo = false, .sameDeal = false}, {.flush = false});
    parts.manager.reward = [] { return WinReward; };
    parts.manager.BindStartButton("startGameButton");
    CardsManager& cards = parts.cards;
    // The check holds the cards by reference, so the manager must live as long as this component
    // uses it.
    Add<CardInvariant>([&cards] { return cards.EachCardOnce(); });
}

}  // namespace Tavirone::Couple
