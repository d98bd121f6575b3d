#pragma once
// The flow of online play that the five online games share: connecting, the lobby, making and joining rooms, the
// room's start rule, the now-playing properties, the once-a-second watch for players who left, leaving a room and
// a lost connection. A game holds one OnlineRoom beside its OnlineGameClientBase, implements IOnlineGame, binds
// its online states with BindOnlineStates and calls the few steps marked "the game calls" from its own states.
//
// Master duties follow the master: whichever client the service names master now seats the players, deals,
// plays the computer seats and those whose player left, and writes "playing" and "nowr".

#include <functional>
#include <string>
#include <vector>

#include "core/online/online_client.h"
#include "core/online/online_dialogs.h"
#include "core/versus/versus_states.h"
#include "engine/routine.h"
#include "engine/state_machine.h"

namespace Tavirone {

class GameManagerBase;

// What the room layer needs of a game.
class IOnlineGame {
  public:
    virtual ~IOnlineGame() = default;
    // Changes the game's state machine: to Title, ConnectToServer, Lobby, SettingsOnline, JoinRandom,
    // CreateJoinRoom, Room, BeforeGame or LeaveRoom.
    virtual void GoToOnlineState(VersusStates state) = 0;
    // A room made now: its seat and round counts (round -1 for none) and its rule properties, from the game's
    // current settings; `listed` gets the rule keys the lobby lists.
    virtual int NewRoomSeatCount() const = 0;
    virtual int NewRoomRoundCount() const { return -1; }
    virtual void WriteRuleProperties(Rooms::Properties& props, std::vector<std::string>& listed) const = 0;
    // The random join's rules: the game's defaults, not the player's saved choices.
    virtual void ResetRulesToDefaults() = 0;
    // Checks a room's rule properties; fills the rule icon of each slot (empty for none). With `apply` they and
    // the room's seat and round counts become the game's settings.
    virtual bool ReadRuleProperties(const Rooms::Properties& props, const Online::RoomInfo& info, bool apply,
                                    std::vector<std::string>& icons) = 0;
    // Ends a game on the drawing, the players, the table and the cards.
    virtual void EndGame() = 0;
    // A seat's player left: the game's own reaction (a phase's "sent" flag); the seat's type may have changed, and
    // so may other seats' (see the leaver watch).
    virtual void OnSeatDeparted(int seat) { (void)seat; }
    virtual void SetSeatNameColor(int seat, bool active) {
        (void)seat;
        (void)active;
    }
    // The game's own dialogs (the round result, a score sheet, the settings), closed when the game is left for the
    // room or the lobby and when the connection is lost.
    virtual void CloseGameDialogs() {}
};

class OnlineRoom : public Engine::Component, private Rooms::IClientListener {
  public:
    static constexpr double WatchSeconds = 1;
    static constexpr double ResultSeconds = 10;
    static constexpr double LastResultSeconds = 20;

    void Awake() override;
    void Start() override;
    // A move that did not fit ends the game here, outside the game's own step that found it.
    void Update() override;
    void SetGame(IOnlineGame* game) { _game = game; }
    OnlineGameClientBase& Client() const { return *_client; }
    GameInfoOnline& Info() const { return *_info; }
    bool IsConnecting() const { return _isConnecting; }
    // One of the room layer's own dialogs (the lobby, the room, the password, leaving, the errors, the room's rules).
    bool IsRoomDialog(const DialogBase* dialog) const;
    // The cause of the last lost connection that ended a game or the way to one (0 while none).
    int LastLostCause() const { return _lastLostCause; }

    // The state operations, bound by BindOnlineStates.
    void ConnectToServer_Enter();
    void Lobby_Enter();
    void Lobby_Update();
    void SettingsOnline_Enter();
    void SettingsOnline_Update();
    void JoinRandom_Enter();
    void Room_Enter();
    void Room_Update();
    void LeaveRoom_Enter();

    // The game calls these.
    // The title's online button (the game sets its mode to online first).
    void OnClickOnlineButton();
    // BeforeGame, before the players are made: the seats of this game (the master seats everybody and sends
    // event 1 unless it holds a seating; the others take the seating received). Empty when there is none.
    const std::vector<OnlineSeat>& SeatPlayers(int seatCount);
    // BeforeGame, after the players are made.
    void OnBeforeGame();
    // BeforeRound: "ready" false; the master writes the round that begins.
    void OnBeforeRound(int nowRound);
    // A deal, when one is needed: one that arrived, or as master a new one from `shuffle`, sent. None yet: wait,
    // with the message for a waiting client on the bar.
    std::optional<std::vector<int>> DealWhenReady(const std::function<std::vector<int>()>& shuffle);
    // The round result advances by itself after this long (0 at once while away).
    double ResultAdvanceSeconds(bool isLastRound) const;
    // The game's last result was left: by its next button (back to the room) or by itself / its leave button.
    void OnGameResultLeft(bool byNext);
    // The game's end in online mode: the button and the bar hidden, the watch stopped.
    void OnGameEnd();
    // The game's back button during online play: the leave-room dialog, only in a room.
    void OnClickBackButton();
    // Undoes a game in progress after a room was left, or before the room dialog is shown again.
    void OnlineCleanUp();
    // A lost connection, or a peer that sent a move that does not fit.
    void OnConnectionLost(int cause);
    // The leaver watch's one tick (also called by tests).
    void WatchSeats();
    bool IsOtherPlayerAllCom() const;

  private:
    Engine::Routine PlayerRoutine();
    void JoinRoomSub(const std::string& name, const std::string& password, bool keepDialogs);
    void CreateTurnbasedRoom(bool isPrivate, const std::string& password, bool isLimitTime);
    bool FillRow(const Rooms::RoomRecord& room, RoomInfoPanel& panel);
    void RebuildLobby();
    void ShowError(const char* term);
    void RefreshRoomInfo();
    void OnClickLeaveRoomButton();
    void OnClickBackToRoomButton();

    // Rooms::IClientListener: the service's reports; the events go on to the client.
    void OnConnected() override;
    void OnAuthenticationRejected(const std::string& message) override;
    void OnLobbyLeft() override;
    void OnRoomListUpdate(const std::vector<Rooms::RoomRecord>& rooms) override;
    void OnRoomJoined() override;
    void OnCreateRoomFailed(int code, const std::string& message) override;
    void OnJoinRoomFailed(int code, const std::string& message) override;
    void OnJoinRandomFailed(int code, const std::string& message) override;
    void OnPlayerEntered(const Rooms::RoomPlayer& player) override;
    void OnPlayerLeft(const Rooms::RoomPlayer& player) override;
    void OnMasterSwitched(const Rooms::RoomPlayer& master) override;
    void OnLeftRoom() override;
    void OnRoomPropertiesChanged(const Rooms::Properties& changed) override;
    void OnEvent(int code, const Rooms::EventPayload& payload, int senderNumber) override;
    void OnRequestRefused(int code, const std::string& message) override;
    void OnDisconnected(int cause) override;

    IOnlineGame* _game = nullptr;
    GameManagerBase* _manager = nullptr;
    void StopGameLeftovers(bool closeDialogs);
    OnlineGameClientBase* _client = nullptr;
    GameInfoOnline* _info = nullptr;
    LobbyDialog* _lobby = nullptr;
    RoomDialog* _roomDialog = nullptr;
    PasswordDialog* _password = nullptr;
    LeaveRoomDialog* _leaveRoom = nullptr;
    OnlineSettingsDialogBase* _settings = nullptr;
    LoadingWindow* _loading = nullptr;
    CommonSimpleDialog* _errorDialog = nullptr;
    CommonSimpleDialog* _connectionErrorDialog = nullptr;
    bool _isConnecting = false;
    bool _inGame = false;     // between OnBeforeGame and the game's end
    bool _wasMaster = false;  // in the room: this client was master in the last frame
    bool _joiningPrivate = false;
    bool _badMove = false;  // a move failed its check: the game ends at the next update
    int _lastLostCause = 0;
};

// Binds the online states of a game's state machine to its OnlineRoom.
template <class Machine>
void BindOnlineStates(Machine& fsm, OnlineRoom& room) {
    OnlineRoom* r = &room;
    using S = VersusStates;
    fsm.State(S::ConnectToServer).Enter([r] { r->ConnectToServer_Enter(); });
    fsm.State(S::Lobby).Enter([r] { r->Lobby_Enter(); }).Update([r] { r->Lobby_Update(); });
    fsm.State(S::SettingsOnline).Enter([r] { r->SettingsOnline_Enter(); }).Update([r] { r->SettingsOnline_Update(); });
    fsm.State(S::JoinRandom).Enter([r] { r->JoinRandom_Enter(); });
    fsm.State(S::CreateJoinRoom);
    fsm.State(S::Room).Enter([r] { r->Room_Enter(); }).Update([r] { r->Room_Update(); });
    fsm.State(S::LeaveRoom).Enter([r] { r->LeaveRoom_Enter(); });
}

}  // namespace Tavirone
