#pragma once
// The dialogs of a game against the computer, in the frames every such game shares: the single-play settings with
// their start, close and defaults buttons and the computer's speed, and the result table after each round with its
// title, its rows of seats, the round and the game's winner.

#include <functional>
#include <string>
#include <vector>

#include "core/dialogs/game_dialogs.h"
#include "core/sound/sound_manager.h"
#include "engine/terms.h"

namespace Tavirone {

namespace Term {
inline constexpr const char* RoundResult = "00046";
inline constexpr const char* GameResult = "00047";
inline constexpr const char* NextRound = "00048";
inline constexpr const char* GameEnd = "00049";
inline constexpr const char* YouWin = "00051";
inline constexpr const char* WinsTheGame = "00052";
inline constexpr const char* RoundOver = "00060";
inline constexpr const char* WinsTheRound = "00061";  // after the round winner's name
inline constexpr const char* YourTurn = "00105";
inline constexpr const char* RecordGames = "VersusRecordGames";
inline constexpr const char* RecordWins = "VersusRecordWins";
inline constexpr const char* RecordWinRatio = "VersusRecordWinRatio";
inline constexpr const char* ResultPlayer = "VersusResultPlayer";
inline constexpr const char* ResultRound = "VersusResultRound";
inline constexpr const char* ResultTotal = "VersusResultTotal";
inline constexpr const char* Round = "VersusRound";
}  // namespace Term

// The first rows of a game's records: the games played, the games won and the share won.
std::vector<std::pair<std::string, std::string>> GameRecordRows(const Engine::Terms& t, int played, int won);
// The rows of a game's rounds after them: the rounds played, won and the share won, under the game's own labels.
struct RoundRecordLabels {
    const char* played;
    const char* won;
    const char* ratio;
};
std::vector<std::pair<std::string, std::string>> RoundRecordRows(const Engine::Terms& t, RoundRecordLabels labels,
                                                                 int played, int won);

// "Round 3" and "Round 3 is over", in the language of the texts.
inline std::string RoundLabel(const Engine::Terms& t, int round) {
    return t.Text(Term::Round) + std::to_string(round);
}
inline std::string RoundOverText(const Engine::Terms& t, int round) {
    return RoundLabel(t, round) + t.Text(Term::RoundOver);
}

// The speed slider and the three buttons; a game shows its saved choices in its rows in ShowSaved, which opening
// calls once the rows are made, and reads them in ReflectSettings. A game whose computer needs no speed (it plays
// in real time) makes the dialog without the slider.
template <class T>
class VersusSettingsDialog : public SettingsDialogBase<T> {
  public:
    enum class Slider { Speed, None };
    explicit VersusSettingsDialog(Slider slider = Slider::Speed) : _hasSpeed(slider == Slider::Speed) {}

    std::function<void()> onStart, onClose;

    // The rows are made at the first opening, then show what is saved.
    void Open() override {
        this->Make();
        ShowSaved();
        SettingsDialogBase<T>::Open();
    }

    // The controls back to the defaults, nothing saved until the game starts.
    void OnClickInitializeSettingsButton() override {
        ShowDefaults();
        SoundManager::Instance().Play("button3");
    }

  protected:
    void SetUp() override {
        if (_hasSpeed) _gameSpeedSlider = this->template Find<Engine::SliderControl>("gameSpeedSlider");
        this->Bind("singleSettingsGameStartButton", [this] {
            if (onStart) onStart();
        });
        this->Bind("singleSettingsCloseButton", [this] {
            if (onClose) onClose();
        });
        this->Bind("initializeSettingsButton", [this] { OnClickInitializeSettingsButton(); });
    }
    virtual void ShowSaved() = 0;
    virtual void ShowDefaults() = 0;
    int Speed() const { return static_cast<int>(_gameSpeedSlider.Value()); }
    void SetSpeed(int speed) { _gameSpeedSlider.SetValue(static_cast<float>(speed)); }

  private:
    bool _hasSpeed;
    Engine::SliderControl _gameSpeedSlider;
};

// A round's entry of a list kept round by round (a seat's points of each round), 0 before it is written.
inline int RoundEntry(const std::vector<int>& perRound, int round) {
    return round >= 1 && static_cast<int>(perRound.size()) >= round ? perRound[static_cast<size_t>(round - 1)] : 0;
}

// A switch of a rule dialog, added to the scene: "playerNumSwitch" for "PlayerNumSwitch" alone, and
// "onlinePlayerNumSwitch" after the prefix of the room-creation dialog's copy.
ButtonSwitch* AddRuleSwitch(Engine::Scene& scene, const std::string& prefix, std::string name);

// One seat's line of the result table.
struct ResultLine {
    std::vector<std::string> cells;
    bool isMine = false;
};

// A seat's line of a table scored in points: its name, its points in round `round` (from 1; 0 while that round is
// not in `roundPoints`) and its total.
ResultLine PointsLine(const std::string& name, const std::vector<int>& roundPoints, int round, int total, bool isMine);

class VersusProcessDialog : public ProcessDialogBase {
  protected:
    void SetUp() override;
    // Fills the table: the title and the button by whether the game has ended, the leave-room button online at the
    // end only, the header and one line a seat, the round, and at the end who won.
    void ShowResult(bool isGameEnd, bool isOnline, int round, const std::vector<std::string>& header,
                    const std::vector<ResultLine>& lines, bool isMyWin, const std::string& winnerName);
    // The same for a table scored in points (PointsLine), under the header player, round and total.
    void ShowPointsResult(bool isGameEnd, bool isOnline, int round, const std::vector<ResultLine>& lines, bool isMyWin,
                          const std::string& winnerName);
    // The points table of the seats of `pm` (each with its Name) read from the table's `seats` (each with its
    // PointProcess and RoundPoint), the winner named at the game's end.
    template <class Players, class Seats>
    void ShowSeatPoints(const Players& pm, const Seats& seats, int round, bool isGameEnd, bool isOnline,
                        int winnerUid) {
        std::vector<ResultLine> lines;
        for (const auto& p : pm.Players) {
            const auto& seat = seats[static_cast<size_t>(p->Uid)];
            lines.push_back(PointsLine(p->Name, seat.PointProcess, round, seat.RoundPoint, p->Uid == pm.MyUid));
        }
        const bool named = winnerUid >= 0 && winnerUid < pm.Count();
        ShowPointsResult(isGameEnd, isOnline, round, lines, winnerUid == pm.MyUid,
                         named ? pm.At(winnerUid).Name : std::string());
    }
    // The same with the game's own title and message (a score sheet of two teams, a match's end); a `round` of 0
    // leaves the round's line out, for a title or rows that name the round themselves. The round's line says which
    // round the table is of; at the game's end the title says that it is the last, and the line is left out.
    void ShowResult(bool isGameEnd, bool isOnline, int round, const std::vector<std::string>& header,
                    const std::vector<ResultLine>& lines, const std::string& title, const std::string& message);

    // The result table of a game against one computer by level (LevelResultRows, core/versus/level_game.h): the
    // seats' names over its columns, a row a round (so no round's line) and the totals under their name; the title
    // and button by whether the game has ended.
    void ShowLevelResult(bool isGameEnd, const std::vector<std::string>& names,
                         const std::vector<std::vector<std::string>>& rows, const std::string& message);

    // Whether the leave-room button plays "button3" as it closes the table.
    bool _leaveRoomClicks = true;

  private:
    Engine::TextControl _currentRoundText;
    Engine::ButtonControl _leaveRoomButton;
};

// A result table that reads the seats and the table: it finds the game's seats and game info once the scene has
// started, for the game's CreateProcess.
template <class Players, class Info>
class SeatsProcessDialog : public VersusProcessDialog {
  public:
    void Start() override {
        _pm = this->GetScene().template Get<Players>();
        _gi = this->GetScene().template Get<Info>();
    }

  protected:
    Players* _pm = nullptr;
    Info* _gi = nullptr;
};

// The result table of a single-play game of rounds scored in points: one row a seat of `Players`, read from the
// seats and round of the table that `Info` holds.
template <class Players, class Info>
class SeatPointsProcessDialog : public SeatsProcessDialog<Players, Info> {
  protected:
    void CreateProcess() override {
        const auto& table = this->_gi->table;
        this->ShowSeatPoints(*this->_pm, table.Seats, table.Info.Round, table.Info.IsGameEnd(), false,
                             table.Info.GameWinnerUid);
    }
};

}  // namespace Tavirone
