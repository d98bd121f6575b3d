#pragma once
// The seats of a Napoleon game as a scene component, and the human on this device: declaring through the declare
// button and the declaration dialog or passing with the pass button, choosing the three cards to put back into
// the widow by touch and confirming them with the discard button, and playing a card with one tap on it, the
// cards that may not be played greyed.

#include <functional>
#include <memory>

#include "core/versus/seats.h"
#include "games/napoleon/card_data.h"
#include "games/napoleon/players.h"

namespace Tavirone {
class MouseInput;
}

namespace Tavirone::Napoleon {

class CardsManager;
class GameDraw;
class GameInfoComponent;
class PlayersManager;

class ManPlayer : public ComPlayer {
  public:
    static constexpr float OnlineLimitTimeCandidate = 25;
    static constexpr float OnlineLimitTimeChange = 20;
    static constexpr float OnlineLimitTimeSelect = 10;
    static constexpr int DeclareOrPassPrompt = 2314, MustDeclarePrompt = 2315, DiscardPrompt = 2316;
    static constexpr int PlayPrompt = 105;

    ManPlayer(GameInfoComponent& gi, CardsManager& cm, const AIGame& memory, MouseInput& mouse, int uid,
              std::string name, int playerId, std::function<double()> now, OnlineSeats* online = nullptr);

    void CandidateBegin() override;
    int CandidateDo(ActionCandidate& action) override;
    void CandidateEnd() override;
    void ForceCandidateBegin() override;
    int ForceCandidateDo(ActionCandidate& action) override;
    void ForceCandidateEnd() override;
    void ChangeCardsBegin() override;
    int ChangeCardsDo(ActionChange& action) override;
    void ChangeCardsEnd() override;
    void SelectBegin() override;
    int SelectDo(ActionSelect& action) override;
    void SelectEnd() override;

  private:
    CardList MyHand() const;
    // Online, the brain decides for the human who stepped away or whose time ran out.
    bool IsBrainsTurn() const;
    // The answer the buttons and the dialog left, sent on; 0 while there is none.
    int TakeAnswer(ActionCandidate& action);
    void EndBidding();
    GameInfoComponent& _gi;
    CardsManager& _cm;
    MouseInput& _mouse;
};

class PlayersManager : public PlayersManagerBase<CommonPlayer> {
  public:
    static constexpr int MaxPlayerNum = SeatCount;

    void Awake() override;
    // The seats made (the human at seat 0 in single play; online from the room's seating), the first bidder
    // drawn, the plates filled.
    void BeginGame() override;
    void UpdatePlayersName() override;
    ComPlayer& Com(int uid) const { return static_cast<ComPlayer&>(At(uid)); }

    // The computer's waits: a bid and a play.
    std::function<float()> thinkCandidate, thinkSelect;
    // What every computer seat remembers of the round.
    AIGame* memory = nullptr;
    // Online: the room the seats play in, and the first bidder of the seating (drawn by the master as it seats).
    OnlineSeats* online = nullptr;
    int onlineFirstCandidate = 0;

  private:
    GameInfoComponent* _gi = nullptr;
    GameDraw* _gd = nullptr;
    CardsManager* _cm = nullptr;
};

}  // namespace Tavirone::Napoleon
