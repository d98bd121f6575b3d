/*
 * Ties each setting and statistic to a named entry in the save table, counts finished rounds into
 * the statistics, and builds the rules for a game from the stored settings. The constructor must
 * register an entry before ResetRecord can reset it by name.
 */
#include "games/daifugo/save_data.h"

namespace Tavirone::Daifugo {

SaveData::SaveData() : TableSaveData("daifugo") {
    auto& t = _table;
    // The string is the key the value is stored under, so changing it would cut off what players
    // have already saved.
    t.Int("PlayerNum", PlayerNum, PlayerNumDefault);
    t.Int("RoundNum", RoundNum, RoundNumDefault);
    t.Bool("IsEightCut", IsEightCut, IsEightCutDefault);
    t.Bool("IsElevenBack", IsElevenBack, IsElevenBackDefault);
    t.Bool("IsMiyakoOchi", IsMiyakoOchi, IsMiyakoochiDefault);
    t.Int("TieDownCount", TieDownCount, TieDownCountDefault);
    t.Bool("IsSpade3WinJoker", IsSpade3WinJoker, IsSpade3WinJokerDefault);
    t.Bool("IsFoulRule1", IsFoulRule1, IsFoulRule1Default);
    t.Bool("IsFoulRule2", IsFoulRule2, IsFoulRule2Default);
    t.Bool("IsFoulRule3", IsFoulRule3, IsFoulRule3Default);
    t.Int("GameSpeed", GameSpeed, GameSpeedDefault);
    t.Int("GamePlayNum", GamePlayNum, 0);
    t.Int("GameWinNum", GameWinNum, 0);
    t.Int("DaifugoNum", DaifugoNum, 0);
    t.Int("FugoNum", FugoNum, 0);
    t.Int("HeiminNum", HeiminNum, 0);
    t.Int("HinminNum", HinminNum, 0);
    t.Int("DaihinminNum", DaihinminNum, 0);
    t.Int("RoundTotalNum", RoundTotalNum, 0);
    t.Int("KakumeiNum", KakumeiNum, 0);
    t.Int("DaifugoPlayNum", DaifugoPlayNum, 0);
    t.Int("DaifugoSaveNum", DaifugoSaveNum, 0);
    t.Int("ClassUpNum", ClassUpNum, 0);
    t.Int("ClassDownNum", ClassDownNum, 0);
}

// Call between Referee::ScoreRound and the seat's next BeginRound: the first sets the new MyClass,
// the second overwrites PrevClass and zeroes KakumeiLead.
void SaveData::UpdateRecordAfterRound(const CommonPlayer& player) {
    ++RoundTotalNum;
    if (player.PrevClass == DaifugoClass::Daifugo) {
        ++DaifugoPlayNum;
        if (player.MyClass == DaifugoClass::Daifugo) ++DaifugoSaveNum;
    }
    // Lower enum values are better: from Fugo (1) to Daifugo (0) is a rise. An unchanged class
    // counts as neither.
    if (player.MyClass < player.PrevClass) ++ClassUpNum;
    if (player.MyClass > player.PrevClass) ++ClassDownNum;
    switch (player.MyClass) {
        case DaifugoClass::Daifugo:
            ++DaifugoNum;
            break;
        case DaifugoClass::Fugo:
            ++FugoNum;
            break;
        case DaifugoClass::Heimin:
            ++HeiminNum;
            break;
        case DaifugoClass::Hinmin:
            ++HinminNum;
            break;
        case DaifugoClass::Daihinmin:
            ++DaihinminNum;
            break;
    }
    KakumeiNum += player.KakumeiLead;
}

void SaveData::ResetRecord() {
    // The names must match those in the constructor; a new statistic has to be added in both
    // places. Settings are left out and so survive a reset.
    _table.Reset({"GamePlayNum", "GameWinNum", "DaifugoNum", "FugoNum", "HeiminNum", "HinminNum", "DaihinminNum",
                  "RoundTotalNum", "KakumeiNum", "DaifugoPlayNum", "DaifugoSaveNum", "ClassUpNum", "ClassDownNum"});
}

Rules SaveData::SingleRules() const {
    Rules r;
    r.RoundNum = RoundNum;
    r.IsEightCut = IsEightCut;
    r.IsElevenBack = IsElevenBack;
    r.IsMiyakoOchi = IsMiyakoOchi;
    r.IsSpade3WinJoker = IsSpade3WinJoker;
    r.TieDownCount = TieDownCount;
    r.IsFoulRule1 = r.IsFoulRule2 = r.IsFoulRule3 = true;
    return r;
}

// Takes the initial values of Rules itself, so neither the stored settings nor the defaults
// declared in SaveData play a part.
Rules SaveData::DefaultRules() {
    return Rules{};
}

}  // namespace Tavirone::Daifugo
