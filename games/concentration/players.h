#pragma once
// The two seats and how each picks its two cards. The flow calls SelectBegin once a pick, then SelectDo every
// frame until it answers 1: both cards turned. The computer waits its think time before each card; the human turns
// a card with each tap on a face-down card of the table. A seat reaches the table only through SeatServices, so
// the same seats play whole rounds in a simulation.

#include <string>
#include <vector>

#include "core/versus/seats.h"
#include "engine/random.h"
#include "games/concentration/ai.h"
#include "games/concentration/rules.h"

namespace Tavirone::Concentration {

// The computer's think time before each card, by the game speed 1 (slow) to 9 (quick).
inline constexpr ThinkTable PickThinkTable{{2.0f, 1.5f, 1.2f, 1.0f, 0.8f, 0.7f, 0.5f, 0.3f, 0.1f}, 0.05f};

// What a seat asks of the table it plays at.
class SeatServices {
  public:
    virtual ~SeatServices() = default;
    virtual const Table& GetTable() const = 0;
    virtual Engine::Random& Rng() = 0;
    // The frame clock, in seconds.
    virtual double Now() const = 0;
    // The computer's wait before each card.
    virtual float ThinkSeconds() const = 0;
    // Turns the card in `slot` face up for `seat`; false when the table refuses it.
    virtual bool TurnUp(int seat, int slot) = 0;
    // The human's touch: the slot of a card that may be turned, tapped in this frame; -1 for none.
    virtual int TappedSlot() = 0;
    // The prompt to turn two cards, shown at the start of the human's pick and cleared once it is done.
    virtual void ShowPickPrompt(bool shown) = 0;
};

class CommonPlayer : public PlayerBase {
  public:
    CommonPlayer(SeatServices& services, int uid, std::string name)
        : PlayerBase(uid, std::move(name)), _services(services) {}

    int Point = 0;
    int RoundPoint = 0;             // cards held at each round's end, over the game
    std::vector<int> PointProcess;  // cards held at each round's end, a round an entry
    int WinNum = 0;                 // rounds won in the game

    void BeginGame() override {
        RoundPoint = 0;
        PointProcess.clear();
        WinNum = 0;
    }
    void BeginRound() override { Point = 0; }
    virtual void SelectBegin() = 0;
    // 1 once the second card is turned, else 0.
    virtual int SelectDo() = 0;
    int TurnCardNum() const { return _turnCardNum; }

  protected:
    SeatServices& _services;
    int _turnCardNum = 0;
};

class ComPlayer : public CommonPlayer {
  public:
    static constexpr int AltComType = 0, AltComLevel = 0;

    // `comLevel` is the game's level, which sets how well the computer remembers.
    ComPlayer(SeatServices& services, int uid, std::string name, int aiType, int aiLevel, int comUid, int comLevel);

    int AIType = 0, AILevel = 0;
    AIBase& AI() { return _ai; }
    const AIBase& AI() const { return _ai; }
    PickChoice Chosen() const { return {_index1, _index2}; }

    void SelectBegin() override;
    int SelectDo() override;
    float GetWaitTime() const { return _services.ThinkSeconds(); }

  protected:
    AIBase _ai;

  private:
    double _selectStartTime = 0;
    float _waitSecond = 0;
    int _index1 = -1, _index2 = -1;
};

class ManPlayer : public ComPlayer {
  public:
    ManPlayer(SeatServices& services, int uid, std::string name, int playerId);
    void SelectBegin() override;
    int SelectDo() override;
};

// The round's end on both seats: each keeps its count of cards, the seat holding more wins the round, and after the
// last round the game's winner is named.
void ScoreRound(const Table& table, GameInfo& info, CommonPlayer& seat0, CommonPlayer& seat1);

}  // namespace Tavirone::Concentration
