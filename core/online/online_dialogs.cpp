/*
 * Drives the online dialogs, the loading overlay and the table's turn timer by looking up named
 * scene controls and filling them. Dialogs find their controls and wire their buttons in SetUp;
 * methods that may run before the first opening call Make first. A click that ends a dialog sets a
 * result flag and then closes it, and the next Open clears the flags. The lobby merges room
 * records into a cache and builds its rows from that cache in a separate step. Room facts shared
 * by lobby rows and the room dialog go through one helper, scoped to a parent control.
 */
#include "core/online/online_dialogs.h"

#include <algorithm>

#include "core/flow/game_manager_base.h"
#include "core/sound/sound_manager.h"
#include "engine/app.h"

namespace Tavirone {

namespace {
const Engine::Color InfoColor = Engine::Color::Rgb(0x2C685A);
const Engine::Color InfoPlayingColor = Engine::Color::Rgb(0xC62828);
// Builds the name of a numbered control: Slot("ruleIcon", 2) gives "ruleIcon[2]". The scene's
// controls must be named in exactly this form to be found.
std::string Slot(const std::string& name, int i) {
    return name + "[" + std::to_string(i) + "]";
}
// Goes through the current App because RoomInfoPanel is not a component and has no GetApp() to
// call.
std::string T(const char* key) {
    return Engine::App::Current().Texts().Text(key);
}
}  // namespace

// Zero is a real count here and gives "0R"; only values below zero give an empty text.
std::string RoundNumText(int roundNum) {
    return roundNum < 0 ? std::string() : std::to_string(roundNum) + "R";
}

// --- loading -------------------------------------------------------------------------------------------------

void LoadingWindow::Awake() {
    // The root comes first, since its id limits the search for the animated text to this window.
    _root = GetScene().Controls().Find<Engine::Control>("loadingWindow");
    _animationText = GetScene().Controls().Find<Engine::TextControl>("animationText", _root.Id());
    _root.SetVisible(false);
}

std::string LoadingWindow::Text() const {
    return GetApp().Texts().Text(Online::Term::Loading) + std::string(_dotNum, '.');
}

// Calling this while the window is already shown restarts the animation from no dots.
void LoadingWindow::Show() {
    _shown = true;
    _root.SetVisible(true);
    _beginTime = GetApp().Time();
    _dotNum = 0;
    _animationText.SetText(Text());
}

void LoadingWindow::Hide() {
    _shown = false;
    _root.SetVisible(false);
}

void LoadingWindow::Update() {
    if (!_shown || GetApp().Time() - _beginTime <= animationInterval) return;
    // With maxDotNum at 3 the count runs 0, 1, 2, 3 and back to 0. The interval is then measured
    // from now, so a long frame adds one dot and does not catch up on missed steps.
    _dotNum = _dotNum + 1 > maxDotNum ? 0 : _dotNum + 1;
    _beginTime = GetApp().Time();
    _animationText.SetText(Text());
}

// --- what a row and the room dialog show -------------------------------------------------------------------

RoomFacts::RoomFacts(Engine::ControlSet& controls, int parentId) {
    // Each lookup is limited to parentId, which lets every lobby row use the same control names
    // without finding another row's controls.
    _roundNumText = controls.Find<Engine::TextControl>("roundNumText", parentId);
    _playerNumText = controls.Find<Engine::TextControl>("playerNumText", parentId);
    _privateIcon = controls.Find<Engine::Control>("privateIcon", parentId);
    for (int i = 0; i < RuleIconSlots; ++i)
        _ruleIcon.push_back(controls.Find<Engine::ImageControl>(Slot("ruleIcon", i), parentId));
}

void RoomFacts::SetRoundNum(int roundNum) {
    _roundNumText.SetText(RoundNumText(roundNum));
}
void RoomFacts::SetPlayerNum(int currentPlayer, int maxPlayer) {
    _playerNumText.SetText(std::to_string(currentPlayer) + "/" + std::to_string(maxPlayer));
}
void RoomFacts::SetIsPrivateRoom(bool isPrivate) {
    _privateIcon.SetVisible(isPrivate);
}
void RoomFacts::SetRuleIcon(int index, const std::string& image) {
    // Also covers a default-constructed RoomFacts, whose icon vector is empty: the call then does
    // nothing.
    if (index < 0 || index >= static_cast<int>(_ruleIcon.size())) return;
    // An empty name keeps the previous image and only turns the opacity to 0, so a non-empty name
    // has to restore the opacity to 1 each time.
    if (!image.empty()) _ruleIcon[index].SetImage(image);
    _ruleIcon[index].SetOpacity(image.empty() ? 0.0f : 1.0f);
}
// Runs over the slots, not the images, so icons left from an earlier call are cleared. Two images
// fill slots 0 and 1 and blank slots 2 to 4; a sixth image would be dropped.
void RoomFacts::SetRuleIcons(const std::vector<std::string>& images) {
    for (int i = 0; i < RuleIconSlots; ++i)
        SetRuleIcon(i, i < static_cast<int>(images.size()) ? images[i] : std::string());
}

// --- a lobby row ---------------------------------------------------------------------------------------------

RoomInfoPanel::RoomInfoPanel(Engine::ControlSet& controls, const Engine::RowControl& row)
    : _row(row), _facts(controls, row.Id()) {
    _displayNameText = row.Find<Engine::TextControl>("displayNameText");
    _isPlayingText = row.Find<Engine::TextControl>("isPlayingText");
    _joinButton = row.Find<Engine::ButtonControl>("joinButton");
    _joinButtonText = row.Find<Engine::TextControl>("joinButtonText");
}

void RoomInfoPanel::SetDisplayName(const std::string& name) {
    _displayNameText.SetText(name);
}
// Keeps the state in IsPlaying as well, so the row can be asked later without reading its label.
void RoomInfoPanel::SetIsPlaying(bool isPlaying, const std::string& additionalInfo) {
    _isPlayingText.SetVisible(isPlaying);
    if (isPlaying) _isPlayingText.SetText(T(Online::Term::Playing) + additionalInfo);
    IsPlaying = isPlaying;
}
// The caption changes together with the button: a row passed false reads as full, whatever the
// caller's reason for closing it.
void RoomInfoPanel::SetIsOpen(bool isOpen) {
    _joinButton.SetInteractable(isOpen);
    _joinButtonText.SetText(T(isOpen ? Online::Term::Join : Online::Term::Full));
}
void RoomInfoPanel::OnJoin(std::function<void()> handler) {
    _joinButton.OnClick(std::move(handler));
}

// --- lobby ---------------------------------------------------------------------------------------------------

void LobbyDialog::SetUp() {
    _list = Find<Engine::ListControl>("roomList");
    Bind("createRoomButton", [this] { OnClickCreateRoomButton(); });
    Bind("joinRandomButton", [this] { OnClickJoinRandomButton(); });
    Bind("searchButton", [this] { OnClickSearchButton(); });
    Bind("backButton", [this] { OnClickBackButton(); });
}

void LobbyDialog::Open() {
    Make();
    // The flags stay set after a close, so they are cleared before the dialog shows again;
    // otherwise the previous choice would be read as a new one.
    IsBack = IsCreateRoom = IsJoinRandom = false;
    DialogBase::Open();
}

void LobbyDialog::OnClickCreateRoomButton() {
    // Set before Close, so code that reacts to the closing already finds the choice.
    IsCreateRoom = true;
    SoundManager::Instance().Play("button3");
    Close();
}
void LobbyDialog::OnClickJoinRandomButton() {
    IsJoinRandom = true;
    SoundManager::Instance().Play("button3");
    Close();
}
void LobbyDialog::OnClickBackButton() {
    IsBack = true;
    SoundManager::Instance().Play("button_cancel");
    Close();
}

// Merges a partial update by room name; rooms it does not mention stay. With A, B, C cached, an
// update with B removed, C changed and D new leaves A, the new C, D. Rows on screen do not change
// until UpdateRoomListView runs.
void LobbyDialog::UpdateCachedRoomList(const std::vector<Rooms::RoomRecord>& rooms) {
    for (const auto& r : rooms) {
        // Searched afresh for each record, because erasing or appending can invalidate an iterator
        // kept from the previous one.
        auto it = std::find_if(_cachedRoomList.begin(), _cachedRoomList.end(),
                               [&](const Rooms::RoomRecord& c) { return c.Name == r.Name; });
        if (r.Removed) {
            // A removal of a room that was never cached is ignored.
            if (it != _cachedRoomList.end()) _cachedRoomList.erase(it);
        } else if (it != _cachedRoomList.end()) {
            *it = r;
        } else {
            _cachedRoomList.push_back(r);
        }
    }
}

// Only adds rows, so ClearRoomListView has to run before a rebuild. Otherwise a room gets a second
// row, and its map entry is overwritten, losing the handle needed to remove the first.
void LobbyDialog::UpdateRoomListView(const std::function<bool(const Rooms::RoomRecord&, RoomInfoPanel&)>& fill,
                                     const std::string& gameID) {
    Make();
    for (const auto& room : _cachedRoomList) {
        // Rooms of other games stay in the cache and are merely left without a row.
        if (Online::PropText(room.Props, Online::RoomKey::Game) != gameID) continue;
        // The row must exist before fill runs, since the panel looks up its controls inside it. A
        // refused room therefore has its row taken out again.
        RoomInfoPanel panel(GetScene().Controls(), _list.AddRow());
        if (!fill(room, panel)) {
            _list.RemoveRow(panel.Row());
            continue;
        }
        // The map is sorted by name and serves for removal; the order on screen comes from the
        // cache. The index operator needs RoomInfoPanel's default constructor.
        _roomListEntries[room.Name] = panel;
    }
}

// Removes the rows before emptying the map, which holds the handles to them. The cache is
// untouched, so the list can be built again from it.
void LobbyDialog::ClearRoomListView() {
    for (auto& [name, panel] : _roomListEntries)
        _list.RemoveRow(panel.Row());
    _roomListEntries.clear();
}

// Leaves the rows on screen; they go with ClearRoomListView.
void LobbyDialog::ClearCachedRoomList() {
    _cachedRoomList.clear();
}

// --- room ----------------------------------------------------------------------------------------------------

void RoomDialog::SetUp() {
    _titleText = Find<Engine::TextControl>("titleText");
    _roomInfoText = Find<Engine::TextControl>("roomInfoText");
    _facts = RoomFacts(GetScene().Controls(), Root().Id());
    // Controls for all MaxSeats seats are collected once; Open then hides those the room does not
    // use.
    for (int i = 0; i < MaxSeats; ++i) {
        _playerPanel.push_back(Find<Engine::Control>(Slot("playerPanel", i)));
        _playerName.push_back(Find<Engine::TextControl>(Slot("playerNameText", i)));
    }
    _startButton = Bind("startButton", [this] { OnClickStartButton(); });
    _leaveButton = Bind("leaveButton", [this] { OnClickLeaveRoomButton(); });
}

void RoomDialog::Open(int maxPlayerNum) {
    Make();
    IsStartGame = IsLeaveRoom = false;
    // Keeps the seat count within the panels that exist: 9 becomes 7 and 0 becomes 1.
    // UpdatePlayerList also shows this number as the room's maximum.
    _maxPlayerNum = std::clamp(maxPlayerNum, 1, MaxSeats);
    for (int i = 0; i < MaxSeats; ++i)
        _playerPanel[i].SetVisible(i < _maxPlayerNum);
    DialogBase::Open();
}

void RoomDialog::OnClickStartButton() {
    IsStartGame = true;
    Close();
}

void RoomDialog::OnClickLeaveRoomButton() {
    IsLeaveRoom = true;
    SoundManager::Instance().Play("button3");
    Close();
}

void RoomDialog::SetRoomName(const std::string& name) {
    Make();
    _titleText.SetText(name);
}
void RoomDialog::SetRoomInfoText(bool isPlaying, const std::string& additionalInfo) {
    Make();
    // Remembered so that UpdatePlayerList knows whether it may rewrite the info line.
    _lastPlaying = isPlaying;
    if (isPlaying) {
        _roomInfoText.SetColor(InfoPlayingColor);
        _roomInfoText.SetText(T(Online::Term::RoomPlaying) + additionalInfo);
        return;
    }
    _roomInfoText.SetColor(InfoColor);
    // An unset isMaster counts as guest.
    const bool master = isMaster && isMaster();
    _roomInfoText.SetText(master ? T(Online::Term::MasterInfo1) + "\n" + T(Online::Term::MasterInfo2)
                                 : T(Online::Term::GuestInfo));
}

// Reads the room anew at each call, so it should run after players join or leave or the master
// changes. Three players in a room opened for four show as "3/4"; without a room the names are
// blank and the count is 0.
void RoomDialog::UpdatePlayerList() {
    Make();
    // All names are blanked first, so a seat that has emptied does not keep its former player's
    // name.
    for (auto& name : _playerName)
        name.SetText("");
    const Rooms::RoomState* r = room ? room() : nullptr;
    const int count = r ? static_cast<int>(r->Players.size()) : 0;
    for (int i = 0; i < count && i < MaxSeats; ++i)
        _playerName[i].SetText(r->Players[i].Nickname);
    const bool master = isMaster && isMaster();
    _startButton.SetVisible(master);
    // The info line of a room between games follows the master role; a running game's stays.
    if (!_lastPlaying) SetRoomInfoText(false, "");
    _facts.SetPlayerNum(count, _maxPlayerNum);
}

// --- password ------------------------------------------------------------------------------------------------

void PasswordDialog::SetUp() {
    _passwordInputField = Find<Engine::FieldControl>("joinPasswordField");
    Bind("okButton", [this] { OnClickOKButton(); });
    Bind("cancelButton", [this] { OnClickCancelButton(); });
}

void PasswordDialog::Start() {
    _commonDialog = GetScene().Get<CommonSimpleDialog>();
}

// Replaces the handler and room name of the previous opening and empties the field, so an earlier
// password does not reappear.
void PasswordDialog::Open(const std::string& roomName, std::function<void(const std::string&)> onOK) {
    Make();
    _roomName = roomName;
    _onOK = std::move(onOK);
    _passwordInputField.SetText("");
    DialogBase::Open();
}

void PasswordDialog::OnClickOKButton() {
    SoundManager::Instance().Play("button3");
    // Calls a copy, because the handler may call Open again; that assigns _onOK and would destroy
    // the function while it runs. The dialog is not closed here.
    if (auto ok = _onOK) ok(_passwordInputField.Text());
}

void PasswordDialog::OnClickCancelButton() {
    SoundManager::Instance().Play("button_cancel");
    Close();
}

// Leaves this dialog and its typed text as they are, so the player can correct the password and
// press OK again.
void PasswordDialog::OnRejected() {
    if (_commonDialog) _commonDialog->Open(T(Online::Term::WrongPassword), {});
}

// --- leave room ----------------------------------------------------------------------------------------------

void LeaveRoomDialog::SetUp() {
    // The handlers are read at the click, so they may be assigned after SetUp, and an unset one
    // does nothing. As in PasswordDialog, a copy is called. Neither button closes the dialog
    // itself; that is left to the handler.
    _backToRoomButton = Bind("backToRoomButton", [this] {
        if (auto f = onBackToRoom) f();
    });
    Bind("leaveRoomButton", [this] {
        if (auto f = onLeave) f();
    });
    Bind("cancelButton", [this] { OnClickCancelButton(); });
}

void LeaveRoomDialog::Open(bool isOtherPlayerAllCom) {
    Make();
    _backToRoomButton.SetVisible(isOtherPlayerAllCom);
    DialogBase::Open();
}

void LeaveRoomDialog::OnClickCancelButton() {
    SoundManager::Instance().Play("button_cancel");
    Close();
}

// --- room creation -------------------------------------------------------------------------------------------

void OnlineSettingsDialogBase::SetUp() {
    _passwordInputField = Find<Engine::FieldControl>("passwordInputField");
    _passwordRow = Find<Engine::Control>("passwordRow");
    _limitTimeRow = Find<Engine::Control>("limitTimeRow");
    Bind("settingsFinishedButton", [this] { OnClickSettingsFinished(); });
    Bind("initializeSettingsButton", [this] { OnClickInitializeSettingsButton(); });
    Bind("backButton", [this] { OnClickBackButton(); });
}

// Returns the first switch with this name, or null if there is none. The scene owns the switch, so
// the pointer must not be deleted.
ButtonSwitch* OnlineSettingsDialogBase::FindSwitch(const std::string& name) const {
    for (const auto& c : GetScene().Components())
        if (auto* s = dynamic_cast<ButtonSwitch*>(c.get()); s && s->Name() == name) return s;
    return nullptr;
}

void OnlineSettingsDialogBase::Start() {
    _gameManager = GetScene().Get<GameManagerBase>();
    privateSwitch = FindSwitch("privateSwitch");
    limitTimeSwitch = FindSwitch("limitTimeSwitch");
    // The switch reports a position, and position 0 means on.
    if (privateSwitch) privateSwitch->onChanged = [this](int index) { OnChangePrivateSwitch(index == 0); };
}

// The starting state is a public room, time limit on and no password. The last call hides the
// dependent rows directly, so this does not rely on a switch being present or reporting a change
// made from code.
void OnlineSettingsDialogBase::ResetBase() {
    if (privateSwitch) privateSwitch->SetIsOn(false);
    if (limitTimeSwitch) limitTimeSwitch->SetIsOn(true);
    _passwordInputField.SetText("");
    OnChangePrivateSwitch(false);
}

void OnlineSettingsDialogBase::Open() {
    Make();  // the content, made at the first opening, before it is filled
    ShowRules();
    ResetBase();
    IsFinished = IsBack = false;
    DialogBase::Open();
}

void OnlineSettingsDialogBase::OnClickSettingsFinished() {
    if (_gameManager) {
        // A missing switch falls back to the same values ResetBase uses: no private switch means
        // public, no limit switch means the limit is on. All three settings are stored before
        // IsFinished is set. The password is copied for public rooms too, so read it together with
        // IsPrivateRoom.
        _gameManager->IsPrivateRoom = privateSwitch && privateSwitch->IsOn();
        _gameManager->IsLimitTime = !limitTimeSwitch || limitTimeSwitch->IsOn();
        _gameManager->PrivateRoomPassword = _passwordInputField.Text();
    }
    IsFinished = true;
    SoundManager::Instance().Play("button3");
    Close();
}

void OnlineSettingsDialogBase::OnClickInitializeSettingsButton() {
    ResetBase();
    SoundManager::Instance().Play("button3");
}

void OnlineSettingsDialogBase::OnClickBackButton() {
    IsBack = true;
    SoundManager::Instance().Play("button_cancel");
    Close();
}

// Hiding the rows leaves their values alone: the limit switch is still read when the settings are
// finished.
void OnlineSettingsDialogBase::OnChangePrivateSwitch(bool isOn) {
    _passwordRow.SetVisible(isOn);
    _limitTimeRow.SetVisible(isOn);
}

// --- the table's online controls -----------------------------------------------------------------------------

void GameInfoOnline::Awake() {
    auto& controls = GetScene().Controls();
    _leaveTempButton = controls.Find<Engine::ButtonControl>("leaveTempButton");
    _leaveTempButton.OnClick([this] { OnClickLeaveTempButton(); });
    _timeBar = controls.Find<Engine::Control>("limitTimeProgress");
    // Searched under the time bar, whose width is the full length this inner bar is scaled
    // against.
    _progressBar = controls.Find<Engine::Control>("progressBar", _timeBar.Id());
    _leaveTempButton.SetVisible(false);
    _timeBar.SetVisible(false);
}

// Sets only the look of the button; LeaveTempFlag keeps its value, so the caller must pass a text
// that fits it.
void GameInfoOnline::SetLeaveTempButton(bool visible, const std::string& text) {
    _leaveTempButton.SetVisible(visible);
    _leaveTempButton.SetText(text);
}

// The caption names what the next click will do, so it offers the return while the player is away.
// Hiding the bar does not stop the clock: UpdateDecision still reports when the time is up.
void GameInfoOnline::OnClickLeaveTempButton() {
    LeaveTempFlag = !LeaveTempFlag;
    _leaveTempButton.SetText(
        GetApp().Texts().Text(LeaveTempFlag ? Online::Term::BackFromLeaveTemp : Online::Term::LeaveTemp));
    if (LeaveTempFlag && _timing) ShowTimeBar(false);
}

void GameInfoOnline::SetRatio(float ratio) {
    // The width may arrive as a double or an int; any other type counts as 0. It is read at each
    // call, so the bar follows a resized frame. A width of 400 at ratio 0.25 gives 100, and the
    // clamp keeps an overrun from giving a negative width.
    const Engine::ControlValue width = _timeBar.Property("width");
    const double w = std::holds_alternative<double>(width) ? std::get<double>(width)
                     : std::holds_alternative<int>(width)  ? std::get<int>(width)
                                                           : 0;
    _progressBar.SetProperty("width", w * std::clamp(ratio, 0.0f, 1.0f));
}

void GameInfoOnline::ShowTimeBar(bool shown) {
    _timeBar.SetVisible(shown);
}

void GameInfoOnline::BeginDecision(double limitSeconds, bool inEveryRoom) {
    _limit = limitSeconds;
    _began = GetApp().Time();
    // IsLimitTime is read only here, so changing it during a decision takes effect at the next
    // one.
    _timing = IsLimitTime || inEveryRoom;
    ShowTimeBar(_timing && !LeaveTempFlag);
    if (_timing) SetRatio(1);
}

// Meant to be called repeatedly while a decision runs. With a limit of 20 seconds, 5 elapsed give
// a ratio of 0.75; exactly 20 is still in time, and anything later returns true at each call until
// EndDecision.
bool GameInfoOnline::UpdateDecision() {
    if (!_timing) return false;
    const double elapsed = GetApp().Time() - _began;
    if (!LeaveTempFlag) SetRatio(static_cast<float>(1 - elapsed / _limit));
    return elapsed > _limit;
}

// Needed after an answer as well as after a timeout, since nothing else here stops the timing
// short of a new untimed decision.
void GameInfoOnline::EndDecision() {
    _timing = false;
    ShowTimeBar(false);
}

}  // namespace Tavirone
