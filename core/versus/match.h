#pragma once
// A game of several matches, as Gin Rummy, Casino and Seven Bridge play it. Every round's points go into the seats'
// match totals and their history; the game's own rule names a match's winners once a round decides one (a total
// past a line, the higher total), and each of them counts a match won; the game is won by the first seats to have
// won its number of matches. After a decided match the totals and their history start again.

#include <span>
#include <vector>

namespace Tavirone {

struct MatchSeat {
    int RoundPoint = 0;             // the match total
    std::vector<int> PointProcess;  // the round points of the current match, in order
    int WinMatch = 0;               // matches won in this game
};

// The six counters of the local player that every game of matches keeps; a game adds its own beside them.
struct MatchRecords {
    int GamePlayNum = 0;
    int GameWinNum = 0;
    int MatchPlayNum = 0;
    int MatchWinNum = 0;
    int RoundPlayNum = 0;
    int RoundWinNum = 0;
    bool operator==(const MatchRecords&) const = default;
};
// One round into the counters: played, won when `roundWinner` is the human; a match and a game counted when the
// round named their winner (-1 while they go on), and won when that winner is the human.
void CountMatchRound(MatchRecords& records, int roundWinner, int matchWinner, int gameWinner, int humanUid);

class MatchScore {
  public:
    int Match = 0;     // the match being played, from 0
    int MatchNum = 1;  // matches a seat must win to win the game
    // After a round: the winner of the match it decided (-1 while the match goes on), and of the game.
    int MatchWinnerUid = -1;
    int GameWinnerUid = -1;
    std::vector<MatchSeat> Seats;

    void BeginGame(int seatCount, int matchNum);
    // A seat's points of the round: `shown` goes into its history, `added` onto its total (a game where only the
    // round's winner scores adds 0 for the others).
    void AddRound(int seat, int shown, int added);
    void AddRound(int seat, int points) { AddRound(seat, points, points); }
    // The round decided a match for `winners` (none: it goes on): each counts a match won. Then the game's winners
    // are the seats with MatchNum matches won. Either winner is the local seat when it is among them, else the
    // first in seat order.
    void DecideMatch(std::span<const int> winners, int localSeat);
    bool IsMatchOver() const { return MatchWinnerUid >= 0; }
    bool IsGameOver() const { return GameWinnerUid >= 0; }
    // Before the next round: after a decided match the next one begins with fresh totals (true).
    bool BeginNextRound();

    // The seat that stands for `seats`: `localSeat` when it is among them, else the first; -1 for none.
    static int Representative(std::span<const int> seats, int localSeat);
};

}  // namespace Tavirone
