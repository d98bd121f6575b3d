#include "games/daifugo/dialogs.h"

#include <algorithm>

#include "core/sound/sound_manager.h"
#include "core/util/math_util.h"
#include "engine/app.h"
#include "games/daifugo/players.h"

namespace Tavirone::Daifugo {

namespace {

template <size_t N>
int IndexOf(const std::array<int, N>& list, int value) {
    const auto it = std::find(list.begin(), list.end(), value);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

}  // namespace

void SingleSettingsDialog::Show(int speed, int players, int rounds, int tieDown, bool eight, bool eleven, bool miyako,
                                bool spade3) {
    SetSpeed(speed);
    playerNumSwitch->Change(players - 4);
    roundNumSwitch->Change(IndexOf(RoundList, rounds));
    tieDownCountSwitch->Change(IndexOf(TieDownCountList, tieDown));
    eightCutSwitch->SetIsOn(eight);
    elevenBackSwitch->SetIsOn(eleven);
    miyakoochiSwitch->SetIsOn(miyako);
    spade3Switch->SetIsOn(spade3);
}

void SingleSettingsDialog::Open() {
    const SaveData& s = *_saveData;
    Show(s.GameSpeed, s.PlayerNum, s.RoundNum, s.TieDownCount, s.IsEightCut, s.IsElevenBack, s.IsMiyakoOchi,
         s.IsSpade3WinJoker);
    SettingsDialogBase::Open();
}

void SingleSettingsDialog::ShowDefaults() {
    Show(SaveData::GameSpeedDefault, SaveData::PlayerNumDefault, SaveData::RoundNumDefault,
         SaveData::TieDownCountDefault, SaveData::IsEightCutDefault, SaveData::IsElevenBackDefault,
         SaveData::IsMiyakoochiDefault, SaveData::IsSpade3WinJokerDefault);
}

void SingleSettingsDialog::ReflectSettings() {
    SaveData& s = *_saveData;
    s.GameSpeed = Speed();
    s.PlayerNum = playerNumSwitch->SelectedIndex() + 4;
    s.RoundNum = RoundList[static_cast<size_t>(std::clamp(roundNumSwitch->SelectedIndex(), 0, 3))];
    s.TieDownCount = TieDownCountList[static_cast<size_t>(std::clamp(tieDownCountSwitch->SelectedIndex(), 0, 2))];
    s.IsEightCut = eightCutSwitch->IsOn();
    s.IsElevenBack = elevenBackSwitch->IsOn();
    s.IsMiyakoOchi = miyakoochiSwitch->IsOn();
    s.IsSpade3WinJoker = spade3Switch->IsOn();
    s.Save();
}

void RecordDialog::ReflectRecord() {
    const SaveData& s = *_saveData;
    auto& t = GetApp().Texts();
    auto n = [](int v) { return std::to_string(v); };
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

void RecordDialog::ResetRecord() {
    _saveData->ResetRecord();
}

void ProcessDialog::Start() {
    _pm = GetScene().Get<PlayersManager>();
    _gi = GetScene().Get<GameInfoComponent>();
}

void ProcessDialog::CreateProcess() {
    const GameInfo& gi = _gi->Info;
    auto& t = GetApp().Texts();
    std::vector<ResultLine> lines;
    for (const auto& p : _pm->Players) {
        const int round = gi.Round >= 1 && static_cast<int>(p->PointProcess.size()) >= gi.Round
                              ? p->PointProcess[static_cast<size_t>(gi.Round - 1)]
                              : 0;
        lines.push_back({{p->Name, GameInfo::DaifugoClassToString(p->MyClass), std::to_string(round),
                          std::to_string(p->RoundPoint)},
                         p->Uid == _pm->MyUid});
    }
    const auto* winner = _pm->GetGameWinner();
    ShowResult(gi.IsGameEnd(), gi.IsOnline(), gi.Round,
               {t.Text(Term::ResultPlayer), t.Text("DaifugoResultClass"), t.Text(Term::ResultRound),
                t.Text(Term::ResultTotal)},
               lines, _pm->IsGameWinner(_pm->MyUid), winner ? winner->Name : std::string());
}

}  // namespace Tavirone::Daifugo
