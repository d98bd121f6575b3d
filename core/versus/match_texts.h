#pragma once
// The words of a game of matches (Casino, Gin Rummy, Seven Bridge): the info bar's match and "(2 to win)", a
// plate's "1 wins/", the result table's title, a seat's cell "15(+7)" of the match total and the round's share,
// the message of a match decided while the game goes on, and the records' rows of games, matches and rounds.

#include <string>
#include <utility>
#include <vector>

#include "core/util/math_util.h"
#include "core/versus/match.h"
#include "core/versus/versus_dialogs.h"
#include "engine/terms.h"

namespace Tavirone {

namespace Term {
inline constexpr const char* Match = "VersusMatch";       // followed by the match's number
inline constexpr const char* WinsUnit = "00059";          // after a count of matches won
inline constexpr const char* TakesTheMatch = "00065";     // after the match winner's name
inline constexpr const char* TakesTheMatchEnd = "00066";  // after its count of matches won
inline constexpr const char* ToWin = "01526";             // after the matches a seat needs
inline constexpr const char* TimesUnit = "01412";         // after a count of times
inline constexpr const char* ResultMatchWins = "VersusResultMatchWins";
inline constexpr const char* RecordMatches = "VersusRecordMatches";
inline constexpr const char* RecordMatchWins = "VersusRecordMatchWins";
inline constexpr const char* RecordMatchWinRatio = "VersusRecordMatchWinRatio";
inline constexpr const char* RecordRounds = "VersusRecordRounds";
inline constexpr const char* RecordRoundWins = "VersusRecordRoundWins";
inline constexpr const char* RecordRoundWinRatio = "VersusRecordRoundWinRatio";
}  // namespace Term

// "Match 2" for the match counted from 1.
inline std::string MatchLabel(const Engine::Terms& t, int match) {
    return t.Text(Term::Match) + std::to_string(match);
}
// "(2 to win)".
inline std::string WinConditionLabel(const Engine::Terms& t, int matchNum) {
    return "(" + std::to_string(matchNum) + t.Text(Term::ToWin) + ")";
}
// "1 wins/", before the plate's match total.
inline std::string WinsLabel(const Engine::Terms& t, int wins) {
    return std::to_string(wins) + t.Text(Term::WinsUnit) + "/";
}
// The result table's title while the game goes on: "Match 1   Round 2".
inline std::string MatchRoundTitle(const Engine::Terms& t, int match, int round) {
    return MatchLabel(t, match) + "   " + RoundLabel(t, round);
}
// A seat's match total and the round's share of it: "15(+7)".
inline std::string MatchPointsCell(const MatchSeat& seat) {
    const int last = seat.PointProcess.empty() ? 0 : seat.PointProcess.back();
    return std::to_string(seat.RoundPoint) + "(+" + std::to_string(last) + ")";
}
// "Ayame takes the match (matches won: 2)".
inline std::string MatchWonMessage(const Engine::Terms& t, const std::string& name, int wins) {
    return name + t.Text(Term::TakesTheMatch) + std::to_string(wins) + t.Text(Term::TakesTheMatchEnd);
}
// The records: games, then matches, then rounds, each played, won and the share won.
inline std::vector<std::pair<std::string, std::string>> MatchRecordRows(const Engine::Terms& t, const MatchRecords& r) {
    auto rows = GameRecordRows(t, r.GamePlayNum, r.GameWinNum);
    rows.insert(rows.end(),
                {{t.Text(Term::RecordMatches), std::to_string(r.MatchPlayNum)},
                 {t.Text(Term::RecordMatchWins), std::to_string(r.MatchWinNum)},
                 {t.Text(Term::RecordMatchWinRatio), MathUtil::GetRatioText(r.MatchWinNum, r.MatchPlayNum, true)},
                 {t.Text(Term::RecordRounds), std::to_string(r.RoundPlayNum)},
                 {t.Text(Term::RecordRoundWins), std::to_string(r.RoundWinNum)},
                 {t.Text(Term::RecordRoundWinRatio), MathUtil::GetRatioText(r.RoundWinNum, r.RoundPlayNum, true)}});
    return rows;
}

}  // namespace Tavirone
