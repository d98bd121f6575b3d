// Daifugo's saved settings and records: every key under the game's id, read back as saved, and each value that is
// missing or of the wrong type read as its default.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/daifugo/save_data.h"
#include "tests/save_data_fixture.h"

namespace Tavirone::Daifugo {
namespace {

using DaifugoSaveData = Testing::FreshSaveData<SaveData>;

// The 24 keys with a value other than the default each, saved and read into a fresh copy.
TEST_F(DaifugoSaveData, EveryKeyRoundTrips) {
    struct Key {
        const char* name;
        int value;
        int SaveData::*field;
    };
    const std::vector<Key> ints = {
        {"PlayerNum", 6, &SaveData::PlayerNum},           {"RoundNum", 10, &SaveData::RoundNum},
        {"TieDownCount", -1, &SaveData::TieDownCount},    {"GameSpeed", 9, &SaveData::GameSpeed},
        {"GamePlayNum", 12, &SaveData::GamePlayNum},      {"GameWinNum", 4, &SaveData::GameWinNum},
        {"DaifugoNum", 7, &SaveData::DaifugoNum},         {"FugoNum", 8, &SaveData::FugoNum},
        {"HeiminNum", 9, &SaveData::HeiminNum},           {"HinminNum", 10, &SaveData::HinminNum},
        {"DaihinminNum", 11, &SaveData::DaihinminNum},    {"RoundTotalNum", 45, &SaveData::RoundTotalNum},
        {"KakumeiNum", 3, &SaveData::KakumeiNum},         {"DaifugoPlayNum", 6, &SaveData::DaifugoPlayNum},
        {"DaifugoSaveNum", 2, &SaveData::DaifugoSaveNum}, {"ClassUpNum", 13, &SaveData::ClassUpNum},
        {"ClassDownNum", 14, &SaveData::ClassDownNum}};
    struct Flag {
        const char* name;
        bool SaveData::*field;
    };
    const std::vector<Flag> flags = {
        {"IsEightCut", &SaveData::IsEightCut},     {"IsElevenBack", &SaveData::IsElevenBack},
        {"IsMiyakoOchi", &SaveData::IsMiyakoOchi}, {"IsSpade3WinJoker", &SaveData::IsSpade3WinJoker},
        {"IsFoulRule1", &SaveData::IsFoulRule1},   {"IsFoulRule2", &SaveData::IsFoulRule2},
        {"IsFoulRule3", &SaveData::IsFoulRule3}};
    ASSERT_EQ(ints.size() + flags.size(), 24u);
    for (const Key& k : ints)
        data.*k.field = k.value;
    for (const Flag& f : flags)
        data.*f.field = !(data.*f.field);
    data.Save();
    SaveData& again = scene.Add<SaveData>();
    again.Load();
    for (const Key& k : ints) {
        EXPECT_EQ(again.*k.field, k.value) << k.name;
        EXPECT_EQ(data.GetInt(k.name, -99), k.value) << "daifugo_" << k.name;
    }
    for (const Flag& f : flags)
        EXPECT_EQ(again.*f.field, data.*f.field) << f.name;

    // A value of the wrong type reads as the default.
    again.SetString("RoundNum", "seven");
    again.SetString("IsEightCut", "yes");
    again.Load();
    EXPECT_EQ(again.RoundNum, SaveData::RoundNumDefault);
    EXPECT_EQ(again.IsEightCut, SaveData::IsEightCutDefault);
}

}  // namespace
}  // namespace Tavirone::Daifugo
