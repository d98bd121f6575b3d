// The patience flow's switches, on a toy game played on Golf's table layout: no same deal, no undo, the win shown on
// the table rather than in the overlay, and a state of the game's own between the shared ones.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/patience/patience_scene.h"
#include "core/saves/save_data_global.h"
#include "tests/engine_stubs.h"
#include "tests/harness.h"

namespace Tavirone::Patience::Testing {
namespace {

// A deal is won by the first touch on the table; its first frame of play passes through a state of its own.
class ToyTable : public Engine::Component, public PatienceTable {
  public:
    int deals = 0, undos = 0;
    bool ownStateDone = false;
    std::vector<std::string> log;

    void CreateCards() override {}
    void BeginGame() override {}
    void DealCards() override {
        ++deals;
        ownStateDone = false;
    }
    DoState Do() override {
        auto& manager = *GetScene().Get<PatienceManager>();
        if (!ownStateDone) {
            ownStateDone = true;
            manager.ChangeState(States::BeforeBowl);
            return DoState::Normal;
        }
        return GetScene().Get<MouseInput>()->IsPush() ? DoState::Clear : DoState::Normal;
    }
    void SetSortingOrderAll() override {}
    void Undo() override { ++undos; }
    void EndGame() override { log.push_back("end"); }
    void ReleasePointedAll() override {}
    bool IsDragging() const override { return false; }
    bool CanUndo() const override { return true; }
};

class ToyPatienceScene : public Engine::Scene {
  public:
    explicit ToyPatienceScene(Engine::App& app) : Scene(app, "ToyPatience") {}
    void Build() override {
        auto parts = BuildPatienceSceneWith<ToyTable>(
            *this, "toypatience", "Golf", {.undo = false, .sameDeal = false, .clearOverlay = false}, {.flush = false});
        auto& table = parts.cards;
        parts.manager.reward = [] { return Reward{3, 1}; };
        parts.manager.onClear = [&table] { table.log.push_back("shown"); };
        parts.manager.onClearLeft = [&table] { table.log.push_back("left"); };
        parts.manager.bindGameStates = [&table](PatienceManager& m) {
            m.BindState(States::BeforeBowl)
                .Enter(std::function<void()>([&table] { table.log.push_back("own"); }))
                .Update(std::function<void()>([&m] { m.ChangeState(States::Game); }));
        };
        parts.manager.BindStartButton("startGameButton");
    }
};

const Engine::SceneRegistry& Registry() {
    static Engine::SceneRegistry r = [] {
        Engine::SceneRegistry reg;
        reg.Add({"ToyPatience", "scenes/golf/Golf.qml",
                 [](Engine::App& a) { return std::make_unique<ToyPatienceScene>(a); }});
        return reg;
    }();
    return r;
}

TEST(PatienceOptions, NoSameDealNoUndoTheWinOnTheTableAndAStateOfTheGamesOwn) {
    Tavirone::Testing::Harness h({.scene = "ToyPatience", .registry = &Registry()});
    auto& scene = *h.App().Scenes().Find("ToyPatience");
    auto& manager = *scene.Get<PatienceManager>();
    auto& table = *scene.Get<ToyTable>();
    auto state = [&] { return std::string(PatienceManager::StateName(manager.CurrentState())); };
    ASSERT_TRUE(h.StepUntil([&] { return state() == "Title"; }, 5));
    ASSERT_EQ(h.Press("startGameButton"), "");
    ASSERT_TRUE(h.StepUntil([&] { return state() == "Game" && table.ownStateDone; }, 2));
    h.Step(0.1);
    EXPECT_EQ(table.log, (std::vector<std::string>{"own"}));
    EXPECT_EQ(state(), "Game") << "the game's own state went back to play";

    // The refresh dialog offers a new deal only; the undo button does nothing.
    ASSERT_EQ(h.Press("refreshButton"), "");
    h.Step(0.3);
    const auto look = h.TakeLook();
    EXPECT_TRUE(look.Control("newGameButton"));
    EXPECT_FALSE(look.Control("sameGameButton"));
    ASSERT_EQ(h.Press("cancelButton"), "");
    h.Step(0.3);
    h.Press("undoButton");
    h.Step(0.1);
    EXPECT_EQ(table.undos, 0);

    // A touch on the table wins; the result is shown on the table, with the reward, and no overlay loads.
    Engine::App::Scope scope(h.App());
    const int coins = SaveDataGlobal::Instance().Coin;
    const auto centre = h.ToWindow({0, 0});
    h.Tap(centre.x, centre.y);
    ASSERT_TRUE(h.StepUntil([&] { return state() == "Clear"; }, 2));
    h.Step(0.5);
    EXPECT_EQ(h.App().Scenes().Find(PatienceManager::ClearScene), nullptr);
    EXPECT_EQ(table.log.back(), "shown");
    EXPECT_EQ(SaveDataGlobal::Instance().Coin, coins + 1);
    // The next touch leaves it for the next deal.
    h.Tap(centre.x, centre.y);
    ASSERT_TRUE(h.StepUntil([&] { return table.deals == 2 && state() == "Game"; }, 5));
    EXPECT_TRUE(std::find(table.log.begin(), table.log.end(), "left") != table.log.end());
}

// The score-attack games keep their five best scores highest first, under names of their own.
TEST(PatienceOptions, BestScoresAreKeptHighestFirst) {
    Tavirone::Stubs::Platform platform;
    Engine::SceneRegistry registry;
    Engine::App app{platform.Services(), registry, platform.Options()};
    Engine::App::Scope scope(app);
    struct Bare : Engine::Scene {
        using Engine::Scene::Scene;
        void Build() override {}
    } scene{app, "Bare"};
    auto& data = scene.Add<PatienceSaveData>("pokersolitaire", PatienceSaveData::Options{.bestScores = true});
    EXPECT_EQ(data.HighScore.Enter(120, "2026/12/01"), 0);
    EXPECT_EQ(data.HighScore.Enter(300, "2026/12/02"), 0);
    EXPECT_EQ(data.HighScore.Enter(80, "2026/12/03"), 2);
    data.Save();
    EXPECT_EQ(data.GetInt("HighScore_0", -1), 300);
    EXPECT_EQ(data.GetString("HighScoreDate_2", ""), "2026/12/03");
    auto& again = scene.Add<PatienceSaveData>("pokersolitaire", PatienceSaveData::Options{.bestScores = true});
    again.Load();
    EXPECT_EQ(again.HighScore.values, (std::vector<int>{300, 120, 80, 0, 0}));
}

}  // namespace
}  // namespace Tavirone::Patience::Testing
