/*
 * Runs a Pyramid deal: lays out the cards, turns taps into draws, choices and removals, and
 * reports a win. The scene builds the card manager, and Do handles one step of play by finding the
 * card under the mouse and passing it to the click logic. A handled move ends that step early;
 * otherwise the step turns uncovered cards face up and tests for a win. The piles are the shared
 * state, and both the sorting order and the layout are worked out afresh from what they hold.
 */
#include "games/pyramid/pyramid.h"

#include <algorithm>
#include <cmath>

#include "core/flow/card_invariant.h"
#include "core/patience/patience_scene.h"
#include "core/sound/sound_manager.h"

namespace Tavirone::Pyramid {

namespace {
constexpr Patience::Reward WinReward{5, 5};
constexpr int DeckCards = 52;

CardID IdOf(const Card& c) {
    return c.CardID;
}
}  // namespace

CardsManager::CardsManager() : PairingCards({.cardScale = 0.6f}) {
    _createJokerNum = JokerMaxNum;
}

void CardsManager::Awake() {
    PairingCards::Awake();
    ListPiles(Pyramid);
    ListPile(Pool);
    ListPile(Hand);
    ListPile(Discard);
    ListPiles(JokerZone);
}

void CardsManager::DealCards() {
    // One running index serves the whole deal: order[0] to order[27] fill the pyramid from the
    // apex, and the other 24 go to the stock. The jokers, numbered 52 to 55, stay out of this
    // order.
    const std::vector<int> order = BeginDeal(DeckCards);
    size_t k = 0;
    for (int row = 0; row < Rows; ++row)
        for (int i = 0; i <= row; ++i)
            DealOnto(Slot(row, i), order[k++], row == Rows - 1);
    while (k < order.size())
        DealOnto(Pool, order[k++], false);
    for (int j = 0; j < JokerMaxNum; ++j)
        DealOnto(JokerZone[j], DeckCards + j, true);
    FinishDeal();
}

bool CardsManager::JudgeClear() const {
    return std::all_of(Pyramid.begin(), Pyramid.end(), [](const Pile& p) { return p.empty(); });
}

std::vector<Card*> CardsManager::Pointable() const {
    std::vector<Card*> out;
    // Face-down cards are left out here, which is what keeps a covered card from being chosen.
    for (const Pile& slot : Pyramid)
        if (Card* c = At(slot); c && c->IsHeads()) out.push_back(c);
    if (!Discard.empty()) out.push_back(Discard.back());
    if (Card* c = At(Hand)) out.push_back(c);
    if (!Pool.empty()) out.push_back(Pool.back());
    for (const Pile& j : JokerZone)
        if (Card* c = At(j)) out.push_back(c);
    return out;
}

Card* CardsManager::DetectMousePointed() {
    return PointFirst(Pointable(), [this](const Card& c) { return IsMouseOver(c); });
}

DoState CardsManager::Do() {
    Card* pointed = DetectMousePointed();
    // Returning here puts off both UpdatePyramid and the win test to the next call, so a card
    // uncovered by this move turns over one step later.
    if (_mouse->IsPush() && DetectMouseClicked(pointed)) {
        SetSortingOrderAll();
        ReleasePointedAll();
        return DoState::Normal;
    }
    UpdatePyramid();
    if (JudgeClear()) {
        WinBookkeeping();
        return DoState::Clear;
    }
    return DoState::Normal;
}

bool CardsManager::DetectMouseClicked(Card* pointed) {
    // The stock is tested by itself and ahead of the pointed card, so a tap on it draws whatever
    // is chosen elsewhere.
    if (!Pool.empty() && IsMouseOver(*Pool.back())) {
        HandUpdate();
        return true;
    }
    Card* selected = FirstSelected();
    if (!pointed) {
        ReleaseSelectedAll();
        return false;
    }
    // This comes before any use of the chosen card, so taking a King leaves an earlier choice
    // standing.
    if (GoesAlone(IdOf(*pointed))) {
        GetCard(*pointed);
        SoundManager::Instance().Play("card_erace");
        return true;
    }
    // Must stay ahead of the pair test: two jokers make a pair, so a joker tapped twice would
    // otherwise be matched with itself.
    if (pointed == selected) {
        ReleaseSelected(*pointed);
        return true;
    }
    if (!selected) {
        SelectOnly(*pointed);
        return false;
    }
    if (ArePair(IdOf(*selected), IdOf(*pointed))) {
        // A joker's pair goes pointed card first, a pair of thirteen selected card first.
        const bool joker = IsJoker(IdOf(*selected)) || IsJoker(IdOf(*pointed));
        GetCard(joker ? *pointed : *selected);
        GetCard(joker ? *selected : *pointed);
        ReleaseSelectedAll();
        SoundManager::Instance().Play("card_erace");
        return true;
    }
    SelectOnly(*pointed);
    return false;
}

void CardsManager::HandUpdate() {
    StartGame();
    // The waste's top may be about to be buried and the hand card to change piles, so both lose
    // their choice; a card chosen in the pyramid or among the jokers keeps it.
    if (!Discard.empty()) ReleaseSelected(*Discard.back());
    Card* laid = At(Hand);
    if (laid) {
        ReleaseSelected(*laid);
        MoveTail(Hand, 0, Discard);
    }
    Card* drawn = nullptr;
    if (!Pool.empty()) {
        drawn = Pop(Pool);
        drawn->SetIsHeads(true);
        Hand.push_back(drawn);
        SoundManager::Instance().Play("card_move");
    }
    SetCardCoord();
    if (laid) Tween(*laid, DrawSec);
    if (drawn) Tween(*drawn, DrawSec);
}

void CardsManager::GetCard(Card& card) {
    StartGame();
    // Piles are matched by the card's address, since the jokers share one CardID. A card found in
    // none of them is left alone.
    Pile* place = nullptr;
    for (Pile& slot : Pyramid)
        if (At(slot) == &card) place = &slot;
    if (!place && !Discard.empty() && Discard.back() == &card) place = &Discard;
    if (!place && At(Hand) == &card) place = &Hand;
    for (Pile& j : JokerZone)
        if (!place && At(j) == &card) place = &j;
    if (!place) return;
    // The library's plain ease: Pyramid's cards fade away evenly.
    Remove(*place, card, Engine::Ease::Linear);
}

void CardsManager::UpdatePyramid() {
    // The bottom row is dealt face up, so it is skipped. Row 5, slot 2 waits for row 6, slots 2
    // and 3, which are indexes 23 and 24 of Pyramid.
    for (int row = 0; row < Rows - 1; ++row)
        for (int i = 0; i <= row; ++i) {
            Card* c = At(Slot(row, i));
            if (c && !c->IsHeads() && IsUncovered(row, i, [this](int s) { return !Pyramid[s].empty(); }))
                c->SetIsHeads(true);
        }
}

void CardsManager::SetSortingOrderAll() {
    SortPile(Pool, "Field");
    if (Card* c = At(Hand)) SortCard(*c, "Hand", 0);
    SortPile(Discard, "Field");
    // Lower rows overlap the ones above, so they sort higher: 0 at the apex, 12 in the bottom row.
    for (int row = 0; row < Rows; ++row)
        for (int i = 0; i <= row; ++i)
            if (Card* c = At(Slot(row, i))) SortCard(*c, "Field", row * 2);
    for (Pile& j : JokerZone)
        if (Card* c = At(j)) SortCard(*c, "Field", 0);
}

DrawPosition CardsManager::Layout() const {
    DrawPosition dp;
    const float h = CardHeight(), w = CardWidth(), tall = Tallness();
    const float top = TableTop(), floor = TableFloor();
    // The pyramid under the header; the jokers along the floor, nearest the thumb; the stock, hand and waste
    // between them, each row as far from its neighbours as the screen allows.
    dp.Interval.y = std::round(62 * tall);
    dp.Center = {0, 0};
    dp.Top = {0, top - h / 2 - std::round(16 * tall)};
    const float pyramidBottom = dp.Top.y - dp.Interval.y * (Rows - 1) - h / 2;
    const float jokerY = floor + h / 2 + std::round(20 * tall);
    // Halfway between the pyramid's lower edge and the jokers' upper edge.
    const float pileY = std::round((pyramidBottom + jokerY + h / 2) / 2);
    const float step = w + 24;
    dp.Pool = {-step, pileY};
    dp.Hand = {0, pileY};
    dp.Discard = {step, pileY};
    for (int j = 0; j < JokerMaxNum; ++j)
        dp.JokerZone[j] = {(static_cast<float>(j) - 1.5f) * (w + 16), jokerY};
    return dp;
}

void CardsManager::SetCardCoord() {
    const DrawPosition dp = Layout();
    const float w = std::nearbyint(CardBase::CardScale() * 144);
    // Subtracting half the row number centres each row: row 1 sits at -0.5 and 0.5 steps, row 2 at
    // -1, 0 and 1.
    for (int row = 0; row < Rows; ++row)
        for (int i = 0; i <= row; ++i)
            LayOutPile(Slot(row, i), dp.Center.x + (w + dp.Interval.x) * (static_cast<float>(i) - row / 2.0f),
                       dp.Top.y - dp.Interval.y * static_cast<float>(row));
    LayOutPile(Pool, dp.Pool.x, dp.Pool.y);
    LayOutPile(Hand, dp.Hand.x, dp.Hand.y);
    LayOutPile(Discard, dp.Discard.x, dp.Discard.y);
    for (int j = 0; j < JokerMaxNum; ++j)
        LayOutPile(JokerZone[j], dp.JokerZone[j].x, dp.JokerZone[j].y);
}

void PyramidScene::Build() {
    auto parts = Patience::BuildPatienceSceneWith<CardsManager>(*this, "pyramid", "Pyramid",
                                                                {.undo = false, .sameDeal = false}, {.flush = true});
    parts.manager.reward = [] { return WinReward; };
    parts.manager.BindStartButton("startGameButton");
    CardsManager& cards = parts.cards;
    // The check holds a reference to the card manager, which therefore has to outlive it.
    Add<CardInvariant>([&cards] { return cards.EachCardOnce(); });
}

}  // namespace Tavirone::Pyramid
