/*
 * Carries a player from the title through connecting, the lobby and a room into a game and back
 * out again. Control arrives two ways: the game's state machine runs the Enter and Update steps,
 * and the rooms service calls the listener methods. A step usually sends a request and shows the
 * loading window, and a later report hides it and picks the next state. The receive flags and
 * seats held by the client decide when a game starts, and _isConnecting decides whether a report
 * may lead on to the lobby. SetGame must have been called before any of these steps run.
 */
#include "core/online/online_room.h"

#include <algorithm>
#include <iterator>

#include "core/flow/game_manager_base.h"
#include "core/saves/save_data_global.h"
#include "core/sound/sound_manager.h"
#include "core/widgets/information_window.h"
#include "engine/app.h"
#include "engine/log.h"

namespace Tavirone {

namespace {
// The watch is started and stopped by this one name, so OnBeforeGame can end an older watch before
// it starts a new one.
constexpr const char* PlayerRoutineName = "PlayerRoutine";
std::string T(const char* key) {
    return Engine::App::Current().Texts().Text(key);
}
// Round 3 gives "(R3)". A game whose shape shows no round gets an empty text, so callers can pass
// the result on without asking.
std::string RoundAddition(const Online::RoomShape& shape, int nowRound) {
    return shape.ShowsNowRound() ? "(R" + std::to_string(nowRound) + ")" : std::string();
}
// What the connection error says: a server that was never reached did not lose a connection.
const char* LostConnectionTerm(int cause) {
    if (cause == Rooms::Cause::MaxClients) return Online::Term::ServerFull;
    if (cause == Rooms::Cause::ConnectFailed || cause == Rooms::Cause::ConnectTimeout)
        return Online::Term::ConnectFailed;
    // Every other cause ends here, including the ProtocolError that Update passes for a move that
    // failed its check.
    return Online::Term::ConnectionLost;
}
}  // namespace

// Looks up the scene's parts once and wires their callbacks. The client, the room dialog and the
// leave dialog are used here without a check, so the scene must hold them. The settings and the
// two error dialogs may be missing and are tested wherever they are used.
void OnlineRoom::Awake() {
    auto& scene = GetScene();
    _manager = scene.Get<GameManagerBase>();
    _client = scene.Get<OnlineGameClientBase>();
    _info = scene.Get<GameInfoOnline>();
    _lobby = scene.Get<LobbyDialog>();
    _roomDialog = scene.Get<RoomDialog>();
    _password = scene.Get<PasswordDialog>();
    _leaveRoom = scene.Get<LeaveRoomDialog>();
    _settings = scene.Get<OnlineSettingsDialogBase>();
    _loading = scene.Get<LoadingWindow>();
    for (const auto& c : scene.Components())
        if (auto* d = dynamic_cast<CommonSimpleDialog*>(c.get())) {
            // Both error dialogs have the same class, so only the root name tells them apart. A
            // name that is not found leaves its pointer null.
            if (d->RootName() == "errorDialog") _errorDialog = d;
            if (d->RootName() == "connectionErrorDialog") _connectionErrorDialog = d;
        }
    _client->SetListener(this);
    // The game found it in the middle of its own step (a seat's turn, a loop over the seats): ending the game
    // there would pull its seats away under it.
    _client->onBadMove = [this](const std::string&) { _badMove = true; };
    _roomDialog->room = [this] { return _client->Room(); };
    _roomDialog->isMaster = [this] { return _client->IsMaster(); };
    _leaveRoom->onLeave = [this] { OnClickLeaveRoomButton(); };
    _leaveRoom->onBackToRoom = [this] { OnClickBackToRoomButton(); };
}

void OnlineRoom::Start() {}

void OnlineRoom::Update() {
    if (!_badMove) return;
    // Cleared before the game is ended, so one bad move ends one game and shows one error.
    _badMove = false;
    // The error is raised with its own cause before disconnecting. The report that follows
    // Disconnect carries ClientDisconnect, on which OnDisconnected returns early, so it does not
    // replace this message.
    OnConnectionLost(Rooms::Cause::ProtocolError);
    _client->Disconnect();
}

// --- going online and the lobby ------------------------------------------------------------------------------

void OnlineRoom::OnClickOnlineButton() {
    // LastLostCause speaks of the current attempt only, so an older loss is forgotten here.
    _lastLostCause = 0;
    _game->GoToOnlineState(VersusStates::ConnectToServer);
    SoundManager::Instance().Play("button3");
}

void OnlineRoom::ConnectToServer_Enter() {
    // Stays true for the whole online session, not just while the connection is being made.
    // OnConnected enters the lobby only while it is set, and OnLeftRoom uses it to tell a left
    // room from an ended session.
    _isConnecting = true;
    if (_client->IsConnected()) {
        // Just left a room: the connected report that follows leads on to the lobby.
        Engine::Log::Info("Already Connected");
        return;
    }
    Engine::Log::Info("Connecting ...");
    _loading->Show();
    // A Connect that fails at once ends like a later loss: OnConnectionLost hides the loading
    // window shown above, opens the connection error and goes to Title.
    if (!_client->Connect(SaveDataGlobal::Instance().DisplayName)) OnConnectionLost(Rooms::Cause::ConnectFailed);
}

void OnlineRoom::Lobby_Enter() {
    if (auto* c = _client->Client(); c && !c->InLobby()) c->JoinLobby();
    // Draws the rooms cached so far. Later lists arrive through OnRoomListUpdate, which rebuilds
    // the rows again.
    RebuildLobby();
    _lobby->Open();
}

// The lobby dialog only raises flags, and this step turns them into state changes. Each flag is
// cleared as it is taken, so one press acts once. If several are up in one frame, creating a room
// wins over the random join, and that over going back.
void OnlineRoom::Lobby_Update() {
    if (_lobby->IsCreateRoom) {
        _lobby->IsCreateRoom = false;
        _game->GoToOnlineState(VersusStates::SettingsOnline);
    } else if (_lobby->IsJoinRandom) {
        _lobby->IsJoinRandom = false;
        _game->GoToOnlineState(VersusStates::JoinRandom);
    } else if (_lobby->IsBack) {
        _lobby->IsBack = false;
        _client->Disconnect();  // its report has this client's own cause and shows nothing
        _game->GoToOnlineState(VersusStates::Title);
    }
}

bool OnlineRoom::FillRow(const Rooms::RoomRecord& room, RoomInfoPanel& panel) {
    // Read as a lobby row, not as a joined room: the time limit is not among the listed keys, so
    // it is not asked for. The rules below are read without applying them, so browsing rooms
    // leaves the player's settings alone.
    const auto info = Online::ReadRoomInfo(room.Props, _client->shape, false);
    std::vector<std::string> icons;
    if (!info || !_game->ReadRuleProperties(room.Props, *info, false, icons)) return false;
    panel.SetDisplayName(info->disp + T(Online::Term::RoomOf));
    panel.Facts().SetRoundNum(info->roundCount);
    panel.Facts().SetPlayerNum(room.PlayerCount, room.MaxPlayers);
    panel.Facts().SetIsPrivateRoom(info->isPrivate);
    panel.Facts().SetRuleIcons(icons);
    panel.SetIsPlaying(info->playing, RoundAddition(_client->shape, info->nowRound));
    // With 4 places, 3 players leave the room open and 4 close it.
    panel.SetIsOpen(room.PlayerCount < room.MaxPlayers);
    // Copied by value because the button is pressed long after this call, when the record referred
    // to here may be gone.
    const std::string name = room.Name;
    const bool isPrivate = info->isPrivate;
    panel.OnJoin([this, name, isPrivate] {
        // The loading window doubles as a lock: JoinRoomSub shows it, so a second press during a
        // running join does nothing.
        if (!_lobby->IsOpen() || _loading->IsShown()) return;
        SoundManager::Instance().Play("button3");
        if (!isPrivate) return JoinRoomSub(name, {}, false);
        _password->Open(name, [this, name](const std::string& typed) {
            // The password dialog stays open while the join runs, so a repeated confirmation has
            // to be dropped here as well.
            if (_loading->IsShown()) return;
            JoinRoomSub(name, typed, true);
        });
    });
    return true;
}

void OnlineRoom::RebuildLobby() {
    _lobby->ClearRoomListView();
    _lobby->UpdateRoomListView([this](const auto& room, auto& panel) { return FillRow(room, panel); },
                               _manager->gameID);
}

// Sends the join and waits for OnRoomJoined or OnJoinRoomFailed. A public join closes the lobby
// and waits in CreateJoinRoom, a state with no steps of its own. A private join stays in the Lobby
// state with both dialogs open.
void OnlineRoom::JoinRoomSub(const std::string& name, const std::string& password, bool keepDialogs) {
    auto* c = _client->Client();
    if (!c) return;
    // Room_Update starts a game from the receive flags, so what an earlier room left in them must
    // not reach the next one.
    _client->InitReceiveFlags();
    _loading->Show();
    // Written on each join, public ones too, because OnJoinRoomFailed reads it to choose between
    // asking for the password again and giving up with an error.
    _joiningPrivate = keepDialogs;
    c->JoinRoom(name, password);
    // A private room's dialogs stay until the password is accepted: a refusal leaves the player where it was.
    if (keepDialogs) return;
    _lobby->Close();
    _game->GoToOnlineState(VersusStates::CreateJoinRoom);
}

// --- making and joining rooms --------------------------------------------------------------------------------

void OnlineRoom::SettingsOnline_Enter() {
    if (_settings) _settings->Open();
}

void OnlineRoom::SettingsOnline_Update() {
    if (!_settings) return;
    if (_settings->IsFinished) {
        _settings->IsFinished = false;
        _client->InitReceiveFlags();
        _loading->Show();
        // Privacy, password and time limit are taken from the manager. Seat count, round count and
        // rules come from the game inside CreateTurnbasedRoom.
        CreateTurnbasedRoom(_manager->IsPrivateRoom, _manager->PrivateRoomPassword, _manager->IsLimitTime);
        _game->GoToOnlineState(VersusStates::CreateJoinRoom);
    } else if (_settings->IsBack) {
        _settings->IsBack = false;
        _game->GoToOnlineState(VersusStates::Lobby);
    }
}

void OnlineRoom::JoinRandom_Enter() {
    // Done before the request because a random join that finds nothing makes a room from the
    // current settings, and that room has to carry the default rules.
    _game->ResetRulesToDefaults();
    _client->InitReceiveFlags();
    _loading->Show();
    if (auto* c = _client->Client())
        c->JoinRandomRoom({{Online::RoomKey::Game, _manager->gameID}, {Online::RoomKey::Private, false}});
}

void OnlineRoom::CreateTurnbasedRoom(bool isPrivate, const std::string& password, bool isLimitTime) {
    auto* c = _client->Client();
    if (!c) return;
    const int seats = _game->NewRoomSeatCount();
    std::vector<std::string> listed;
    auto props = Online::MakeRoomProperties(_client->shape, SaveDataGlobal::Instance().DisplayName, isPrivate,
                                            isLimitTime, seats, _game->NewRoomRoundCount(), listed);
    // Adds the game's rule keys to the common ones and extends the listed keys. It has to come
    // before CreateRoom, which sends both. The seat count goes out twice: as a property, where the
    // shape has that key, and as the room's size.
    _game->WriteRuleProperties(props, listed);
    c->CreateRoom(props, listed, seats, password);
}

// The way back to Lobby is the dialog's callback, so the state does not change until the dialog
// calls it.
void OnlineRoom::ShowError(const char* term) {
    _loading->Hide();
    if (!_errorDialog) return;
    _errorDialog->Open(
        T(term),
        [this] {
            _lobby->ClearRoomListView();
            _game->GoToOnlineState(VersusStates::Lobby);
        },
        T(Online::Term::ErrorTitle));
}

// --- the room ------------------------------------------------------------------------------------------------

void OnlineRoom::Room_Enter() {
    const auto* room = _client->Room();
    if (!room) return;
    Engine::Log::Info(std::string("Enter Room!!  IsMasterClient:") + (_client->IsMaster() ? "True" : "False"));
    const auto info = Online::ReadRoomInfo(room->Props, _client->shape, true);
    std::vector<std::string> icons;
    // The same check as in OnRoomJoined, but with apply set: here the room's rules, seats and
    // rounds become the game's settings.
    if (!info || !_game->ReadRuleProperties(room->Props, *info, true, icons)) {
        // Rooms are checked when joined; one whose properties went bad since is left.
        ShowError(Online::Term::JoinFailed);
        _client->Client()->LeaveRoom();
        return;
    }
    _info->IsLimitTime = info->limitTime;
    _client->OnRoomEntered();
    // A game starts only when everybody is ready. OnBeforeRound takes this back, so a player who
    // is still in a game or at its result holds up the next start until this state is entered
    // again.
    _client->SetIsReady(true);
    _roomDialog->SetRoomName(info->disp + T(Online::Term::RoomOf));
    _roomDialog->Facts().SetRoundNum(info->roundCount);
    _roomDialog->Facts().SetIsPrivateRoom(info->isPrivate);
    _roomDialog->Facts().SetRuleIcons(icons);
    _roomDialog->SetRoomInfoText(info->playing, RoundAddition(_client->shape, info->nowRound));
    _roomDialog->Open(info->seatCount);
    _roomDialog->UpdatePlayerList();
    // Remembers the role at entry, so Room_Update sees a takeover only when the role changes
    // later. A master that enters writes "not playing" itself on the next line.
    _wasMaster = _client->IsMaster();
    if (_wasMaster) _client->SetRoomNowPlayingInfo(false, 1);
}

// Decides each frame whether a game starts, and the order of the checks matters. Whatever seating
// or deal has arrived is honoured first. Only then does a master look at its start button and at a
// full room. Leaving is looked at last, so a start in the same frame wins over it.
void OnlineRoom::Room_Update() {
    const auto* room = _client->Room();
    if (!room) return;
    const bool master = _client->IsMaster();
    auto start = [this] {
        _roomDialog->Close();
        _game->GoToOnlineState(VersusStates::BeforeGame);
    };
    // A seating and a deal start the game whatever this client's role: the master that sent them may be gone.
    if (_client->IsReceiveInitInfo && _client->IsReceiveDealInfo()) return start();
    if (master) {
        // A seating without its deal: the master that sent it left; this one deals.
        if (_client->IsReceiveInitInfo) return start();
        if (!_wasMaster) {
            // Master now, and no game to go on with: the room is not playing, whatever the last master wrote.
            _client->SetRoomNowPlayingInfo(false, 1);
            _wasMaster = true;
        }
        const auto info = Online::ReadRoomInfo(room->Props, _client->shape, true);
        // Properties that cannot be read give 0 seats. This client is itself in the room, so the
        // player count cannot match and the game does not start by itself.
        const int seats = info ? info->seatCount : 0;
        const bool allReady = _client->IsAllPlayerIsReady();
        if (_roomDialog->IsStartGame) {
            _roomDialog->IsStartGame = false;
            return _game->GoToOnlineState(VersusStates::BeforeGame);
        }
        // With 4 seats, 4 ready players start at once. With 3 ready players the next line only
        // enables the start button, and the master decides.
        if (static_cast<int>(room->Players.size()) == seats && allReady) return start();
        _roomDialog->SetStartInteractable(allReady);
    }
    // Resets the mark for a client that is not master, so a later takeover is noticed again. The
    // early returns above skip this, but they leave the state, and Room_Enter sets the mark
    // afresh.
    _wasMaster = master;
    if (_roomDialog->IsLeaveRoom) {
        _roomDialog->IsLeaveRoom = false;
        _game->GoToOnlineState(VersusStates::LeaveRoom);
    }
}

// Reads more leniently than ReadRoomInfo: a missing or mistyped value shows as not playing in
// round 1, because a text in an open dialog is no reason to leave the room.
void OnlineRoom::RefreshRoomInfo() {
    const auto* room = _client->Room();
    if (!room) return;
    const bool playing = Online::PropFlag(room->Props, Online::RoomKey::Playing).value_or(false);
    const int nowRound = Online::PropInt(room->Props, Online::RoomKey::NowRound).value_or(1);
    _roomDialog->SetRoomInfoText(playing, RoundAddition(_client->shape, nowRound));
}

// --- a game --------------------------------------------------------------------------------------------------

const std::vector<OnlineSeat>& OnlineRoom::SeatPlayers(int seatCount) {
    // A seating already received is kept even by a new master, since the other clients may be
    // seated by it. A new one is drawn only when there is none. Both paths then go through
    // TakeSeating.
    if (!_client->IsReceiveInitInfo && _client->IsMaster()) _client->SeatAndSend(GetApp().Rng(), seatCount);
    _client->TakeSeating();
    return _client->Seats();
}

void OnlineRoom::OnBeforeGame() {
    _inGame = true;
    _info->SetLeaveTempButton(true, T(Online::Term::LeaveTemp));
    _info->LeaveTempFlag = false;
    StopRoutine(PlayerRoutineName);
    StartRoutine(PlayerRoutine(), PlayerRoutineName);
    // The seating has been used by now. Left set, it would make Room_Update start another game as
    // soon as the players return to the room. The deal is not touched, because DealWhenReady still
    // has to take it.
    _client->IsReceiveInitInfo = false;
    _client->SetRoomNowPlayingInfo(true, 1);
}

void OnlineRoom::OnBeforeRound(int nowRound) {
    _client->SetIsReady(false);
    // A room that shows no round carries 1, whatever round begins.
    _client->SetRoomNowPlayingInfo(true, _client->shape.ShowsNowRound() ? nowRound : 1);
}

// Meant to be called again until it returns a deal. The role is asked on each call, so a waiting
// client that becomes master shuffles and sends on its next call. The shuffle does not run while a
// deal is held or for other clients.
std::optional<std::vector<int>> OnlineRoom::DealWhenReady(const std::function<std::vector<int>()>& shuffle) {
    if (!_client->IsReceiveDealInfo() && _client->IsMaster()) _client->SendDeal(shuffle());
    auto deal = _client->TakeDeal();
    auto* bar = InformationWindow::Instance();
    // Set only when the bar shows something else, so repeated calls while waiting do not set the
    // same message again.
    if (!deal && bar && bar->Shown() != GetApp().Texts().Text(Online::Term::WaitingForDealId))
        bar->Set(Online::Term::WaitingForDealId);
    // Clears only the waiting message. Any other text that has reached the bar meanwhile stays.
    if (deal && bar && bar->Shown() == GetApp().Texts().Text(Online::Term::WaitingForDealId)) bar->Clear();
    return deal;
}

double OnlineRoom::ResultAdvanceSeconds(bool isLastRound) const {
    if (_info->LeaveTempFlag) return 0;
    return isLastRound ? LastResultSeconds : ResultSeconds;
}

// Takes back what OnBeforeGame set up. A game left for good can come through here twice, from its
// result and again from OnlineCleanUp.
void OnlineRoom::OnGameEnd() {
    _inGame = false;
    _info->SetLeaveTempButton(false, "");
    _info->EndDecision();
    StopRoutine(PlayerRoutineName);
}

void OnlineRoom::OnGameResultLeft(bool byNext) {
    OnGameEnd();
    if (byNext) return _game->GoToOnlineState(VersusStates::Room);
    // Written while this client is still in the room. The other path needs no such line, because
    // Room_Enter writes it for a master.
    _client->SetRoomNowPlayingInfo(false, 1);
    _leaveRoom->Close();
    _game->GoToOnlineState(VersusStates::LeaveRoom);
}

// Also true when no other seat exists. A leaver's seat counts as a person until it becomes a Com
// seat, which only a master's watch does, so clients can differ for a while.
bool OnlineRoom::IsOtherPlayerAllCom() const {
    const auto& seats = _client->Seats();
    for (int i = 0; i < static_cast<int>(seats.size()); ++i)
        if (i != _client->MySeat() && seats[i].type != Online::SeatType::Com) return false;
    return true;
}

void OnlineRoom::OnClickBackButton() {
    SoundManager::Instance().Play("button3");
    if (!_client->Room()) return;  // the dialog belongs to a room: outside one it could only hang
    _leaveRoom->Open(IsOtherPlayerAllCom());
}

void OnlineRoom::OnClickLeaveRoomButton() {
    _game->GoToOnlineState(VersusStates::LeaveRoom);
    SoundManager::Instance().Play("button3");
    _leaveRoom->Close();
}

void OnlineRoom::OnClickBackToRoomButton() {
    // The old game is taken down first because entering Room opens the room dialog over the same
    // scene. The connection and the room itself are kept.
    OnlineCleanUp();
    _game->GoToOnlineState(VersusStates::Room);
    SoundManager::Instance().Play("button3");
    _leaveRoom->Close();
}

void OnlineRoom::LeaveRoom_Enter() {
    const auto& seats = _client->Seats();
    const bool anyNet =
        std::any_of(seats.begin(), seats.end(), [](const auto& s) { return s.type == Online::SeatType::Net; });
    // With no Net seat left nobody carries the game on, so the room is marked free. With one left,
    // the next master continues and the mark must stay. It has to be written before LeaveRoom,
    // while there is still a room to write to.
    if (_client->IsMaster() && !seats.empty() && !anyNet) _client->SetRoomNowPlayingInfo(false, 1);
    if (auto* c = _client->Client()) c->LeaveRoom();
    _loading->Show();
}

// What the abandoned game left behind stops once, as at every game's end: its tweens and routines, and on a lost
// connection its dialogs too (a room left on purpose keeps the layer's notices). The layer and its connection go on.
void OnlineRoom::StopGameLeftovers(bool closeDialogs) {
    auto* manager = GetScene().Get<GameManagerBase>();
    if (!manager) return;
    std::vector<const DialogBase*> keep;
    if (!closeDialogs)
        for (const auto& component : GetScene().Components())
            if (auto* dialog = dynamic_cast<const DialogBase*>(component.get())) keep.push_back(dialog);
    // The first list holds every dialog in the scene, or nothing when dialogs are to close. The
    // second is exempt either way, so the loading window and the client outlive the game.
    manager->StopEverythingOfGame(keep, {this, _client, _info, _loading});
}

void OnlineRoom::OnlineCleanUp() {
    // Comes first because it stops the watch: a later tick must not report a departed seat to a
    // game that has already ended.
    OnGameEnd();
    StopGameLeftovers(false);
    _game->CloseGameDialogs();
    _game->EndGame();
    if (auto* bar = InformationWindow::Instance()) bar->Clear();
}

bool OnlineRoom::IsRoomDialog(const DialogBase* dialog) const {
    const DialogBase* own[] = {_lobby,       _roomDialog,           _password, _leaveRoom, _settings,
                               _errorDialog, _connectionErrorDialog};
    // Optional dialogs may be null entries in the list, so a null argument has to be turned away
    // first or it would match one of them.
    return dialog && std::find(std::begin(own), std::end(own), dialog) != std::end(own);
}

// --- the leaver watch ----------------------------------------------------------------------------------------

Engine::Routine OnlineRoom::PlayerRoutine() {
    // Waits before the first look, then looks once per interval. The loop has no end of its own
    // and runs until StopRoutine.
    co_await Engine::WaitSeconds(WatchSeconds);
    while (true) {
        WatchSeats();
        co_await Engine::WaitSeconds(WatchSeconds);
    }
}

// Compares the seats with the players still in the room. Say seat 1 is Net and its player is gone,
// and seat 2 is Net but already inactive. A master turns both into Com and reports seat 1. Another
// client leaves both Net, marks seat 1 inactive and reports it.
void OnlineRoom::WatchSeats() {
    const int count = static_cast<int>(_client->Seats().size());
    for (int i = 0; i < count; ++i) {
        OnlineSeat& seat = _client->SeatAt(i);
        if (seat.type != Online::SeatType::Net || seat.playerNumber < 1) continue;
        if (seat.active && !_client->IsExistPlayer(seat.playerNumber)) {
            if (_client->IsMaster()) {
                // A master that has just taken over also takes the computer seats and the earlier leavers.
                seat.type = Online::SeatType::Com;
                for (int j = 0; j < count; ++j) {
                    OnlineSeat& other = _client->SeatAt(j);
                    if (other.type == Online::SeatType::Net && !other.active) other.type = Online::SeatType::Com;
                }
            }
            seat.active = false;
            // Comes after the type and active are written, so the game reacts to the seat as it
            // now is. Since active is false from here on, each leaver is reported once.
            _game->OnSeatDeparted(i);
        }
        // A seat just turned into Com gets its inactive colour here and now: the next tick skips
        // it by its type.
        _game->SetSeatNameColor(i, seat.active);
    }
}

// --- the service's reports -----------------------------------------------------------------------------------

void OnlineRoom::OnConnected() {
    // Serves both the first connection and the return from a left room, since _isConnecting is
    // still set then.
    if (_isConnecting) _game->GoToOnlineState(VersusStates::Lobby);
    _loading->Hide();
}

void OnlineRoom::OnAuthenticationRejected(const std::string& message) {
    _isConnecting = false;
    _loading->Hide();
    if (_errorDialog) _errorDialog->Open(message, {}, T(Online::Term::AuthFailedTitle));
    _game->GoToOnlineState(VersusStates::Title);
}

void OnlineRoom::OnLobbyLeft() {
    _lobby->ClearCachedRoomList();
    _lobby->ClearRoomListView();
}

void OnlineRoom::OnRoomListUpdate(const std::vector<Rooms::RoomRecord>& rooms) {
    _lobby->UpdateCachedRoomList(rooms);
    RebuildLobby();
}

// Every way into a room ends here. A private join has kept its password dialog and lobby open
// until now. The properties are checked without applying them, and Room_Enter applies them.
void OnlineRoom::OnRoomJoined() {
    _loading->Hide();
    _joiningPrivate = false;
    _password->Close();
    _lobby->Close();
    // The lobby is seen afresh when it is entered again.
    _lobby->ClearCachedRoomList();
    _lobby->ClearRoomListView();
    const auto* room = _client->Room();
    const auto info = room ? Online::ReadRoomInfo(room->Props, _client->shape, true) : std::nullopt;
    std::vector<std::string> icons;
    if (!info || !_game->ReadRuleProperties(room->Props, *info, false, icons)) {
        // Not a room this game can play in (a random join can land in one): leave it again.
        ShowError(Online::Term::JoinFailed);
        _client->Client()->LeaveRoom();
        return;
    }
    _client->InitReceiveFlags();
    _game->GoToOnlineState(VersusStates::Room);
}

void OnlineRoom::OnJoinRandomFailed(int code, const std::string& message) {
    Engine::Log::Info("random join failed: " + message);
    // No open room was found, so one is made: public, with a time limit and the default rules set
    // by JoinRandom_Enter. The loading window stays up meanwhile.
    if (code == Rooms::Code::NoMatchingRoom) return CreateTurnbasedRoom(false, "", true);
    ShowError(Online::Term::JoinFailed);
}

void OnlineRoom::OnCreateRoomFailed(int code, const std::string& message) {
    (void)code;
    Engine::Log::Info("room creation failed: " + message);
    ShowError(Online::Term::CreateFailed);
}

void OnlineRoom::OnJoinRoomFailed(int code, const std::string& message) {
    Engine::Log::Info("join failed: " + message);
    const bool wasPrivate = _joiningPrivate;
    // Cleared whatever the code is. Another guess goes through JoinRoomSub, which sets it again.
    _joiningPrivate = false;
    if (wasPrivate && (code == Rooms::Code::WrongPassword || code == Rooms::Code::TooManyGuesses)) {
        // The player stays in the lobby with the password dialog open.
        _loading->Hide();
        _password->OnRejected();
        return;
    }
    _password->Close();
    ShowError(Online::Term::JoinFailed);
}

void OnlineRoom::OnPlayerEntered(const Rooms::RoomPlayer& player) {
    Engine::Log::Info("OnPlayerEnteredRoom() " + player.Nickname);
    _roomDialog->UpdatePlayerList();
}

// Only redraws the list. In a running game the empty seat is found by WatchSeats at its next tick,
// about a second later at most.
void OnlineRoom::OnPlayerLeft(const Rooms::RoomPlayer& player) {
    Engine::Log::Info("OnPlayerLeftRoom() " + player.Nickname);
    _roomDialog->UpdatePlayerList();
}

void OnlineRoom::OnEvent(int code, const Rooms::EventPayload& payload, int senderNumber) {
    _client->ReceiveEvent(code, payload, senderNumber);
}

void OnlineRoom::OnRequestRefused(int code, const std::string& message) {
    Engine::Log::Info("the rooms service refused a request: " + std::to_string(code) + " " + message);
}

// Nothing is handed over here: Room_Update, DealWhenReady and WatchSeats each ask IsMaster when
// they run.
void OnlineRoom::OnMasterSwitched(const Rooms::RoomPlayer&) {
    _roomDialog->UpdatePlayerList();
}

void OnlineRoom::OnLeftRoom() {
    _client->InitReceiveFlags();
    OnlineCleanUp();
    _loading->Hide();
    _leaveRoom->Close();
    if (!_isConnecting) return;
    if (auto* bar = InformationWindow::Instance()) bar->Clear();
    _lobby->ClearRoomListView();
    // Goes by way of ConnectToServer, which finds the connection still up and waits. The connected
    // report then leads to Lobby.
    _game->GoToOnlineState(VersusStates::ConnectToServer);
}

void OnlineRoom::OnRoomPropertiesChanged(const Rooms::Properties&) {
    Engine::Log::Info("OnRoomPropertiesUpdate()");
    RefreshRoomInfo();
}

void OnlineRoom::OnDisconnected(int cause) {
    Engine::Log::Info("[OnDisconnected] cause:" + std::to_string(cause));
    _client->InitReceiveFlags();
    _isConnecting = false;
    _lobby->ClearCachedRoomList();
    _leaveRoom->Close();
    // This client hung up itself, and whoever did so has already chosen the next state or shown
    // its own error.
    if (cause == Rooms::Cause::ClientDisconnect) return;
    OnConnectionLost(cause);
}

// The one ending for a failed connect, a dropped connection and a bad move. Unlike OnlineCleanUp
// it also closes the room layer's dialogs and goes to Title.
void OnlineRoom::OnConnectionLost(int cause) {
    _lastLostCause = cause;
    _isConnecting = false;
    _inGame = false;
    StopGameLeftovers(true);
    _game->EndGame();
    if (auto* bar = InformationWindow::Instance()) bar->Clear();
    _lobby->ClearCachedRoomList();
    _lobby->ClearRoomListView();
    _info->SetLeaveTempButton(false, "");
    _info->EndDecision();
    StopRoutine(PlayerRoutineName);
    _game->CloseGameDialogs();
    _lobby->Close();
    if (_settings) _settings->Close();
    _roomDialog->Close();
    _password->Close();
    _leaveRoom->Close();
    if (_errorDialog) _errorDialog->Close();
    _loading->Hide();
    // Opened after all the closing above, so the message is not swept away with the game's
    // dialogs.
    if (_connectionErrorDialog)
        _connectionErrorDialog->Open(T(LostConnectionTerm(cause)), {}, T(Online::Term::ConnectionErrorTitle));
    _game->GoToOnlineState(VersusStates::Title);
}

}  // namespace Tavirone
