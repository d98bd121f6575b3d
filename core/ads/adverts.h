#pragma once
// The adverts: a banner at the top of a game scene, an interstitial between games, and a rewarded advert that the
// store offers once a day for coins. The network behind them is an IAdProvider; it may report from a thread of
// its own, and every report with an effect is handed over to the main thread and applied there, in order, at the
// start of the next frame.

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/app.h"

namespace Tavirone {

enum class AdKind { Banner, Interstitial, Rewarded };

enum class AdReport { Loaded, FailedToLoad, Opened, Closed, LeftApplication, FailedToShow, EarnedReward };

// What the adverts controller asks of an advertising network. Reports may come from any thread.
class IAdProvider {
  public:
    using Reporter = std::function<void(AdKind kind, AdReport report, double amount, const std::string& message)>;
    virtual ~IAdProvider() = default;
    virtual void Initialize(const std::string& appId, Reporter reporter) = 0;
    virtual void Load(AdKind kind, const std::string& unitId) = 0;
    virtual void Show(AdKind kind) = 0;
    virtual void Destroy(AdKind kind) = 0;
};

// Told when a reward reached the coins, so that the store can show them.
class ICoinView {
  public:
    virtual ~ICoinView() = default;
    virtual void UpdateCoinText() = 0;
    virtual const Engine::Lifetime& Life() const = 0;
};

class AdvertsScript {
  public:
    AdvertsScript(Engine::App& app, std::unique_ptr<IAdProvider> provider);
    ~AdvertsScript();
    // The controller of the current app; made the first time (switching the log off and loading a rewarded
    // advert) with the provider that SetProviderFactory gave.
    static AdvertsScript& Instance();
    static void SetProviderFactory(std::function<std::unique_ptr<IAdProvider>(Engine::App&)> factory);

    void RequestBanner();
    void DestroyBanner();
    void RequestInterstitial();
    void ShowInterstitial();
    void DestroyInterstitial();
    void CreateAndLoadRewardedAd();
    void ShowRewardedAd(ICoinView* store);

    bool IsCloseInterstitial = false;
    bool IsBannerShown() const { return _banner; }
    bool IsRewardedReady() const { return _rewardedLoaded; }
    bool IsInterstitialReady() const { return _interstitialLoaded; }

    // Applies the reports that arrived since the last frame; the app's pump calls it.
    void Pump();

  private:
    struct Report {
        AdKind kind;
        AdReport report;
        double amount;
        std::string message;
    };
    void Apply(const Report& r);
    Engine::App& _app;
    std::unique_ptr<IAdProvider> _provider;
    Engine::Lifetime _life;
    std::mutex _mutex;
    std::vector<Report> _pending;
    bool _banner = false, _interstitial = false, _interstitialLoaded = false, _rewardedLoaded = false;
    ICoinView* _storeManager = nullptr;
    std::weak_ptr<void> _storeAlive;
};

}  // namespace Tavirone
