#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/key_value_file.h"
#include "tests/engine_stubs.h"

namespace Tavirone::Engine {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(KeyValueFile, TypedValuesSurviveAndWrongTypesReadAsDefaults) {
    Stubs::Platform p;
    const std::string path = (p.dir / "profile.json").string();
    {
        KeyValueFile f(path);
        EXPECT_EQ(f.Result(), KeyValueFile::LoadResult::Fresh);
        f.SetInt("Coin", 42);
        f.SetBool("IsSeOn", false);
        f.SetString("DisplayName", "Ada <b>");
        f.SetStringList("Inventory", {"c000", "c011"});
        f.SetDateTime("WatchAdDateTime", {2026, 12, 28, 9, 30, 0});
        f.SetString("Volume", "loud");
        EXPECT_TRUE(f.Flush());
    }
    KeyValueFile f(path);
    EXPECT_EQ(f.Result(), KeyValueFile::LoadResult::Loaded);
    EXPECT_EQ(f.GetInt("Coin"), 42);
    EXPECT_FALSE(f.GetBool("IsSeOn", true));
    EXPECT_EQ(f.GetString("DisplayName"), "Ada <b>");
    EXPECT_EQ(f.GetStringList("Inventory", {}), (std::vector<std::string>{"c000", "c011"}));
    EXPECT_EQ(f.GetDateTime("WatchAdDateTime", {}), (DateTime{2026, 12, 28, 9, 30, 0}));
    EXPECT_EQ(f.GetInt("Volume", 100), 100);  // stored as text
    EXPECT_EQ(f.GetInt("Missing", 7), 7);
}

// Every start stores the whole profile again: what is already there must not cost a synced write.
TEST(KeyValueFile, StoringWhatIsThereWritesNothing) {
    Stubs::Platform p;
    const std::string path = (p.dir / "profile.json").string();
    { std::ofstream(path) << R"({"Coin": 42, "Name": "Ada", "Volume": 80.0, "List": ["a"], "On": true})"; }
    KeyValueFile f(path);
    f.SetInt("Coin", 42);
    f.SetString("Name", "Ada");
    f.SetStringList("List", {"a"});
    f.SetBool("On", true);
    EXPECT_FALSE(f.IsDirty());
    f.SetInt("Volume", 80);  // the same number of another kind is rewritten, so that it reads back as a whole one
    EXPECT_TRUE(f.IsDirty());
    EXPECT_TRUE(f.Flush());
    f.SetBool("On", false);
    EXPECT_TRUE(f.IsDirty());
    EXPECT_TRUE(f.Flush());
    KeyValueFile again(path);
    EXPECT_EQ(again.GetInt("Volume", 0), 80);
    EXPECT_FALSE(again.GetBool("On", true));
}

TEST(KeyValueFile, ADamagedFileIsSetAsideAndTheLastGoodCopyIsUsed) {
    Stubs::Platform p;
    const fs::path path = p.dir / "profile.json";
    {
        KeyValueFile f(path.string());
        f.SetInt("Coin", 1);
        f.Flush();
        f.SetInt("Coin", 2);
        f.Flush();  // the copy holding 1 is now the backup
    }
    std::ofstream(path) << "{\"Coin\": 3,";  // cut off mid-write by something else
    KeyValueFile f(path.string());
    EXPECT_EQ(f.Result(), KeyValueFile::LoadResult::RecoveredFromBackup);
    EXPECT_EQ(f.GetInt("Coin"), 1);
    EXPECT_EQ(Read(p.dir / "profile.json.damaged-1"), "{\"Coin\": 3,");
    EXPECT_TRUE(f.Flush());
    EXPECT_EQ(Read(p.dir / "profile.json.damaged-1"), "{\"Coin\": 3,");  // never overwritten

    std::ofstream(path) << "[]";
    fs::remove(p.dir / "profile.json.bak");
    KeyValueFile g(path.string());
    EXPECT_EQ(g.Result(), KeyValueFile::LoadResult::DamagedNoBackup);
    EXPECT_EQ(g.GetInt("Coin", 5), 5);
    EXPECT_TRUE(fs::exists(p.dir / "profile.json.damaged-2"));
}

// Whatever damages the file's blocks in place (a torn write, a disk error, another program) must leave the backup
// whole, so the backup can share no blocks with the file, even when a save was killed halfway.
void DamageInPlace(const fs::path& path) {
    const std::string head = Read(path).substr(0, 20);
    std::ofstream(path, std::ios::in | std::ios::out | std::ios::trunc) << head;
}

// After the damage, the coins are read from the backup.
void ExpectTheCoinsSurviveDamage(const fs::path& path) {
    DamageInPlace(path);
    KeyValueFile f(path.string());
    EXPECT_EQ(f.Result(), KeyValueFile::LoadResult::RecoveredFromBackup);
    EXPECT_EQ(f.GetInt("Coin"), 777);
}

KeyValueFile::SaveStep killAt;

TEST(KeyValueFile, AKillAtAnyStepOfASaveThenDamageKeepsTheCoins) {
    using Step = KeyValueFile::SaveStep;
    for (Step step :
         {Step::TemporaryWritten, Step::BackupWritten, Step::BackupReplaced, Step::FileReplaced, Step::FolderSynced}) {
        SCOPED_TRACE(static_cast<int>(step));
        Stubs::Platform p;
        const fs::path path = p.dir / "profile.json";
        {
            KeyValueFile f(path.string());
            f.SetInt("Coin", 777);
            ASSERT_TRUE(f.Flush());
            f.SetString("DisplayName", "Ada");
            ASSERT_TRUE(f.Flush());
        }
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            killAt = step;
            KeyValueFile::SetSaveStepHook([](Step reached) {
                if (reached == killAt) ::_exit(0);
            });
            KeyValueFile f(path.string());
            f.SetString("DisplayName", "Grace");
            f.Flush();
            ::_exit(1);  // the save ran past the step
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 0);
        ExpectTheCoinsSurviveDamage(path);
    }
}

TEST(KeyValueFile, ABackupThatIsTheFileItselfBecomesACopyWhenLoaded) {
    Stubs::Platform p;
    const fs::path path = p.dir / "profile.json";
    { std::ofstream(path) << R"({"Coin": 777, "DisplayName": "Ada"})"; }
    fs::create_hard_link(path, p.dir / "profile.json.bak");  // as a save killed before its rename left it
    { KeyValueFile f(path.string()); }
    EXPECT_FALSE(fs::equivalent(path, p.dir / "profile.json.bak"));
    ExpectTheCoinsSurviveDamage(path);
}

TEST(KeyValueFile, UnflushedValuesReachTheDiskWithinASecond) {
    Stubs::Platform p;
    const fs::path path = p.dir / "preferences.json";
    KeyValueFile f(path.string());
    f.Tick(10.0);
    f.SetInt("klondike_PlayNum", 3);
    f.Tick(10.2);
    EXPECT_FALSE(fs::exists(path));
    f.Tick(10.6);
    EXPECT_FALSE(f.IsDirty());  // handed to the writer
    EXPECT_TRUE(f.Flush());     // which it has written once this returns
    EXPECT_NE(Read(path).find("klondike_PlayNum"), std::string::npos);
}

// Where the save steps run, and a gate that holds the writer after its first step until the test opens it.
std::thread::id ownerThread;
std::atomic<bool> stepOnOwner{false}, writerAtGate{false}, gateOpen{false};

TEST(KeyValueFile, ASaveLeavesTheDiskToTheWriterAndNothingHandedOverIsLost) {
    using Step = KeyValueFile::SaveStep;
    Stubs::Platform p;
    const fs::path path = p.dir / "preferences.json";
    ownerThread = std::this_thread::get_id();
    KeyValueFile::SetSaveStepHook([](Step reached) {
        if (std::this_thread::get_id() == ownerThread) {
            stepOnOwner = true;
            return;
        }
        if (reached != Step::TemporaryWritten || writerAtGate.exchange(true)) return;
        while (!gateOpen)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    {
        KeyValueFile f(path.string());
        f.SetInt("Coin", 1);
        f.Save();  // returns with the writer held at the gate
        EXPECT_FALSE(f.IsDirty());
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!writerAtGate && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_TRUE(writerAtGate);
        EXPECT_FALSE(fs::exists(path));  // not yet renamed into place
        f.SetInt("Coin", 2);
        f.Save();  // waits behind the first
        f.SetInt("Coin", 3);
        f.Save();  // takes the place of the second, which never reaches the disk
        gateOpen = true;
    }  // the end of the file waits for the writer
    KeyValueFile::SetSaveStepHook(nullptr);
    EXPECT_FALSE(stepOnOwner);
    EXPECT_EQ(KeyValueFile(path.string()).GetInt("Coin"), 3);
    EXPECT_EQ(KeyValueFile((p.dir / "preferences.json.bak").string()).GetInt("Coin"), 1);
}

TEST(KeyValueFile, AFailedWriteIsToldOncePerChangeAndRetried) {
    Stubs::Platform p;
    const fs::path path = p.dir / "profile.json";
    KeyValueFile f(path.string());
    int told = 0;
    std::thread::id toldOn;
    f.SetFailureHandler([&](const std::string&) {
        ++told;
        toldOn = std::this_thread::get_id();
    });
    f.SetInt("Coin", 5);
    ASSERT_TRUE(f.Flush());
    fs::create_directories(p.dir / "profile.json.tmp");  // the temporary file cannot be made, even by root
    f.SetInt("Coin", 9);
    f.Save();
    EXPECT_FALSE(f.Flush());
    EXPECT_EQ(told, 1);
    EXPECT_EQ(toldOn, std::this_thread::get_id());
    EXPECT_TRUE(f.IsDirty());  // what failed is still to be written
    EXPECT_FALSE(f.Flush());
    EXPECT_EQ(told, 1) << "the same values tried again were told again";
    f.SetInt("Coin", 10);
    EXPECT_FALSE(f.Flush());
    EXPECT_EQ(told, 2) << "a new change that could not be written goes untold";
    EXPECT_EQ(KeyValueFile(path.string()).GetInt("Coin"), 5) << "the last good file is damaged";
    fs::remove(p.dir / "profile.json.tmp");
    EXPECT_TRUE(f.Flush());
    EXPECT_FALSE(f.IsDirty());
    EXPECT_EQ(KeyValueFile(path.string()).GetInt("Coin"), 10);
}

}  // namespace
}  // namespace Tavirone::Engine
