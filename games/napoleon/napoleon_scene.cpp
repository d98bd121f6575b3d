/*
 * Fills the Napoleon scene with its shared services, dialogs, managers and a check on the cards.
 * The single and online settings dialogs each hold pointers to their own four switches, told apart
 * by the name passed to Add.
 */
#include "core/flow/card_invariant.h"
#include "core/versus/versus_scene.h"
#include "games/napoleon/game_manager.h"

namespace Tavirone::Napoleon {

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
    Add<GameInfoComponent>();
    auto& cards = Add<CardsManager>();
    Add<PlayersManager>();
    Add<GameDraw>();
    Add<GameManager>();
    // The lambda keeps a reference to the CardsManager added above, so that component must exist
    // before this line and outlive the check.
    Add<CardInvariant>([&cards] { return cards.EveryCardOnce(); });
}

}  // namespace Tavirone::Napoleon
