/*
 * Splits each advert's life between two threads. Load, Show and the close button work on the slots
 * and queue jobs; the worker takes the jobs in order, picks a creative for each load and calls the
 * reporter. Pump runs on the main thread, keeps the banner on the newest scene that has a place
 * for it, and times the rewarded advert. The mutex covers the job queue, the stop flag and each
 * slot's generation and creative, while the full-screen and banner fields belong to the main
 * thread. Initialize must come first, as it stores the reporter and starts the worker.
 */
#include "core/ads/house_adverts.h"
#include "core/util/blanks.h"

#include <algorithm>
#include <cmath>

#include "core/flow/game_catalogue.h"
#include "core/saves/save_data_global.h"

namespace Tavirone {

namespace {

namespace Term {
inline constexpr const char* GameBody = "AdGameBody";
inline constexpr const char* DesignHeadline = "AdDesignHeadline";
inline constexpr const char* DesignBody = "AdDesignBody";
inline constexpr const char* RewardIn = "AdRewardIn";
inline constexpr const char* RewardEarned = "AdRewardEarned";
inline constexpr const char* Close = "Close";
inline constexpr const char* Skip = "AdSkip";
}  // namespace Term

inline constexpr const char* BannerView = "adBanner";
inline constexpr const char* FullScreenView = "adLayer";
inline constexpr const char* CloseButton = "adCloseButton";
// The worker draws from a generator of its own, so that adverts never move the games' random numbers.
inline constexpr uint32_t SelectionSeed = 0x7A71;

std::string WithNumber(const std::string& text, int number) {
    return FillBlanks(text, {std::to_string(number)});
}

// A token that lives exactly as long as the scene (its first component), so that views of a scene that has
// gone are never touched.
std::weak_ptr<void> SceneToken(const Engine::Scene& scene) {
    // A scene without components gives an empty token, which reads as expired just like that of a
    // scene that has gone.
    return scene.Components().empty() ? std::weak_ptr<void>() : scene.Components().front()->Life().Token();
}

}  // namespace

// The seed is fixed, so the same candidates and the same order of loads give the same picks in
// each run.
HouseAdProvider::HouseAdProvider(Engine::App& app) : _app(app), _random(SelectionSeed) {}

HouseAdProvider::~HouseAdProvider() {
    {
        // The flag changes under the mutex so that the worker cannot check it, miss the change and
        // then sleep through the notification.
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    // The thread is joinable only after Initialize. Waiting for it here keeps the members it uses
    // alive until Run has returned.
    if (_worker.joinable()) _worker.join();
}

std::vector<HouseAdProvider::Creative> HouseAdProvider::Candidates() const {
    auto& texts = _app.Texts();
    std::vector<Creative> list;
    for (const auto& game : GameCatalogue::All())
        list.push_back({game.emblem, texts.Text(game.nameTerm), texts.Text(Term::GameBody), game.scene});
    // Card designs leave the scene empty. NotForScene and the portrait property both tell a design
    // from a game by that.
    for (const auto& item : SaveDataGlobal::Instance().Items().storeItems)
        list.push_back({item.shopImage, texts.Text(Term::DesignHeadline), texts.Text(Term::DesignBody), {}});
    return list;
}

void HouseAdProvider::Initialize(const std::string&, Reporter reporter) {
    _report = std::move(reporter);
    // The worker reads the reporter and the candidates without a lock, so both must be complete
    // before the thread starts.
    _candidates = Candidates();
    _app.AddPump(_life, [this] { Pump(); });
    _worker = std::thread([this] { Run(); });
}

HouseAdProvider::Slot& HouseAdProvider::SlotOf(AdKind kind) {
    // Takes no lock itself: callers hold _mutex whenever they touch the slot's generation or
    // loaded creative.
    return kind == AdKind::Banner ? _banner : kind == AdKind::Interstitial ? _interstitial : _rewarded;
}

void HouseAdProvider::Post(Job job) {
    {
        std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    _wake.notify_one();
}

// The worker: picks what each advert shows and sends every report, as a network's own thread would.
void HouseAdProvider::Run() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(_mutex);
            // The condition is tested before sleeping and after each wake, so a job queued earlier
            // is not missed and a spurious wake does nothing.
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            // Stopping wins over waiting jobs: reports still in the queue at destruction are not
            // sent.
            if (_stopping) return;
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        // The lock is released by now, so the reporter may take locks of its own or call back into
        // the provider without a deadlock.
        if (job.type == Job::Report) {
            _report(job.kind, job.report, job.amount, job.message);
            continue;
        }
        // This test also guards the pick below: the range includes both ends, and size() - 1 would
        // wrap round on an empty list.
        if (_candidates.empty()) {
            _report(job.kind, AdReport::FailedToLoad, 0, "there is nothing to advertise");
            continue;
        }
        const Creative& creative =
            _candidates[std::uniform_int_distribution<size_t>(0, _candidates.size() - 1)(_random)];
        bool current = false;
        {
            std::lock_guard lock(_mutex);
            Slot& slot = SlotOf(job.kind);
            // Two quick loads raise the generation to 1 and then 2. If the worker only then
            // reaches the first job, it carries 1 against the slot's 2 and is dropped; the second
            // matches and fills the slot.
            current = slot.generation == job.generation;
            if (current) slot.loaded = creative;
        }
        // A load that a later request or a destroy overtook is dropped, as a destroyed advert reports nothing.
        if (current) _report(job.kind, AdReport::Loaded, 0, {});
    }
}

void HouseAdProvider::Load(AdKind kind, const std::string&) {
    uint64_t generation;
    {
        std::lock_guard lock(_mutex);
        Slot& slot = SlotOf(kind);
        generation = ++slot.generation;
        // The old creative goes at once, so nothing can be shown from this slot until the new load
        // is done; a banner on the screen is hidden meanwhile.
        slot.loaded.reset();
    }
    Post({Job::Load, kind, generation, AdReport::Loaded, 0, {}});
}

void HouseAdProvider::Destroy(AdKind kind) {
    std::lock_guard lock(_mutex);
    Slot& slot = SlotOf(kind);
    // Raising the generation makes queued loads stale. A full-screen advert already showing is not
    // closed by this; it runs on until its button is pressed or its scene goes.
    ++slot.generation;
    slot.loaded.reset();
    if (kind == AdKind::Banner) slot.showing = false;
}

Engine::Control HouseAdProvider::FindView(const std::string& name, Engine::Scene** owner) const {
    const auto& scenes = _app.Scenes().Loaded();
    // Searches from the back of the list, so the scene loaded last wins when several have the
    // view. The owner is written only on success, so callers start it at null.
    for (auto it = scenes.rbegin(); it != scenes.rend(); ++it) {
        Engine::Scene& scene = **it;
        if (!scene.HasControls()) continue;
        auto view = scene.Controls().FindOptional<Engine::Control>(name);
        if (view.Valid()) {
            if (owner) *owner = &scene;
            return view;
        }
    }
    return {};
}

void HouseAdProvider::Show(AdKind kind) {
    if (kind == AdKind::Banner) return;  // a banner shows itself once loaded
    std::optional<Creative> creative;
    {
        std::lock_guard lock(_mutex);
        // Taking the creative out makes each load good for one call of Show, even one that then
        // fails because another advert is up.
        creative = std::exchange(SlotOf(kind).loaded, std::nullopt);
    }
    const bool busy = _fullScreen != AdKind::Banner;
    if (!creative || busy || !FindView(FullScreenView).Valid()) {
        // Reports go through the queue rather than straight to the reporter, which keeps them on
        // the worker and in order: FailedToShow arrives before Closed. Their generation of 0 is
        // not looked at.
        Post({Job::Report, kind, 0, AdReport::FailedToShow, 0, busy ? "another advert is showing" : "nothing to show"});
        // The games wait for the interstitial's close: one that cannot show closes at once.
        if (kind == AdKind::Interstitial) Post({Job::Report, kind, 0, AdReport::Closed, 0, {}});
        return;
    }
    ShowFullScreen(kind, *creative);
    Post({Job::Report, kind, 0, AdReport::Opened, 0, {}});
}

// Never an advert for the game being played: another of the list takes its place.
const HouseAdProvider::Creative& HouseAdProvider::NotForScene(const Creative& creative,
                                                              const Engine::Scene* scene) const {
    // The result refers either to the argument or to an entry of _candidates, so it must not be
    // kept longer than the argument. If no candidate has a different scene, the original is shown
    // after all.
    if (creative.scene.empty() || !scene || scene->Name() != creative.scene) return creative;
    for (const auto& c : _candidates)
        if (c.scene != creative.scene) return c;
    return creative;
}

void HouseAdProvider::ShowFullScreen(AdKind kind, const Creative& creative) {
    Engine::Scene* scene = nullptr;
    // Show has already found this view, so the scene is used below without a test for null.
    auto view = FindView(FullScreenView, &scene);
    const Creative& shown = NotForScene(creative, scene);
    auto& texts = _app.Texts();
    view.SetProperty("made", true);  // its content, made when first shown
    view.SetProperty("image", shown.image);
    view.SetProperty("portrait", shown.scene.empty());
    view.SetProperty("headline", shown.headline);
    view.SetProperty("body", shown.body);
    view.SetProperty("rewarded", kind == AdKind::Rewarded);
    view.SetProperty("progress", 0.0);
    view.SetProperty("countdownText", kind == AdKind::Rewarded
                                          ? WithNumber(texts.Text(Term::RewardIn), static_cast<int>(WatchSeconds))
                                          : std::string());
    auto close = scene->Controls().Find<Engine::ButtonControl>(CloseButton, view.Id());
    close.SetText(texts.Text(kind == AdKind::Rewarded ? Term::Skip : Term::Close));
    // The handler is bound once per scene: the layer marks itself.
    if (view.Property("bound") != Engine::ControlValue(true)) {
        // The handler does not capture the kind: CloseFullScreen reads it from _fullScreen, so one
        // binding serves both kinds of advert.
        close.OnClick([this] { CloseFullScreen(); });
        view.SetProperty("bound", true);
    }
    view.SetProperty("mode", std::string(kind == AdKind::Rewarded ? "rewarded" : "interstitial"));
    Slot& slot = SlotOf(kind);
    slot.showing = true;
    slot.shownAt = _app.Time();
    // The slot is used again for later adverts; a flag left over from the last payment would stop
    // this one from counting down.
    slot.rewarded = false;
    _fullScreen = kind;
    _fullScreenScene = scene;
    _fullScreenToken = SceneToken(*scene);
}

void HouseAdProvider::CloseFullScreen() {
    // With nothing showing, a further press ends here, so Closed is not reported twice.
    if (_fullScreen == AdKind::Banner) return;
    const AdKind kind = _fullScreen;
    // The raw scene pointer may be followed only while its token lives.
    if (!_fullScreenToken.expired()) {
        auto view = _fullScreenScene->Controls().FindOptional<Engine::Control>(FullScreenView);
        view.SetProperty("mode", std::string());
    }
    SlotOf(kind).showing = false;
    _fullScreen = AdKind::Banner;
    _fullScreenScene = nullptr;
    Post({Job::Report, kind, 0, AdReport::Closed, 0, {}});
}

bool HouseAdProvider::IsShowing(AdKind kind) const {
    // The banner needs its own answer, because _fullScreen holds Banner when no full-screen advert
    // is up.
    if (kind == AdKind::Banner) return _bannerShown;
    return _fullScreen == kind;
}

double HouseAdProvider::RewardRemaining() const {
    if (_fullScreen != AdKind::Rewarded || _rewarded.rewarded) return 0;
    // An advert shown at 12.0 has 5 - 2.5 = 2.5 seconds left at 14.5. A late frame is held at 0
    // instead of going negative.
    return std::max(0.0, WatchSeconds - (_app.Time() - _rewarded.shownAt));
}

void HouseAdProvider::ShowBanner() {
    std::optional<Creative> creative;
    uint64_t generation;
    {
        std::lock_guard lock(_mutex);
        creative = _banner.loaded;
        generation = _banner.generation;
    }
    const auto& scenes = _app.Scenes().Loaded();
    // Skips the search while the banner's scene is still the newest and its generation is
    // unchanged. Under a newer scene the search runs every frame, but the properties are written
    // again only for a different scene, an expired token or a new load.
    const bool upToDate = creative && !_bannerToken.expired() && _bannerGeneration == generation && !scenes.empty() &&
                          scenes.back().get() == _bannerScene;
    if (upToDate) return;
    Engine::Scene* scene = nullptr;
    auto view = creative ? FindView(BannerView, &scene) : Engine::Control();
    const bool shown = view.Valid();
    if (shown && (_bannerToken.expired() || scene != _bannerScene || _bannerGeneration != generation)) {
        const Creative& banner = NotForScene(*creative, scene);
        view.SetProperty("image", banner.image);
        view.SetProperty("headline", banner.headline);
        view.SetProperty("body", banner.body);
        view.SetProperty("shown", true);
        _bannerScene = scene;
        _bannerToken = SceneToken(*scene);
        _bannerGeneration = generation;
    }
    if (!shown && !_bannerToken.expired()) {
        _bannerScene->Controls().FindOptional<Engine::Control>(BannerView).SetProperty("shown", false);
        // Dropping the token makes the hiding happen once and forces the next banner to be written
        // in full.
        _bannerToken.reset();
    }
    _bannerShown = shown;
}

// The main thread's side, at the start of every frame: the banner follows the scenes, the rewarded advert counts
// down on the frame clock, and an advert whose scene has gone counts as closed.
void HouseAdProvider::Pump() {
    ShowBanner();
    if (_fullScreen == AdKind::Banner) return;
    // The view went with its scene, so only the state is put back. Closed is still reported, for
    // whoever waits for it.
    if (_fullScreenToken.expired()) {
        _fullScreenScene = nullptr;
        const AdKind kind = _fullScreen;
        SlotOf(kind).showing = false;
        _fullScreen = AdKind::Banner;
        Post({Job::Report, kind, 0, AdReport::Closed, 0, {}});
        return;
    }
    if (_fullScreen != AdKind::Rewarded || _rewarded.rewarded) return;
    auto view = _fullScreenScene->Controls().FindOptional<Engine::Control>(FullScreenView);
    const double remaining = RewardRemaining();
    auto& texts = _app.Texts();
    view.SetProperty("progress", 1.0 - remaining / WatchSeconds);
    if (remaining > 0) {
        // Rounding up shows 5 at 4.2 seconds left and 1 at 0.3, so the text does not reach 0
        // before the payment.
        view.SetProperty("countdownText",
                         WithNumber(texts.Text(Term::RewardIn), static_cast<int>(std::ceil(remaining))));
        return;
    }
    // From here on the check above returns early, so the reward is posted once per showing. The
    // layer stays up until the button, now reading Close, is pressed.
    _rewarded.rewarded = true;
    view.SetProperty("countdownText", WithNumber(texts.Text(Term::RewardEarned), RewardCoins));
    _fullScreenScene->Controls().Find<Engine::ButtonControl>(CloseButton, view.Id()).SetText(texts.Text(Term::Close));
    Post({Job::Report, AdKind::Rewarded, 0, AdReport::EarnedReward, static_cast<double>(RewardCoins), "coins"});
}

}  // namespace Tavirone
