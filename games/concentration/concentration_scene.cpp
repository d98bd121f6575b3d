/*
 * Assembles the scene from the shared versus services and the game's own components, then adds a
 * check that reads the live cards and round info to confirm that no card is lost or doubled.
 */
#include "core/flow/card_invariant.h"
#include "core/versus/versus_scene.h"
#include "games/concentration/game_manager.h"

namespace Tavirone::Concentration {

namespace {

// During a round the 26 spades and hearts lie once each in a table slot or with a seat, and no other card shows.
std::string EveryCardOnce(const CardsManager& cards, const GameInfoComponent& info) {
    // Before the first round, or with an incomplete deck, there is no deal to check; the empty
    // string reports no fault.
    if (info.Info.Round == 0 || cards.AllCards.size() != CardsInDeck) return {};
    std::vector<CardList> piles{{}};
    // Gaps are null and skipped: after one pair is taken, 24 cards here and 2 with a seat still
    // make 26.
    for (CardData* c : cards.Field())
        if (c) piles[0].push_back(c);
    for (int s = 0; s < SeatCount; ++s)
        piles.push_back(cards.HandOf(s));
    for (const CardData* c : cards.AllCards)
        if (!IsTableCard(static_cast<CardID>(c->Uid)) && c->Visible())
            return "card " + std::to_string(c->Uid) + " is shown";
    return EachCardOnce(piles, SlotCount);
}

}  // namespace

void ConcentrationScene::Build() {
    AddVersusServices(*this);
    Add<RecordDialog>();
    auto& settings = Add<SingleSettingsDialog>();
    settings.roundNumSwitch = &Add<ButtonSwitch>("roundNumSwitch");
    settings.gameLevelSwitch = &Add<ButtonSwitch>("gameLevelSwitch");
    Add<ProcessDialog>();
    Add<SaveData>();
    auto& info = Add<GameInfoComponent>();
    auto& cards = Add<CardsManager>();
    Add<PlayersManager>();
    Add<GameDraw>();
    Add<GameManager>();
    // The check outlives this call, so it may refer only to components, never to locals of Build.
    Add<CardInvariant>([&cards, &info] { return EveryCardOnce(cards, info); });
}

}  // namespace Tavirone::Concentration
