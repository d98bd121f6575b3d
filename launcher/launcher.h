#pragma once
// The home screen: the player's profile in the header, the games as tiles in two groups (against the computer,
// with a mark on the online ones, and patience), the store, the name change and the options.

#include <deque>
#include <memory>

#include "core/dialogs/common_dialogs.h"
#include "core/dialogs/game_dialogs.h"
#include "core/flow/game_catalogue.h"
#include "core/widgets/button_switch.h"
#include "engine/app.h"
#include "engine/controls.h"
#include "engine/scene.h"

namespace Tavirone::Launcher {

class LauncherManager;

class NameChangeDialog : public DialogBase {
  public:
    NameChangeDialog() : DialogBase("nameChangeDialog") {}
    void Open() override;
    void OnClickOKButton();
    LauncherManager* launcher = nullptr;

  protected:
    void SetUp() override;

  private:
    Engine::FieldControl _nameInputField;
};

class InformationDialog : public DialogBase {
  public:
    InformationDialog() : DialogBase("informationDialog") {}
    void OnClickOKButton();

  protected:
    void SetUp() override;

  private:
    Engine::TextControl _information;
};

class OptionDialog : public SoundSettingsDialog {
  public:
    OptionDialog() : SoundSettingsDialog("optionDialog") {}
    void OnClickReportButton();
    void OnClickInformationButton();
    // The bug-report mail link.
    std::string MailLink() const;

    InformationDialog* informationDialog = nullptr;

  protected:
    void SetUp() override;
};

class LauncherManager : public Engine::Component {
  public:
    void Awake() override;
    void Start() override;
    void Update() override;
    void UpdatePlayerInfoDisplay();
    void OnClickSettingsButton();
    void OnClickStoreButton();
    void OnClickNameChangeButton();
    void OnClickLaunchButton(const std::string& sceneName);

    NameChangeDialog* nameChangeDialog = nullptr;
    OptionDialog* optionDialog = nullptr;

  private:
    struct TileToMake {
        Engine::ListControl grid;
        const GameEntry* game;
    };
    void MakeTiles();
    Engine::RowControl MakeTile(const TileToMake& tile);
    Engine::TextControl _displayNameText, _levelText, _expText, _coinText;
    std::deque<TileToMake> _tilesToMake;
};

class LauncherScene : public Engine::Scene {
  public:
    explicit LauncherScene(Engine::App& app) : Scene(app, "Launcher") {}
    void Build() override;
};

}  // namespace Tavirone::Launcher
