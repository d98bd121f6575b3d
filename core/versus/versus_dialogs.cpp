/*
 * Formats the rows of game records and fills the result table shown after a round or a game. The
 * winner, points and level variants only prepare a title, header, lines and message; all of them
 * end in the ShowResult that takes a title, which alone writes to the controls. SetUp must have
 * run before it, since it finds the round text and the leave-room button used there.
 */
#include "core/versus/versus_dialogs.h"

#include <cctype>

#include "core/sound/sound_manager.h"
#include "core/util/math_util.h"
#include "engine/app.h"

namespace Tavirone {

std::vector<std::pair<std::string, std::string>> GameRecordRows(const Engine::Terms& t, int played, int won) {
    return {{t.Text(Term::RecordGames), std::to_string(played)},
            {t.Text(Term::RecordWins), std::to_string(won)},
            {t.Text(Term::RecordWinRatio), MathUtil::GetRatioText(won, played, true)}};
}

std::vector<std::pair<std::string, std::string>> RoundRecordRows(const Engine::Terms& t, RoundRecordLabels labels,
                                                                 int played, int won) {
    return {{t.Text(labels.played), std::to_string(played)},
            {t.Text(labels.won), std::to_string(won)},
            {t.Text(labels.ratio), MathUtil::GetRatioText(won, played, true)}};
}

ResultLine PointsLine(const std::string& name, const std::vector<int>& roundPoints, int round, int total, bool isMine) {
    // Rounds count from 1 and the list from 0: with points {5, 7}, round 2 reads 7, while round 3
    // is not yet written and gives 0.
    const int points =
        round >= 1 && static_cast<int>(roundPoints.size()) >= round ? roundPoints[static_cast<size_t>(round - 1)] : 0;
    return {{name, std::to_string(points), std::to_string(total)}, isMine};
}

ButtonSwitch* AddRuleSwitch(Engine::Scene& scene, const std::string& prefix, std::string name) {
    // The cast matters because tolower is undefined for a negative char.
    if (prefix.empty() && !name.empty()) name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    return &scene.Add<ButtonSwitch>(prefix + name);
}

void VersusProcessDialog::SetUp() {
    ProcessDialogBase::SetUp();
    _currentRoundText = Find<Engine::TextControl>("currentRoundText");
    _leaveRoomButton = Bind("leaveRoomButton", [this] {
        if (_leaveRoomClicks) SoundManager::Instance().Play("button3");
        // Set before Close, so that whatever closing runs already sees the choice to leave.
        IsLeaveRoom = true;
        Close();
    });
}

void VersusProcessDialog::ShowResult(bool isGameEnd, bool isOnline, int round, const std::vector<std::string>& header,
                                     const std::vector<ResultLine>& lines, bool isMyWin,
                                     const std::string& winnerName) {
    auto& t = GetApp().Texts();
    // The winner's name is used only at the game's end and when the local player did not win. The
    // term follows it directly, so any space between them must come from the text itself.
    const std::string message = !isGameEnd ? ""
                                : isMyWin  ? t.Text(Term::YouWin)
                                           : winnerName + t.Text(Term::WinsTheGame);
    ShowResult(isGameEnd, isOnline, round, header, lines, t.Text(isGameEnd ? Term::GameResult : Term::RoundResult),
               message);
}

void VersusProcessDialog::ShowPointsResult(bool isGameEnd, bool isOnline, int round,
                                           const std::vector<ResultLine>& lines, bool isMyWin,
                                           const std::string& winnerName) {
    auto& t = GetApp().Texts();
    ShowResult(isGameEnd, isOnline, round,
               {t.Text(Term::ResultPlayer), t.Text(Term::ResultRound), t.Text(Term::ResultTotal)}, lines, isMyWin,
               winnerName);
}

// The sixth argument tells this overload from the one with isMyWin: pass the title as a
// std::string, since a bare literal would convert to bool and choose the other.
void VersusProcessDialog::ShowResult(bool isGameEnd, bool isOnline, int round, const std::vector<std::string>& header,
                                     const std::vector<ResultLine>& lines, const std::string& title,
                                     const std::string& message) {
    auto& t = GetApp().Texts();
    _titleText.SetText(title);
    _buttonText.SetText(t.Text(isGameEnd ? Term::GameEnd : Term::NextRound));
    _leaveRoomButton.SetVisible(isOnline && isGameEnd);
    // Rows are added, not replaced, so the previous result has to go first.
    _table.Clear();
    _table.Add(header, "header");
    for (const ResultLine& line : lines)
        _table.Add(line.cells, line.isMine ? "highlight" : "");
    // An empty text is written too, which clears the label of an earlier round.
    _currentRoundText.SetText(round > 0 && !isGameEnd ? RoundLabel(t, round) : std::string());
    _messageText.SetText(message);
}

void VersusProcessDialog::ShowLevelResult(bool isGameEnd, const std::vector<std::string>& names,
                                          const std::vector<std::vector<std::string>>& rows,
                                          const std::string& message) {
    auto& t = GetApp().Texts();
    // The blank first cell stands over the column of row labels, so names {A, B} head columns two
    // and three.
    std::vector<std::string> header{""};
    header.insert(header.end(), names.begin(), names.end());
    std::vector<ResultLine> lines;
    for (const auto& row : rows)
        lines.push_back({row, false});
    // The last row must be the totals: its first cell is overwritten with the total's label, in
    // the copy and not in the caller's rows.
    if (!lines.empty() && !lines.back().cells.empty()) lines.back().cells.front() = t.Text(Term::ResultTotal);
    // Round 0 leaves the round's line empty, and passing false for online keeps the leave-room
    // button hidden.
    ShowResult(isGameEnd, false, 0, header, lines, t.Text(isGameEnd ? Term::GameResult : Term::RoundResult), message);
}

}  // namespace Tavirone
