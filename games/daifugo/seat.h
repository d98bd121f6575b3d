#pragma once
// One seat of a Daifugo game as the rules see it: the hand, the plays on the current table, the exchange choice,
// how the round ended for it, its class and its points. Human, computer and remote seats answer the same phases.

#include <optional>
#include <string>
#include <vector>

#include "core/versus/online_seat.h"
#include "core/versus/seats.h"
#include "games/daifugo/card_data.h"

namespace Tavirone::Daifugo {

// Best first.
enum class DaifugoClass { Daifugo = 0, Fugo = 1, Heimin = 2, Hinmin = 3, Daihinmin = 4 };

// The decision of one turn.
struct ActionSelect {
    bool IsPass = false;
    CardList TargetCards;
};
// The cards a seat gives in the exchange.
struct ActionChange {
    CardList ChangeCards;
};

// A seat's exchange and a seat's play as they travel between devices: card uids.
struct ExchangeMove {
    std::vector<int> uids;
};
struct PlayMove {
    bool isPass = false;
    std::vector<int> uids;
};

class CommonPlayer;

// What a seat may ask of the scene around it, beside the room's shared services; absent in a simulation, where
// every decision is immediate.
class SeatServices : public virtual OnlineSeatServices {
  public:
    virtual double Now() const = 0;
    virtual int GameSpeed() const = 0;
    virtual bool IsOnlineMaster() const = 0;
    // The table's cards are laid out again and put there at once.
    virtual void RefreshLayout() = 0;
    virtual void ReleaseSelectionOf(const CardList& hand) = 0;
    // Online, a decision travels to the other devices.
    virtual void SendSelect(int uid, bool isPass, const std::vector<int>& cardUids) = 0;
    // What arrived for a seat played elsewhere, checked (nothing yet, or nothing that fits).
    virtual std::optional<ExchangeMove> TakeExchange(const CommonPlayer& seat) = 0;
    virtual std::optional<PlayMove> TakePlay(const CommonPlayer& seat) = 0;
};

class CommonPlayer : public PlayerBase {
  public:
    CommonPlayer(int uid, std::string name) : PlayerBase(uid, std::move(name)) {}

    CardList Cards;
    std::vector<Daifugo::CardList> Fields;
    ActionChange ChangeAction;
    bool ChangeFinishFlag = false;
    bool IsGoal = false;
    bool IsFoul = false;
    bool IsMiyakoOchi = false;
    DaifugoClass MyClass = DaifugoClass::Heimin;
    DaifugoClass PrevClass = DaifugoClass::Heimin;
    int Ranking = -1;
    int RoundPoint = 0;
    std::vector<int> PointProcess;
    int KakumeiLead = 0;

    void BeginGame() override {
        RoundPoint = 0;
        PointProcess.clear();
        MyClass = DaifugoClass::Heimin;
    }
    void BeginRound() override {
        IsMiyakoOchi = IsGoal = IsFoul = false;
        Ranking = -1;
        PrevClass = MyClass;
        KakumeiLead = 0;
    }

    virtual void ChangeCardsBegin() = 0;
    virtual int ChangeCardsDo() = 0;
    virtual void ChangeCardsEnd() = 0;
    virtual void SelectBegin() = 0;
    virtual int SelectDo(ActionSelect& action) = 0;
    virtual void SelectEnd() = 0;

    // Points by finishing place among `playerNum`: +2, +1 for the first two, −1, −2 for the last two.
    static int PointsFor(int ranking, int playerNum);
    static DaifugoClass ClassFor(int ranking, int playerNum);
    void AddPoint(int playerNum) {
        const int p = PointsFor(Ranking, playerNum);
        PointProcess.push_back(p);
        RoundPoint += p;
    }
    void UpdateMyClass(int playerNum) { MyClass = ClassFor(Ranking, playerNum); }

    void RemoveFromHand(const CardData* card) {
        for (auto it = Cards.begin(); it != Cards.end(); ++it)
            if (*it == card) {
                Cards.erase(it);
                return;
            }
    }
    bool Holds(const CardData* card) const {
        for (const CardData* c : Cards)
            if (c == card) return true;
        return false;
    }

    SeatServices* services = nullptr;
};

inline int CommonPlayer::PointsFor(int r, int n) {
    if (r == 0) return 2;
    if (r == 1) return 1;
    if (r == n - 2) return -1;
    if (r == n - 1) return -2;
    return 0;
}
inline DaifugoClass CommonPlayer::ClassFor(int r, int n) {
    if (r == 0) return DaifugoClass::Daifugo;
    if (r == 1) return DaifugoClass::Fugo;
    if (r == n - 2) return DaifugoClass::Hinmin;
    if (r == n - 1) return DaifugoClass::Daihinmin;
    return DaifugoClass::Heimin;
}

using Seats = std::vector<CommonPlayer*>;

}  // namespace Tavirone::Daifugo
