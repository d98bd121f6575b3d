#pragma once
// House adverts: the collection's own games and card designs, drawn locally from the app's data, with no
// network. They behave like an advertising network's: they load and report from a thread of their own, the
// banner fills the game scene's banner area, the interstitial closes with `adCloseButton`, and the rewarded
// advert pays after WatchSeconds of watching and nothing when closed before.
//
// The views are items of the scene's own layout ("adBanner" inside "bannerArea", and the full-screen "adLayer"),
// reached through the scene's controls like any other control: core stays free of the platform, the driver and
// the monkey see and close an advert as they would a dialog, and an advert dies with the scene that showed it.

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/ads/adverts.h"

namespace Tavirone {

class HouseAdProvider : public IAdProvider {
  public:
    static constexpr double WatchSeconds = 5;
    static constexpr int RewardCoins = 30;

    // What one advert shows.
    struct Creative {
        std::string image, headline, body, scene;
    };

    explicit HouseAdProvider(Engine::App& app);
    ~HouseAdProvider() override;

    void Initialize(const std::string& appId, Reporter reporter) override;
    void Load(AdKind kind, const std::string& unitId) override;
    void Show(AdKind kind) override;
    void Destroy(AdKind kind) override;

    // Whether a full-screen advert is on the screen, and how long until the rewarded one pays (0 once paid).
    bool IsShowing(AdKind kind) const;
    double RewardRemaining() const;

  private:
    struct Job {
        enum Type { Load, Report } type;
        AdKind kind;
        uint64_t generation;
        AdReport report;
        double amount;
        std::string message;
    };
    struct Slot {
        uint64_t generation = 0;
        std::optional<Creative> loaded;  // written by the worker, under _mutex
        bool showing = false;
        double shownAt = 0;
        bool rewarded = false;
    };

    void Post(Job job);
    void Run();
    void Pump();
    void CloseFullScreen();
    std::vector<Creative> Candidates() const;
    Engine::Control FindView(const std::string& name, Engine::Scene** owner = nullptr) const;
    void ShowBanner();
    const Creative& NotForScene(const Creative& creative, const Engine::Scene* scene) const;
    void ShowFullScreen(AdKind kind, const Creative& creative);
    Slot& SlotOf(AdKind kind);

    Engine::App& _app;
    Engine::Lifetime _life;
    Reporter _report;
    std::vector<Creative> _candidates;  // made on the main thread before the worker starts, then only read

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Job> _jobs;
    bool _stopping = false;
    Slot _banner, _interstitial, _rewarded;
    std::mt19937 _random;
    std::thread _worker;

    // The main thread's own: which scene shows what. A scene's token expires with it.
    AdKind _fullScreen = AdKind::Banner;  // the kind in adLayer; Banner for none
    Engine::Scene* _fullScreenScene = nullptr;
    std::weak_ptr<void> _fullScreenToken;
    Engine::Scene* _bannerScene = nullptr;
    std::weak_ptr<void> _bannerToken;
    uint64_t _bannerGeneration = 0;
    bool _bannerShown = false;
};

}  // namespace Tavirone
