/*
 * Keeps the choice of cards for the pairing games and runs the frame of those that take sets from
 * a table refilled out of a stock. The card's IsSelected flag and the list of chosen cards say the
 * same thing twice, so selecting and releasing change both together. In Do a refill comes first
 * and ends the frame, then a tap goes to the game's rule, then the win is judged. A set that goes
 * leaves empty places, which a later frame fills from the stock.
 */
#include "core/patience/pairing_cards.h"

#include <algorithm>
#include <cmath>

#include "core/sound/sound_manager.h"
#include "engine/app.h"

namespace Tavirone::Patience {

void PairingCards::Awake() {
    PatienceCards::Awake();
    ListPile(Havings);
}

void PairingCards::BeginGame() {
    PatienceCards::BeginGame();
    // The reset has taken every card's frame and mark away; the list of the chosen goes with them.
    _selectedCards.clear();
}

void PairingCards::EndGame() {
    PatienceCards::EndGame();
    ReleaseSelectedAll();
}

void PairingCards::SetSelected(Card& card) {
    ReleasePointed(card);
    card.SetFrameSelected();
    card.IsSelected = true;
    _mousePointedUid = card.Uid;
    // A card selected twice must stand in the list once, or the rule would see it twice.
    if (std::find(_selectedCards.begin(), _selectedCards.end(), &card) == _selectedCards.end())
        _selectedCards.push_back(&card);
}

void PairingCards::ReleaseSelected(Card& card) {
    // The list is cleared of the card before the flag is looked at, so an entry goes even when the
    // card's flag is already down.
    std::erase(_selectedCards, &card);
    if (!card.IsSelected) return;
    card.SetFrameNormal();
    card.IsSelected = false;
}

void PairingCards::ReleaseSelectedAll() {
    PatienceCards::ReleaseSelectedAll();
    _selectedCards.clear();
}

void PairingCards::SelectOnly(Card& card) {
    ReleaseSelectedAll();
    SetSelected(card);
}

std::string PairingCards::EachCardOnce(const std::function<bool(int)>& inPlay) const {
    std::vector<int> seen(AllCards.size(), 0);
    bool dealt = false;
    for (const Pile* p : Piles())
        for (const Card* c : *p) {
            ++seen[c->Uid];
            dealt = true;
        }
    // Before the first deal all piles are empty, which is no error.
    if (!dealt) return {};
    for (size_t uid = 0; uid < seen.size(); ++uid) {
        const int wanted = !inPlay || inPlay(static_cast<int>(uid)) ? 1 : 0;
        if (seen[uid] != wanted)
            return "card " + std::to_string(uid) + " lies in " + std::to_string(seen[uid]) + " places";
    }
    return {};
}

void PairingCards::Remove(Pile& place, Card& card, Engine::Ease ease) {
    // The place is empty from here on, while the card is still shrinking. ReleaseSelected also
    // takes the card out of the chosen list, so a caller must not loop over that list itself.
    std::erase(place, &card);
    ReleasePointed(card);
    ReleaseSelected(card);
    Havings.push_back(&card);
    ShrinkAway(card, ease);
}

void PairingCards::ShrinkAway(Card& card, Engine::Ease ease) {
    auto& tweens = GetApp().Tweens();
    Card* c = &card;
    // The card's target becomes the spot where it lies, so FixCardCoord, which puts every card on
    // its target, does not throw it elsewhere.
    card.ToX = card.X();
    card.ToY = card.Y();
    card.ToScaleX = card.ToScaleY = 0;
    tweens.Move(card.Renderer(), {card.X(), card.Y(), 0}, {.duration = ShrinkSec, .ease = ease});
    tweens.Scale(card.Renderer(), {0, 0},
                 {.duration = ShrinkSec, .ease = ease, .onComplete = [c] { c->SetVisible(false); }});
}

bool PairingCards::Refill(Pile& pool, std::span<Pile* const> places) {
    int n = 0;
    std::vector<Card*> dealt;
    for (Pile* place : places) {
        if (pool.empty()) break;
        if (!place->empty()) continue;
        Card* c = Pop(pool);
        c->SetIsHeads(true);
        place->push_back(c);
        dealt.push_back(c);
    }
    if (dealt.empty()) return false;
    // Targets are laid out once all cards are in their places, and only then do the flights start.
    // With three gaps and two cards left, the first two gaps are filled, with delays of 0 and 0.1
    // seconds.
    SetCardCoord();
    for (Card* c : dealt)
        SetAnimation(*c, RefillSec, RefillStep * static_cast<float>(n++), false);
    SoundManager::Instance().Play("card_kubaru");
    return true;
}

Card* PairingCards::PointFirst(const std::vector<Card*>& candidates, const std::function<bool(const Card&)>& hit) {
    for (Card* c : candidates)
        if (c && hit(*c)) {
            SetPointed(*c);
            return c;
        }
    if (_mousePointedUid >= 0) ReleasePointed(*AllCards[_mousePointedUid]);
    _mousePointedUid = -1;
    return nullptr;
}

void SetPickCards::Awake() {
    PairingCards::Awake();
    ListPile(Pool);
    for (Pile* p : Places())
        ListPile(*p);
}

std::vector<const Pile*> SetPickCards::Places() const {
    auto places = const_cast<SetPickCards*>(this)->Places();
    return {places.begin(), places.end()};
}

void SetPickCards::DealFromStock(const std::vector<int>& order) {
    // The last uid of the order ends on top of the stock, so it goes to the first place: order 5,
    // 2, 9 puts card 9 there.
    for (int uid : order)
        DealOnto(Pool, uid, false);
    for (Pile* p : Places()) {
        if (Pool.empty()) break;
        Card* c = Pop(Pool);
        c->SetIsHeads(true);
        p->push_back(c);
    }
    FinishDeal();
}

bool SetPickCards::JudgeClear() const {
    if (!Pool.empty()) return false;
    for (const Pile* p : Places())
        if (!p->empty()) return false;
    return true;
}

DoState SetPickCards::Do() {
    if (FieldUpdate()) return DoState::Anim;
    std::vector<Card*> cards;
    for (Pile* p : Places())
        if (Card* c = At(*p)) cards.push_back(c);
    Card* tapped = PointFirst(cards, [this](const Card& c) { return _mouse->IsOver(c); });
    if (_mouse->IsPush() && DetectMouseClicked(tapped)) return DoState::Anim;
    // After the last set is taken the frame has already ended with Anim, so the win is found here
    // in a later frame.
    if (JudgeClear()) {
        WinBookkeeping();
        return DoState::Clear;
    }
    return DoState::Normal;
}

bool SetPickCards::FieldUpdate() {
    const auto places = Places();
    return Refill(Pool, places);
}

bool SetPickCards::DetectMouseClicked(Card* tapped) {
    if (!tapped) return false;
    if (tapped->IsSelected) {
        ReleaseSelected(*tapped);
        return false;
    }
    return SelectedJudge(*tapped);
}

bool SetPickCards::SelectedJudge(Card& card) {
    std::vector<CardID> chosen;
    for (const Card* c : SelectedCards())
        chosen.push_back(c->CardID);
    switch (_rule(chosen, card.CardID)) {
        case Pick::Restart:
            SelectOnly(card);
            return false;
        case Pick::Add:
            SetSelected(card);
            return false;
        case Pick::Take:
            break;
    }
    // Only a set that goes starts the game; choosing cards alone does not count as a play.
    StartGame();
    // A copy is needed, because Remove takes each card out of the chosen list while this loop
    // runs.
    std::vector<Card*> set = SelectedCards();
    set.push_back(&card);
    for (Card* c : set)
        for (Pile* p : Places())
            if (At(*p) == c) Remove(*p, *c, Engine::Ease::OutCubic);
    ReleaseSelectedAll();
    SoundManager::Instance().Play("card_erace");
    return true;
}

GridPosition SetPickCards::GridLayout(int columns, Engine::Vec2 interval, float topGap, float stockGap) const {
    const float h = CardHeight(), tall = Tallness();
    GridPosition dp{.IntervalField = {interval.x, std::round(interval.y * tall)}};
    // Five columns 100 apart start at -200 and end at 200, so the grid is centred on 0. These are
    // card centres, hence the half height.
    dp.Field = {-0.5f * static_cast<float>(columns - 1) * interval.x, TableTop() - h / 2 - std::round(topGap * tall)};
    dp.Pool = {0, TableFloor() + h / 2 + std::round(stockGap * tall)};
    return dp;
}

void SetPickCards::LayOutPlace(Pile& place, const GridPosition& dp, float column, float row) {
    LayOutPile(place, dp.Field.x + dp.IntervalField.x * column, dp.Field.y - dp.IntervalField.y * row);
}

void SetPickCards::LayOutStock(const GridPosition& dp) {
    constexpr float Slant = 0.1f;
    // Each card lies 0.1 further left and up than the one below; the top of 40 is 3.9 away.
    LayOutPile(Pool, dp.Pool.x, dp.Pool.y, -Slant, Slant);
}

void SetPickCards::SetSortingOrderAll() {
    for (Pile* p : Places())
        SortPile(*p, "Field");
    SortPile(Pool, "Field");
}

}  // namespace Tavirone::Patience
