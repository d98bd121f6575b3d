/*
 * Runs the windows that game scenes share, from the menu down to the round results. Each SetUp
 * finds controls and binds buttons, and the handlers then play a sound, change saved data or open
 * another dialog. The menu leads to the sound settings and the records, and the records ask
 * through the yes/no dialog before a reset. Rows handed to the records dialog are kept apart from
 * the table, so they may arrive before its content is made.
 */
#include "core/dialogs/game_dialogs.h"

#include "core/ads/adverts.h"
#include "core/flow/game_manager_base.h"
#include "core/flow/scene_change.h"
#include "core/saves/save_data_global.h"
#include "core/sound/sound_manager.h"
#include "engine/app.h"

namespace Tavirone {

RowTable::RowTable(Engine::ControlSet& controls, const std::string& listName, int parentId)
    : _list(controls.Find<Engine::ListControl>(listName, parentId)) {}

// Removes just the rows added through this table, since it works from its own list of handles.
void RowTable::Clear() {
    for (auto& row : _rows)
        _list.RemoveRow(row);
    _rows.clear();
}

Engine::RowControl RowTable::Add(const std::vector<std::string>& cells, const std::string& style) {
    auto row = _list.AddRow();
    row.SetProperty("cells", cells);
    row.SetProperty("style", style);
    _rows.push_back(row);
    return row;
}

void SoundSettingsDialog::SetUp() {
    _volumeSlider = Find<Engine::SliderControl>("volumeSlider");
    Bind("closeButton", [this] { OnClickCloseButton(); });
    if (seSwitch) seSwitch->SetUp();
    // Made on opening: the scene has started, and the controls show the profile from now on.
    if (IsMadeOnOpen()) ShowProfile();
}

// Content that is there from the start waits until Start to read the profile; content made on
// opening has read it in SetUp instead.
void SoundSettingsDialog::Start() {
    if (!IsMadeOnOpen()) ShowProfile();
}

void SoundSettingsDialog::ShowProfile() {
    auto& profile = SaveDataGlobal::Instance();
    if (seSwitch) seSwitch->SetIsOn(profile.IsSeOn);
    _volumeSlider.SetValue(static_cast<float>(profile.Volume));
}

void SoundSettingsDialog::Open() {
    SoundManager::Instance().Play("button3");
    DialogBase::Open();
}

// Closing is what stores the settings: nothing is written to the profile while the slider or the
// switch moves.
void SoundSettingsDialog::OnClickCloseButton() {
    auto& profile = SaveDataGlobal::Instance();
    // A scene without the switch keeps the stored choice.
    profile.IsSeOn = seSwitch ? seSwitch->IsOn() : profile.IsSeOn;
    const float value = _volumeSlider.Value();
    // The profile holds whole numbers, so the fraction is dropped: a slider at 72.6 saves 72,
    // while the sound manager gets 0.726 until the volume is next set from the profile.
    profile.Volume = static_cast<int>(value);
    profile.Save();
    SoundManager::Instance().SetVolume(value / 100);
    SoundManager::Instance().Play("button3");
    Close();
}

void RecordDialogCommon::SetUp() {
    _table = RowTable(GetScene().Controls(), "recordRows", Root().Id());
    Bind("resetButton", [this] { OnClickResetButton(); });
    Bind("okButton", [this] { OnClickOKButton(); });
    // Shows rows that ShowRows or ShowRowsWithColumns stored before the table existed.
    FillTable();
}

void RecordDialogCommon::ShowRows(const std::vector<std::pair<std::string, std::string>>& rows) {
    std::vector<Row> shown;
    for (const auto& [name, value] : rows)
        shown.push_back({{name, value}, ""});
    Show(std::move(shown));
}

void RecordDialogCommon::ShowRowsWithColumns(const std::vector<std::vector<std::string>>& rowsUnderHeader) {
    std::vector<Row> shown;
    // The first entry becomes the header and the others plain rows; an empty list leaves the table
    // empty.
    for (size_t i = 0; i < rowsUnderHeader.size(); ++i)
        shown.push_back({rowsUnderHeader[i], i == 0 ? "header" : ""});
    Show(std::move(shown));
}

void RecordDialogCommon::Show(std::vector<Row> rows) {
    _rows = std::move(rows);
    // Records change as games end; a table made only on the first opening shows them from then on.
    if (IsMade()) FillTable();
}

// Rebuilds the whole table from the kept rows, so calling it again doubles nothing.
void RecordDialogCommon::FillTable() {
    _table.Clear();
    for (const auto& row : _rows)
        _table.Add(row.cells, row.style);
}

void RecordDialogCommon::OnClickResetButton() {
    SoundManager::Instance().Play("button3");
    // Looked up at the first press and kept for later ones.
    if (!_confirmDialog) _confirmDialog = GetScene().Get<CommonYesNoDialog>();
    // On yes the data is reset first, so that ReflectRecord shows the new values, and is then
    // saved. On no nothing changes.
    _confirmDialog->Open(
        GetApp().Texts().Text(Term::ConfirmResetRecord),
        [this] {
            ResetRecord();
            ReflectRecord();
            SaveRecord();
        },
        nullptr);
}

void RecordDialogCommon::OnClickOKButton() {
    SoundManager::Instance().Play("button3");
    Close();
}

void MainMenuDialog::SetUp() {
    Bind("backToLauncherButton", [this] { OnClickBackToLauncherButton(); });
    Bind("soundSettingsButton", [this] { OnClickSoundSettingsButton(); });
    Bind("recordButton", [this] { OnClickRecordButton(); });
    Bind("ruleButton", [this] { OnClickRuleButton(); });
    Bind("closeButton", [this] { OnClickCloseButton(); });
}

void MainMenuDialog::Open() {
    // The manager stands for all three lookups: once it is found none is repeated, and until then
    // every opening searches the scene again.
    if (!_gameManager) {
        _soundSettingsDialog = GetScene().Get<SoundSettingsDialog>();
        _recordDialog = GetScene().Get<RecordDialogCommon>();
        _gameManager = GetScene().Get<GameManagerBase>();
    }
    SoundManager::Instance().Play("button3");
    DialogBase::Open();
}

void MainMenuDialog::OnClickBackToLauncherButton() {
    // The banner goes only when the fade has really begun; a press during a running fade leaves it
    // alone.
    if (FadeToSceneByButton(GetApp(), "Launcher")) AdvertsScript::Instance().DestroyBanner();
}

// Plays no sound here because SoundSettingsDialog::Open plays its own. The record button does play
// one, as the records dialog has no Open of its own that would.
void MainMenuDialog::OnClickSoundSettingsButton() {
    if (_soundSettingsDialog) _soundSettingsDialog->Open();
}

void MainMenuDialog::OnClickRecordButton() {
    SoundManager::Instance().Play("button3");
    if (_recordDialog) _recordDialog->Open();
}

// For the id "klondike" the page is "klondike_rules.html", put straight after the base address if
// one is set, so that address must bring its own closing slash. With no base the page comes from
// the app's resources, in a folder named after the current language.
std::string MainMenuDialog::RulesUrl() const {
    const std::string id = _gameManager ? _gameManager->gameID : "unknown";
    const std::string base = GetApp().Setting("rulesBaseAddress");
    if (!base.empty()) return base + id + "_rules.html";
    return GetApp().Resources().FileUrl("rules/" + GetApp().Texts().Language() + "/" + id + "_rules.html");
}

void MainMenuDialog::OnClickRuleButton() {
    GetApp().Links().Open(RulesUrl());
}

void MainMenuDialog::OnClickCloseButton() {
    SoundManager::Instance().Play("button_cancel");
    Close();
}

void RefreshDialog::SetUp() {
    _sameGameButton = Find<Engine::ButtonControl>("sameGameButton");
    Bind("newGameButton", [this] { OnClickNewGameButton(); });
    Bind("sameGameButton", [this] { OnClickSameGameButton(); });
    Bind("cancelButton", [this] { OnClickCancelButton(); });
}

// Both actions are replaced at every opening, so none is left over from an earlier question.
void RefreshDialog::Open(Action newGameCallback, Action sameGameCallback) {
    _newGameCallback = std::move(newGameCallback);
    _sameGameCallback = std::move(sameGameCallback);
    _sameGameButton.SetVisible(static_cast<bool>(_sameGameCallback));
    DialogBase::Open();
}

void RefreshDialog::OnClickNewGameButton() {
    // The copy keeps the running function alive even if the action calls Open and so replaces the
    // member. The dialog still counts as open while the action runs.
    if (Action a = _newGameCallback) a();
    SoundManager::Instance().Play("button2");
    Close();
}

void RefreshDialog::OnClickSameGameButton() {
    if (Action a = _sameGameCallback) a();
    SoundManager::Instance().Play("button2");
    Close();
}

void RefreshDialog::OnClickCancelButton() {
    SoundManager::Instance().Play("button_cancel");
    Close();
}

void ProcessDialogBase::SetUp() {
    _titleText = Find<Engine::TextControl>("titleText");
    _buttonText = Find<Engine::TextControl>("buttonText");
    _messageText = Find<Engine::TextControl>("messageText");
    _table = RowTable(GetScene().Controls(), "processRows", Root().Id());
    Bind("nextRoundButton", [this] { OnClickNextRoundButton(); });
}

// The flags are cleared before CreateProcess, so an answer from the last round is gone and a value
// set there survives.
void ProcessDialogBase::Open() {
    IsNext = false;
    IsLeaveRoom = false;
    CreateProcess();
    DialogBase::Open();
}

void ProcessDialogBase::OnClickNextRoundButton() {
    SoundManager::Instance().Play("button3");
    Close();
    // Stays true until the next Open clears it.
    IsNext = true;
}

}  // namespace Tavirone
