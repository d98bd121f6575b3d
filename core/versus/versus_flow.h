#pragma once
// The flow that every game against the computer shares around its own rounds: Init with the records and the
// cards, the title with its single-play button, the settings dialog and its close button, the step from a game's
// seats to its first round, the wait for the deal to land, the round-end pause, the result table's next button, the way
// from one round to the next, the rewards and sounds at a game's end, the interstitial and the way back to the title. A
// game names its states and fills in its rounds.
//
//     class GameManager : public VersusFlow<GameManager, Parts> { ... };
//
// Parts (VersusParts<...>) names the game's components: cards manager, seats, table, drawing, save data, and the
// settings, result and record dialogs; the flow finds them when the game wakes.
//
// States are VersusStates (a game's own states are added at its end), or a game's own list that holds the shared
// names (VersusFlow's third parameter; such a game gives its own StateName). The flow gives the updates of BeforeGame,
// BeforeRound (straight to the deal, unless the game binds its own), DealCard and the round's end, the game their
// entries. The landed deal goes on to AfterDealState() (Sort unless the game names another), and the round's end,
// shown in RoundEndState() (DispWinner unless the game names another) for RoundEndSeconds() or until a tap, goes on
// to DispResult. The settings dialog's start button saves the dialog and starts a game of single play; the game
// takes the settings it plays by in ApplySingleSettings().

#include <type_traits>

#include "core/ads/adverts.h"
#include "core/dialogs/game_dialogs.h"
#include "core/flow/game_flow.h"
#include "core/saves/save_data_global.h"
#include "core/sound/sound_manager.h"
#include "core/versus/seats.h"
#include "core/versus/versus_states.h"
#include "core/widgets/information_window.h"
#include "engine/json.h"
#include "engine/log.h"

namespace Tavirone {

// The game's components, by kind.
template <class CardsManagerT, class PlayersManagerT, class GameInfoT, class GameDrawT, class SaveDataT,
          class SettingsDialogT, class ProcessDialogT, class RecordDialogT>
struct VersusParts {
    using CardsManager = CardsManagerT;
    using PlayersManager = PlayersManagerT;
    using GameInfo = GameInfoT;
    using GameDraw = GameDrawT;
    using SaveData = SaveDataT;
    using SettingsDialog = SettingsDialogT;
    using ProcessDialog = ProcessDialogT;
    using RecordDialog = RecordDialogT;
};

template <class Derived, class Parts, class States = VersusStates>
class VersusFlow : public GameFlow<Derived, States> {
    using Base = GameFlow<Derived, States>;

  public:
    using Base::Base;

    static std::string_view StateName(States s) { return VersusStateName(s); }

    void Start() override {
        GameManagerBase::Start();
        this->StartFlow();
    }

    // The title's single-play button.
    void OnClickSingleButton() {
        SetMode(GameMode::Single);
        AdvertsScript::Instance().RequestInterstitial();
        this->ChangeState(States::SingleSettings);
        SoundManager::Instance().Play("button3");
    }
    // The settings dialog's close button: back to the title, nothing started and nothing saved.
    void OnClickSingleSettingsClose() {
        if (_singleSettingsDialog) _singleSettingsDialog->Close();
        this->ChangeState(States::Title);
        SoundManager::Instance().Play("button_cancel");
    }
    // The settings dialog's start button: the dialog's values saved, the game's settings taken from them, and a game
    // of single play begun.
    void OnClickSingleSettingsGameStart() {
        _singleSettingsDialog->ReflectSettings();
        ApplySingleSettings();
        SetMode(GameMode::Single);
        _singleSettingsDialog->Close();
        this->ChangeState(States::BeforeGame);
    }
    // The back button during a game, in single play: the question, and yes ends the game.
    void OnClickBackToHomeButton() {
        this->AskBackToTitle([this] { this->ChangeState(States::BackToTitle); });
    }

  protected:
    // The game's components, found when it wakes; the title's single-play button, the back button and the
    // settings dialog's start and close buttons are bound here.
    void FindVersusParts() {
        auto& scene = this->GetScene();
        _cm = scene.template Get<typename Parts::CardsManager>();
        _pm = scene.template Get<typename Parts::PlayersManager>();
        _gi = scene.template Get<typename Parts::GameInfo>();
        _gd = scene.template Get<typename Parts::GameDraw>();
        _saveData = scene.template Get<typename Parts::SaveData>();
        _singleSettingsDialog = scene.template Get<typename Parts::SettingsDialog>();
        _processDialog = scene.template Get<typename Parts::ProcessDialog>();
        _recordDialog = scene.template Get<typename Parts::RecordDialog>();
        _cm->SetSpriteManager(this->GetSpriteManager());
        scene.Controls().template Find<Engine::ButtonControl>("singleButton").OnClick([this] {
            OnClickSingleButton();
        });
        this->backToTitleButton.OnClick([this] { static_cast<Derived*>(this)->OnClickBackToHomeButton(); });
        _singleSettingsDialog->onStart = [this] { OnClickSingleSettingsGameStart(); };
        _singleSettingsDialog->onClose = [this] { OnClickSingleSettingsClose(); };
    }
    // The game's data file (computer players, table layout); null with an error logged when it is missing.
    Engine::Json ReadGameData(const std::string& file) const {
        std::string text, error;
        if (!this->GetApp().Resources().ReadText(file, text)) {
            Engine::Log::Error(this->gameID + ": no game data in " + file);
            return {};
        }
        auto data = Engine::Json::Parse(text, &error);
        if (!error.empty()) Engine::Log::Error(this->gameID + ": " + file + ": " + error);
        return data;
    }
    // The game's data file (ReadGameData): its computer profiles, in the app's language, to the seats and its table
    // layout to the drawing, an error logged under `logName` when the layout is incomplete.
    void ReadSeatsAndLayout(const std::string& file, const std::string& logName) {
        const Engine::Json data = ReadGameData(file);
        _pm->comInfo = ReadComInfos(data["comInfo"], this->GetApp().Texts().Language());
        if (!_gd->ReadLayout(data["layout"])) Engine::Log::Error(logName + ": the table layout is incomplete");
    }
    // Binds the shared states; the game binds its own (DispResult's entry among them) and then calls StartFlow.
    void BindVersusStates() {
        auto& fsm = this->_fsm;
        fsm.State(States::Init).Enter(&VersusFlow::Init_Enter).Update(&VersusFlow::Init_Update);
        fsm.State(States::Title).Enter(&VersusFlow::Title_Enter).Exit(&VersusFlow::Title_Exit);
        fsm.State(States::SingleSettings).Enter(&VersusFlow::SingleSettings_Enter);
        fsm.State(States::BeforeGame).Update(&VersusFlow::BeforeGame_Update);
        fsm.State(States::BeforeRound).Update(&VersusFlow::BeforeRound_Update);
        fsm.State(States::DealCard).Update(&VersusFlow::DealCard_Update);
        fsm.State(RoundEndState()).Update(&VersusFlow::RoundEnd_Update);
        fsm.State(States::DispResult).Update(&VersusFlow::DispResult_Update);
        fsm.State(States::BeforeNextRound).Update(&VersusFlow::BeforeNextRound_Update);
        fsm.State(States::ShowAd).Enter(&VersusFlow::ShowAd_Enter).Update(&VersusFlow::ShowAd_Update);
        fsm.State(States::BackToTitle).Enter(&VersusFlow::BackToTitle_Enter).Update(&VersusFlow::BackToTitle_Update);
    }

    // Ends the game on the drawing, the seats, the table and the cards, in that order.
    virtual void EndGameProcess() {
        _gd->EndGame();
        _pm->EndGame();
        _gi->EndGame();
        _cm->EndGame();
    }
    // Single play's start: what the game plays by (seats, rounds, rules, opponent), from the settings just saved.
    virtual void ApplySingleSettings() {}
    // Whether the round just shown was the game's last.
    virtual bool IsGameOver() const = 0;
    // Where the flow goes once the deal has landed: Sort, or straight to the turns in a list without it.
    virtual States AfterDealState() const {
        if constexpr (requires { States::Sort; })
            return States::Sort;
        else
            return States::Select;
    }
    // The state that shows the round's end (its entry is the game's), and how long it stands unless tapped.
    // A list without DispWinner or Judge names its own.
    virtual States RoundEndState() const {
        if constexpr (requires { States::DispWinner; })
            return States::DispWinner;
        else if constexpr (requires { States::Judge; })
            return States::Judge;
        else
            return States::DispResult;
    }
    virtual double RoundEndSeconds() const { return 3; }
    // What ends the round's end early: a tap on the table, unless the game counts a press over a control too.
    virtual bool IsRoundEndPressed() const { return IsTapped(); }
    // Back to the title by the question's yes, after the game's end; the game lets go of what it alone holds.
    virtual void OnBackToTitle() {}
    // Between two rounds, once the result table is left.
    virtual void EndRoundProcess() {}
    // Online, a guest waits here for the master's next deal; single play never waits.
    virtual bool IsNextDealReady() const { return true; }
    // Online the result table goes on by itself after this long (it waits for its button while negative).
    virtual double ResultAdvanceSeconds(bool isLastRound) const {
        (void)isLastRound;
        return -1;
    }
    // Online, the game's last result was left: by its next button, or by itself or its leave-room button.
    virtual void OnGameResultLeft(bool byNext) { (void)byNext; }
    virtual bool IsOnlineGame() const { return false; }

    // The table's mode: single play, or online in a room.
    void SetMode(GameMode mode) { TableInfo().Mode = mode; }
    // The game's table state as every game against the computer has it: the game-info component itself, or the
    // table it holds.
    GameInfoBase& TableInfo() const {
        if constexpr (std::is_base_of_v<GameInfoBase, typename Parts::GameInfo>)
            return *_gi;
        else if constexpr (requires { _gi->Info; })
            return _gi->Info;
        else
            return _gi->table.Info;
    }

    // A round of single play begins on the seats, the cards (a new shuffle), the table state where the game info
    // follows one, and the drawing, in that order.
    void BeginVersusRound() {
        _pm->BeginRound();
        _cm->BeginRound();
        if constexpr (requires { _gi->Sync(); }) _gi->Sync();
        _gd->BeginRound();
    }
    // Once no card moves: every card on its drawing layer again, and true.
    bool CardsStopped() {
        if (this->IsExistAnimation()) return false;
        _cm->SetSortingOrderAll();
        return true;
    }
    // Every seat's hand from the deck to its place, card j after j × `delayPerCard`, face up for this device's
    // human only.
    void DealHands(float time, float delayPerCard) {
        for (const auto& p : _pm->Players) {
            const auto hand = _cm->HandOf(p->Uid);
            for (auto* c : hand)
                c->SetIsHeads(p->IsMan());
            _cm->AnimateHand(hand, time, delayPerCard);
        }
        SoundManager::Instance().Play("card_kubaru");
    }
    bool IsTapped() const { return this->GetMouseInput() && this->GetMouseInput()->IsPush(); }
    // A timed display ends after `seconds`, or earlier on a tap.
    bool IsShownFor(double seconds) const { return this->StateElapsed() >= seconds || IsTapped(); }

    // The records and the profile at a game's end: a winner (equal totals count) hears the cheer, the others hear
    // "boo" when last, else "totallose"; experience and coins go to the profile.
    void RewardGameEnd(bool isWinner, bool isLowest, int exp, int coin) {
        auto& sound = SoundManager::Instance();
        if (isWinner) {
            sound.Play("totalwin");
            sound.Play("cheer");
        } else {
            sound.Play(isLowest ? "boo" : "totallose");
        }
        SaveDataGlobal::Instance().AddExpAndCoin(exp, coin);
        OnGameOver();
    }
    // A match of several games has ended and the game goes on: experience and coins, no sound. The game's last
    // match is rewarded the same way, beside RewardGameEnd's sounds (RewardGameEnd with 0 and 0).
    void RewardMatchEnd(int exp, int coin) { SaveDataGlobal::Instance().AddExpAndCoin(exp, coin); }
    // A game has ended, its last result about to show (online: the table's online controls go).
    virtual void OnGameOver() {}
    // The result table opens on the round just scored, after the records are saved and shown.
    void OpenResult() {
        _saveData->Save();
        _recordDialog->ReflectRecord();
        _processDialog->Open();
        this->BeginTimedState();
    }

    typename Parts::CardsManager* _cm = nullptr;
    typename Parts::PlayersManager* _pm = nullptr;
    typename Parts::GameInfo* _gi = nullptr;
    typename Parts::GameDraw* _gd = nullptr;
    typename Parts::SaveData* _saveData = nullptr;
    typename Parts::SettingsDialog* _singleSettingsDialog = nullptr;
    typename Parts::ProcessDialog* _processDialog = nullptr;
    typename Parts::RecordDialog* _recordDialog = nullptr;

  private:
    void Init_Enter() {
        this->InitCommon(*_saveData, _recordDialog);
        _cm->CreateCards();
        _cm->SetSprite();
    }
    void Init_Update() { this->ChangeState(States::Title); }
    void Title_Enter() { this->ShowTitle(); }
    void Title_Exit() { this->HideTitle(); }
    void SingleSettings_Enter() { _singleSettingsDialog->Open(); }
    // A game's seats are made on entering BeforeGame; its first round follows.
    void BeforeGame_Update() { this->ChangeState(States::BeforeRound); }
    // A round begun on entering BeforeRound is dealt; a game that waits for its deal (online) binds its own.
    void BeforeRound_Update() { this->ChangeState(States::DealCard); }
    void DealCard_Update() {
        if (CardsStopped()) this->ChangeState(AfterDealState());
    }
    // The round's end stands for a while, or until a tap, before the result table.
    void RoundEnd_Update() {
        if (this->StateElapsed() < RoundEndSeconds() && !IsRoundEndPressed()) return;
        _gd->HideRoundFinishInfo();
        this->ChangeState(States::DispResult);
    }
    // Nothing else runs in the frame of the next button.
    void DispResult_Update() {
        const bool over = IsGameOver();
        const double advance = ResultAdvanceSeconds(over);
        const bool byItself = advance >= 0 && this->StateElapsed() >= advance;
        const bool leave = _processDialog->IsLeaveRoom;
        if (!_processDialog->IsNext && !leave && !byItself) return;
        const bool byNext = _processDialog->IsNext && !leave;
        if (_processDialog->IsOpen()) _processDialog->Close();
        if (over) {
            // Nothing of the game may land on the title: a card still flying stops where it is, untold.
            this->StopSpriteTweens();
            EndGameProcess();
            if (IsOnlineGame()) return OnGameResultLeft(byNext);
            // Single play cuts a jingle still playing; online the room goes on with it.
            SoundManager::Instance().Stop();
            this->ChangeState(States::ShowAd);
            return;
        }
        EndRoundProcess();
        this->ChangeState(States::BeforeNextRound);
    }
    void BeforeNextRound_Update() {
        if (!IsNextDealReady()) return;
        if (auto* bar = InformationWindow::Instance()) bar->Clear();
        this->ChangeState(States::BeforeRound);
    }
    void ShowAd_Enter() { AdvertsScript::Instance().ShowInterstitial(); }
    void ShowAd_Update() {
        if (AdvertsScript::Instance().IsCloseInterstitial) this->ChangeState(States::Title);
    }
    void BackToTitle_Enter() {
        this->StopEverythingOfGame();
        EndGameProcess();
        OnBackToTitle();
        if (auto* bar = InformationWindow::Instance()) bar->Clear();
    }
    void BackToTitle_Update() { this->ChangeState(States::Title); }
};

}  // namespace Tavirone
