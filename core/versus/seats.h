#pragma once
// The seats of a game against the computer: who sits where (the human on this device, computer opponents and,
// online, the players on other devices), the computer profiles a scene offers, and the table state every such
// game shares (mode, turn, round, the ring of seats). Seat numbers are the rules' view; display indices put the
// local player at the bottom of the screen and the others round the table after it.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/saves/save_data_global.h"
#include "engine/json.h"
#include "engine/random.h"
#include "engine/scene.h"

namespace Tavirone {

enum class GameMode { Single = 0, Online = 1 };
enum class PlayerCategory { Man = 0, Com = 1, Net = 2 };

// One computer opponent as the scene's data lists it; `uid` equals its position in the list.
struct ComInfo {
    std::string label;
    int uid = 0;
    int aiType = 0;
    int aiLevel = 0;
};

// Reads the "comInfo" array of a game's data: [{"label": {"en": .., "ja": ..}, "aiType": 0, "aiLevel": 2}, ...].
// Labels are picked in `language`; uids are list positions, so that a profile id sent between devices indexes the
// same list everywhere.
std::vector<ComInfo> ReadComInfos(const Engine::Json& list, const std::string& language);

// A seat's name inside a message: at most `maxChars` characters, a longer one cut and ended with an ellipsis, so
// that the message around it still shows.
std::string NameInMessage(const std::string& name, size_t maxChars = 12);

// (seat − local seat) modulo the seat count, never negative.
int DisplayIndexOf(int uid, int myUid, int playerNum);

// One seat of an online game as this device sees it, from the room's seating.
struct OnlineSeat {
    PlayerCategory type = PlayerCategory::Com;
    int playerNumber = -1;  // the seat's human, -1 for a computer seat
    int comUid = -1;        // the computer profile of a computer seat
    bool active = false;    // a human's seat while the human is in the room
    std::string name;       // a human's nickname; empty for a computer seat or one who had already left
};

class PlayerBase {
  public:
    PlayerBase(int uid, std::string name) : Uid(uid), Name(std::move(name)) {}
    virtual ~PlayerBase() = default;

    PlayerCategory Type = PlayerCategory::Com;
    int Uid = 0;
    std::string Name;
    int PlayerId = -1;  // the rooms service's number of the seat's human; -1 offline and for computer seats
    int ComUid = 0;
    int DispIndex = 0;

    bool IsMan() const { return Type == PlayerCategory::Man; }
    bool IsCom() const { return Type == PlayerCategory::Com; }
    bool IsNet() const { return Type == PlayerCategory::Net; }

    virtual void BeginGame() {}
    virtual void BeginRound() {}
};

// Owns the seats of one game, indexed by seat number.
template <class T>
class PlayersManagerBase : public Engine::Component {
  public:
    std::vector<ComInfo> comInfo;
    int PlayerNum = 4;
    // The most humans a seating takes: one in single play; an online game sets its room's largest seat count.
    int MaxManPlayerNum = 1;
    int MyUid = 0;
    // The profile's display name, taken when the component starts; the human's seat is named with it.
    std::string PlayerName;
    std::vector<std::unique_ptr<T>> Players;
    // Online: the room's seating as this device sees it, handed over before BeginGame; empty in single play.
    std::vector<OnlineSeat> Seating;

    T& Mine() const { return *Players[MyUid]; }
    T& At(int uid) const { return *Players[uid]; }
    int Count() const { return static_cast<int>(Players.size()); }
    bool IsOtherPlayerAllCom() const {
        for (const auto& p : Players)
            if (p->Uid != MyUid && !p->IsCom()) return false;
        return true;
    }

    void Start() override { PlayerName = SaveDataGlobal::Instance().DisplayName; }

    virtual void BeginGame() = 0;
    virtual void BeginRound() {
        for (auto& p : Players)
            p->BeginRound();
    }
    virtual void EndGame() { Players.clear(); }
    // Every seat's name (and whatever the game shows beside it) on the plate of its display index.
    virtual void UpdatePlayersName() = 0;

  protected:
    // Single play: the human at seat 0, then one computer a seat, from profiles drawn at random, each at most
    // once; then every seat's place on the screen. `makeMan(uid)` and `makeCom(uid, profile)` make the seats.
    template <class MakeMan, class MakeCom>
    void SeatSingle(Engine::Random& rng, MakeMan makeMan, MakeCom makeCom) {
        Players.clear();
        Players.push_back(makeMan(0));
        const auto order = RandomProfileOrder(rng, static_cast<int>(comInfo.size()));
        for (int s = 1; s < PlayerNum && s - 1 < static_cast<int>(order.size()); ++s)
            if (const ComInfo* info = FindComInfo(order[static_cast<size_t>(s - 1)]))
                Players.push_back(makeCom(s, *info));
        PlayerNum = Count();
        FixDisplayIndices();
    }
    // Online, from Seating: this device's human (`makeMan(uid, playerId)`), the computer seats this device plays
    // (`makeCom(uid, profile)`, the master's), and every other seat (`makeNet(uid, name, playerId, profile)`: a
    // human elsewhere with a null profile, or a computer seat that the master plays, named after its profile).
    template <class MakeMan, class MakeCom, class MakeNet>
    void SeatOnline(MakeMan makeMan, MakeCom makeCom, MakeNet makeNet) {
        Players.clear();
        for (int s = 0; s < static_cast<int>(Seating.size()); ++s) {
            const OnlineSeat& seat = Seating[static_cast<size_t>(s)];
            const ComInfo* profile = seat.playerNumber < 0 ? FindComInfo(seat.comUid) : nullptr;
            if (seat.type == PlayerCategory::Man)
                Players.push_back(makeMan(s, seat.playerNumber));
            else if (seat.type == PlayerCategory::Com && profile)
                Players.push_back(makeCom(s, *profile));
            else
                Players.push_back(makeNet(s, profile ? profile->label : seat.name, seat.playerNumber, profile));
        }
        PlayerNum = Count();
        FixDisplayIndices();
    }
    // Online, where every seat but this device's human is one remote seat type, a computer seat too (a master
    // that has just taken over may hold its predecessor's moves for it): `makeRemote(uid, name, profile)` makes
    // it, with a null profile for a human elsewhere; its kind, player number and profile are set here.
    template <class MakeMan, class MakeRemote>
    void SeatOnlineRemote(MakeMan makeMan, MakeRemote makeRemote) {
        SeatOnline(
            makeMan,
            [&](int uid, const ComInfo& info) -> std::unique_ptr<T> {
                auto seat = makeRemote(uid, info.label, &info);
                seat->Type = PlayerCategory::Com;
                seat->ComUid = info.uid;
                return seat;
            },
            [&](int uid, const std::string& name, int playerId, const ComInfo* profile) -> std::unique_ptr<T> {
                auto seat = makeRemote(uid, name, profile);
                seat->Type = PlayerCategory::Net;
                seat->PlayerId = playerId;
                if (profile) seat->ComUid = profile->uid;
                return seat;
            });
    }
    // After a seating: the local seat and every seat's place on the screen.
    void FixDisplayIndices() {
        MyUid = 0;
        for (const auto& p : Players)
            if (p->IsMan()) {
                MyUid = p->Uid;
                break;
            }
        for (auto& p : Players)
            p->DispIndex = DisplayIndexOf(p->Uid, MyUid, PlayerNum);
    }
    // The profile ids 0 … n − 1 in a random order, one draw each.
    static std::vector<int> RandomProfileOrder(Engine::Random& rng, int n) { return rng.ShuffledIndices(n); }
    const ComInfo* FindComInfo(int uid) const {
        for (const auto& c : comInfo)
            if (c.uid == uid) return &c;
        return nullptr;
    }
};

// Mode, turn, round and the ring of seats that a game steps through to pass the turn.
class GameInfoBase {
  public:
    virtual ~GameInfoBase() = default;
    GameMode Mode = GameMode::Single;
    int TurnUid = 0;
    int Round = 0;
    std::vector<int> TurnRing;
    bool LeaveTempFlag = false;
    bool IsLimitTime = false;

    bool IsOnline() const { return Mode == GameMode::Online; }
    bool IsSingleMode() const { return Mode == GameMode::Single; }
    bool IsOnlineMode() const { return IsOnline(); }
    // The seat numbers 0 … n − 1, `times` over.
    void FillTurnRing(int playerNum, int times = 2) {
        TurnRing.clear();
        for (int t = 0; t < times; ++t)
            for (int i = 0; i < playerNum; ++i)
                TurnRing.push_back(i);
    }
};

// How long a computer seat thinks, by the saved game speed 1 (slow) to 9 (quick). A speed outside 1 to 9 takes the
// fallback; a room's master plays the computer seats with its own short wait whatever is saved. Each game passes
// its table, and a slow phase (a bid, a claim) may have one of its own.
struct ThinkTable {
    std::array<float, 9> bySpeed;
    float fallback;
    float onlineMaster = 0.02f;
};
// The table most games use.
inline constexpr ThinkTable StandardThinkTable{{1.0f, 0.8f, 0.5f, 0.3f, 0.2f, 0.15f, 0.1f, 0.08f, 0.05f}, 0.02f};

float ThinkingSeconds(const ThinkTable& table, int gameSpeed, bool isOnlineMaster = false);

}  // namespace Tavirone
