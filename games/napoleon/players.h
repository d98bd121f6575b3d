#pragma once
// The seats' side of the turn contract: the flow calls a phase's Begin once, its Do every frame until it answers
// 1 with the decision in its record, then its End. The phases are the bidding turn, the forced declaration, the
// Napoleon's exchange with the widow and the play. A computer seat thinks for the time the game speed gives (the
// bidding has its own table) and then asks its mind; the human and remote seats derive from it, so that the
// computer can play for them at any turn.

#include <functional>
#include <optional>
#include <string>

#include "core/versus/online_seat.h"
#include "core/versus/seats.h"
#include "games/napoleon/ai.h"
#include "games/napoleon/events.h"
#include "games/napoleon/game_info.h"
#include "games/napoleon/table.h"

namespace Tavirone::Napoleon {

struct ActionChange {
    Hand ChangeCards;
};
struct ActionSelect {
    CardID TargetCard = CardID::SA;
};

// What the seats of an online table ask of the room around them, beside the shared services; absent in single play
// and in the simulation of the rules, where every seat is decided where it sits.
class OnlineSeats : public virtual OnlineSeatServices {
  public:
    // What arrived for a seat played elsewhere, checked against the table (nothing yet, or nothing that fits).
    virtual std::optional<CandidateMove> TakeCandidate(int uid) = 0;
    // The exchange names no seat: it is taken for the round's Napoleon.
    virtual std::optional<ChangeMove> TakeChange(int uid) = 0;
    virtual std::optional<PlayMove> TakePlay(int uid) = 0;
    // A decision made here goes to the other devices.
    virtual void SendCandidate(int uid, const CandidateMove& move) = 0;
    virtual void SendChange(const Hand& cards) = 0;
    virtual void SendPlay(int uid, CardID card) = 0;
};

// A seat as the table and the screen see it (kind, name, screen place: PlayerBase) and as the flow drives it.
class CommonPlayer : public PlayerBase {
  public:
    CommonPlayer(const Table& table, int uid, std::string name = {})
        : PlayerBase(uid, std::move(name)), _table(table) {}

    virtual void CandidateBegin() = 0;
    virtual int CandidateDo(ActionCandidate& action) = 0;
    virtual void CandidateEnd() = 0;
    virtual void ForceCandidateBegin() = 0;
    virtual int ForceCandidateDo(ActionCandidate& action) = 0;
    virtual void ForceCandidateEnd() = 0;
    virtual void ChangeCardsBegin() = 0;
    virtual int ChangeCardsDo(ActionChange& action) = 0;
    virtual void ChangeCardsEnd() = 0;
    virtual void SelectBegin() = 0;
    virtual int SelectDo(ActionSelect& action) = 0;
    virtual void SelectEnd() = 0;

  protected:
    const Table& _table;
};

class ComPlayer : public CommonPlayer {
  public:
    static constexpr int AltComType = Napoleon::AltComType;  // the mind of a human or remote seat
    static constexpr int AltComLevel = 2;

    // `now` is the frame clock in seconds; `thinkCandidate` and `thinkSelect` the waits of a bid and of a play.
    ComPlayer(const Table& table, const AIGame& memory, int uid, int aiType, int aiLevel, std::function<double()> now,
              std::function<float()> thinkCandidate, std::function<float()> thinkSelect, std::string name = {},
              OnlineSeats* online = nullptr);

    int AIType() const { return _aiType; }
    int AILevel() const { return _aiLevel; }
    const AIBase& AI() const { return _ai; }

    void CandidateBegin() override;
    int CandidateDo(ActionCandidate& action) override;
    void CandidateEnd() override {}
    void ForceCandidateBegin() override {}
    // Decides at once, at the declaration line.
    int ForceCandidateDo(ActionCandidate& action) override;
    void ForceCandidateEnd() override {}
    void ChangeCardsBegin() override {}
    // Decides at once: the exchange takes no think time.
    int ChangeCardsDo(ActionChange& action) override;
    void ChangeCardsEnd() override {}
    void SelectBegin() override;
    int SelectDo(ActionSelect& action) override;
    void SelectEnd() override {}

  protected:
    // Online: the room this seat plays in; null in single play.
    OnlineSeats* _online;
    // The brain's decisions, sent to the others online.
    void DecideCandidate(ActionCandidate& action, bool forced);
    void DecideChange(ActionChange& action);
    CardID DecidePlay();

  private:
    bool IsThinking() const { return _now() - _startTime <= _waitSecond; }
    int _aiType;
    int _aiLevel;
    AIBase _ai;
    std::function<double()> _now;
    std::function<float()> _thinkCandidate, _thinkSelect;
    double _startTime = 0;
    float _waitSecond = 0;
};

// Online, every seat that is not this device's human: a player elsewhere, or a computer seat. It plays what
// arrived for it; where this device decides it (the master's computer seats and the seats of players who left)
// and nothing has arrived, its brain decides and the move is sent.
class NetPlayer : public ComPlayer {
  public:
    using ComPlayer::ComPlayer;
    int CandidateDo(ActionCandidate& action) override;
    int ForceCandidateDo(ActionCandidate& action) override;
    int ChangeCardsDo(ActionChange& action) override;
    int SelectDo(ActionSelect& action) override;

  private:
    static void Apply(const CandidateMove& move, ActionCandidate& action);
};

}  // namespace Tavirone::Napoleon
