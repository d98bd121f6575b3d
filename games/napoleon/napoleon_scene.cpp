#include "core/flow/card_invariant.h"
#include "core/versus/versus_scene.h"
#include "games/napoleon/game_manager.h"

namespace Tavirone::Napoleon {

namespace {

// During a round every card lies in exactly one hand, the widow, the trick or a taken pile; between games none is
// dealt.
std::string EveryCardOnce(const CardsManager& cards, const GameInfoComponent& info) {
    if (info.table.Round == 0 || cards.AllCards.size() != DeckSize) return {};
    std::vector<CardList> piles;
    for (int s = 0; s < SeatCount; ++s) {
        piles.push_back(cards.HandOf(s));
        piles.push_back(cards.PicturesOf(s));
        piles.push_back(cards.DiscardsOf(s));
        if (CardData* f = cards.FieldOf(s)) piles.push_back({f});
    }
    piles.push_back(cards.Central());
    std::vector<const CardList*> refs;
    for (const auto& p : piles)
        refs.push_back(&p);
    return EachCardOnce(refs, DeckSize);
}

}  // namespace

void NapoleonScene::Build() {
    AddVersusServices(*this);
    AddOnlineServices(*this);
    Add<RecordDialog>();
    auto& settings = Add<SingleSettingsDialog>();
    settings.roundNumSwitch = &Add<ButtonSwitch>("roundNumSwitch");
    settings.napoleon20WinSwitch = &Add<ButtonSwitch>("napoleon20WinSwitch");
    settings.candidateLineSwitch = &Add<ButtonSwitch>("candidateLineSwitch");
    settings.firstTurnSameTwoSwitch = &Add<ButtonSwitch>("firstTurnSameTwoSwitch");
    auto& online = Add<OnlineSettingsDialog>();
    online.roundNumSwitch = &Add<ButtonSwitch>("onlineRoundNumSwitch");
    online.napoleon20WinSwitch = &Add<ButtonSwitch>("onlineNapoleon20WinSwitch");
    online.candidateLineSwitch = &Add<ButtonSwitch>("onlineCandidateLineSwitch");
    online.firstTurnSameTwoSwitch = &Add<ButtonSwitch>("onlineFirstTurnSameTwoSwitch");
    Add<ProcessDialog>();
    Add<CandidateDialog>();
    Add<SaveData>();
    auto& info = Add<GameInfoComponent>();
    auto& cards = Add<CardsManager>();
    Add<PlayersManager>();
    Add<GameDraw>();
    Add<GameManager>();
    Add<CardInvariant>([&cards, &info] { return EveryCardOnce(cards, info); });
}

}  // namespace Tavirone::Napoleon
