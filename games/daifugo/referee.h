#pragma once
// The rules of a Daifugo round as one sequence a turn at a time: put a play or a pass on the table, judge what it
// sets off (revolution, eleven-back, tie-down, going out, foul, miyako-ochi, eight-cut, the spade 3, clearing the
// table), pass the turn, and at the end place everyone. The scene draws what the judgement reports; a simulation
// runs the same sequence with no scene at all.

#include <string>
#include <vector>

#include "core/versus/finish_order.h"
#include "games/daifugo/game_info.h"

namespace Tavirone::Daifugo {

// The event banners, in the order of their pictures' names.
enum class JudgeType { Kakumei = 0, EightCut = 1, ElevenBack = 2, TieDown = 3, Spade3 = 4, CardChange = 5 };
// The mark a seat gets when it leaves the round.
enum class ResultType { Goal = 0, Foul = 1, MiyakoOchi = 2 };

struct JudgeResult {
    bool kakumei = false, elevenBack = false, tieDown = false, eightCut = false, spade3 = false;
    bool wentOut = false;
    bool foul = false;
    int fallenUid = -1;  // the Daifugo who fell by miyako-ochi
    bool clearFlag = false;
    bool samePlayerTurn = false;
    std::vector<JudgeType> queue;  // banners to show, one a second
    std::vector<std::string> sounds;
};

// Deals the cards of `all` in `order` one at a time, starting with `startSeat` and going up round the seats.
void Deal(const CardList& all, const std::vector<int>& order, const Seats& seats, int startSeat);

class Referee {
  public:
    Referee(GameInfo& gi, const Seats& players) : _gi(gi), _players(players) {}

    void BeginRound();
    // The round's first turn: the holder of the diamond 3 in the first round, the Daihinmin after.
    void ChooseFirstTurn();
    // Puts the decision on the table (a pass only counts).
    void Put(CommonPlayer& player, const ActionSelect& action);
    JudgeResult Judge(CommonPlayer& player, bool wasPass);
    // The table is cleared; its cards go to the discard pile.
    void ClearTable(CardList& discard);
    bool IsRoundOver() const { return _gi.CurrentPlayerNum <= 1; }
    void PassTurn(const JudgeResult& result);
    // Places those who have not gone out and those who fouled.
    void CompleteRanking();
    // The round's end: everyone placed, the points of each place added, and the class each seat takes into the
    // next round.
    void ScoreRound();

    // The seat that receives this seat's cards in the exchange, or null for a Heimin.
    CommonPlayer* GetPlayerSendTo(const CommonPlayer& player) const;
    // Every seat's chosen cards move to its partner.
    void Exchange();

  private:
    GameInfo& _gi;
    const Seats& _players;
    FinishOrder _finish;  // the places, given as seats leave the round
};

}  // namespace Tavirone::Daifugo
