#pragma once
// The components of a patience game's scene, made in the one order that works: the touch reader first, so its
// per-frame step runs before the table's, then the records, the dialogs, the table and the flow.
//
//     void KlondikeScene::Build() {
//         auto parts = BuildPatienceScene<CardsManager, GameManager>(*this, "klondike", "Klondike",
//                                                                  {.bestTimes = true});
//         ...
//     }

#include <string>
#include <vector>

#include "core/cards/sprite_manager.h"
#include "core/dialogs/game_dialogs.h"
#include "core/input/mouse_input.h"
#include "core/patience/patience_flow.h"
#include "core/patience/patience_records.h"
#include "core/widgets/button_switch.h"
#include "core/widgets/information_window.h"
#include "engine/scene.h"

namespace Tavirone::Patience {

template <class Table, class Manager = PatienceManager>
struct PatienceParts {
    Manager& manager;
    Table& cards;
    PatienceSaveData& saveData;
    PatienceRecordDialog& recordDialog;
};

// With the flow's switches of a game that differs from the seeded six (no same deal, no undo, no overlay).
// `Manager` is the game's own flow when it adds handlers of its own, constructed from the game's id, its name term
// and the switches.
template <class Table, class Manager = PatienceManager, class... TableArgs>
PatienceParts<Table, Manager> BuildPatienceSceneWith(Engine::Scene& scene, const std::string& gameId,
                                                     const std::string& nameTerm, FlowOptions flowOptions,
                                                     PatienceSaveData::Options saveOptions, TableArgs&&... tableArgs) {
    scene.Add<MouseInput>();
    scene.Add<SpriteManager>();
    scene.Add<InformationWindow>();
    auto& saveData = scene.Add<PatienceSaveData>(gameId, saveOptions);
    scene.Add<CommonYesNoDialog>();
    scene.Add<CommonSimpleDialog>();
    auto& seSwitch = scene.Add<ButtonSwitch>("seSwitch");
    scene.Add<SoundSettingsDialog>().seSwitch = &seSwitch;
    auto& record = scene.Add<PatienceRecordDialog>();
    scene.Add<MainMenuDialog>();
    scene.Add<RefreshDialog>();
    auto& cards = scene.Add<Table>(std::forward<TableArgs>(tableArgs)...);
    auto& manager = scene.Add<Manager>(gameId, nameTerm, flowOptions);
    manager.table = &cards;
    manager.saveData = &saveData;
    manager.recordDialog = &record;
    return {manager, cards, saveData, record};
}

template <class Table, class Manager = PatienceManager, class... TableArgs>
PatienceParts<Table, Manager> BuildPatienceScene(Engine::Scene& scene, const std::string& gameId,
                                                 const std::string& nameTerm, PatienceSaveData::Options saveOptions,
                                                 TableArgs&&... tableArgs) {
    return BuildPatienceSceneWith<Table, Manager>(scene, gameId, nameTerm, FlowOptions{}, saveOptions,
                                                  std::forward<TableArgs>(tableArgs)...);
}

}  // namespace Tavirone::Patience
