/*
 * Assembles the scene out of components and gives it a running check on its cards. Build adds the
 * shared services, the dialogs and saved data, then the game's own components, keeping references
 * to the table info and the cards. The lambda given to CardInvariant uses these two to call
 * EveryCardOnce, which gathers the piles and leaves the comparison with the cards in play to
 * EachCardOnce.
 */
#include "core/flow/card_invariant.h"
#include "core/versus/versus_scene.h"
#include "games/sevenbridge/game_manager.h"

namespace Tavirone::SevenBridge {

namespace {

// During a round every card in play lies once in a hand, the pool, the discard pile or a meld; between games none
// is dealt.
std::string EveryCardOnce(const CardsManager& cards, const GameInfoComponent& info) {
    const Table& table = info.table;
    if (table.Info.Round == 0 || table.PlayerNum() == 0 || table.CurrentPhase() == Phase::BeforeRound) return {};
    std::vector<CardList> piles;
    for (int s = 0; s < table.PlayerNum(); ++s)
        piles.push_back(cards.HandOf(s));
    piles.push_back(cards.PoolCards());
    piles.push_back(cards.DiscardCards());
    for (int m = 0; m < table.MeldNum(); ++m)
        piles.push_back(cards.MeldCards(m));
    // The pointers are taken after the last push_back into piles, since a growing vector would
    // move its lists and leave earlier pointers dangling.
    std::vector<const CardList*> refs;
    for (const auto& p : piles)
        refs.push_back(&p);
    return EachCardOnce(refs, table.CardsInPlay());
}

}  // namespace

void SevenBridgeScene::Build() {
    AddVersusServices(*this);
    AddOnlineServices(*this);
    Add<RecordDialog>();
    auto& single = Add<SingleSettingsDialog>();
    single.rules.Add(*this, "");
    single.winNumSwitch = AddRuleSwitch(*this, "", "WinNumSwitch");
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

}  // namespace Tavirone::SevenBridge
