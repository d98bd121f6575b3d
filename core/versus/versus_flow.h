#pragma once
// The flow that every game against the computer shares around its own rounds: the title with its single-play
// button, the settings dialog, the rewards and sounds at a game's end, the interstitial and the way back to the
// title. A game names its states and fills in its rounds.
//
//     class GameManager : public VersusFlow<GameManager, States> { ... };
//
// States must include Title, SingleSettings, ShowAd and BackToTitle.

#include "core/ads/adverts.h"
#include "core/flow/game_flow.h"
#include "core/saves/save_data_global.h"
#include "core/sound/sound_manager.h"
#include "core/versus/seats.h"
#include "core/widgets/information_window.h"

namespace Tavirone {

namespace VersusReward {
inline constexpr int WinExpPerRound = 3;
inline constexpr int WinCoins = 2;
inline constexpr int LoseExpPerRound = 1;
}  // namespace VersusReward

template <class Derived, class States>
class VersusFlow : public GameFlow<Derived, States> {
    using Base = GameFlow<Derived, States>;

  public:
    using Base::Base;

    GameMode Mode = GameMode::Single;

    // The title's single-play button.
    void OnClickSingleButton() {
        Mode = GameMode::Single;
        AdvertsScript::Instance().RequestInterstitial();
        this->ChangeState(States::SingleSettings);
        SoundManager::Instance().Play("button3");
    }
    // The back button during a game, in single play: the question, and yes ends the game.
    void AskQuitSingle() {
        this->AskBackToTitle([this] { this->ChangeState(States::BackToTitle); });
    }

  protected:
    // Binds the shared states; the game binds its own and then calls StartFlow.
    void BindVersusStates() {
        auto& fsm = this->_fsm;
        fsm.State(States::Title).Enter(&VersusFlow::Title_Enter).Exit(&VersusFlow::Title_Exit);
        fsm.State(States::ShowAd).Enter(&VersusFlow::ShowAd_Enter).Update(&VersusFlow::ShowAd_Update);
        fsm.State(States::BackToTitle).Enter(&VersusFlow::BackToTitle_Enter).Update(&VersusFlow::BackToTitle_Update);
    }
    // The records and the profile at a game's end: a winner (equal totals count) hears the cheer and earns
    // experience by rounds and coins; the others hear "boo" when last, else "totallose".
    void RewardGameEnd(bool isWinner, bool isLowest, int roundNum) {
        auto& sound = SoundManager::Instance();
        if (isWinner) {
            sound.Play("totalwin");
            sound.Play("cheer");
            SaveDataGlobal::Instance().AddExpAndCoin(roundNum * VersusReward::WinExpPerRound, VersusReward::WinCoins);
        } else {
            sound.Play(isLowest ? "boo" : "totallose");
            SaveDataGlobal::Instance().AddExpAndCoin(roundNum * VersusReward::LoseExpPerRound, 0);
        }
    }
    // The game's own clean-up: its components' EndGame.
    virtual void EndGameProcess() = 0;

  private:
    void Title_Enter() { this->ShowTitle(); }
    void Title_Exit() { this->HideTitle(); }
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
