#pragma once
// The base of every game's manager: the game's id, the title screen's controls, the shared set-up of the Init
// state, the back-to-title question, and the clean-up that ends a game without leaving anything behind.

#include <functional>
#include <string>
#include <vector>

#include "core/cards/sprite_manager.h"
#include "core/dialogs/common_dialogs.h"
#include "core/input/mouse_input.h"
#include "core/saves/save_data_base.h"
#include "engine/controls.h"
#include "engine/scene.h"

namespace Tavirone {

class RecordDialogCommon;

namespace Tags {
inline constexpr const char* GameController = "GameController";
inline constexpr const char* RecordDialog = "RecordDialog";
}  // namespace Tags

class GameManagerBase : public Engine::Component {
  public:
    explicit GameManagerBase(std::string gameId) : gameID(std::move(gameId)) {}

    std::string gameID = "unknown";
    Engine::Control titleMenu;
    Engine::ButtonControl backToTitleButton;
    Engine::ButtonControl menuButton;
    CommonYesNoDialog* commonYesNoDialog = nullptr;

    bool IsSameGame = false;
    bool IsRefresh = false;
    bool IsPrivateRoom = false;
    bool IsLimitTime = false;
    std::string PrivateRoomPassword;

    void Awake() override;
    void Start() override;

    // Controls shown only during play: hidden on the title screen.
    void AddPlayOnlyControl(const Engine::Control& control) { _playOnly.push_back(control); }
    // The Title state's enter and exit.
    void ShowTitle();
    void HideTitle();
    // Init's shared steps: the volume, the records, the banner. The game then makes its cards.
    void InitCommon(SaveDataBase& saveData, RecordDialogCommon* recordDialog);
    // "button3" and the back-to-title question; yes runs `onYes`, no does nothing.
    void AskBackToTitle(std::function<void()> onYes);
    // Ends what a game left behind: every tween and routine of the scene stops without its callbacks, and every
    // dialog but those kept closes. The state machine itself goes on, and so do the components named in `alive`
    // (the online layer keeps its connection).
    // Every card and sprite of the scene stops where it is, without its tween's callback.
    void StopSpriteTweens();
    void StopEverythingOfGame(const std::vector<const DialogBase*>& keep = {},
                              const std::vector<const Engine::Component*>& alive = {});

    SpriteManager* GetSpriteManager() const { return _spriteManager; }
    MouseInput* GetMouseInput() const { return _mouseInput; }
    bool IsConnecting() const { return _isConnecting; }

  protected:
    SpriteManager* _spriteManager = nullptr;
    MouseInput* _mouseInput = nullptr;
    double _stateBeginTime = 0;
    bool _isConnecting = false;
    std::vector<Engine::Control> _playOnly;
};

}  // namespace Tavirone
