/*
 * Stands between the games and an advert provider, with one AdvertsScript per App, made on first
 * use. Requests go straight to the provider, while its reports come back through a locked queue
 * that Pump empties, so flags, coins and views change only there and not on the provider's thread.
 * A rewarded advert is loaded at creation and again after each one is closed; banners and
 * interstitials are loaded on request. The provider factory must be set before the first Instance
 * call, since an existing instance keeps the provider it has.
 */
#include "core/ads/adverts.h"

#include <cmath>
#include <cstdio>

#include "core/saves/save_data_global.h"
#include "engine/log.h"

namespace Tavirone {

namespace {

// A static inside a function is built on first use, so the factory can be set at any time without
// depending on the order in which globals are initialised.
std::function<std::unique_ptr<IAdProvider>(Engine::App&)>& Factory() {
    static std::function<std::unique_ptr<IAdProvider>(Engine::App&)> factory;
    return factory;
}

// Without a network every load fails at once: the games go on as if each advert had been closed.
class NoAdProvider : public IAdProvider {
  public:
    // The reporter must be stored before the first Load, as calling an empty std::function throws.
    void Initialize(const std::string&, Reporter reporter) override { _report = std::move(reporter); }
    // Reports from inside Load itself. That works because the reporter only adds to the queue; the
    // failure is acted on at the next Pump.
    void Load(AdKind kind, const std::string&) override { _report(kind, AdReport::FailedToLoad, 0, "no network"); }
    void Show(AdKind) override {}
    void Destroy(AdKind) override {}

  private:
    Reporter _report;
};

// The log line of each report, as the handlers of a network's reports would write it.
std::string LogLine(AdKind kind, AdReport report, double amount, const std::string& message) {
    // A pair of kind and report with no line of its own, such as a banner that earns a reward,
    // breaks out of both switches to the general text at the end.
    switch (kind) {
        case AdKind::Banner:
            switch (report) {
                case AdReport::Loaded:
                    return "HandleBannerAdLoaded event received";
                case AdReport::FailedToLoad:
                    return "HandleBannerFailedToReceiveAd event received with message: " + message;
                case AdReport::Opened:
                    return "HandleBannerAdOpened event received";
                case AdReport::Closed:
                    return "HandleBannerAdClosed event received";
                case AdReport::LeftApplication:
                    return "HandleBannerAdLeftApplication event received";
                default:
                    break;
            }
            break;
        case AdKind::Interstitial:
            switch (report) {
                case AdReport::Loaded:
                    return "HandleInterstitialLoaded event received";
                case AdReport::FailedToLoad:
                    return "HandleInterstitialFailedToLoad event received with message: " + message;
                case AdReport::Opened:
                    return "HandleInterstitialOpened event received";
                case AdReport::Closed:
                    return "HandleInterstitialClosed event received";
                case AdReport::LeftApplication:
                    return "HandleInterstitialLeftApplication event received";
                default:
                    break;
            }
            break;
        case AdKind::Rewarded:
            switch (report) {
                case AdReport::Loaded:
                    return "HandleRewardedAdLoaded event received";
                case AdReport::FailedToLoad:
                    return "HandleRewardedAdFailedToLoad event received with message: " + message;
                case AdReport::Opened:
                    return "HandleRewardedAdOpening event received";
                case AdReport::FailedToShow:
                    return "HandleRewardedAdFailedToShow event received with message: " + message;
                case AdReport::Closed:
                    return "HandleRewardedAdClosed event received";
                case AdReport::EarnedReward: {
                    char number[32];
                    // %g drops needless zeros: 100 is written as "100" and 2.5 as "2.5". The
                    // message follows the number.
                    std::snprintf(number, sizeof number, "%g", amount);
                    return std::string("HandleRewardedAdRewarded event received for ") + number + " " + message;
                }
                default:
                    break;
            }
            break;
    }
    return "unexpected advert report " + std::to_string(static_cast<int>(report)) + " " + message;
}

}  // namespace

// Affects only instances made after this call.
void AdvertsScript::SetProviderFactory(std::function<std::unique_ptr<IAdProvider>(Engine::App&)> factory) {
    Factory() = std::move(factory);
}

// Returns the App's existing instance, or builds one with the provider from the factory.
AdvertsScript& AdvertsScript::Instance() {
    auto& app = Engine::App::Current();
    if (auto* existing = app.Global<AdvertsScript>()) return *existing;
    auto provider = Factory() ? Factory()(app) : nullptr;
    // Covers both a factory that was never set and one that returned null, so _provider is never
    // null and the other methods need not test it.
    if (!provider) provider = std::make_unique<NoAdProvider>();
    auto& ads = app.SetGlobal(std::make_shared<AdvertsScript>(app, std::move(provider)));
    // Loading starts here, not when the reward is asked for, so that an advert has time to arrive.
    // The instance is registered first.
    ads.CreateAndLoadRewardedAd();
    return ads;
}

AdvertsScript::AdvertsScript(Engine::App& app, std::unique_ptr<IAdProvider> provider)
    : _app(app), _provider(std::move(provider)) {
    Engine::Log::SetEnabled(false);
    _provider->Initialize(app.Setting("adAppId"), [this](AdKind k, AdReport r, double amount, const std::string& m) {
        // Reports may come from the provider's thread, so the lock covers the append, and nothing
        // else is done here.
        std::lock_guard lock(_mutex);
        _pending.push_back({k, r, amount, m});
    });
    _app.AddPump(_life, [this] { Pump(); });
}

AdvertsScript::~AdvertsScript() {
    // The provider's thread may still report: it is stopped before the queue goes.
    _provider.reset();
}

// Applies the reports in the order they arrived.
void AdvertsScript::Pump() {
    std::vector<Report> reports;
    {
        std::lock_guard lock(_mutex);
        // Swapping empties the queue in one step and lets the lock go before Apply runs. Apply may
        // load the next advert, and a provider that reports inside Load would take the same lock
        // again. Such a report waits for the next Pump, so this loop always ends.
        reports.swap(_pending);
    }
    for (const auto& r : reports)
        Apply(r);
}

void AdvertsScript::Apply(const Report& r) {
    Engine::Log::Info(LogLine(r.kind, r.report, r.amount, r.message));
    switch (r.kind) {
        // Banner reports are logged and change no state.
        case AdKind::Banner:
            break;
        case AdKind::Interstitial:
            if (r.report == AdReport::Loaded) _interstitialLoaded = true;
            if (r.report == AdReport::FailedToLoad) _interstitialLoaded = false;
            // An interstitial is used up once closed; another must be requested before one can be
            // shown again. IsCloseInterstitial tells the waiting game to go on.
            if (r.report == AdReport::Closed) {
                IsCloseInterstitial = true;
                _interstitialLoaded = false;
            }
            break;
        case AdKind::Rewarded:
            if (r.report == AdReport::Loaded) _rewardedLoaded = true;
            if (r.report == AdReport::FailedToLoad) _rewardedLoaded = false;
            // Starts loading the next advert at once. A failed load is not tried again from here.
            if (r.report == AdReport::Closed) CreateAndLoadRewardedAd();
            if (r.report == AdReport::EarnedReward) {
                // Zero and negative rewards leave the profile untouched, though the store's text
                // is still refreshed below.
                if (r.amount > 0) {
                    auto& profile = SaveDataGlobal::Instance();
                    // The limit is applied before the cast because a double beyond the range of
                    // int must not be converted: 5e9 becomes 2000000000, below the int maximum of
                    // 2147483647. The profile is then saved straight away.
                    profile.Coin = SaturatingAdd(profile.Coin, static_cast<int>(std::min(r.amount, 2e9)));
                    profile.Save();
                }
                // The store may have closed while the advert played. The expired token shows that,
                // and the raw pointer is then not followed; the coins are already saved either
                // way.
                if (_storeManager && !_storeAlive.expired()) _storeManager->UpdateCoinText();
            }
            break;
    }
}

void AdvertsScript::RequestBanner() {
    // A banner requested earlier is destroyed first, so at most one is held. The flag marks a
    // banner that was requested, whether or not it has loaded.
    if (_banner) _provider->Destroy(AdKind::Banner);
    _banner = true;
    _provider->Load(AdKind::Banner, _app.Setting("adBannerUnit"));
}

void AdvertsScript::DestroyBanner() {
    // Harmless when repeated: the provider is called only if a banner was requested since the last
    // destroy.
    if (_banner) _provider->Destroy(AdKind::Banner);
    _banner = false;
}

void AdvertsScript::RequestInterstitial() {
    if (_interstitial) _provider->Destroy(AdKind::Interstitial);
    _interstitial = true;
    // The earlier advert is gone, so its loaded state must go too, or ShowInterstitial would show
    // one that has not arrived.
    _interstitialLoaded = false;
    _provider->Load(AdKind::Interstitial, _app.Setting("adInterstitialUnit"));
}

// Callers watch IsCloseInterstitial: it is cleared before the advert opens and set again by its
// Closed report.
void AdvertsScript::ShowInterstitial() {
    if (_interstitial && _interstitialLoaded) {
        IsCloseInterstitial = false;
        _provider->Show(AdKind::Interstitial);
    } else {
        // With nothing to show, the advert counts as closed already; otherwise a game waiting on
        // the flag would never go on.
        IsCloseInterstitial = true;
        Engine::Log::Info("Interstitial is not ready yet");
    }
}

void AdvertsScript::DestroyInterstitial() {
    if (_interstitial) _provider->Destroy(AdKind::Interstitial);
    _interstitial = false;
    _interstitialLoaded = false;
}

void AdvertsScript::CreateAndLoadRewardedAd() {
    // Cleared until the new Loaded report arrives, so that a used advert is not offered again.
    _rewardedLoaded = false;
    _provider->Load(AdKind::Rewarded, _app.Setting("adRewardedUnit"));
}

// The view is remembered even when nothing is shown. Passing null is allowed: the token is then
// empty and counts as expired, so the reward is paid with no view to refresh.
void AdvertsScript::ShowRewardedAd(ICoinView* store) {
    _storeManager = store;
    _storeAlive = store ? store->Life().Token() : std::weak_ptr<void>();
    // When no advert is ready this does nothing, and the caller is not told.
    if (_rewardedLoaded) _provider->Show(AdKind::Rewarded);
}

}  // namespace Tavirone
