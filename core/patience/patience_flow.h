#pragma once
// The scene flow every patience game runs: a title with the game's start buttons, a deal, a play state that
// asks the table once a frame what happened, a short pause at the win, the "Clear" overlay on top, an
// interstitial advert and the next deal. The refresh, undo and back-to-title buttons are the flow's; a game adds
// its start buttons, its option and, where it has one, the Auto button.
//
// The games differ in a few switches (Options): whether a deal can be replayed and moves undone (the seeded
// games), and whether a win shows the "Clear" overlay (the score-attack games show their result on the table and
// move on at a tap instead). A game may add states of its own (Bowling's frame set-up and waits) after the shared
// ones, and binds them in `bindGameStates`.
//
// Where it departs from the plain flow: a yes to the back-to-title question empties the message bar, so that no
// word of the left game stays on the title or in the next deal; the back-to-title question is closed at the win and its
// button does nothing until the next deal, so the overlay can never be stranded; the overlay hides the play buttons, so
// that a tap where one lay is a tap on the overlay; the replay of a won deal counts as a new play; undo and Auto do
// nothing while cards are being dragged.

#include <functional>
#include <span>
#include <string>

#include "core/cards/cards_manager_base.h"
#include "core/dialogs/game_dialogs.h"
#include "core/flow/game_flow.h"
#include "core/patience/patience_records.h"

namespace Tavirone::Patience {

enum class States {
    Setup,
    Init,
    Title,
    BeforeGame,
    Game,
    Clear,
    ShowAd,
    GeneralWait,
    CardAnim,
    // A game's own states follow, appended, so that the shared numbers never move.
    BeforeBowl,
    WaitOneFrame,
    WaitBeforeNextFrame,
};

// What the flow asks of a game's cards manager.
class PatienceTable {
  public:
    virtual ~PatienceTable() = default;
    virtual void CreateCards() = 0;  // made once, with their images where they keep one identity
    virtual void BeginGame() = 0;    // every card reset and hidden, the cells and displays shown
    virtual void DealCards() = 0;
    virtual DoState Do() = 0;
    virtual void SetSortingOrderAll() = 0;
    virtual void Undo() = 0;
    virtual void EndGame() = 0;  // every card, cell and display hidden
    virtual void ReleasePointedAll() = 0;
    // Every card's tweens stopped without their callbacks, so that none of an abandoned deal runs on into the next.
    virtual void StopCardTweens() {}
    virtual bool IsDragging() const = 0;
    virtual bool CanUndo() const = 0;
    // Lines for the win overlay beyond the reward: the time, say.
    virtual std::vector<std::string> ClearDetails() const { return {}; }
};

struct Reward {
    int exp = 0, coin = 0;
};

// The score-attack games' rewards: the first step, best first, whose `least` the score reaches; none below them.
struct ScoreStep {
    int least = 0;
    Reward reward;
};
Reward RewardForScore(int score, std::span<const ScoreStep> steps);

// What the "Clear" overlay shows; the flow fills it before loading the overlay.
struct ClearInfo {
    std::string gameNameTerm;
    Reward reward;
    std::vector<std::string> details;
    bool awaited = false;  // a won game beneath takes the overlay away on the next touch
};

// The switches in which the patience games differ.
struct FlowOptions {
    bool undo = true;          // an undo button during play
    bool sameDeal = true;      // the refresh dialog offers the same deal again
    bool clearOverlay = true;  // a win loads the "Clear" overlay; else `onClear` shows it on the table
    // The score-attack games: no overlay; at the end the play buttons go, the message bar says whether the score
    // is the new best, and the tap that leaves it clears the bar and goes to the advert.
    bool scoreAttack = false;
    float clearPause = 0.5f;        // the wait between the end of a deal and its result
    bool headerOverAdvert = false;  // the header stays shown while the advert is up
};

class PatienceManager : public GameFlow<PatienceManager, States> {
  public:
    static constexpr float ClearPauseSeconds = FlowOptions{}.clearPause;
    // The message bar's words at a score-attack game's end.
    static constexpr int NewBestTerm = 54, GameOverTerm = 53;
    static constexpr const char* ClearScene = "Clear";

    using Options = FlowOptions;
    explicit PatienceManager(std::string gameId, std::string nameTerm, Options options = {});
    static const char* StateName(States s);

    // Set by the game when the scene is built.
    PatienceTable* table = nullptr;
    PatienceSaveData* saveData = nullptr;
    RecordDialogCommon* recordDialog = nullptr;
    std::function<Reward()> reward;
    std::function<int()> level = [] { return 0; };  // the records' level of the deal being played
    // Without the overlay: the win shown on the table (after the reward), and taken away by the tap that leaves it.
    std::function<void()> onClear, onClearLeft;
    // The game's own states, bound when the flow starts.
    std::function<void(PatienceManager&)> bindGameStates;
    // Where a new deal goes once dealt: play, or a state of the game's own (Bowling's first rack).
    States afterDeal = States::Game;
    const Options& GetOptions() const { return _options; }
    // Binds a state of the game's own (or adds to a shared one); for `bindGameStates`.
    Engine::StateMachine<PatienceManager, States>::Binder BindState(States s) { return _fsm.State(s); }

    RefreshDialog* refreshDialog = nullptr;
    Engine::ButtonControl refreshButton, undoButton;
    Engine::Control header, playBar;

    void Awake() override;
    void Start() override;

    // What every start button does, on the title screen only: the game's option set, then the deal.
    void StartDeal(const std::function<void()>& setOption = {});
    // A button of the scene bound to one of the game's handlers.
    void BindButton(const std::string& name, std::function<void()> handler);
    // A title button that sets the game's option, then starts.
    void BindStartButton(const std::string& name, std::function<void()> setOption = nullptr);
    // A button shown only during play that acts only while play buttons are live (the Auto button).
    Engine::ButtonControl BindPlayButton(const std::string& name, std::function<void()> action);
    void OnClickRefreshButton();
    void OnClickBackToTitleButton();
    void OnClickUndoButton();
    // Whether a play button may act now: during a deal, not after its win, not while cards are dragged.
    bool IsPlayButtonLive() const;
    // The refresh button acts in play and in the pause after a win too, so that the won deal can be chosen again.
    bool IsRefreshButtonLive() const;

    // Called by the table.
    void SetUndoInteractable(bool on) {
        if (_options.undo) undoButton.SetInteractable(on);
    }
    // The deal's first counted move.
    void CountPlay();
    // The win: the count and, with `seconds` of play where the game keeps best times, the table.
    void CountClear(int seconds = -1);
    bool IsDealWon() const { return _dealWon; }
    // The end of a score-attack game, once: counted, added, entered in the table and saved. From then on it is
    // treated as a won deal: nothing takes the player away from its result. Answers whether it is the new best.
    bool RecordScore(int score);
    bool IsNewBest() const { return _newBest; }

  protected:
    // What the undo button calls, bound once when the scene wakes; a game whose handler has a name of its own
    // gives it here rather than binding the button a second time.
    virtual void UndoButtonHandler() { OnClickUndoButton(); }

  private:
    void Init_Enter();
    void Init_Update();
    void Title_Enter();
    void Title_Exit();
    void BeforeGame_Enter();
    void BeforeGame_Update();
    void Game_Enter();
    void Game_Update();
    void Clear_Enter();
    void Clear_Update();
    void ShowAd_Enter();
    void ShowAd_Update();
    void CardAnim_Enter();
    void OnCardAnim() override;

    std::string _nameTerm;
    Options _options;
    bool _dealWon = false;
    bool _newBest = false;
};

}  // namespace Tavirone::Patience
