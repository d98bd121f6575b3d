/*
 * Carries the seat count and the rules between the on-screen switches and the data behind them,
 * and fills the record and result tables. Both settings dialogs go through a RuleSwitches, whose
 * pointers start as null, so Add() has to run before anything is shown or read. The single-play
 * dialog works to and from the save data, while the online one starts from the defaults and writes
 * to the PlayersManager and the GameInfo. The two tables only read.
 */
#include "games/daifugo/dialogs.h"

#include <algorithm>

#include "core/sound/sound_manager.h"
#include "core/util/math_util.h"
#include "engine/app.h"
#include "games/daifugo/players.h"

namespace Tavirone::Daifugo {

void RuleSwitches::Add(Engine::Scene& scene, const std::string& prefix) {
    auto add = [&](const char* name) { return AddRuleSwitch(scene, prefix, name); };
    playerNumSwitch = add("PlayerNumSwitch");
    roundNumSwitch = add("RoundNumSwitch");
    tieDownCountSwitch = add("TieDownCountSwitch");
    eightCutSwitch = add("EightCutSwitch");
    elevenBackSwitch = add("ElevenBackSwitch");
    miyakoochiSwitch = add("MiyakoochiSwitch");
    spade3Switch = add("Spade3Switch");
}

// The seat switch holds an index, so the count is shifted by 4: 5 seats select index 1, which
// Players() turns back into 5. The two number switches share their lists with Read(), so the lists
// must stay the same in both directions.
void RuleSwitches::Show(int players, const Rules& r) const {
    playerNumSwitch->Change(players - 4);
    ShowListValue(*roundNumSwitch, RoundList, r.RoundNum);
    ShowListValue(*tieDownCountSwitch, TieDownCountList, r.TieDownCount);
    eightCutSwitch->SetIsOn(r.IsEightCut);
    elevenBackSwitch->SetIsOn(r.IsElevenBack);
    miyakoochiSwitch->SetIsOn(r.IsMiyakoOchi);
    spade3Switch->SetIsOn(r.IsSpade3WinJoker);
}

// The clamp keeps the result at 4 to 6, whatever index the switch reports.
int RuleSwitches::Players() const {
    return std::clamp(playerNumSwitch->SelectedIndex(), 0, 2) + 4;
}

// Starts from a fresh Rules, so a field that has no switch keeps its initial value.
Rules RuleSwitches::Read() const {
    Rules r;
    r.RoundNum = ReadListValue(*roundNumSwitch, RoundList);
    r.TieDownCount = ReadListValue(*tieDownCountSwitch, TieDownCountList);
    r.IsEightCut = eightCutSwitch->IsOn();
    r.IsElevenBack = elevenBackSwitch->IsOn();
    r.IsMiyakoOchi = miyakoochiSwitch->IsOn();
    r.IsSpade3WinJoker = spade3Switch->IsOn();
    return r;
}

void SingleSettingsDialog::ShowSaved() {
    const SaveData& s = *_saveData;
    SetSpeed(s.GameSpeed);
    rules.Show(s.PlayerNum, s.SingleRules());
}

void SingleSettingsDialog::ShowDefaults() {
    SetSpeed(SaveData::GameSpeedDefault);
    rules.Show(SaveData::PlayerNumDefault, SaveData::DefaultRules());
}

// Copies back just the fields the switches cover, and saves last so that one save takes in the
// whole set.
void SingleSettingsDialog::ReflectSettings() {
    SaveData& s = *_saveData;
    s.GameSpeed = Speed();
    s.PlayerNum = rules.Players();
    const Rules r = rules.Read();
    s.RoundNum = r.RoundNum;
    s.TieDownCount = r.TieDownCount;
    s.IsEightCut = r.IsEightCut;
    s.IsElevenBack = r.IsElevenBack;
    s.IsMiyakoOchi = r.IsMiyakoOchi;
    s.IsSpade3WinJoker = r.IsSpade3WinJoker;
    s.Save();
}

// OnClickSettingsFinished() writes through both pointers, so they have to be found here first.
void OnlineSettingsDialog::Start() {
    OnlineSettingsDialogBase::Start();
    _pm = GetScene().Get<PlayersManager>();
    _gi = GetScene().Get<GameInfoComponent>();
}

void OnlineSettingsDialog::ShowDefaults() {
    rules.Show(SaveData::PlayerNumDefault, SaveData::DefaultRules());
}

void OnlineSettingsDialog::ShowRules() {
    ShowDefaults();
}

void OnlineSettingsDialog::OnClickInitializeSettingsButton() {
    ShowDefaults();
    OnlineSettingsDialogBase::OnClickInitializeSettingsButton();
}

// The choices are stored before the base handler runs, so that whatever it goes on to do finds the
// new seat count and rules.
void OnlineSettingsDialog::OnClickSettingsFinished() {
    _pm->PlayerNum = rules.Players();
    _gi->Info.SetRules(rules.Read());
    OnlineSettingsDialogBase::OnClickSettingsFinished();
}

void RecordDialog::ReflectRecord() {
    const SaveData& s = *_saveData;
    auto& t = GetApp().Texts();
    auto n = [](int v) { return std::to_string(v); };
    // The ratios differ in their base: wins count against games, class changes against rounds, and
    // the last row against DaifugoPlayNum. The five numbered class terms are those of
    // GameInfo::DaifugoClassTerm(), so a change of number has to reach both places.
    ShowRows({
        {t.Text(Term::RecordGames), n(s.GamePlayNum)},
        {t.Text(Term::RecordWins), n(s.GameWinNum)},
        {t.Text(Term::RecordWinRatio), MathUtil::GetRatioText(s.GameWinNum, s.GamePlayNum, true)},
        {t.Text("DaifugoRecordRounds"), n(s.RoundTotalNum)},
        {t.Text("00100"), n(s.DaifugoNum)},
        {t.Text("00106"), n(s.FugoNum)},
        {t.Text("00107"), n(s.HeiminNum)},
        {t.Text("00108"), n(s.HinminNum)},
        {t.Text("00109"), n(s.DaihinminNum)},
        {t.Text("DaifugoRecordKakumei"), n(s.KakumeiNum)},
        {t.Text("DaifugoRecordClassUp"), MathUtil::GetRatioText(s.ClassUpNum, s.RoundTotalNum, true)},
        {t.Text("DaifugoRecordClassDown"), MathUtil::GetRatioText(s.ClassDownNum, s.RoundTotalNum, true)},
        {t.Text("DaifugoRecordDaifugoSave"), MathUtil::GetRatioText(s.DaifugoSaveNum, s.DaifugoPlayNum, true)},
    });
}

void ProcessDialog::CreateProcess() {
    const GameInfo& gi = _gi->Info;
    auto& t = GetApp().Texts();
    std::vector<ResultLine> lines;
    for (const auto& p : _pm->Players) {
        const int round = RoundEntry(p->PointProcess, gi.Round);
        lines.push_back({{p->Name, GameInfo::DaifugoClassToString(p->MyClass), std::to_string(round),
                          std::to_string(p->RoundPoint)},
                         p->Uid == _pm->MyUid});
    }
    // The winner may be null, which becomes an empty name below.
    const auto* winner = _pm->GetGameWinner();
    ShowResult(gi.IsGameEnd(), gi.IsOnline(), gi.Round,
               {t.Text(Term::ResultPlayer), t.Text("DaifugoResultClass"), t.Text(Term::ResultRound),
                t.Text(Term::ResultTotal)},
               lines, _pm->IsGameWinner(_pm->MyUid), winner ? winner->Name : std::string());
}

}  // namespace Tavirone::Daifugo
