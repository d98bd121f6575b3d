#include "core/versus/versus_dialogs.h"

#include <cctype>

#include "core/sound/sound_manager.h"
#include "engine/app.h"

namespace Tavirone {

ButtonSwitch* AddRuleSwitch(Engine::Scene& scene, const std::string& prefix, std::string name) {
    if (prefix.empty() && !name.empty()) name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    return &scene.Add<ButtonSwitch>(prefix + name);
}

void VersusProcessDialog::SetUp() {
    ProcessDialogBase::SetUp();
    _currentRoundText = Find<Engine::TextControl>("currentRoundText");
    _leaveRoomButton = Bind("leaveRoomButton", [this] {
        if (_leaveRoomClicks) SoundManager::Instance().Play("button3");
        IsLeaveRoom = true;
        Close();
    });
}

void VersusProcessDialog::ShowResult(bool isGameEnd, bool isOnline, int round, const std::vector<std::string>& header,
                                     const std::vector<ResultLine>& lines, bool isMyWin,
                                     const std::string& winnerName) {
    auto& t = GetApp().Texts();
    const std::string message = !isGameEnd ? ""
                                : isMyWin  ? t.Text(Term::YouWin)
                                           : winnerName + t.Text(Term::WinsTheGame);
    ShowResult(isGameEnd, isOnline, round, header, lines, t.Text(isGameEnd ? Term::GameResult : Term::RoundResult),
               message);
}

void VersusProcessDialog::ShowResult(bool isGameEnd, bool isOnline, int round, const std::vector<std::string>& header,
                                     const std::vector<ResultLine>& lines, const std::string& title,
                                     const std::string& message) {
    auto& t = GetApp().Texts();
    _titleText.SetText(title);
    _buttonText.SetText(t.Text(isGameEnd ? Term::GameEnd : Term::NextRound));
    _leaveRoomButton.SetVisible(isOnline && isGameEnd);
    _table.Clear();
    _table.Add(header, "header");
    for (const ResultLine& line : lines)
        _table.Add(line.cells, line.isMine ? "highlight" : "");
    _currentRoundText.SetText(RoundLabel(t, round));
    _messageText.SetText(message);
}

}  // namespace Tavirone
