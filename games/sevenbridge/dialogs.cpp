/*
 * Carries the rules between the saved data, the switches on the screen and the next game, and
 * turns counters and scores into table rows. The single-play dialog shows the saved rules and, on
 * reflecting, reads the switches back into the save. The room dialog passes its rules on to the
 * scene's GameInfoComponent. The record and score dialogs build their rows from the save's
 * counters and from the live table.
 */
#include "games/sevenbridge/dialogs.h"

#include "core/util/math_util.h"
#include "engine/app.h"
#include "games/sevenbridge/game_info.h"
#include "games/sevenbridge/players_manager.h"
#include "games/sevenbridge/terms.h"

namespace Tavirone::SevenBridge {

// Show and Read dereference all five pointers without a check, so Add has to run before either of
// them.
void RuleSwitches::Add(Engine::Scene& scene, const std::string& prefix) {
    auto add = [&](const char* name) { return AddRuleSwitch(scene, prefix, name); };
    playerNumSwitch = add("PlayerNumSwitch");
    goalByDiscardSwitch = add("GoalByDiscardSwitch");
    jokerSwitch = add("JokerSwitch");
    restrictPongChowSwitch = add("RestrictPongChowSwitch");
    allowMeldSwitch = add("AllowMeldSwitch");
}

void RuleSwitches::Show(const Rules& r) const {
    ShowListValue(*playerNumSwitch, PlayerNumList, r.PlayerNum);
    goalByDiscardSwitch->SetIsOn(r.IsGoalByDiscard);
    jokerSwitch->SetIsOn(r.IsJoker);
    restrictPongChowSwitch->SetIsOn(r.IsRestrictPongChow1stTurn);
    allowMeldSwitch->SetIsOn(r.IsAllowMeldAfterPongChow);
}

// The base comes by value and is overwritten switch by switch, so the caller's rules stay as they
// were. A new rule needs a line here and in Show, or it silently keeps the base's value.
Rules RuleSwitches::Read(Rules r) const {
    r.PlayerNum = ReadListValue(*playerNumSwitch, PlayerNumList);
    r.IsGoalByDiscard = goalByDiscardSwitch->IsOn();
    r.IsJoker = jokerSwitch->IsOn();
    r.IsRestrictPongChow1stTurn = restrictPongChowSwitch->IsOn();
    r.IsAllowMeldAfterPongChow = allowMeldSwitch->IsOn();
    return r;
}

void SingleSettingsDialog::ShowSaved() {
    SetSpeed(_saveData->GameSpeed);
    const Rules r = _saveData->SavedRules();
    rules.Show(r);
    ShowListValue(*winNumSwitch, MatchNumList, r.MatchNum);
}

void SingleSettingsDialog::ShowDefaults() {
    SetSpeed(SaveData::GameSpeedDefault);
    // RuleSwitches holds no match switch, so the default match count is shown separately.
    rules.Show(SaveData::DefaultRules());
    ShowListValue(*winNumSwitch, MatchNumList, SaveData::MatchNumDefault);
}

void SingleSettingsDialog::ReflectSettings() {
    SaveData& s = *_saveData;
    s.GameSpeed = Speed();
    // The match count passes through Read unchanged and is then replaced from its own switch.
    Rules r = rules.Read(s.SavedRules());
    r.MatchNum = ReadListValue(*winNumSwitch, MatchNumList);
    // The save keeps each rule as a field of its own, so they are copied one at a time before the
    // single Save.
    s.PlayerNum = r.PlayerNum;
    s.MatchNum = r.MatchNum;
    s.IsGoalByDiscard = r.IsGoalByDiscard;
    s.IsJoker = r.IsJoker;
    s.IsRestrictPongChow1stTurn = r.IsRestrictPongChow1stTurn;
    s.IsAllowMeldAfterPongChow = r.IsAllowMeldAfterPongChow;
    s.Save();
}

void OnlineSettingsDialog::Start() {
    OnlineSettingsDialogBase::Start();
    auto* gi = GetScene().Get<GameInfoComponent>();
    // The callback holds the component's pointer, so the component has to live as long as the
    // callback may be called.
    applyRules = [gi](const Rules& rules) { gi->rules = rules; };
}

void RecordDialog::ReflectRecord() {
    const RecordCounts& r = _saveData->Records;
    auto& t = GetApp().Texts();
    auto n = [](int v) { return std::to_string(v); };
    auto rows = GameRecordRows(t, r.GamePlayNum, r.GameWinNum);
    const std::pair<std::string, std::string> more[] = {
        {t.Text(Term::RecordMatches), n(r.MatchPlayNum)},
        {t.Text(Term::RecordMatchWins), n(r.MatchWinNum)},
        {t.Text(Term::RecordMatchWinRatio), MathUtil::GetRatioText(r.MatchWinNum, r.MatchPlayNum, true)},
        {t.Text(Term::RecordRounds), n(r.RoundPlayNum)},
        {t.Text(Term::RecordRoundWins), n(r.RoundWinNum)},
        {t.Text(Term::RecordRoundWinRatio), MathUtil::GetRatioText(r.RoundWinNum, r.RoundPlayNum, true)},
        {t.Text(Term::RecordCloses), n(r.CloseNum)},
    };
    rows.insert(rows.end(), std::begin(more), std::end(more));
    ShowRows(rows);
}

// One line a seat in seat order: its match total with this round's points in brackets, and its matches won. The
// title names the match and the round; the message, the match's or the game's winner.
void ProcessDialog::CreateProcess() {
    const Table& table = _gi->table;
    const MatchScore& score = table.Score;
    auto& t = GetApp().Texts();
    std::vector<ResultLine> lines;
    for (const auto& p : _pm->Players) {
        if (p->Uid >= table.PlayerNum()) continue;
        const MatchSeat& seat = score.Seats[static_cast<size_t>(p->Uid)];
        // RoundPoint is the running match total and Point what this round added: a total of 35
        // with 12 from this round reads "35(12)".
        const int round = table.Seats[static_cast<size_t>(p->Uid)].Point;
        lines.push_back({{p->Name, std::to_string(seat.RoundPoint) + "(" + std::to_string(round) + ")",
                          std::to_string(seat.WinMatch)},
                         p->Uid == _pm->MyUid});
    }
    const bool end = score.IsGameOver();
    // Match counts from 0, so the first match is shown as 1.
    const std::string title =
        end ? t.Text(Tavirone::Term::GameResult)
            : t.Text(Term::Match) + std::to_string(score.Match + 1) + "   " + RoundLabel(t, table.Info.Round);
    std::string message;
    // A uid of -1 or past the last player gives an empty name instead of an index out of range.
    auto name = [this](int uid) { return uid >= 0 && uid < _pm->Count() ? _pm->At(uid).Name : std::string(); };
    // The game's end is tested first, so its message wins when the last match is over too. If
    // neither is over, the message stays empty.
    if (end)
        message = score.GameWinnerUid == _pm->MyUid
                      ? t.Text(Tavirone::Term::YouWin)
                      : NameInMessage(name(score.GameWinnerUid)) + t.Text(Tavirone::Term::WinsTheGame);
    else if (score.IsMatchOver())
        message = NameInMessage(name(score.MatchWinnerUid)) + t.Text(Term::TakesMatch) +
                  std::to_string(score.Seats[static_cast<size_t>(score.MatchWinnerUid)].WinMatch) +
                  t.Text(Term::TakesMatchEnd);
    // The three headers stand in the order of each line's cells: name, total, matches won.
    ShowResult(end, _gi->IsOnline(), 0,
               {t.Text(Tavirone::Term::ResultPlayer), t.Text(Tavirone::Term::ResultTotal), t.Text(Term::WinsHeader)},
               lines, title, message);
}

}  // namespace Tavirone::SevenBridge
