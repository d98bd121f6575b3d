/*
 * Runs a patience game as a state machine, from title to deal, play, result, advert and on to the
 * next deal. Clicks and table calls mostly leave flags that the state handlers read: the refresh
 * dialog sets IsRefresh and IsSameGame, while CountClear and RecordScore set _dealWon, which locks
 * the play buttons and the way back to the title. BeforeGame_Enter clears _dealWon, _newBest and
 * IsRefresh, so every deal has to pass through it. The public pointers table and saveData are used
 * without null checks and must be set before the flow starts.
 */
#include "core/patience/patience_flow.h"

#include <iterator>

#include "core/ads/adverts.h"
#include "core/saves/save_data_global.h"
#include "core/sound/sound_manager.h"
#include "core/widgets/information_window.h"
#include "engine/app.h"

namespace Tavirone::Patience {

// Steps must be ordered from the highest `least` down, because the first match wins. With steps at
// 300 and 100, a score of 150 fails the first and takes the second, while 50 matches neither and
// gets a zero reward. In ascending order, 350 would stop at the 100 step.
Reward RewardForScore(int score, std::span<const ScoreStep> steps) {
    for (const ScoreStep& s : steps)
        if (score >= s.least) return s.reward;
    return {};
}

PatienceManager::PatienceManager(std::string gameId, std::string nameTerm, Options options)
    : GameFlow(std::move(gameId)), _nameTerm(std::move(nameTerm)), _options(options) {}

const char* PatienceManager::StateName(States s) {
    static const char* const names[] = {"Setup",    "Init",       "Title",        "BeforeGame",
                                        "Game",     "Clear",      "ShowAd",       "GeneralWait",
                                        "CardAnim", "BeforeBowl", "WaitOneFrame", "WaitBeforeNextFrame"};
    // The last state has the value 11, so twelve names are required. The check catches a missing
    // name but not a wrong order, and a state appended after WaitBeforeNextFrame must also replace
    // it here.
    static_assert(std::size(names) == static_cast<size_t>(States::WaitBeforeNextFrame) + 1, "one name a state");
    return names[static_cast<int>(s)];
}

void PatienceManager::Awake() {
    GameManagerBase::Awake();
    auto& controls = GetScene().Controls();
    refreshButton = controls.Find<Engine::ButtonControl>("refreshButton");
    header = controls.Find<Engine::Control>("header");
    playBar = controls.Find<Engine::Control>("playBar");
    refreshDialog = GetScene().Get<RefreshDialog>();
    refreshButton.OnClick([this] { OnClickRefreshButton(); });
    backToTitleButton.OnClick([this] { OnClickBackToTitleButton(); });
    AddPlayOnlyControl(refreshButton);
    // Without the undo option undoButton stays unbound, which is why the other uses of it test the
    // same option first.
    if (_options.undo) {
        undoButton = controls.Find<Engine::ButtonControl>("undoButton");
        undoButton.OnClick([this] { UndoButtonHandler(); });
        AddPlayOnlyControl(undoButton);
    }
}

void PatienceManager::Start() {
    GameManagerBase::Start();
    _fsm.State(States::Init).Enter(&PatienceManager::Init_Enter).Update(&PatienceManager::Init_Update);
    _fsm.State(States::Title).Enter(&PatienceManager::Title_Enter).Exit(&PatienceManager::Title_Exit);
    _fsm.State(States::BeforeGame)
        .Enter(&PatienceManager::BeforeGame_Enter)
        .Update(&PatienceManager::BeforeGame_Update);
    _fsm.State(States::Game).Enter(&PatienceManager::Game_Enter).Update(&PatienceManager::Game_Update);
    _fsm.State(States::Clear).Enter(&PatienceManager::Clear_Enter).Update(&PatienceManager::Clear_Update);
    _fsm.State(States::ShowAd).Enter(&PatienceManager::ShowAd_Enter).Update(&PatienceManager::ShowAd_Update);
    // Runs after the shared states are bound, so a game can add to them, and before StartFlow, so
    // its own states exist by the time the flow can reach them.
    if (bindGameStates) bindGameStates(*this);
    StartFlow();
}

void PatienceManager::Init_Enter() {
    InitCommon(*saveData, recordDialog);
    table->CreateCards();
    IsSameGame = false;
}

void PatienceManager::Init_Update() {
    ChangeState(States::Title);
}

void PatienceManager::Title_Enter() {
    ShowTitle();
}

void PatienceManager::Title_Exit() {
    HideTitle();
}

// The state test comes before the option is set, so a late or repeated click outside the title
// changes nothing. The advert is requested here, a whole deal before ShowAd_Enter shows it.
void PatienceManager::StartDeal(const std::function<void()>& setOption) {
    if (CurrentState() != States::Title) return;
    if (setOption) setOption();
    SoundManager::Instance().Play("button2");
    AdvertsScript::Instance().RequestInterstitial();
    ChangeState(States::BeforeGame);
}

void PatienceManager::BindStartButton(const std::string& name, std::function<void()> setOption) {
    GetScene().Controls().Find<Engine::ButtonControl>(name).OnClick([this, set = std::move(setOption)] {
        if (CurrentState() != States::Title) return;
        if (set) set();
        // The option has already been set above, so StartDeal is called without it and does not
        // run it a second time.
        StartDeal();
    });
}

void PatienceManager::BindButton(const std::string& name, std::function<void()> handler) {
    GetScene().Controls().Find<Engine::ButtonControl>(name).OnClick(std::move(handler));
}

// The action must not be empty, since it is called without a test. Liveness is checked at each
// click, not at binding.
Engine::ButtonControl PatienceManager::BindPlayButton(const std::string& name, std::function<void()> action) {
    auto button = GetScene().Controls().Find<Engine::ButtonControl>(name);
    button.OnClick([this, act = std::move(action)] {
        if (IsPlayButtonLive()) act();
    });
    AddPlayOnlyControl(button);
    return button;
}

void PatienceManager::BeforeGame_Enter() {
    // Tweens stop before the cards are reset and dealt; otherwise a movement left from an
    // abandoned deal could still shift cards of the new one.
    table->StopCardTweens();
    table->BeginGame();
    table->DealCards();
    _dealWon = false;
    _newBest = false;
    IsRefresh = false;
}

void PatienceManager::BeforeGame_Update() {
    // afterDeal is read at each deal, so a game may change it between deals.
    ChangeState(afterDeal);
}

void PatienceManager::Game_Enter() {
    table->SetSortingOrderAll();
}

void PatienceManager::Game_Update() {
    // Tested before the table is asked, so once a new deal has been chosen the old one is not
    // played for another step.
    if (IsRefresh) {
        ChangeState(States::BeforeGame);
        return;
    }
    switch (table->Do()) {
        case DoState::Clear:
            // Nothing may take the player away from the win now: the question about leaving closes, and its button
            // stays dead until the next deal.
            if (commonYesNoDialog && commonYesNoDialog->IsOpen()) commonYesNoDialog->Close();
            if (_options.scoreAttack) {
                // The game is over and recorded: no new deal and no way back until its result has been seen.
                playBar.SetVisible(false);
                backToTitleButton.SetVisible(false);
            }
            GoToGeneralWaitState(States::Clear, _options.clearPause);
            break;
        case DoState::Anim:
            table->ReleasePointedAll();
            GoToCardAnimState(States::Game);
            break;
        case DoState::Normal:
            break;
    }
}

void PatienceManager::OnCardAnim() {
    table->SetSortingOrderAll();
}

// Pays the reward first, then shows the result in one of two ways: on the table through onClear,
// or in the overlay scene fed by the global ClearInfo. Clear_Update repeats the same option test,
// and the two must stay in step.
void PatienceManager::Clear_Enter() {
    const Reward r = reward ? reward() : Reward{};
    // A score below the reward table's lowest step earns nothing, and nothing is written.
    if (r.exp != 0 || r.coin != 0) SaveDataGlobal::Instance().AddExpAndCoin(r.exp, r.coin);
    // The refresh button still works in the pause after a win, so its dialog may be open when the
    // result arrives.
    if (refreshDialog && refreshDialog->IsOpen()) refreshDialog->Close();
    if (_options.scoreAttack)
        if (auto* bar = InformationWindow::Instance()) bar->Set(_newBest ? NewBestTerm : GameOverTerm);
    if (!_options.clearOverlay || _options.scoreAttack) {
        // The result stays on the table, under the message bar, until the tap that leaves it.
        if (onClear) onClear();
        return;
    }
    // The details are collected while the finished deal is still in place, before EndGame hides
    // it.
    auto details = table->ClearDetails();
    table->EndGame();
    header.SetVisible(false);
    playBar.SetVisible(false);
    SoundManager::Instance().Play("clear");
    auto& app = GetApp();
    ClearInfo* info = app.Global<ClearInfo>();
    // One ClearInfo is created at the first win and reused; assigning it whole leaves nothing from
    // an earlier win.
    if (!info) info = &app.SetGlobal(std::make_shared<ClearInfo>());
    *info = ClearInfo{_nameTerm, r, std::move(details), true};
    app.Scenes().LoadAdditive(ClearScene);
}

void PatienceManager::Clear_Update() {
    if (!_mouseInput || !_mouseInput->IsPush()) return;
    // With the result on the table, the cards have stayed visible until now, so EndGame runs here
    // and not in Clear_Enter.
    if (!_options.clearOverlay || _options.scoreAttack) {
        if (onClearLeft) onClearLeft();
        table->EndGame();
        if (_options.scoreAttack)
            if (auto* bar = InformationWindow::Instance()) bar->Clear();
        if (!_options.headerOverAdvert) header.SetVisible(false);
        ChangeState(States::ShowAd);
        return;
    }
    // The overlay is not on screen before the frame after its load was asked for.
    if (!GetApp().Scenes().Find(ClearScene)) return;
    GetApp().Scenes().Unload(ClearScene);
    // The shared object outlives the overlay, so the flag is taken back to show that no won game
    // is waiting.
    if (auto* info = GetApp().Global<ClearInfo>()) info->awaited = false;
    SoundManager::Instance().Stop();
    ChangeState(States::ShowAd);
}

void PatienceManager::ShowAd_Enter() {
    AdvertsScript::Instance().ShowInterstitial();
}

void PatienceManager::ShowAd_Update() {
    auto& ads = AdvertsScript::Instance();
    // Polled every update; the flow stays in this state until the advert reports that it has
    // closed.
    if (!ads.IsCloseInterstitial) return;
    ads.RequestInterstitial();
    // All three are shown again whichever of them the win had hidden, so this step need not know
    // which kind of result came before.
    header.SetVisible(true);
    playBar.SetVisible(true);
    backToTitleButton.SetVisible(true);
    ChangeState(States::BeforeGame);
}

// Neither choice changes state itself. Both set IsRefresh, which is acted on in an update, and
// IsSameGame tells a replay from a fresh deal.
void PatienceManager::OnClickRefreshButton() {
    if (!IsRefreshButtonLive() || !refreshDialog) return;
    SoundManager::Instance().Play("button3");
    auto newDeal = [this] {
        IsSameGame = false;
        IsRefresh = true;
    };
    auto sameDeal = [this] {
        IsSameGame = true;
        IsRefresh = true;
    };
    if (_options.sameDeal)
        refreshDialog->Open(newDeal, sameDeal);
    else
        refreshDialog->Open(newDeal, nullptr);
}

// Title, Clear and ShowAd are left out because there is no deal to abandon there or its result is
// already being handled.
void PatienceManager::OnClickBackToTitleButton() {
    if (_dealWon) return;
    const States s = CurrentState();
    if (s == States::Title || s == States::Clear || s == States::ShowAd) return;
    AskBackToTitle([this] {
        // Asked again because the deal may have been won while the question was open.
        if (_dealWon) return;
        // Running work of the deal is stopped before the table is hidden and the title entered, so
        // that it does not carry on behind the title.
        StopEverythingOfGame();
        table->EndGame();
        if (auto* bar = InformationWindow::Instance()) bar->Clear();
        ChangeState(States::Title);
    });
}

// IsPlayButtonLive allows the CardAnim state, so running animations need their own test here.
void PatienceManager::OnClickUndoButton() {
    if (!_options.undo || !IsPlayButtonLive() || IsExistAnimation() || table->IsDragging()) return;
    table->Undo();
}

bool PatienceManager::IsPlayButtonLive() const {
    const States s = CurrentState();
    return !_dealWon && (s == States::Game || s == States::CardAnim) && !table->IsDragging();
}

bool PatienceManager::IsRefreshButtonLive() const {
    const States s = CurrentState();
    // GeneralWait alone is not enough: a game may wait in the middle of a deal, so the win must be
    // recorded as well.
    const bool pausedAfterWin = _dealWon && s == States::GeneralWait;
    return (IsPlayButtonLive() || pausedAfterWin) && !table->IsDragging();
}

void PatienceManager::CountPlay() {
    // Used unchecked as an index into PlayNum, so the game's level() must stay within 0 and
    // Levels() - 1.
    const int l = level();
    saveData->PlayNum[l] += 1;
    saveData->Save();
    if (recordDialog) recordDialog->ReflectRecord();
}

bool PatienceManager::RecordScore(int score) {
    // A repeated call gives the first answer again and does not record the score twice.
    if (_dealWon) return _newBest;
    _dealWon = true;
    _newBest = saveData->RecordScore(score);
    if (recordDialog) recordDialog->ReflectRecord();
    return _newBest;
}

// Unlike RecordScore this has no guard against repetition: every call adds a win, so call it once
// for each won deal.
void PatienceManager::CountClear(int seconds) {
    _dealWon = true;
    if (_options.undo) undoButton.SetInteractable(false);
    saveData->ClearNum[level()] += 1;
    // The default of -1 means no time was measured. HasBestTimes keeps seconds out of a table that
    // a game does not use for times.
    if (seconds >= 0 && saveData->HasBestTimes()) saveData->HighScore.Enter(seconds, TodayText());
    saveData->Save();
    if (recordDialog) recordDialog->ReflectRecord();
}

}  // namespace Tavirone::Patience
