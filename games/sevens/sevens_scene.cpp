#include "core/flow/card_invariant.h"
#include "core/versus/versus_scene.h"
#include "games/sevens/game_manager.h"

namespace Tavirone::Sevens {

namespace {

// During a round every card of the round's deck lies in exactly one hand or on the table; between games none is
// dealt.
std::string EveryCardOnce(const CardsManager& cards, const GameInfoComponent& info) {
    const Table& table = info.table;
    if (table.Info.Round == 0 || table.PlayerNum() == 0) return {};
    std::vector<CardList> piles;
    for (int s = 0; s < table.PlayerNum(); ++s)
        piles.push_back(cards.HandOf(s));
    piles.push_back(cards.FieldCards());
    if (table.Info.FieldJoker) piles.push_back({cards.Of(CardID::Joker)});
    std::vector<const CardList*> refs;
    for (const auto& p : piles)
        refs.push_back(&p);
    return EachCardOnce(refs, table.Info.DeckSize());
}

}  // namespace

void SevensScene::Build() {
    AddVersusServices(*this);
    AddOnlineServices(*this);
    Add<RecordDialog>();
    Add<SingleSettingsDialog>().Add(*this, "");
    Add<OnlineSettingsDialog>().Add(*this, "online");
    Add<ProcessDialog>();
    Add<SaveData>();
    auto& info = Add<GameInfoComponent>();
    auto& cards = Add<CardsManager>();
    Add<PlayersManager>();
    Add<GameDraw>();
    Add<GameManager>();
    Add<CardInvariant>([&cards, &info] { return EveryCardOnce(cards, info); });
}

}  // namespace Tavirone::Sevens
