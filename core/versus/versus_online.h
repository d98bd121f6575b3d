#pragma once
// Online play of a game against the computer: what the online games do alike around the room layer
// (core/online). The title's online button and the back button online; a game's seats from the room's seating
// (this device's human, the computer seats the master plays, and the seats played elsewhere); each round's deal
// and any deal in the middle of a round; the human's timed decisions with the leave-temporarily button and the
// time bar; the moves of seats played elsewhere and the takeover of those whose player left; the result table
// that goes on by itself; the game's end, a departure's name colour and a lost connection.
//
//     class GameManager : public VersusOnlineFlow<GameManager, Parts> { ... };
//
// The game fills the client's shape and move readers, gives its rule properties (IOnlineGame's
// NewRoomSeatCount, NewRoomRoundCount, WriteRuleProperties, ReadRuleProperties, ResetRulesToDefaults), and calls
// from its own states:
//
//     BeforeGame    TakeOnlineSeating() before its seats are made (PlayersManagerBase::SeatOnline reads it),
//                   OnlineGameBegun() after
//     BeforeRound   BeginOnlineRound(round) on entry, then NextDeal(deckSize) every frame until it gives the order
//     a seat's turn the seats ask the flow as their OnlineSeatServices (core/versus/online_seat.h): this device's
//                   human BeginTimedDecision / IsTimeUp / EndTimedDecision, IsAway; any other seat
//                   BrainPlays(seat) → its brain decides and SendMove; else TakeMove<T>(...)
//     a departure   OnSeatLeft(seat), after the seats' types follow the room's
//
// A seat is played by the brain here only when this device decides it and nothing has arrived for it, so a
// master that takes a seat over first uses the moves its player had already sent.

#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

#include "core/online/online_room.h"
#include "core/versus/online_seat.h"
#include "core/versus/play_record.h"
#include "core/versus/versus_flow.h"
#include "core/widgets/palette.h"

namespace Tavirone {

template <class Derived, class Parts>
class VersusOnlineFlow : public VersusFlow<Derived, Parts>, public IOnlineGame, public virtual OnlineSeatServices {
    using Base = VersusFlow<Derived, Parts>;

  public:
    using Base::Base;

    // The name of a seat whose player has left.
    static Engine::Color DepartedColor() { return Palette::RedOnDark; }

    // The title's online button.
    void OnClickOnlineButton() {
        if (this->CurrentState() != VersusStates::Title) return;
        this->SetMode(GameMode::Online);
        _room->OnClickOnlineButton();
    }
    // The back button: online the leave-room dialog, in single play the question.
    void OnClickBackToHomeButton() {
        if (IsOnlineMode()) return _room->OnClickBackButton();
        Base::OnClickBackToHomeButton();
    }

    bool IsOnlineMode() const { return this->TableInfo().IsOnline(); }
    bool IsOnlineMaster() const { return IsOnlineMode() && _client->IsMaster(); }
    // OnlineSeatServices, the same in every game of the rooms.
    bool BrainPlays(int uid) const override { return BrainDecides(uid); }
    bool IsAway() const override { return IsOnlineMode() && _info->LeaveTempFlag; }
    void BeginTimedDecision(double limitSeconds, bool inEveryRoom = false) override {
        if (IsOnlineMode()) _info->BeginDecision(limitSeconds, inEveryRoom);
    }
    bool IsTimeUp() override { return IsOnlineMode() && _info->UpdateDecision(); }
    void EndTimedDecision() override {
        if (IsOnlineMode()) _info->EndDecision();
    }
    OnlineRoom& Room() const { return *_room; }
    OnlineGameClientBase& Client() const { return *_client; }
    // Every deal and move applied, for the tests and the simulations; the game writes it.
    const PlayRecord& Record() const { return _record; }
    // Seats are made for a game (from its start to its end).
    bool HasSeats() const { return this->_pm->Count() > 0; }

    // IOnlineGame, alike in every game.
    void GoToOnlineState(VersusStates state) override { this->ChangeState(state); }
    void EndGame() override { this->EndGameProcess(); }
    void OnSeatDeparted(int seat) override {
        // The room layer has made the seat (and, on a master that has just taken over, every earlier leaver and
        // computer seat) the master's: the players follow.
        const auto& seats = _client->Seats();
        for (size_t i = 0; i < seats.size() && i < this->_pm->Players.size(); ++i)
            this->_pm->Players[i]->Type = seats[i].type;
        OnSeatLeft(seat);
    }
    void SetSeatNameColor(int seat, bool active) override {
        if (seat < 0 || seat >= this->_pm->Count()) return;
        this->_gd->SetPlayerTextColor(this->_pm->At(seat).DispIndex,
                                      active ? Parts::GameDraw::White() : DepartedColor());
    }
    // Every open dialog of the scene but the room layer's own.
    void CloseGameDialogs() override {
        for (const auto& component : this->GetScene().Components())
            if (auto* dialog = dynamic_cast<DialogBase*>(component.get()))
                if (dialog->IsOpen() && !_room->IsRoomDialog(dialog)) dialog->Close();
    }

  protected:
    // The versus parts, the room layer's parts, the online button and the online states.
    void FindVersusOnlineParts() {
        this->FindVersusParts();
        auto& scene = this->GetScene();
        _room = scene.template Get<OnlineRoom>();
        _client = scene.template Get<OnlineGameClientBase>();
        _info = scene.template Get<GameInfoOnline>();
        _room->SetGame(this);
        _client->shape.gameId = this->gameID;
        scene.Controls().template Find<Engine::ButtonControl>("onlineButton").OnClick([this] {
            static_cast<Derived*>(this)->OnClickOnlineButton();
        });
        BindOnlineStates(this->_fsm, *_room);
    }
    // A seat's player left the room (every client sees it at its own time): the game's own reaction.
    virtual void OnSeatLeft(int seat) { (void)seat; }

    // BeforeGame: online, the room's seating goes to the seats manager (the master seats everybody and sends it);
    // false when there is none (the room emptied as the game started): the game cannot begin and goes back to the
    // room. Single play clears it.
    bool TakeOnlineSeating() {
        this->_pm->Seating.clear();
        if (!IsOnlineMode()) return true;
        this->_pm->Seating = _room->SeatPlayers(this->_pm->PlayerNum);
        if (!this->_pm->Seating.empty()) return true;
        Engine::Log::Info(this->gameID + ": a game began with no seating");
        this->ChangeState(VersusStates::Room);
        return false;
    }
    // BeforeGame's entry of a game whose parts all begin alike: the seats from the room's seating (or single
    // play's), then the drawing, the seats, the cards and the table begun, the room told and the record opened.
    // False when the game cannot begin (no seating: back to the room).
    bool BeginVersusGame() {
        if (!TakeOnlineSeating()) return false;
        this->_gd->BeginGame();
        this->_pm->BeginGame();
        this->_cm->BeginGame();
        this->_gi->BeginGame();
        OnlineGameBegun();
        _record.BeginGame();
        SoundManager::Instance().Play("button2");
        return true;
    }
    // BeforeGame, once the seats are made.
    void OnlineGameBegun() {
        if (IsOnlineMode()) _room->OnBeforeGame();
    }
    // BeforeRound's entry: the round that begins.
    void BeginOnlineRound(int round) {
        if (IsOnlineMode()) _room->OnBeforeRound(round);
    }
    // The order of the next deal: shuffled here in single play and on the master, else the master's when it has
    // arrived. Nothing yet: ask again in the next frame.
    std::optional<std::vector<int>> NextDeal(int deckSize) {
        auto shuffle = [this, deckSize] { return this->GetApp().Rng().ShuffledIndices(deckSize); };
        if (!IsOnlineMode()) return shuffle();
        return _room->DealWhenReady(shuffle);
    }

    // BeforeRound, every frame until it answers true: the next deal once it is here (at once in single play and on
    // the master), recorded, the seats' round begun, the cards dealt on the table and the round shown.
    bool BeginRoundOnDeal(int deckSize) {
        auto order = NextDeal(deckSize);
        if (!order) return false;
        // A game that also deals in the middle of a round (a reshuffle) takes orders of other lengths: one that is
        // not a whole deal where a round begins ends the game as a move that does not fit.
        if (static_cast<int>(order->size()) != deckSize) {
            _client->BadMove("a deal of " + std::to_string(order->size()) + " cards where a round begins");
            return false;
        }
        _record.AddDeal(*order);
        this->_pm->BeginRound();
        this->_cm->ReceivedOrder = std::move(*order);
        this->_cm->BeginRound();
        this->_gi->Sync();
        this->_gd->BeginRound();
        return true;
    }
    // The brain decides for a seat not this device's human: single play, or online one decided here (a computer
    // seat or a departed player's, on the master) for which nothing has arrived.
    bool BrainDecides(int seat) const { return !IsOnlineMode() || _client->ShouldBrainDecide(seat); }
    // This device decides the seat now: single play always; online its own human, and on the master the computer
    // seats and those whose player left.
    bool IsDecidedHere(int seat) const { return !IsOnlineMode() || _client->IsDecidedHere(seat); }
    // The oldest move arrived for the seat when it is of this code and fits; one that does not fit ends the game
    // as a lost connection does.
    template <class T>
    std::optional<T> TakeMove(int seat, int code, const std::function<bool(const T&)>& fits) {
        return _client->template TakeMove<T>(seat, code, fits);
    }
    void SendMove(int code, const Rooms::EventPayload& payload) {
        if (IsOnlineMode()) _client->SendMove(code, payload);
    }

    // The result table online: by itself after its time, back to the room or out of it at the game's end.
    double ResultAdvanceSeconds(bool isLastRound) const override {
        return IsOnlineMode() ? _room->ResultAdvanceSeconds(isLastRound) : -1;
    }
    void OnGameResultLeft(bool byNext) override { _room->OnGameResultLeft(byNext); }
    // The last result shows without the away button and the time bar, and the leaver watch stops.
    void OnGameOver() override {
        if (IsOnlineMode()) _room->OnGameEnd();
    }
    bool IsOnlineGame() const override { return IsOnlineMode(); }

    // The table's copy of the away flag and the time limit follows the online controls before the states run.
    void Update() override {
        GameInfoBase& table = this->TableInfo();
        table.LeaveTempFlag = IsOnlineMode() && _info->LeaveTempFlag;
        table.IsLimitTime = _info->IsLimitTime;
        Base::Update();
    }

    PlayRecord _record;
    OnlineRoom* _room = nullptr;
    OnlineGameClientBase* _client = nullptr;
    GameInfoOnline* _info = nullptr;
};

}  // namespace Tavirone
