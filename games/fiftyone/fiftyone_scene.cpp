#include "core/flow/card_invariant.h"
#include "core/versus/versus_scene.h"
#include "games/fiftyone/game_manager.h"

namespace Tavirone::Fiftyone {

namespace {

// During a round every one of the 53 cards lies once in the pool, the field, the discard pile or a hand; between
// games none is dealt.
std::string EveryCardOnce(const CardsManager& cards, const GameInfoComponent& info) {
    const Table& table = info.table;
    if (table.Info.Round == 0 || table.Seats.empty() || cards.AllCards.size() != DeckCardNum) return {};
    std::vector<CardList> piles{cards.PoolCards(), cards.FieldCards(), cards.DiscardCards()};
    for (int s = 0; s < static_cast<int>(table.Seats.size()); ++s)
        piles.push_back(cards.HandOf(s));
    return EachCardOnce(piles, DeckCardNum);
}

}  // namespace

void FiftyoneScene::Build() {
    AddVersusServices(*this);
    Add<RecordDialog>();
    auto& settings = Add<SingleSettingsDialog>();
    settings.playerNumSwitch = &Add<ButtonSwitch>("playerNumSwitch");
    settings.roundNumSwitch = &Add<ButtonSwitch>("roundNumSwitch");
    Add<ProcessDialog>();
    Add<SaveData>();
    auto& info = Add<GameInfoComponent>();
    auto& cards = Add<CardsManager>();
    Add<PlayersManager>();
    Add<GameDraw>();
    Add<GameManager>();
    Add<CardInvariant>([&cards, &info] { return EveryCardOnce(cards, info); });
}

}  // namespace Tavirone::Fiftyone
