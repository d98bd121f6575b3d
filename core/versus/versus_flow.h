#pragma once
// The flow that every game against the computer shares around its own rounds: Init with the records and the
// cards, the title with its single-play button, the settings dialog and its close button, the round-end pause,
// the result table's next button, the way from one round to the next, the rewards and sounds at a game's end, the
// interstitial and the way back to the title. A game names its states and fills in its rounds.
//
//     class GameManager : public VersusFlow<GameManager, States> { ... };
//
// States must include Init, Title, SingleSettings, BeforeRound, DispResult, BeforeNextRound, ShowAd and
// BackToTitle.

#include "core/ads/adverts.h"
#include "core/dialogs/game_dialogs.h"
#include "core/flow/game_flow.h"
#include "core/saves/save_data_global.h"
#include "core/sound/sound_manager.h"
#include "core/versus/seats.h"
#include "core/widgets/information_window.h"

namespace Tavirone {

template <class Derived, class States>
class VersusFlow : public GameFlow<Derived, States> {
    using Base = GameFlow<Derived, States>;

  public:
    using Base::Base;

    // How long the round's end stands before the result table, unless the screen is tapped.
    static constexpr double RoundEndSeconds = 3;

    GameMode Mode = GameMode::Single;

    // The title's single-play button.
    void OnClickSingleButton() {
        Mode = GameMode::Single;
        AdvertsScript::Instance().RequestInterstitial();
        this->ChangeState(States::SingleSettings);
        SoundManager::Instance().Play("button3");
    }
    // The settings dialog's close button: back to the title, nothing started and nothing saved.
    void OnClickSingleSettingsClose() {
        if (_settingsDialog) _settingsDialog->Close();
        this->ChangeState(States::Title);
        SoundManager::Instance().Play("button_cancel");
    }
    // The back button during a game, in single play: the question, and yes ends the game.
    void OnClickBackToHomeButton() {
        this->AskBackToTitle([this] { this->ChangeState(States::BackToTitle); });
    }

  protected:
    // The dialogs and records the shared states use; the game hands them over when it wakes.
    void UseVersusParts(SaveDataBase& saveData, RecordDialogCommon& recordDialog, DialogBase& settingsDialog,
                        ProcessDialogBase& processDialog) {
        _saveData = &saveData;
        _recordDialog = &recordDialog;
        _settingsDialog = &settingsDialog;
        _processDialog = &processDialog;
    }
    // Binds the shared states; the game binds its own (DispResult's entry among them) and then calls StartFlow.
    void BindVersusStates() {
        auto& fsm = this->_fsm;
        fsm.State(States::Init).Enter(&VersusFlow::Init_Enter).Update(&VersusFlow::Init_Update);
        fsm.State(States::Title).Enter(&VersusFlow::Title_Enter).Exit(&VersusFlow::Title_Exit);
        fsm.State(States::SingleSettings).Enter(&VersusFlow::SingleSettings_Enter);
        fsm.State(States::DispResult).Update(&VersusFlow::DispResult_Update);
        fsm.State(States::BeforeNextRound).Update(&VersusFlow::BeforeNextRound_Update);
        fsm.State(States::ShowAd).Enter(&VersusFlow::ShowAd_Enter).Update(&VersusFlow::ShowAd_Update);
        fsm.State(States::BackToTitle).Enter(&VersusFlow::BackToTitle_Enter).Update(&VersusFlow::BackToTitle_Update);
    }

    // The card objects and their images, made once in Init.
    virtual void CreateGameCards() = 0;
    // The game's own clean-up: its components' EndGame.
    virtual void EndGameProcess() = 0;
    // Whether the round just shown was the game's last.
    virtual bool IsGameOver() const = 0;
    // Between two rounds, once the result table is left.
    virtual void EndRoundProcess() {}
    // Online, a guest waits here for the master's next deal; single play never waits.
    virtual bool IsNextDealReady() const { return true; }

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
    }
    // The result table opens on the round just scored, after the records are saved and shown.
    void OpenResult() {
        _saveData->Save();
        _recordDialog->ReflectRecord();
        _processDialog->Open();
        this->BeginTimedState();
    }

    SaveDataBase* _saveData = nullptr;
    RecordDialogCommon* _recordDialog = nullptr;
    DialogBase* _settingsDialog = nullptr;
    ProcessDialogBase* _processDialog = nullptr;

  private:
    void Init_Enter() {
        this->InitCommon(*_saveData, _recordDialog);
        CreateGameCards();
    }
    void Init_Update() { this->ChangeState(States::Title); }
    void Title_Enter() { this->ShowTitle(); }
    void Title_Exit() { this->HideTitle(); }
    void SingleSettings_Enter() { _settingsDialog->Open(); }
    // Nothing else runs in the frame of the next button.
    void DispResult_Update() {
        if (!_processDialog->IsNext) return;
        if (IsGameOver()) {
            EndGameProcess();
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
        if (auto* bar = InformationWindow::Instance()) bar->Clear();
    }
    void BackToTitle_Update() { this->ChangeState(States::Title); }
};

}  // namespace Tavirone
