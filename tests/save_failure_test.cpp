// A data folder that refuses writes: every change that could not be saved, to the profile or to a game's
// settings, is told on the screen, and what the folder held before stays as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/key_value_file.h"
#include "tests/play.h"

namespace Tavirone::Testing {
namespace {

namespace fs = std::filesystem;

struct TempDir {
    fs::path path = fs::temp_directory_path() / ("tavirone-save-failure-" + std::to_string(::getpid()));
    TempDir() { fs::create_directories(path); }
    ~TempDir() { fs::remove_all(path); }
};

void Press(Harness& h, const std::string& name) {
    ASSERT_EQ(h.Press(name), "") << name;
    h.Step(0.3);
}

bool NoticeShown(Harness& h) {
    const std::string notice = h.App().Texts().Text("SaveFailed");
    for (const auto& t : h.TakeLook().texts)
        if (t.text == notice) return true;
    return false;
}

// The notice comes when the writer's thread has answered, within a few frames.
bool NoticeComes(Harness& h) {
    return h.WaitUntil([&] { return NoticeShown(h); }, 5);
}

void ChangeName(Harness& h, const std::string& name) {
    Press(h, "nameChangeButton");
    Press(h, "nameInputField");
    ASSERT_EQ(h.Type(name), "");
    Press(h, "okButton");
}

// Gin Rummy's single-play settings, started with the matches to win of the switch's button `button`.
void StartGinRummy(Harness& h, int button) {
    Press(h, "launchGinRummy");
    ASSERT_TRUE(ReachScene(h, "GinRummy"));
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }));
    h.Step(0.5);
    Press(h, "singleButton");
    Press(h, "winConditionSwitch[" + std::to_string(button) + "]");
    Press(h, "singleSettingsGameStartButton");
}

int SavedMatchNum(const fs::path& dir) {
    return Engine::KeyValueFile((dir / "preferences.json").string()).GetInt("ginrummy_MatchNum", -1);
}
std::string SavedName(const fs::path& dir) {
    return Engine::KeyValueFile((dir / "profile.json").string()).GetString("DisplayName");
}

TEST(SaveFailure, AChangeThatCannotBeSavedIsToldAndTheEarlierSaveStays) {
    TempDir dir;
    int goodMatchNum = 0;
    {
        Harness h({.dataDir = dir.path.string()});
        ChangeName(h, "Kaito");
        StartGinRummy(h, 1);
        h.App().FlushSaves();
        EXPECT_FALSE(NoticeShown(h)) << "told of a failure where the saves were written";
        goodMatchNum = SavedMatchNum(dir.path);
    }
    ASSERT_EQ(SavedName(dir.path), "Kaito");
    ASSERT_GT(goodMatchNum, 0);

    // Nothing can be written into the folder now, not even by root: the files' new copies cannot be made.
    fs::create_directories(dir.path / "profile.json.tmp");
    fs::create_directories(dir.path / "preferences.json.tmp");
    {
        Harness h({.dataDir = dir.path.string()});
        h.Step(5);  // a notice of the start would be gone by now
        // Each change is told, the second as the first: a player who missed one still learns of the next.
        for (const std::string name : {"Riku", "Sora"}) {
            ChangeName(h, name);
            EXPECT_TRUE(NoticeComes(h)) << "a new name that could not be saved went untold: " << name;
            EXPECT_EQ(Profile(h).DisplayName, name) << "the name is kept for this run";
            h.Step(5);
            ASSERT_FALSE(NoticeShown(h)) << "the notice stands for good";
        }
        StartGinRummy(h, 2);
        ASSERT_NE(h.App().Preferences().GetInt("ginrummy_MatchNum"), goodMatchNum);
        EXPECT_TRUE(NoticeComes(h)) << "a game's setting that could not be saved went untold";
        EXPECT_FALSE(h.App().Preferences().Flush()) << "a failed save is answered as done";
        EXPECT_FALSE(h.App().SaveFile().Flush()) << "a failed save is answered as done";
    }
    EXPECT_EQ(SavedName(dir.path), "Kaito");
    EXPECT_EQ(SavedMatchNum(dir.path), goodMatchNum);
}

// A regular file where the data folder should be: the first start cannot store its profile, and says so.
TEST(SaveFailure, AFileInPlaceOfTheDataFolderIsToldAtTheFirstStart) {
    TempDir dir;
    const fs::path notAFolder = dir.path / "data";
    std::ofstream(notAFolder) << "not a folder\n";
    Harness h({.dataDir = notAFolder.string()});
    EXPECT_TRUE(NoticeComes(h));
    EXPECT_FALSE(h.App().SaveFile().Flush());
    EXPECT_TRUE(fs::is_regular_file(notAFolder));
}

}  // namespace
}  // namespace Tavirone::Testing
