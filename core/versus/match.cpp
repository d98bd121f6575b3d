/*
 * Keeps the score of a game from round to round. Points are added for the seats, DecideMatch turns
 * the match's winners into matches won, and BeginNextRound then reads the winner it left to tell
 * whether the totals start again. CountMatchRound stands apart from the score and only raises
 * counters.
 */
#include "core/versus/match.h"

#include <algorithm>

namespace Tavirone {

void MatchScore::BeginGame(int seatCount, int matchNum) {
    Match = 0;
    MatchNum = matchNum;
    MatchWinnerUid = GameWinnerUid = -1;
    // A negative count is raised to 0 first, since the cast to size_t would turn it into a huge
    // size.
    Seats.assign(static_cast<size_t>(std::max(seatCount, 0)), MatchSeat{});
}

void MatchScore::AddRound(int seat, int shown, int added) {
    if (seat < 0 || seat >= static_cast<int>(Seats.size())) return;
    MatchSeat& s = Seats[static_cast<size_t>(seat)];
    s.PointProcess.push_back(shown);
    s.RoundPoint += added;
}

void MatchScore::DecideMatch(std::span<const int> winners, int localSeat) {
    std::vector<int> counted;
    // Seats out of range or already counted are dropped, so {0, 2, 2} gives seats 0 and 2 one
    // match each.
    for (int w : winners)
        if (w >= 0 && w < static_cast<int>(Seats.size()) &&
            std::find(counted.begin(), counted.end(), w) == counted.end())
            counted.push_back(w);
    for (int w : counted)
        ++Seats[static_cast<size_t>(w)].WinMatch;
    MatchWinnerUid = Representative(counted, localSeat);
    std::vector<int> gameWinners;
    for (int s = 0; s < static_cast<int>(Seats.size()); ++s)
        if (Seats[static_cast<size_t>(s)].WinMatch >= MatchNum) gameWinners.push_back(s);
    GameWinnerUid = Representative(gameWinners, localSeat);
}

bool MatchScore::BeginNextRound() {
    if (MatchWinnerUid < 0) return false;
    ++Match;
    MatchWinnerUid = -1;
    for (MatchSeat& s : Seats) {
        s.RoundPoint = 0;
        s.PointProcess.clear();
    }
    return true;
}

void CountMatchRound(MatchRecords& r, int roundWinner, int matchWinner, int gameWinner, int humanUid) {
    ++r.RoundPlayNum;
    // A drawn round comes as -1, which would equal a humanUid of -1 without the first test.
    r.RoundWinNum += roundWinner >= 0 && roundWinner == humanUid;
    if (matchWinner >= 0) {
        ++r.MatchPlayNum;
        r.MatchWinNum += matchWinner == humanUid;
    }
    if (gameWinner >= 0) {
        ++r.GamePlayNum;
        r.GameWinNum += gameWinner == humanUid;
    }
}

int MatchScore::Representative(std::span<const int> seats, int localSeat) {
    if (seats.empty()) return -1;
    if (std::find(seats.begin(), seats.end(), localSeat) != seats.end()) return localSeat;
    return *std::min_element(seats.begin(), seats.end());
}

}  // namespace Tavirone
