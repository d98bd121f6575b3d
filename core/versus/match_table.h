#pragma once
// What the table of a game of several matches shows (Gin Rummy, Casino, Seven Bridge): the name plate with the
// matches a seat has won beside its match total, the info bar's match number and win condition beside the round,
// the records of games, matches and rounds, and the result table's title, rows and message. A game fills these
// from its own seats; its points text (with or without the round's "+") and any further counter are its own.

#include <string>
#include <utility>
#include <vector>

#include "core/saves/save_data_base.h"
#include "core/versus/match.h"
#include "core/versus/player_window.h"
#include "core/versus/versus_dialogs.h"
#include "engine/controls.h"
#include "engine/terms.h"

namespace Tavirone {

namespace Term {
inline constexpr const char* MatchWins = "00059";   // after the matches won: "1 wins/"
inline constexpr const char* TakesMatch = "00065";  // the match winner's name, this, its matches won, then 00066
inline constexpr const char* TakesMatchLast = "00066";
inline constexpr const char* ToWin = "01526";  // "(2 to win)"
inline constexpr const char* Match = "VersusMatch";
inline constexpr const char* ResultMatchWins = "VersusResultMatchWins";
inline constexpr const char* RecordMatches = "VersusRecordMatches";
inline constexpr const char* RecordMatchWins = "VersusRecordMatchWins";
inline constexpr const char* RecordMatchWinRatio = "VersusRecordMatchWinRatio";
inline constexpr const char* RecordRounds = "VersusRecordRounds";
inline constexpr const char* RecordRoundWins = "VersusRecordRoundWins";
inline constexpr const char* RecordRoundWinRatio = "VersusRecordRoundWinRatio";
}  // namespace Term

// "Match 2".
inline std::string MatchLabel(const Engine::Terms& t, int match) {
    return t.Text(Term::Match) + std::to_string(match);
}
// "(2 to win)".
inline std::string WinConditionText(const Engine::Terms& t, int matchNum) {
    return "(" + std::to_string(matchNum) + t.Text(Term::ToWin) + ")";
}
// "1 wins/", before the match total on a plate.
inline std::string MatchWinsText(const Engine::Terms& t, int winMatch) {
    return std::to_string(winMatch) + t.Text(Term::MatchWins) + "/";
}

// A plate with the matches won (winNumText) beside the match total.
class MatchPlayerWindow : public PointsPlayerWindow {
  public:
    void SetWinNum(const Engine::Terms& t, int winMatch) const { _winNumText.SetText(MatchWinsText(t, winMatch)); }

  protected:
    void BindTexts(Engine::ControlSet& controls, int root) override {
        PointsPlayerWindow::BindTexts(controls, root);
        _winNumText = controls.Find<Engine::TextControl>("winNumText", root);
    }

  private:
    Engine::TextControl _winNumText;
};

// The info bar's match and win condition, beside the round the bar already shows.
class MatchInfoTexts {
  public:
    void Bind(Engine::ControlSet& controls, int bar) {
        _matchText = controls.Find<Engine::TextControl>("matchText", bar);
        _winConditionText = controls.Find<Engine::TextControl>("winConditionText", bar);
    }
    void Show(const Engine::Terms& t, int match, int matchNum) const {
        _matchText.SetText(MatchLabel(t, match));
        _winConditionText.SetText(WinConditionText(t, matchNum));
    }

  private:
    Engine::TextControl _matchText, _winConditionText;
};

// The six counters in a game's save table, each under its own name ("GamePlayNum", ...), and those names.
void AddMatchRecords(SaveTable& table, MatchRecords& records);
const std::vector<std::string>& MatchRecordNames();

// The nine rows of the records: games, matches and rounds, each played, won and the share won.
std::vector<std::pair<std::string, std::string>> MatchRecordRows(const Engine::Terms& t, const MatchRecords& r);

// The result table's title: "Match 1   Round 2" while the game goes on, the final result's title at its end.
std::string MatchResultTitle(const Engine::Terms& t, int match, int round, bool isGameEnd);
// Its message: the game's winner at its end; else the match's winner with its matches won; else nothing.
// `matchWinnerName` and `matchWins` are read only when `matchWinner` is a seat.
std::string MatchResultMessage(const Engine::Terms& t, int gameWinner, int matchWinner, int myUid,
                               const std::string& gameWinnerName, const std::string& matchWinnerName, int matchWins);
// The header over one row a seat: player, the match total, the matches won.
std::vector<std::string> MatchResultHeader(const Engine::Terms& t);
// A seat's points cell: "45(+20)" with the round's points, "45(20)" without the plus.
std::string MatchPointsText(int total, int roundPoint, bool withPlus = true);

}  // namespace Tavirone
