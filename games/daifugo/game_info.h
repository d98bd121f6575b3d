#pragma once
// The table of a Daifugo round: the rule switches of the game, the plays on the table, the revolution, eleven-back
// and tie-down, the pass and clear counters, the top of a run on the table and the forbidden finishing cards.

#include <string>
#include <vector>

#include "core/versus/seats.h"
#include "games/daifugo/seat.h"

namespace Tavirone::Daifugo {

struct Rules {
    int RoundNum = 5;
    bool IsEightCut = true;
    bool IsElevenBack = false;
    bool IsMiyakoOchi = false;
    int TieDownCount = 3;  // 2, 3, or −1 for none
    bool IsSpade3WinJoker = false;
    bool IsFoulRule1 = true;  // no going out on 2s (3s in a revolution)
    bool IsFoulRule2 = true;  // no going out on the lone joker
    bool IsFoulRule3 = true;  // no going out on 8s under eight-cut
};

class GameInfo : public GameInfoBase, public Rules {
  public:
    bool IsKakumei = false;
    bool IsTempKakumei = false;
    bool IsTieDown = false;
    CardList TieDownJudge;
    CardList Field;
    std::vector<CardList> FieldSet;
    int PassCount = 0;
    int ClearCount = 0;
    int CurrentPlayerNum = 0;
    bool IsSomeoneGoal = false;
    int FieldStairsMaxCpower = -1;
    // The table was last cleared by passes with nothing on it: the next lead must not be a pass again.
    bool IsIdleClear = false;
    bool IsChangeCards = false, IsSendCards = false, IsPass = false;
    int PlayerNum = 4;

    bool IsGameEnd() const { return Round == RoundNum; }
    void SetRules(const Rules& rules) { static_cast<Rules&>(*this) = rules; }

    void BeginGame(int playerNum);
    void BeginRound();
    void TurnAround(const Seats& players);
    void ClearField(const Seats& players);
    // After every play; `madeRevolution`: the play reversed the order, so the run it beat says nothing.
    void UpdateStairsMaxCpower(bool madeRevolution = false);
    int GetStairsMaxCpower(CardList& cards) const;
    bool IsPowerInOrder() const { return IsKakumei == IsTempKakumei; }
    // The rank no hand may go out on under the first foul rule: the 2, or the 3 during a revolution.
    Rank StrongestRank() const;
    bool IsRestrictedCards(const CardList& cards) const;
    // The whole legality of a selection on this table.
    bool IsLegal(const CardList& selection) const;

    static const char* DaifugoClassTerm(DaifugoClass c);
    static std::string DaifugoClassToString(DaifugoClass c);

  private:
    int StairsTop(CardList& cards, int old) const;
};

}  // namespace Tavirone::Daifugo
