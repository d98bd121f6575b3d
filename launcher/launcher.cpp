#include "launcher/launcher.h"

#include "core/ads/adverts.h"
#include "core/flow/game_catalogue.h"
#include "core/flow/scene_change.h"
#include "core/saves/save_data_global.h"
#include "core/sound/sound_manager.h"
#include "core/util/uri.h"

namespace Tavirone::Launcher {

namespace Term {
inline constexpr const char* News = "80000";
inline constexpr const char* MailSubject = "MailSubject";
inline constexpr const char* MailBody = "MailBody";
}  // namespace Term

void NameChangeDialog::SetUp() {
    _nameInputField = Find<Engine::FieldControl>("nameInputField");
    Bind("okButton", [this] { OnClickOKButton(); });
    Bind("cancelButton", [this] {
        SoundManager::Instance().Play("button_cancel");
        Close();
    });
}

void NameChangeDialog::Open() {
    DialogBase::Open();
    _nameInputField.SetText(SaveDataGlobal::Instance().DisplayName);
}

void NameChangeDialog::OnClickOKButton() {
    auto& profile = SaveDataGlobal::Instance();
    profile.DisplayName = _nameInputField.Text();
    if (launcher) launcher->UpdatePlayerInfoDisplay();
    profile.Save();
    SoundManager::Instance().Play("button3");
    Close();
}

void InformationDialog::SetUp() {
    _information = Find<Engine::TextControl>("information");
    Bind("okButton", [this] { OnClickOKButton(); });
    _information.SetText(GetApp().Texts().Text(Term::News));
}

void InformationDialog::OnClickOKButton() {
    SoundManager::Instance().Play("button3");
    Close();
}

void OptionDialog::SetUp() {
    SoundSettingsDialog::SetUp();
    Bind("reportButton", [this] { OnClickReportButton(); });
    Bind("informationButton", [this] { OnClickInformationButton(); });
}

std::string OptionDialog::MailLink() const {
    auto& texts = GetApp().Texts();
    return "mailto:" + GetApp().Setting("supportAddress") + "?subject=" + Uri::Escape(texts.Text(Term::MailSubject)) +
           "&body=" + Uri::Escape(texts.Text(Term::MailBody));
}

void OptionDialog::OnClickReportButton() {
    GetApp().Links().Open(MailLink());
    SoundManager::Instance().Play("button3");
}

void OptionDialog::OnClickInformationButton() {
    informationDialog->Open();
    SoundManager::Instance().Play("button3");
}

void LauncherManager::Awake() {
    // The first scene makes what lives across scenes: the profile, the sound and the adverts, whose rewarded
    // advert starts loading now so that the store can show it.
    SaveDataGlobal::Instance();
    SoundManager::Instance();
    AdvertsScript::Instance();
    auto& controls = GetScene().Controls();
    _displayNameText = controls.Find<Engine::TextControl>("displayNameText");
    _levelText = controls.Find<Engine::TextControl>("levelText");
    _expText = controls.Find<Engine::TextControl>("expText");
    _coinText = controls.Find<Engine::TextControl>("coinText");
    controls.Find<Engine::ButtonControl>("settingsButton").OnClick([this] { OnClickSettingsButton(); });
    controls.Find<Engine::ButtonControl>("storeButton").OnClick([this] { OnClickStoreButton(); });
    controls.Find<Engine::ButtonControl>("nameChangeButton").OnClick([this] { OnClickNameChangeButton(); });
    MakeTiles();
    UpdatePlayerInfoDisplay();
}

void LauncherManager::MakeTiles() {
    auto& controls = GetScene().Controls();
    const auto versus = controls.Find<Engine::ListControl>("versusTiles");
    const auto patience = controls.Find<Engine::ListControl>("patienceTiles");
    // Top to bottom as they stand: the games against the computer, then the patience games. Each group's height is
    // that of all its tiles from the start, so that nothing moves when the last are made.
    std::vector<const GameEntry*> versusGames, patienceGames;
    for (const auto& game : GameCatalogue::All())
        (game.family == GameFamily::Versus ? versusGames : patienceGames).push_back(&game);
    versus.SetProperty("tileCount", static_cast<int>(versusGames.size()));
    patience.SetProperty("tileCount", static_cast<int>(patienceGames.size()));
    for (const GameEntry* game : versusGames)
        _tilesToMake.push_back({versus, game});
    for (const GameEntry* game : patienceGames)
        _tilesToMake.push_back({patience, game});
    // The home screen's first frame shows the tiles in the window; those below its edge are made in the frame after
    // (Update), so that the first comes sooner. A group below the edge has none made now, and the first tile of a
    // group that is past the edge ends the making.
    while (!_tilesToMake.empty() && _tilesToMake.front().grid.IsInView()) {
        const bool shows = MakeTile(_tilesToMake.front()).IsInView();
        _tilesToMake.pop_front();
        if (!shows) break;
    }
}

Engine::RowControl LauncherManager::MakeTile(const TileToMake& tile) {
    auto row = tile.grid.AddRow();
    const GameEntry& game = *tile.game;
    row.SetProperty("objectName", "launch" + game.scene);
    row.SetProperty("text", GetApp().Texts().Text(game.nameTerm));
    row.SetProperty("emblem", game.emblem);
    row.SetProperty("online", game.online);
    GetScene().Controls().On(row.Id(), "clicked",
                             [this, scene = game.scene](const Engine::ControlValue&) { OnClickLaunchButton(scene); });
    return row;
}

void LauncherManager::Update() {
    while (!_tilesToMake.empty()) {
        MakeTile(_tilesToMake.front());
        _tilesToMake.pop_front();
    }
}

void LauncherManager::Start() {
    SoundManager::Instance().SetVolume(SaveDataGlobal::Instance().Volume / 100.0f);
}

void LauncherManager::UpdatePlayerInfoDisplay() {
    auto& profile = SaveDataGlobal::Instance();
    const int level = profile.GetLevel();
    _displayNameText.SetText(profile.DisplayName);
    _levelText.SetText("Lv." + std::to_string(level));
    _expText.SetText("Exp." + std::to_string(profile.GetEarnExpForNextLevel(level)) + "/" +
                     std::to_string(profile.GetExpForNextLevel(level)));
    _coinText.SetText(std::to_string(profile.Coin));
}

void LauncherManager::OnClickSettingsButton() {
    optionDialog->Open();
}

void LauncherManager::OnClickStoreButton() {
    FadeToSceneByButton(GetApp(), "Store");
}

void LauncherManager::OnClickNameChangeButton() {
    SoundManager::Instance().Play("button3");
    nameChangeDialog->Open();
}

void LauncherManager::OnClickLaunchButton(const std::string& sceneName) {
    FadeToSceneByButton(GetApp(), sceneName);
}

void LauncherScene::Build() {
    auto& manager = Add<LauncherManager>();
    auto& nameDialog = Add<NameChangeDialog>();
    auto& seSwitch = Add<ButtonSwitch>("seSwitch");
    seSwitch.WaitForDialog();  // its buttons are made with the options
    auto& info = Add<InformationDialog>();
    auto& options = Add<OptionDialog>();
    nameDialog.launcher = &manager;
    options.seSwitch = &seSwitch;
    options.informationDialog = &info;
    manager.nameChangeDialog = &nameDialog;
    manager.optionDialog = &options;
    describeState = [] { return std::string("Home"); };
}

}  // namespace Tavirone::Launcher
