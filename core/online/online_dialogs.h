#pragma once
// The lobby and room dialogs of the online games, the loading overlay, and the table's online controls (the
// leave-temporarily button and the turn time bar). Every text they show that came from another player is plain
// text: the QML kit's labels never read markup.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/dialogs/common_dialogs.h"
#include "core/online/room_protocol.h"
#include "core/widgets/button_switch.h"
#include "engine/controls.h"
#include "rooms/client.h"

namespace Tavirone {

class GameManagerBase;

namespace Online::Term {
inline constexpr const char* LeaveTemp = "10000";
inline constexpr const char* RoomOf = "10012";  // follows the creator's name
inline constexpr const char* MasterInfo1 = "10013";
inline constexpr const char* MasterInfo2 = "10014";
inline constexpr const char* Playing = "10018";
inline constexpr const char* Join = "10019";
inline constexpr const char* Full = "10020";
inline constexpr const char* WrongPassword = "10022";
inline constexpr const char* RoomPlaying = "10024";
inline constexpr const char* GuestInfo = "10025";
inline constexpr const char* JoinFailed = "10026";
inline constexpr const char* CreateFailed = "10027";
inline constexpr const char* ConnectionErrorTitle = "10033";
inline constexpr const char* ConnectionLost = "10034";
inline constexpr const char* BackFromLeaveTemp = "10037";
inline constexpr const char* WaitingForDeal = "10038";
inline constexpr int WaitingForDealId = 10038;
inline constexpr const char* ServerFull = "10039";
inline constexpr const char* ConnectFailed = "OnlineConnectFailed";  // the server was never reached
inline constexpr const char* ErrorTitle = "OnlineErrorTitle";
inline constexpr const char* AuthFailedTitle = "OnlineAuthFailedTitle";
inline constexpr const char* Loading = "OnlineLoading";
}  // namespace Online::Term

// The waiting overlay: "Connecting" and 0 to 3 dots, one more every 0.2 s.
class LoadingWindow : public Engine::Component {
  public:
    float animationInterval = 0.2f;
    int maxDotNum = 3;
    void Awake() override;
    void Update() override;
    void Show();
    void Hide();
    bool IsShown() const { return _shown; }
    std::string Text() const;

  private:
    Engine::Control _root;
    Engine::TextControl _animationText;
    bool _shown = false;
    double _beginTime = 0;
    int _dotNum = 0;
};

// What a lobby row and the room dialog both show of a room: its rounds, its players, its privacy, its rules.
class RoomFacts {
  public:
    static constexpr int RuleIconSlots = 5;
    RoomFacts() = default;
    RoomFacts(Engine::ControlSet& controls, int parentId);
    // Nothing for a negative count.
    void SetRoundNum(int roundNum);
    void SetPlayerNum(int currentPlayer, int maxPlayer);
    void SetIsPrivateRoom(bool isPrivate);
    // An empty image leaves the slot invisible but in its place.
    void SetRuleIcon(int index, const std::string& image);
    void SetRuleIcons(const std::vector<std::string>& images);

  private:
    Engine::TextControl _roundNumText, _playerNumText;
    Engine::Control _privateIcon;
    std::vector<Engine::ImageControl> _ruleIcon;
};

// One row of the lobby.
class RoomInfoPanel {
  public:
    RoomInfoPanel() = default;
    RoomInfoPanel(Engine::ControlSet& controls, const Engine::RowControl& row);
    void SetDisplayName(const std::string& name);
    void SetIsPlaying(bool isPlaying, const std::string& additionalInfo);
    void SetIsOpen(bool isOpen);
    void OnJoin(std::function<void()> handler);
    RoomFacts& Facts() { return _facts; }
    bool IsPlaying = false;
    const Engine::RowControl& Row() const { return _row; }

  private:
    Engine::RowControl _row;
    RoomFacts _facts;
    Engine::TextControl _displayNameText, _isPlayingText, _joinButtonText;
    Engine::ButtonControl _joinButton;
};

// The text of a round count: 5R; nothing for a negative count.
std::string RoundNumText(int roundNum);

// The lobby, room, password and leave-room dialogs are made when they are first used, not with the game's title:
// each call that fills one makes it first (DialogBase::Make).
class LobbyDialog : public DialogBase {
  public:
    LobbyDialog() : DialogBase("lobbyDialog") {}
    bool IsCreateRoom = false, IsJoinRandom = false, IsBack = false;
    void Open() override;
    void OnClickCreateRoomButton();
    void OnClickJoinRandomButton();
    void OnClickBackButton();
    void OnClickSearchButton() {}
    void UpdateCachedRoomList(const std::vector<Rooms::RoomRecord>& rooms);
    // One row for each cached room of this game that `fill` accepts; a room it refuses gets none.
    void UpdateRoomListView(const std::function<bool(const Rooms::RoomRecord&, RoomInfoPanel&)>& fill,
                            const std::string& gameID);
    void ClearRoomListView();
    void ClearCachedRoomList();
    size_t RowCount() const { return _roomListEntries.size(); }
    size_t CachedCount() const { return _cachedRoomList.size(); }
    // The cached rooms' names, in the order their rows are made.
    std::vector<std::string> CachedNames() const {
        std::vector<std::string> names;
        for (const auto& r : _cachedRoomList)
            names.push_back(r.Name);
        return names;
    }

  protected:
    void SetUp() override;

  private:
    Engine::ListControl _list;
    // In the order the rooms first came, which is the order they were made: a room whose record changes keeps its
    // place, one that goes leaves the list.
    std::vector<Rooms::RoomRecord> _cachedRoomList;
    std::map<std::string, RoomInfoPanel> _roomListEntries;
};

class RoomDialog : public DialogBase {
  public:
    static constexpr int MaxSeats = 7;
    RoomDialog() : DialogBase("roomDialog") {}
    bool IsStartGame = false, IsLeaveRoom = false;
    // Where the room's players come from: the client of the game.
    std::function<const Rooms::RoomState*()> room;
    std::function<bool()> isMaster;
    using DialogBase::Open;
    void Open(int maxPlayerNum);
    void OnClickStartButton();
    void OnClickLeaveRoomButton();
    void SetRoomName(const std::string& name);
    RoomFacts& Facts() {
        Make();
        return _facts;
    }
    void SetRoomInfoText(bool isPlaying, const std::string& additionalInfo);
    void UpdatePlayerList();
    void SetStartInteractable(bool on) {
        Make();
        _startButton.SetInteractable(on);
    }
    bool IsStartShown() const { return _startButton.IsVisible(); }
    std::string InfoText() const { return _roomInfoText.Text(); }

  protected:
    void SetUp() override;

  private:
    Engine::TextControl _titleText, _roomInfoText;
    RoomFacts _facts;
    std::vector<Engine::Control> _playerPanel;
    std::vector<Engine::TextControl> _playerName;
    Engine::ButtonControl _startButton, _leaveButton;
    int _maxPlayerNum = 4;
    bool _lastPlaying = false;
};

// Asks for a private room's password. The typed text goes with the join; the service checks it, and this dialog
// stays open until the join is through or refused.
class PasswordDialog : public DialogBase {
  public:
    PasswordDialog() : DialogBase("passwordDialog") {}
    using DialogBase::Open;
    void Open(const std::string& roomName, std::function<void(const std::string& password)> onOK);
    void OnClickOKButton();
    void OnClickCancelButton();
    // The service refused the password.
    void OnRejected();
    const std::string& RoomName() const { return _roomName; }

  protected:
    void SetUp() override;
    void Start() override;

  private:
    Engine::FieldControl _passwordInputField;
    std::string _roomName;
    std::function<void(const std::string&)> _onOK;
    CommonSimpleDialog* _commonDialog = nullptr;
};

class LeaveRoomDialog : public DialogBase {
  public:
    LeaveRoomDialog() : DialogBase("leaveRoomDialog") {}
    std::function<void()> onLeave, onBackToRoom;
    using DialogBase::Open;
    void Open(bool isOtherPlayerAllCom);
    void OnClickCancelButton();

  protected:
    void SetUp() override;

  private:
    Engine::ButtonControl _backToRoomButton;
};

// The frame of every game's room-creation dialog: private room, password and time limit. A game adds its rule
// switches and derives to read and reset them.
class OnlineSettingsDialogBase : public DialogBase {
  public:
    OnlineSettingsDialogBase() : DialogBase("onlineSettingsDialog") {}
    bool IsFinished = false, IsBack = false;
    void Start() override;
    void Open() override;
    virtual void OnClickSettingsFinished();
    virtual void OnClickInitializeSettingsButton();
    void OnClickBackButton();
    void OnChangePrivateSwitch(bool isOn);
    ButtonSwitch* privateSwitch = nullptr;
    ButtonSwitch* limitTimeSwitch = nullptr;

  protected:
    void SetUp() override;
    // The game's rules as a new room starts with them, shown as the dialog opens.
    virtual void ShowRules() {}
    // Finds a switch of the scene by its name.
    ButtonSwitch* FindSwitch(const std::string& name) const;
    GameManagerBase* _gameManager = nullptr;

  private:
    void ResetBase();
    Engine::FieldControl _passwordInputField;
    Engine::Control _passwordRow, _limitTimeRow;
};

// The table's online controls: the leave-temporarily toggle and the turn time bar.
class GameInfoOnline : public Engine::Component {
  public:
    bool LeaveTempFlag = false;
    bool IsLimitTime = false;
    void Awake() override;
    void SetLeaveTempButton(bool visible, const std::string& text);
    void OnClickLeaveTempButton();
    // The time bar: the share of the time left, 1 to 0.
    void SetRatio(float ratio);
    void ShowTimeBar(bool shown);
    // A timed decision of this device's human: the bar runs while the room has a time limit and the human has not
    // left temporarily; answers whether the time is up (always false without a limit). With `inEveryRoom` the
    // limit runs whether or not the room has one.
    void BeginDecision(double limitSeconds, bool inEveryRoom = false);
    bool UpdateDecision();
    void EndDecision();
    // A timed decision runs (its bar shows unless the human stepped away).
    bool IsTiming() const { return _timing; }

  private:
    Engine::ButtonControl _leaveTempButton;
    Engine::Control _timeBar, _progressBar;
    double _limit = 0, _began = 0;
    bool _timing = false;
};

}  // namespace Tavirone
