#pragma once
// The components every scene of a game against the computer starts with: touch input, card pictures, the message
// bar, the common dialogs and the game menu with its sound settings. A game's Build() adds these first, then its
// records, settings and result dialogs, its own components and its manager last.

#include "core/cards/sprite_manager.h"
#include "core/dialogs/common_dialogs.h"
#include "core/dialogs/game_dialogs.h"
#include "core/input/mouse_input.h"
#include "core/online/online_room.h"
#include "core/widgets/button_switch.h"
#include "core/widgets/information_window.h"
#include "engine/scene.h"

namespace Tavirone {

inline void AddVersusServices(Engine::Scene& scene) {
    scene.Add<MouseInput>();
    scene.Add<SpriteManager>();
    scene.Add<InformationWindow>();
    scene.Add<CommonSimpleDialog>();
    scene.Add<CommonYesNoDialog>();
    scene.Add<MainMenuDialog>();
    auto& sound = scene.Add<SoundSettingsDialog>();
    sound.seSwitch = &scene.Add<ButtonSwitch>("seSwitch");
}

// What an online game adds for its rooms: the lobby and room dialogs, the password and leave-room questions, the
// two error messages, the waiting overlay, the table's online controls, the private and time-limit switches of
// the room-creation dialog, the client and the room flow. The game adds its own room-creation dialog beside them.
inline void AddOnlineServices(Engine::Scene& scene) {
    scene.Add<LobbyDialog>();
    scene.Add<RoomDialog>();
    scene.Add<PasswordDialog>();
    scene.Add<LeaveRoomDialog>();
    scene.Add<LoadingWindow>();
    scene.Add<GameInfoOnline>();
    scene.Add<CommonSimpleDialog>("errorDialog");
    scene.Add<CommonSimpleDialog>("connectionErrorDialog");
    scene.Add<ButtonSwitch>("privateSwitch");
    scene.Add<ButtonSwitch>("limitTimeSwitch");
    scene.Add<OnlineGameClientBase>();
    scene.Add<OnlineRoom>();
}

}  // namespace Tavirone
