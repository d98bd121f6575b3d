/*
 * Runs the client's side of the rooms protocol as a state machine, from Disconnected through
 * Opening and Greeting to Connected. Transport reports only join the _inputs queue; Service takes
 * them out, Process changes the state, and listener callbacks run from there. Requests are
 * checked, encoded and put in _outbox, which Flush empties as fast as the send allowance permits.
 * The caller has to keep running both Tick, for time limits, keep-alives and held-back messages,
 * and Service. Whatever ends a connection goes through End.
 */
#include "rooms/client.h"

#include <algorithm>

namespace Tavirone::Rooms {

const RoomPlayer* RoomState::FindPlayer(int number) const {
    auto it = std::find_if(Players.begin(), Players.end(), [&](const RoomPlayer& p) { return p.Number == number; });
    // The pointer aims into Players, so it holds only until that list changes.
    return it == Players.end() ? nullptr : &*it;
}

Client::Client(ITransport& transport, std::string url) : _transport(transport), _url(std::move(url)) {}

const RoomPlayer* Client::LocalPlayer() const {
    return _room ? _room->FindPlayer(_localNumber) : nullptr;
}

RoomPlayer* Client::FindPlayer(int number) {
    return _room ? const_cast<RoomPlayer*>(_room->FindPlayer(number)) : nullptr;
}

bool Client::Connect(const std::string& nickname) {
    if (_state != State::Disconnected || !IsValidNickname(nickname)) return false;
    _nickname = nickname;
    // Set before Open, because TransportOpened is ignored in any other state.
    _state = State::Opening;
    // The time limit starts at the first Tick that finds the client connecting, not here.
    _connectStartedAt.reset();
    _outbox.clear();
    _allowance = SendBurst;
    _allowanceAt = _transport.Now();
    _transport.Open(_url);
    return true;
}

void Client::Disconnect() {
    if (_state == State::Disconnected) return;
    _transport.Close();
    End(Cause::ClientDisconnect);
}

// Ends the connection here and now; the report, if any, waits for the next Service.
void Client::End(int cause, bool report) {
    _state = State::Disconnected;
    _room.reset();
    _inLobby = false;
    _pending = Pending::None;
    _localNumber = 0;
    // Whatever the ended connection still had queued is dropped, so a report queued below is the
    // only input left.
    _inputs.clear();
    _outbox.clear();
    if (report) _inputs.push_back({Input::Ended, {}, cause, {}});
}

bool Client::Send(const ClientMessage& message) {
    // What the server would refuse as malformed never leaves: it would cost the connection.
    std::string text = Encode(message);
    // Nothing is queued yet, so false means the message is gone and RequestRoom can answer for the
    // server.
    if (!DecodeClientMessage(text)) return false;
    // A join by name may check a password, whose cost the server counts; the client cannot tell, so counts it.
    const auto* create = std::get_if<Up::CreateRoom>(&message);
    const bool checksPassword = std::holds_alternative<Up::JoinRoom>(message) || (create && !create->Password.empty());
    _outbox.push_back({std::move(text), checksPassword ? PasswordCheckCost : 1});
    // A keep-alive goes at once, past what waits: behind a long queue it would come too late to keep the line.
    if (std::holds_alternative<Up::Ping>(message) || std::holds_alternative<Up::Pong>(message)) {
        Flush();
        // If Flush did not get as far as this message, it is still the last in the queue, as it
        // was just added. Its cost is taken even when the allowance is short: 0.3 becomes -0.7,
        // and the waiting messages are held back that much longer.
        if (_outbox.empty()) return true;
        _transport.Send(_outbox.back().Text);
        _outbox.pop_back();
        _allowance -= 1;
        return true;
    }
    Flush();
    return true;
}

void Client::Flush() {
    const double now = _transport.Now();
    // The allowance refills with time: half a second adds half of SendRate, up to SendBurst. A
    // clock that stepped back adds nothing.
    _allowance = std::min(SendBurst, _allowance + std::max(0.0, now - _allowanceAt) * SendRate);
    _allowanceAt = now;
    // Strictly in order: a costly message at the front holds back cheaper ones behind it, so
    // requests leave in the order they were made.
    while (!_outbox.empty() && _allowance >= _outbox.front().Cost) {
        _allowance -= _outbox.front().Cost;
        const std::string text = std::move(_outbox.front().Text);
        _outbox.pop_front();
        _transport.Send(text);
    }
}

bool Client::CanRequestRoom() const {
    // One room request at a time: _pending blocks the next until RoomJoined, RoomLeft, one of the
    // three failures or End clears it.
    return IsConnected() && !_room && _pending == Pending::None;
}

bool Client::JoinLobby() {
    if (!CanRequestRoom()) return false;
    return Send(Up::JoinLobby{});
}

bool Client::LeaveLobby() {
    if (!IsConnected() || !_inLobby) return false;
    return Send(Up::LeaveLobby{});
}

// A request to enter a room; one the server would refuse as malformed is answered here with the given failure.
bool Client::RequestRoom(const ClientMessage& request, ServerMessage failure) {
    if (!CanRequestRoom()) return false;
    if (!Send(request)) {
        // The failure is queued, so the listener hears it from Service just like a server's
        // answer. A false from CanRequestRoom above brings no callback; this one does.
        _inputs.push_back({Input::Local, {}, 0, std::move(failure)});
        return false;
    }
    _pending = Pending::Entering;
    return true;
}

bool Client::CreateRoom(const Properties& props, const std::vector<std::string>& listedKeys, int maxPlayers,
                        const std::string& password) {
    return RequestRoom(Up::CreateRoom{props, listedKeys, maxPlayers, password},
                       Down::CreateFailed{Code::BadRequest, "The room's properties break the protocol's limits."});
}

bool Client::JoinRoom(const std::string& name, const std::string& password) {
    return RequestRoom(Up::JoinRoom{name, password},
                       Down::JoinFailed{Code::BadRequest, "The room name or password breaks the protocol's limits."});
}

bool Client::JoinRandomRoom(const Properties& filter, int maxPlayers) {
    return RequestRoom(Up::JoinRandom{filter, maxPlayers},
                       Down::RandomFailed{Code::BadRequest, "The filter breaks the protocol's limits."});
}

bool Client::LeaveRoom() {
    if (!IsConnected() || !_room || _pending != Pending::None) return false;
    if (!Send(Up::LeaveRoom{})) return false;
    // _room stays until RoomLeft arrives; meanwhile property changes and events are refused.
    _pending = Pending::Leaving;
    return true;
}

bool Client::SetPlayerProperties(const Properties& props) {
    if (!IsConnected() || !_room || _pending == Pending::Leaving) return false;
    // The local copy is not touched here; it changes when PlayerPropsChanged arrives.
    return Send(Up::SetPlayerProps{props});
}

bool Client::SetRoomProperties(const Properties& props) {
    if (!IsConnected() || !_room || _pending == Pending::Leaving || !IsMaster()) return false;
    // One key outside the list, or of the wrong type, refuses the whole call: {playing: true,
    // nowr: 3} passes, {playing: true, nowr: false} sends nothing.
    for (const auto& [key, value] : props) {
        const bool allowed = (key == "playing" && std::holds_alternative<bool>(value)) ||
                             (key == "nowr" && std::holds_alternative<int32_t>(value));
        if (!allowed) return false;
    }
    return Send(Up::SetRoomProps{props});
}

bool Client::RaiseEvent(int code, const EventPayload& payload) {
    if (!IsConnected() || !_room || _pending == Pending::Leaving) return false;
    return Send(Up::Event{code, payload});
}

void Client::Tick(double now) {
    // Process stamps _heardAt with this value, so silence is measured on the clock given to Tick,
    // while Flush uses the transport's.
    _now = now;
    if (!_outbox.empty()) Flush();
    if (IsConnecting()) {
        if (!_connectStartedAt) _connectStartedAt = now;
        if (now - *_connectStartedAt >= ConnectTimeoutSeconds) {
            _transport.Close();
            End(Cause::ConnectTimeout);
        }
        return;
    }
    if (!IsConnected()) return;
    // Silence is counted from the last text Service processed, not from its arrival, so a caller
    // that runs Tick without Service will time out. Before that limit, pings go out at least
    // PingSeconds apart.
    if (now - _heardAt >= SilenceSeconds) {
        _transport.Close();
        End(Cause::ServerTimeout);
    } else if (now - _heardAt >= PingSeconds && now - _pingedAt >= PingSeconds) {
        _pingedAt = now;
        Send(Up::Ping{});
    }
}

void Client::TransportOpened() {
    if (_state == State::Opening) _inputs.push_back({Input::Opened, {}, 0, {}});
}

void Client::TransportReceived(std::string text) {
    if (IsConnecting() || IsConnected()) _inputs.push_back({Input::Text, std::move(text), 0, {}});
}

void Client::TransportClosed() {
    // Reports that come after End are dropped here.
    if (IsConnecting() || IsConnected()) _inputs.push_back({Input::Closed, {}, 0, {}});
}

void Client::Service() {
    // A callback may make requests, or even disconnect, which clears what is still queued.
    while (!_inputs.empty()) {
        // Taken out of the queue before processing, because End clears _inputs and a reference to
        // the front would dangle.
        Input input = std::move(_inputs.front());
        _inputs.pop_front();
        Process(input);
    }
}

void Client::Process(const Input& input) {
    switch (input.What) {
        case Input::Ended:
            if (_listener) _listener->OnDisconnected(input.Cause);
            return;
        case Input::Local:
            return OnMessage(input.Message);
        case Input::Opened:
            if (_state != State::Opening) return;
            _state = State::Greeting;
            Send(Up::Hello{ProtocolVersion, _nickname});
            return;
        case Input::Closed: {
            // Read before End overwrites _state: a close while Opening is ConnectFailed, one
            // during Greeting is already ConnectionLost.
            const bool wasOpening = _state == State::Opening;
            if (_state == State::Disconnected) return;
            End(wasOpening ? Cause::ConnectFailed : Cause::ConnectionLost);
            return;
        }
        case Input::Text: {
            if (_state != State::Greeting && _state != State::Connected) return;
            // Any text counts as a sign of life, whatever its kind.
            _heardAt = _now;
            auto message = DecodeServerMessage(input.Body);
            if (!message) {
                _transport.Close();
                End(Cause::ProtocolError);
                return;
            }
            return OnMessage(*message);
        }
    }
}

void Client::OnMessage(const ServerMessage& message) {
    IClientListener* l = _listener;
    std::visit(
        [&](const auto& m) {
            using M = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<M, Down::Welcome>) {
                if (_state != State::Greeting) return;
                _state = State::Connected;
                // Both times start now, so the first ping is due only after PingSeconds of
                // silence.
                _heardAt = _pingedAt = _now;
                if (l) l->OnConnected();
            } else if constexpr (std::is_same_v<M, Down::Rejected>) {
                _transport.Close();
                // No Ended report: the rejection callback takes the place of OnDisconnected.
                End(0, false);
                if (l) l->OnAuthenticationRejected(m.Message);
            } else if constexpr (std::is_same_v<M, Down::Bye>) {
                _transport.Close();
                // The listener is told by the queued Ended input, which the running Service loop
                // reaches next.
                End(m.Cause);
            } else if constexpr (std::is_same_v<M, Down::LobbyJoined>) {
                _inLobby = true;
                if (l) l->OnLobbyJoined();
            } else if constexpr (std::is_same_v<M, Down::LobbyLeft>) {
                _inLobby = false;
                if (l) l->OnLobbyLeft();
            } else if constexpr (std::is_same_v<M, Down::RoomList>) {
                if (l) l->OnRoomListUpdate(m.Rooms);
            } else if constexpr (std::is_same_v<M, Down::RoomJoined>) {
                RoomState room{m.Room, m.MaxPlayers, m.Props, {}, m.Master};
                for (const auto& p : m.Players)
                    room.Players.push_back({p.Number, p.Nickname, p.Props});
                _room = std::move(room);
                _localNumber = m.You;
                _pending = Pending::None;
                if (l) l->OnRoomJoined();
            } else if constexpr (std::is_same_v<M, Down::CreateFailed>) {
                _pending = Pending::None;
                if (l) l->OnCreateRoomFailed(m.Code, m.Message);
            } else if constexpr (std::is_same_v<M, Down::JoinFailed>) {
                _pending = Pending::None;
                if (l) l->OnJoinRoomFailed(m.Code, m.Message);
            } else if constexpr (std::is_same_v<M, Down::RandomFailed>) {
                _pending = Pending::None;
                if (l) l->OnJoinRandomFailed(m.Code, m.Message);
            } else if constexpr (std::is_same_v<M, Down::PlayerEntered>) {
                if (!_room) return;
                RoomPlayer player{m.Player.Number, m.Player.Nickname, m.Player.Props};
                // The listener gets the separate copy, which stays valid even if its callback
                // disconnects and resets _room.
                _room->Players.push_back(player);
                if (l) l->OnPlayerEntered(player);
            } else if constexpr (std::is_same_v<M, Down::PlayerLeft>) {
                if (!_room) return;
                auto& players = _room->Players;
                auto it = std::find_if(players.begin(), players.end(),
                                       [&](const RoomPlayer& p) { return p.Number == m.Number; });
                if (it == players.end()) return;
                // Copied before erase, which invalidates the iterator.
                const RoomPlayer gone = *it;
                players.erase(it);
                // Compared before the new number is stored. If master 1 leaves and the message
                // names 2, player 2 is announced; if player 3 leaves and 1 stays master, only the
                // departure is.
                const bool switched = _room->MasterNumber != m.Master;
                _room->MasterNumber = m.Master;
                const RoomPlayer* master = _room->Master();
                const std::optional<RoomPlayer> newMaster =
                    switched && master ? std::optional<RoomPlayer>(*master) : std::nullopt;
                if (l) l->OnPlayerLeft(gone);
                // _room is checked again because OnPlayerLeft may have disconnected.
                if (l && newMaster && _room) l->OnMasterSwitched(*newMaster);
            } else if constexpr (std::is_same_v<M, Down::RoomLeft>) {
                _room.reset();
                _localNumber = 0;
                _pending = Pending::None;
                if (l) l->OnLeftRoom();
                // OnConnected comes again after a leave, unless OnLeftRoom ended the connection.
                if (l && IsConnected() && !_room) l->OnConnected();
            } else if constexpr (std::is_same_v<M, Down::RoomPropsChanged>) {
                if (!_room) return;
                // A merge: keys the message lacks keep their values, and the listener gets only
                // the changed ones.
                for (const auto& [key, value] : m.Props)
                    _room->Props[key] = value;
                if (l) l->OnRoomPropertiesChanged(m.Props);
            } else if constexpr (std::is_same_v<M, Down::PlayerPropsChanged>) {
                RoomPlayer* player = FindPlayer(m.Number);
                if (!player) return;
                for (const auto& [key, value] : m.Props)
                    player->Props[key] = value;
                // A copy again, since the callback may reset _room and the player with it.
                const RoomPlayer copy = *player;
                if (l) l->OnPlayerPropertiesChanged(copy, m.Props);
            } else if constexpr (std::is_same_v<M, Down::Event>) {
                if (_room && l) l->OnEvent(m.Code, m.Data, m.From);
            } else if constexpr (std::is_same_v<M, Down::Refused>) {
                if (l) l->OnRequestRefused(m.Code, m.Message);
            } else if constexpr (std::is_same_v<M, Down::Ping>) {
                // Send lets this pass the waiting messages.
                Send(Up::Pong{});
            }
        },
        message);
}

}  // namespace Tavirone::Rooms
