#pragma once
// The computer seat's side of the turn contract: the flow calls a phase's Begin once, its Do every frame until it
// answers 1 with the decision made, then its End. The double-nil decision is taken at once; a bid and a play wait
// the think time of the game speed first. The human seat derives from it and answers the phases itself, so that
// its mind is told what happens like the others'.

#include <functional>
#include <string>

#include "core/versus/seats.h"
#include "games/spades/ai.h"

namespace Tavirone::Spades {

// The play a seat decided: the card to put on the table.
struct ActionSelect {
    enum class ActionType { Lead = 0 };
    ActionType action = ActionType::Lead;
    CardID hand = CardID::SA;
};

class ComPlayer : public PlayerBase {
  public:
    // `now` is the frame clock in seconds; `gameSpeed` the saved speed, read when each decision begins.
    ComPlayer(const Table& table, int uid, int aiType, int aiLevel, int comUid, std::function<double()> now,
              std::function<int()> gameSpeed, std::string name = {});

    int AIType() const { return _aiType; }
    int AILevel() const { return _aiLevel; }
    AIAdvanced& AI() { return _ai; }
    const AIAdvanced& AI() const { return _ai; }

    void BeginGame() override;
    // The seat's own decisions back to none, and its mind to a full pack.
    void BeginRound() override;

    virtual void SelectDoubleNilBegin() {}
    virtual int SelectDoubleNilDo();
    virtual void SelectDoubleNilEnd() {}
    // The double nil declared in this round's decision.
    bool IsDoubleNil() const { return _isDoubleNil; }

    virtual void SelectBidBegin();
    // 1 once Bid() holds the bid: at once after a double nil (0), else after the think time.
    virtual int SelectBidDo();
    virtual void SelectBidEnd() {}
    int Bid() const { return _bid; }

    virtual void SelectBegin();
    virtual int SelectDo(ActionSelect& action);
    virtual void SelectEnd() {}

    void FirstSetAIContext() { _ai.FirstSetAIContext(); }
    void SetAIContextBid(int uid, int bid, bool isDoubleNil) { _ai.SetAIContextBid(uid, bid, isDoubleNil); }
    void SetAIContext(int uid, CardID card) { _ai.SetAIContext(uid, card); }
    void SetAIContext2(int uid, int made) { _ai.SetAIContext2(uid, made); }

  protected:
    // The decisions of this round, written by the seat that answers its own phases.
    bool _isDoubleNil = false;
    int _bid = -1;

  private:
    int _aiType;
    int _aiLevel;  // kept with the profile; the mind does not read it
    AIAdvanced _ai;
    std::function<double()> _now;
    std::function<int()> _gameSpeed;
    double _selectStartTime = 0;
    float _waitSecond = 0;
};

}  // namespace Tavirone::Spades
