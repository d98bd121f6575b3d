#pragma once
// The seats of a Seven Bridge game as a scene component, and the human on this device. In its turn the human
// taps hand cards to select them, then the discard pile to discard the one selected, the free meld area to put
// the selected cards down as a meld, or a table meld to lay them off; a move the rules refuse is explained on the
// message bar. After another seat's discard the pong, chow and skip buttons show when it can claim; with several
// pairs to choose from, a tap on a pair's card shows the pair and a second tap claims with it.

#include <memory>

#include "core/versus/seats.h"
#include "games/sevenbridge/cards_manager.h"
#include "games/sevenbridge/players.h"

namespace Tavirone {
class MouseInput;
}

namespace Tavirone::SevenBridge {

class GameDraw;
class GameInfoComponent;

class ManPlayer : public ComPlayer {
  public:
    static constexpr float OnlineLimitTimeSelect = 10;
    static constexpr float OnlineLimitTimePongChow = 4;
    static constexpr float MessageSeconds = 3;
    enum class PointedType { Hand = 0, Discard = 1, Meld = 2, MeldArea = 3, None = 4 };

    ManPlayer(GameInfoComponent& gi, CardsManager& cm, GameDraw& gd, MouseInput& mouse, int uid, std::string name,
              int playerId, std::function<double()> now, Engine::Random& rng, OnlineSeats* online = nullptr);

    void SelectBegin() override;
    int SelectDo(ActionSelect& action) override;
    void SelectEnd() override;
    void PongChowBegin() override;
    int PongChowDo(ActionPongChow& action) override;
    // The question is over, answered or not: the buttons, the time bar, a pair being chosen and its prompt go.
    void PongChowEnd() override;

    bool IsChoosingPair() const { return _isPongChowSetSelectMode; }
    // The pair of each representative card in pair choice, in pair order (-1: a pair that cannot be chosen).
    const std::vector<int>& Representatives() const { return _representCard; }

  private:
    CardList MyHand() const;
    PointedType GetMousePointed();
    // The reason a move of the selected cards is refused, as a message; 0 when it is allowed.
    int RefusalOfMeld(const Hand& cards) const;
    int RefusalOfLayoff(const Hand& cards, int meld) const;
    void ReleaseHandSelection();
    void PairChoiceBegin(bool pong);
    int PairChoiceStep(ActionPongChow& action);
    void Message(int id) const;
    // The answer decided here, sent to the others online.
    void Send(const ActionPongChow& action);

    GameInfoComponent& _gi;
    CardsManager& _cm;
    GameDraw& _gd;
    MouseInput& _mouse;
    CardData* _pointedCard = nullptr;
    int _pointedMeldIndex = -1;
    bool _isSortSelectBegin = false;
    bool _sortAnswered = false;
    bool _isPongChowSetSelectMode = false;
    bool _isPongSet = true;
    std::vector<ClaimPair> _pairs;
    std::vector<int> _representCard;  // one a pair: the uid of the card that stands for it, -1 for none
    CardID _targetCard = CardID::Joker;
    bool _hasTarget = false;
    int _pointedIndex = -1;
};

class PlayersManager : public PlayersManagerBase<CommonPlayer> {
  public:
    static constexpr int MaxPlayerNum = SevenBridge::MaxPlayerNum;

    void Awake() override;
    // The seats made (the human at seat 0 in single play; online from the room's seating) and the plates filled.
    void BeginGame() override;
    // Every plate: the seat's name, its match total and its matches won.
    void UpdatePlayersName() override;
    CommonPlayer& Turn() const;
    // Every seat's mind is told that a card became visible (false) or went back into the pool (true).
    void RecordRemain(CardID card, bool isRemain) const;

    // The computer's wait for a decision.
    std::function<float()> thinkSeconds;
    // Online: the room the seats play in.
    OnlineSeats* online = nullptr;

  private:
    GameInfoComponent* _gi = nullptr;
    GameDraw* _gd = nullptr;
    CardsManager* _cm = nullptr;
};

}  // namespace Tavirone::SevenBridge
