/*
 * Puts the game's scene together from its dialogs, save data, table components and manager, and
 * adds a check that no card is lost or doubled. The check reads the piles through the cards
 * manager and the round through the game info, so both are added before it.
 */
#include "core/flow/card_invariant.h"
#include "core/versus/versus_scene.h"
#include "games/dobon/game_manager.h"

namespace Tavirone::Dobon {

namespace {

// During a round every card lies once in the draw pile, the discard pile or a hand; between games none is dealt.
std::string EveryCardOnce(const CardsManager& cards, const GameInfoComponent& info) {
    const Table& table = info.table;
    // An empty string reports nothing wrong, so the check stays quiet until a round is on and all
    // card objects exist.
    if (table.Info.Round == 0 || table.Seats.empty() || cards.AllCards.size() != CardsInDeck) return {};
    std::vector<CardList> piles{cards.PoolCards(), cards.FieldCards()};
    for (int s = 0; s < static_cast<int>(table.Seats.size()); ++s)
        piles.push_back(cards.HandOf(s));
    return EachCardOnce(piles, CardsInDeck);
}

}  // namespace

void DobonScene::Build() {
    AddVersusServices(*this);
    Add<RecordDialog>();
    auto& settings = Add<SingleSettingsDialog>();
    settings.playerNumSwitch = &Add<ButtonSwitch>("playerNumSwitch");
    settings.roundNumSwitch = &Add<ButtonSwitch>("roundNumSwitch");
    settings.autoDeclareSwitch = &Add<ButtonSwitch>("autoDeclareSwitch");
    Add<ProcessDialog>();
    Add<SelectSuitDialog>();
    Add<SaveData>();
    auto& info = Add<GameInfoComponent>();
    auto& cards = Add<CardsManager>();
    Add<PlayersManager>();
    Add<GameDraw>();
    Add<GameManager>();
    Add<CardInvariant>([&cards, &info] { return EveryCardOnce(cards, info); });
}

}  // namespace Tavirone::Dobon
