#pragma once
// A tiny card game that exists only to test the room layer, played exactly as a real online game plays it.
//
// Two to six seats, three cards each from one 52-card deck whose cards are worth their uid. A round: every seat
// passes one card to the next seat at once (event 3, which the master sends for several seats), then three
// tricks in which each seat in turn plays a card (event 4); the highest card takes the trick and a point, and
// leads the next. The computer passes its lowest card and plays its highest; a human here picks one of its cards
// at random after a random pause (its own generator, so that only the network can tell the others). Two or three
// rounds make a game.

#include <string>
#include <vector>

#include "core/flow/game_flow.h"
#include "core/online/online_room.h"

namespace Tavirone::Testing::Toy {

// The toy plays on the states of every game against the computer: the pass is ChangeCards, a trick's turns
// TurnManager, a round's result DispResult and the game's end DispWinner.
using States = VersusStates;

namespace Code {
inline constexpr int Pass = 3;
inline constexpr int Play = 4;
}  // namespace Code

inline constexpr int CardsEach = 3;
inline constexpr int ComProfiles = 6;
inline constexpr double PlayLimitSeconds = 10;

struct PassMove {
    int card = -1;
};
struct PlayMove {
    int card = -1;
};

class SettingsDialog : public OnlineSettingsDialogBase {
  public:
    void OnClickSettingsFinished() override;
    void OnClickInitializeSettingsButton() override;
    void Open() override;
    void Start() override;

  private:
    ButtonSwitch* _seats = nullptr;
    ButtonSwitch* _rounds = nullptr;
};

class GameManager : public GameFlow<GameManager, States>, public IOnlineGame {
  public:
    GameManager() : GameFlow("toy") {}
    static std::string_view StateName(States s) { return VersusStateName(s); }

    void Awake() override;
    void Start() override;

    // Settings.
    int seatCount = 4;
    int roundCount = 2;
    // What the test reads: every applied deal and move in order, the points of the last game, games finished.
    std::vector<std::string> log;
    std::vector<int> finalPoints;
    int gamesFinished = 0;
    int departuresSeen = 0;
    bool inGame = false;
    bool lostConnection = false;
    // Human pauses are drawn from here, so a test can make one slow.
    double maxHumanPause = 1.5;
    std::vector<std::vector<int>> hands;
    std::vector<int> points;

    OnlineRoom& Room() const { return *_room; }
    OnlineGameClientBase& Client() const { return *_client; }
    void OnClickOnlineButton();
    void OnClickBackButton();

    // IOnlineGame
    void GoToOnlineState(VersusStates state) override;
    int NewRoomSeatCount() const override { return seatCount; }
    int NewRoomRoundCount() const override { return roundCount; }
    void WriteRuleProperties(Rooms::Properties& props, std::vector<std::string>& listed) const override;
    void ResetRulesToDefaults() override;
    bool ReadRuleProperties(const Rooms::Properties& props, const Online::RoomInfo& info, bool apply,
                            std::vector<std::string>& icons) override;
    void EndGame() override;
    void OnSeatDeparted(int seat) override;
    void SetSeatNameColor(int seat, bool active) override;

  private:
    void Init_Enter();
    void BeforeGame_Enter();
    void BeforeRound_Enter();
    void BeforeRound_Update();
    void Pass_Enter();
    void Pass_Update();
    void Turn_Enter();
    void Turn_Update();
    void RoundResult_Enter();
    void RoundResult_Update();
    void GameOver_Enter();

    int Brain(int seat, bool pass) const;
    bool Holds(int seat, int card) const;
    void ApplyPlay(int seat, int card);
    void ShowSeats();

    OnlineRoom* _room = nullptr;
    OnlineGameClientBase* _client = nullptr;
    GameInfoOnline* _info = nullptr;
    int _round = 0;
    int _seats = 0;
    std::vector<int> _pass;
    SimultaneousChoice _choice;
    int _leader = 0, _turn = 0, _trickCount = 0, _played = 0;
    int _bestSeat = -1, _bestCard = -1;
    double _decideAt = 0;
    bool _humanTiming = false;
};

// The toy's scene for the harness.
const Engine::SceneRegistry& Registry();

}  // namespace Tavirone::Testing::Toy
