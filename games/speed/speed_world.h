#pragma once
// The Speed scene on the plain stand-in platform, played on a stepped clock with touches queued as a finger would
// give them: for the seeded whole games, the checks of the scene's rules and the frame benchmark, without a window.

#include <filesystem>
#include <memory>

#include "engine/log.h"
#include "games/speed/game_manager.h"
#include "tests/data_files.h"
#include "tests/engine_stubs.h"

namespace Tavirone::Speed::Testing {

inline constexpr double FrameSeconds = 1.0 / 60;

// The stand-in controls, with as many buttons in each choice switch as the scene's layout gives it.
class SwitchedBackend : public Stubs::ControlBackend {
  public:
    int Find(int parent, const std::string& name) override {
        const auto open = name.find("Switch[");
        if (open != std::string::npos) {
            const std::string sw = name.substr(0, open + 6);
            const int index = std::atoi(name.c_str() + open + 7);
            const int count = sw == "gameLevelSwitch" ? 3 : sw == "roundNumSwitch" ? 4 : 2;
            if (index >= count) return -1;
        }
        return Stubs::ControlBackend::Find(parent, name);
    }
};
class SwitchedPresenter : public Stubs::Presenter {
  public:
    std::unique_ptr<Engine::IControlBackend> Attach(Engine::Scene&, const Engine::SceneInfo&, std::string&) override {
        return std::make_unique<SwitchedBackend>();
    }
};

struct World {
    Stubs::Platform platform;
    SwitchedPresenter presenter;
    Engine::SceneRegistry registry;
    std::unique_ptr<Engine::App> app;
    std::unique_ptr<Engine::App::Scope> scope;
    GameManager* gm = nullptr;

    explicit World(uint32_t seed, const std::string& language = "en") {
        Engine::Log::SetEnabled(false);
        platform.resources.files["Speed/data.json"] = Tavirone::Testing::ReadDataFile("Speed/data.json");
        const char* dir = std::getenv("TAVIRONE_DATA_DIR");
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(std::string(dir ? dir : ".") + "/terms", ec))
            platform.resources.files["terms/" + e.path().filename().string()] =
                Tavirone::Testing::ReadDataFile("terms/" + e.path().filename().string());
        registry.Add({"Speed", "", [](Engine::App& a) { return std::make_unique<SpeedScene>(a); }});
        auto options = platform.Options(seed);
        options.language = language;
        auto services = platform.Services();
        services.presenter = &presenter;
        app = std::make_unique<Engine::App>(services, registry, options);
        scope = std::make_unique<Engine::App::Scope>(*app);
        app->Scenes().Load("Speed");
        app->Frame(FrameSeconds);
        gm = Scene().Get<GameManager>();
        Step(0.1);
    }
    Engine::Scene& Scene() const { return *app->Scenes().Find("Speed"); }
    template <class T>
    T& Get() const {
        return *Scene().Get<T>();
    }
    const Table& table() const { return gm->GetTable(); }
    void Frame() { app->Frame(FrameSeconds); }
    void Step(double seconds) {
        for (double t = 0; t < seconds; t += FrameSeconds)
            Frame();
    }
    template <class Cond>
    bool StepUntil(Cond cond, double maxSeconds) {
        for (double t = 0; t < maxSeconds; t += FrameSeconds) {
            if (cond()) return true;
            Frame();
        }
        return cond();
    }
    // From the title to the first frame of the race: the level and the rounds chosen in the settings.
    bool StartGame(int level, int rounds) {
        gm->OnClickSingleButton();
        Frame();
        auto& settings = Get<SingleSettingsDialog>();
        settings.gameLevelSwitch->Change(level);
        ShowListValue(*settings.roundNumSwitch, RoundList, rounds);
        gm->OnClickSingleSettingsGameStart();
        return StepUntil([&] { return gm->CurrentState() == States::Battle; }, 12);
    }

    // Touches at table points.
    void Touch(Engine::TouchPhase phase, Engine::Vec2 world) {
        app->Touches().Queue({phase, app->Touches().Fit().WorldToScreen(world), false});
    }
    // A drag of the card at `from` to `to`, a frame a step, released over `to`.
    void Drag(Engine::Vec2 from, Engine::Vec2 to, int moves = 3) {
        Touch(Engine::TouchPhase::Began, from);
        Frame();
        for (int k = 1; k <= moves; ++k) {
            const float f = static_cast<float>(k) / static_cast<float>(moves);
            Touch(Engine::TouchPhase::Moved, {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
            Frame();
        }
        Touch(Engine::TouchPhase::Ended, to);
        Frame();
    }
};

inline Engine::Vec2 At(const CardData& c) {
    return {c.X(), c.Y()};
}

// A human who plays every card that fits, `delay` seconds after it first could (at once by default): a drag of
// four frames from the card to its pile.
struct Human {
    World& w;
    double delay = 0;
    int step = -1;  // -1 idle; else the frame of the drag under way
    Engine::Vec2 from, to;
    double fitSince = -1;

    void Act() {
        if (step < 0) {
            if (w.gm->CurrentState() != States::Battle) return;
            const auto play = w.table().FirstFit(0);
            if (!play) {
                fitSince = -1;
                return;
            }
            if (fitSince < 0) fitSince = w.app->Time();
            if (w.app->Time() - fitSince < delay) return;
            fitSince = -1;
            auto& cm = w.Get<CardsManager>();
            CardData* card = cm.FieldOf(0)[static_cast<size_t>(play->slot)];
            if (!card || cm.IsAnim(*card)) return;
            from = At(*card);
            to = w.Get<GameDraw>().LeadPosition(play->lead);
            step = 0;
        }
        using P = Engine::TouchPhase;
        if (step == 0) {
            w.Touch(P::Began, from);
        } else if (step <= 3) {
            const float f = static_cast<float>(step) / 3;
            w.Touch(P::Moved, {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
        } else {
            w.Touch(P::Ended, to);
            step = -2;
        }
        ++step;
    }
};

}  // namespace Tavirone::Speed::Testing
