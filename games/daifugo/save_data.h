#pragma once
// Daifugo's saved rules, game speed and the human's statistics, under "daifugo_<name>".

#include "core/saves/save_data_base.h"
#include "games/daifugo/game_info.h"

namespace Tavirone::Daifugo {

class SaveData : public TableSaveData {
  public:
    static constexpr int PlayerNumDefault = 5, RoundNumDefault = 5, TieDownCountDefault = 3, GameSpeedDefault = 5;
    static constexpr bool IsEightCutDefault = true, IsElevenBackDefault = false, IsMiyakoochiDefault = false,
                          IsSpade3WinJokerDefault = false, IsFoulRule1Default = true, IsFoulRule2Default = true,
                          IsFoulRule3Default = true;

    SaveData();

    int PlayerNum = PlayerNumDefault, RoundNum = RoundNumDefault;
    bool IsEightCut = IsEightCutDefault, IsElevenBack = IsElevenBackDefault, IsMiyakoOchi = IsMiyakoochiDefault;
    int TieDownCount = TieDownCountDefault;
    bool IsSpade3WinJoker = IsSpade3WinJokerDefault;
    bool IsFoulRule1 = IsFoulRule1Default, IsFoulRule2 = IsFoulRule2Default, IsFoulRule3 = IsFoulRule3Default;
    int GameSpeed = GameSpeedDefault;
    int GamePlayNum = 0, GameWinNum = 0, DaifugoNum = 0, FugoNum = 0, HeiminNum = 0, HinminNum = 0, DaihinminNum = 0,
        RoundTotalNum = 0, KakumeiNum = 0, DaifugoPlayNum = 0, DaifugoSaveNum = 0, ClassUpNum = 0, ClassDownNum = 0;

    void UpdateRecordAfterRound(const CommonPlayer& player);
    void ResetRecord();
    // The stored single-play rules, the three foul rules always on.
    Rules SingleRules() const;
    // The rules of a room joined at random and the room dialog's starting values.
    static Rules DefaultRules();
};

}  // namespace Tavirone::Daifugo
