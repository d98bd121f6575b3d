#include "games/daifugo/dialogs.h"

#include <algorithm>

#include "core/sound/sound_manager.h"
#include "core/util/math_util.h"
#include "engine/app.h"
#include "games/daifugo/players.h"

namespace Tavirone::Daifugo {

namespace Term {
inline constexpr const char* RoundResult = "00046";
inline constexpr const char* GameResult = "00047";
inline constexpr const char* NextRound = "00048";
inline constexpr const char* GameEnd = "00049";
inline constexpr const char* YouWin = "00051";
inline constexpr const char* WinsTheGame = "00052";
}  // namespace Term

namespace {

template <size_t N>
int IndexOf(const std::array<int, N>& list, int value) {
    const auto it = std::find(list.begin(), list.end(), value);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

}  // namespace

void SingleSettingsDialog::SetUp() {
    _gameSpeedSlider = Find<Engine::SliderControl>("gameSpeedSlider");
    Bind("singleSettingsGameStartButton", [this] {
        if (onStart) onStart();
    });
    Bind("singleSettingsCloseButton", [this] {
        if (onClose) onClose();
    });
    Bind("initializeSettingsButton", [this] { OnClickInitializeSettingsButton(); });
}

void SingleSettingsDialog::Show(int speed, int players, int rounds, int tieDown, bool eight, bool eleven, bool miyako,
                                bool spade3) {
    _gameSpeedSlider.SetValue(static_cast<float>(speed));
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

void SingleSettingsDialog::OnClickInitializeSettingsButton() {
    Show(SaveData::GameSpeedDefault, SaveData::PlayerNumDefault, SaveData::RoundNumDefault,
         SaveData::TieDownCountDefault, SaveData::IsEightCutDefault, SaveData::IsElevenBackDefault,
         SaveData::IsMiyakoochiDefault, SaveData::IsSpade3WinJokerDefault);
    SoundManager::Instance().Play("button3");
}

void SingleSettingsDialog::ReflectSettings() {
    SaveData& s = *_saveData;
    s.GameSpeed = static_cast<int>(_gameSpeedSlider.Value());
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
        {t.Text("DaifugoRecordGames"), n(s.GamePlayNum)},
        {t.Text("DaifugoRecordWins"), n(s.GameWinNum)},
        {t.Text("DaifugoRecordWinRatio"), MathUtil::GetRatioText(s.GameWinNum, s.GamePlayNum, true)},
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

void ProcessDialog::SetUp() {
    ProcessDialogBase::SetUp();
    _currentRoundText = Find<Engine::TextControl>("currentRoundText");
    _leaveRoomButton = Bind("leaveRoomButton", [this] {
        SoundManager::Instance().Play("button3");
        IsLeaveRoom = true;
        Close();
    });
}

void ProcessDialog::Start() {
    _pm = GetScene().Get<PlayersManager>();
    _gi = GetScene().Get<GameInfoComponent>();
}

void ProcessDialog::CreateProcess() {
    const GameInfo& gi = _gi->Info;
    auto& t = GetApp().Texts();
    const bool end = gi.IsGameEnd();
    _titleText.SetText(t.Text(end ? Term::GameResult : Term::RoundResult));
    _buttonText.SetText(t.Text(end ? Term::GameEnd : Term::NextRound));
    _leaveRoomButton.SetVisible(gi.IsOnline() && end);
    _table.Clear();
    _table.Add({t.Text("DaifugoResultPlayer"), t.Text("DaifugoResultClass"), t.Text("DaifugoResultRound"),
                t.Text("DaifugoResultTotal")},
               "header");
    for (const auto& p : _pm->Players) {
        const int round = gi.Round >= 1 && static_cast<int>(p->PointProcess.size()) >= gi.Round
                              ? p->PointProcess[static_cast<size_t>(gi.Round - 1)]
                              : 0;
        _table.Add(
            {p->Name, GameInfo::DaifugoClassToString(p->MyClass), std::to_string(round), std::to_string(p->RoundPoint)},
            p->Uid == _pm->MyUid ? "highlight" : "");
    }
    _currentRoundText.SetText("Round " + std::to_string(gi.Round));
    if (!end)
        _messageText.SetText("");
    else if (_pm->IsGameWinner(_pm->MyUid))
        _messageText.SetText(t.Text(Term::YouWin));
    else if (const auto* w = _pm->GetGameWinner())
        _messageText.SetText(w->Name + t.Text(Term::WinsTheGame));
}

}  // namespace Tavirone::Daifugo
