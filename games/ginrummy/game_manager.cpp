/*
 * Drives the game as a state machine between the table, the seats and the drawing. A typical step
 * applies one change to the table, has GameDraw compute new card targets, starts the moves, and
 * waits for them before the next state; that order matters, since the targets are read from the
 * table. Turns go round through DrawCard, Select, JudgeSet and TurnManager, and a knock leaves
 * that ring for Discard, Open, Open2, Stick and Judge. Sort, CutInString and ComCardOpen are
 * entered from several places, so the caller stores the state to follow in a transition field
 * first.
 */
#include "games/ginrummy/game_manager.h"

#include "core/flow/card_invariant.h"
#include "core/versus/versus_scene.h"
#include "core/widgets/information_window.h"
#include "core/widgets/palette.h"
#include "engine/app.h"
#include "engine/log.h"
#include "games/ginrummy/terms.h"

namespace Tavirone::GinRummy {

namespace {

constexpr const char* DataFile = "GinRummy/data.json";

void ShowMessage(const Engine::Terms& t, const char* term) {
    // With no information bar present the message is simply dropped.
    if (auto* bar = InformationWindow::Instance()) bar->Set(t.Text(term));
}

void ClearMessage() {
    if (auto* bar = InformationWindow::Instance()) bar->Clear();
}

}  // namespace

void GameManager::Awake() {
    GameManagerBase::Awake();
    FindVersusParts();
    // Passed as a function, so the seats read the speed stored at the moment they ask, not the one
    // that held when the scene woke.
    _pm->gameSpeed = [this] { return _saveData->GameSpeed; };

    ReadSeatsAndLayout(DataFile, "GinRummy");
    // Random comes after the named opponents, so its value is the least number of entries needed:
    // were it 3, a list of two would be logged, and the scene would still go on.
    if (_pm->comInfo.size() < static_cast<size_t>(ComSettings::Random))
        Engine::Log::Error("GinRummy: fewer computer players than opponent choices");

    auto& f = _fsm;
    BindVersusStates();
    f.State(States::BeforeGame).Enter(&GameManager::BeforeGame_Enter);
    f.State(States::BeforeRound).Enter(&GameManager::BeforeRound_Enter);
    f.State(States::DealCard).Enter(&GameManager::DealCard_Enter);
    f.State(States::FirstSort).Enter(&GameManager::FirstSort_Enter).Update(&GameManager::FirstSort_Update);
    f.State(States::DrawCard)
        .Enter(&GameManager::DrawCard_Enter)
        .Update(&GameManager::DrawCard_Update)
        .Exit(&GameManager::DrawCard_Exit);
    f.State(States::Select)
        .Enter(&GameManager::Select_Enter)
        .Update(&GameManager::Select_Update)
        .Exit(&GameManager::Select_Exit);
    f.State(States::CutInString).Enter(&GameManager::CutInString_Enter).Update(&GameManager::CutInString_Update);
    f.State(States::Sort).Enter(&GameManager::Sort_Enter).Update(&GameManager::Sort_Update);
    f.State(States::JudgeSet).Update(&GameManager::JudgeSet_Update);
    f.State(States::TurnManager).Enter(&GameManager::TurnManager_Enter).Update(&GameManager::TurnManager_Update);
    f.State(States::ComCardOpen).Enter(&GameManager::ComCardOpen_Enter).Update(&GameManager::ComCardOpen_Update);
    f.State(States::Discard).Enter(&GameManager::Discard_Enter).Update(&GameManager::Discard_Update);
    f.State(States::Open).Enter(&GameManager::Open_Enter).Update(&GameManager::Open_Update);
    f.State(States::Open2).Enter(&GameManager::Open2_Enter).Update(&GameManager::Open2_Update);
    f.State(States::Stick).Enter(&GameManager::Stick_Enter).Update(&GameManager::Stick_Update);
    f.State(States::Judge).Enter(&GameManager::Judge_Enter);
    f.State(States::DispResult).Enter(&GameManager::DispResult_Enter);
    f.State(States::BeforeNextRound).Enter(&GameManager::BeforeNextRound_Enter);
}

// The opponent reaches the seats only through the settings' switch, which shows any stored value it cannot as
// its first choice; what the player confirms is what is stored and played.
void GameManager::ApplySingleSettings() {
    _pm->Com = static_cast<ComSettings>(_saveData->ComUid);
}

// ---- a game and its rounds ----

void GameManager::BeforeGame_Enter() {
    _gd->BeginGame();
    GetTable().BeginGame(GetApp().Rng().Range(0, SeatCount), _saveData->MatchNum, 0);
    _pm->BeginGame();
    // Copied after both the table and the seats have begun, so nothing those calls set can leave
    // an old uid in the table.
    GetTable().MyUid = _pm->MyUid;
    _cm->BeginGame();
    _gi->BeginGame();
    // Every game's hands start in rank order, and the button says so.
    _gi->sortButton.ShowOrder(GetApp().Texts(), SortType::Rank);
    SoundManager::Instance().Play("button2");
}

void GameManager::BeforeRound_Enter() {
    BeginVersusRound();
    _gd->SetCardCoord();
}

// Both hands fly in card by card, the human's face up; the upcard turns over on the pile.
void GameManager::DealCard_Enter() {
    DealHands(MoveTime, DealDelayPerCard);
    if (CardData* up = _cm->DiscardTop()) {
        up->SetIsHeads(true);
        _cm->SetAnimation(*up, MoveTime, 0, false);
        // Every seat is told of the upcard just as Select_Update tells them of later discards, so
        // their record of the pile starts with its first card.
        for (const auto& p : _pm->Players)
            p->RecordDiscard(static_cast<CardID>(up->Uid));
    }
}

void GameManager::FirstSort_Enter() {
    // The table sorts before the targets are computed, because a card's place on the screen
    // follows from its index in the hand.
    GetTable().FirstSort();
    _gd->SetCardCoord();
    for (const auto& p : _pm->Players)
        MoveCards(_cm->HandOf(p->Uid));
    _cm->SetSortingOrderAll();
}

void GameManager::FirstSort_Update() {
    if (!CardsStopped()) return;
    ShowTurn();
    ChangeState(States::DrawCard);
}

void GameManager::ShowTurn() {
    _gi->Sync();
    _gd->SetTurnPlayerWindow(DispOf(TurnUid()), true);
}

// ---- the draw ----

void GameManager::DrawCard_Enter() {
    // A sort comes back to this state, so DrawCardBegin and DrawCardEnd can run more than once in
    // a single turn.
    _gi->Sync();
    for (CardData* c : _cm->HandOf(TurnUid()))
        c->IsNowDraw = false;
    _phaseUid = TurnUid();
    TurnSeat().DrawCardBegin();
}

void GameManager::DrawCard_Update() {
    using A = ActionDrawCard::ActionType;
    // Kept before the table acts: a pass hands the turn on, and the mark must still go to the seat
    // that passed.
    const int seat = TurnUid();
    // Anything but 1 means the seat has not chosen yet, and it is asked again on the next update.
    if (TurnSeat().DrawCardDo(_actDrawCard) != 1) return;
    const A action = _actDrawCard.action;
    if (action == A::Sort) return ToggleSort(States::DrawCard);
    const bool faceUp = IsNeedFaceUp();
    const auto drawn = GetTable().Draw(seat, action);
    // A refused draw leaves the state as it is, so the seat is asked again rather than the turn
    // being lost.
    if (!drawn) {
        Engine::Log::Error("GinRummy: a draw the table refuses from seat " + std::to_string(seat));
        return;
    }
    // Handled before drawn->card is read, since a pass brings no card into the hand. TurnManager
    // follows the mark and lets the other seat draw.
    if (action == A::Pass) {
        _gd->SetDispPassKnock(seat, true, true);
        SoundManager::Instance().Play("pass");
        _cutInStringTransition = States::TurnManager;
        ChangeState(States::CutInString);
        return;
    }
    CardData* card = _cm->Of(drawn->card);
    // Set before SetCardCoord, which adds the lift to the target of a card with this flag.
    card->IsNowDraw = true;
    _gd->SetCardCoord();
    const CardList hand = _cm->HandOf(seat);
    if (action == A::Pool) {
        card->SetIsHeads(faceUp);
        MoveCards(hand);
        card->IsAnimationPriority = true;
    } else {
        // The upcard shows while it flies; each card of the hand lands on its own tween, so that a game left
        // meanwhile stops them all untold.
        for (CardData* c : hand) {
            c->IsAnimationPriority = false;
            GetApp().Tweens().Move(c->Renderer(), {c->ToX, c->ToY, 0},
                                   {.duration = MoveTime, .ease = Engine::Ease::OutCubic, .onComplete = [this, c] {
                                        DiscardComplete(*c);
                                    }});
        }
    }
    _cm->SetSortingOrderAll();
    SoundManager::Instance().Play("card_move");
    GoToCardAnimState(States::Select);
}

void GameManager::DiscardComplete(CardData& card) {
    // Called for each card of the hand as it lands, not only for the one taken. The turn is looked
    // up at landing time, so this relies on the turn still being with the seat that drew.
    if (!IsNeedFaceUp()) card.SetIsHeads(false);
}

void GameManager::DrawCard_Exit() {
    PhaseSeat().DrawCardEnd();
}

// ---- the discard ----

void GameManager::Select_Enter() {
    _gi->Sync();
    _phaseUid = TurnUid();
    TurnSeat().SelectBegin();
}

void GameManager::Select_Update() {
    using A = ActionSelect::ActionType;
    const int seat = TurnUid();
    if (TurnSeat().SelectDo(_actSelect) != 1) return;
    if (_actSelect.action == A::Sort) return ToggleSort(States::Select);
    if (_actSelect.action == A::Knock) {
        // Only a question at this point. The knock itself is applied in Discard_Enter, so the hand
        // and the turn stay as they are while the mark stands.
        if (!GetTable().CanKnock(seat)) {
            Engine::Log::Error("GinRummy: a knock the table refuses from seat " + std::to_string(seat));
            return;
        }
        _gd->SetDispPassKnock(seat, true, false);
        SoundManager::Instance().Play("call");
        _cutInStringTransition = States::Discard;
        ChangeState(States::CutInString);
        return;
    }
    const auto thrown = GetTable().DiscardCard(seat, _actSelect.card);
    if (!thrown) {
        Engine::Log::Error("GinRummy: a discard the table refuses from seat " + std::to_string(seat));
        return;
    }
    CardData* card = _cm->Of(thrown->card);
    card->SetIsHeads(true);
    // The thrown card is no longer in the seat's hand, so the loop below would not reach it.
    card->IsNowDraw = false;
    for (const auto& p : _pm->Players)
        p->RecordDiscard(thrown->card);
    const CardList hand = _cm->HandOf(seat);
    // A player may keep the drawn card and throw another; unless the flag goes before
    // SetCardCoord, the kept card would stay lifted in the row.
    for (CardData* c : hand)
        c->IsNowDraw = false;
    _gd->SetCardCoord();
    MoveCards(hand);
    _cm->SetAnimation(*card, MoveTime, 0, true);
    _cm->SetSortingOrderAll();
    SoundManager::Instance().Play("card_move");
    GoToCardAnimState(States::JudgeSet);
}

void GameManager::Select_Exit() {
    PhaseSeat().SelectEnd();
}

void GameManager::ToggleSort(States back) {
    GetTable().ToggleSort(TurnUid());
    // Read back from the table after the switch, so the caption shows the order the hand is about
    // to be sorted in.
    _gi->sortButton.ShowOrder(GetApp().Texts(), GetTable().Seats[static_cast<size_t>(TurnUid())].Sort);
    // Sort_Update returns here once the cards have landed, so the player resumes the same choice,
    // draw or discard, with nothing spent.
    _sortTransition = back;
    ChangeState(States::Sort);
}

void GameManager::Sort_Enter() {
    GetTable().SortHand(TurnUid());
    _gd->SetCardCoord();
    MoveCards(_cm->HandOf(TurnUid()));
    _cm->SetSortingOrderAll();
    SoundManager::Instance().Play("card_move");
}

void GameManager::Sort_Update() {
    if (CardsStopped()) ChangeState(_sortTransition);
}

void GameManager::CutInString_Enter() {
    BeginTimedState();
}

void GameManager::CutInString_Update() {
    // The mark stands until the time is past, not just reached: with updates at 0.69 and 0.71
    // seconds, the second one moves on.
    if (StateElapsed() <= CutInSeconds) return;
    _gd->HideAllPassKnock();
    ChangeState(_cutInStringTransition);
}

void GameManager::JudgeSet_Update() {
    ChangeState(States::TurnManager);
}

// The table has passed the turn on, or ended the hand void when the stock is down to two.
void GameManager::TurnManager_Enter() {
    // In any other phase the hand is over, and the highlight stays where it was while the update
    // goes to the judgement.
    if (GetTable().CurrentPhase() == Phase::DrawCard) ShowTurn();
}

void GameManager::TurnManager_Update() {
    if (GetTable().CurrentPhase() == Phase::DrawCard) {
        ChangeState(States::DrawCard);
        return;
    }
    Engine::Log::Info("GinRummy: two cards are left in the stock; the hand is void");
    ChangeState(States::Judge);
}

// ---- the knock and the showdown ----

// The knock throws the card that leaves the least dead wood.
void GameManager::Discard_Enter() {
    const auto card = GetTable().Knock(TurnUid());
    if (!card) {
        Engine::Log::Error("GinRummy: the table refuses the knock of seat " + std::to_string(TurnUid()));
        return;
    }
    CardData* c = _cm->Of(*card);
    c->SetIsHeads(true);
    c->IsNowDraw = false;
    _gd->SetCardCoord();
    _cm->SetAnimation(*c, MoveTime, 0, false);
    _cm->SetSortingOrderAll();
    SoundManager::Instance().Play("card_send");
}

void GameManager::Discard_Update() {
    if (!CardsStopped()) return;
    // A computer's hand must be turned up before its melds are laid, and this happens once in
    // either order. When the human knocks, the path is Open, ComCardOpen, Open2; when a computer
    // knocks, it is ComCardOpen, Open, Open2.
    if (TurnUid() == _pm->MyUid) {
        GoToGeneralWaitState(States::Open, ShowdownWait);
    } else {
        _comCardOpenTransition = States::Open;
        GoToGeneralWaitState(States::ComCardOpen, ShowdownWait);
    }
}

void GameManager::ComCardOpen_Enter() {
    for (const auto& p : _pm->Players) {
        if (p->IsMan()) continue;
        // Sorted before the targets are computed, so the cards turn up already on their way to
        // their sorted places.
        GetTable().SortHand(p->Uid);
        _gd->SetCardCoord();
        const CardList hand = _cm->HandOf(p->Uid);
        for (CardData* c : hand)
            c->SetIsHeads(true);
        MoveCards(hand);
    }
    _cm->SetSortingOrderAll();
    SoundManager::Instance().Play("card_move");
}

void GameManager::ComCardOpen_Update() {
    if (CardsStopped()) ChangeState(_comCardOpenTransition);
}

void GameManager::MoveMelds(int seat) {
    _gd->SetCardCoord();
    // Only the melds are set moving. Cards left in the hand also have fresh targets by now, but
    // stay where they are.
    for (int k = 0; k < MeldSlots; ++k)
        MoveCards(_cm->MeldOf(seat, k));
    _cm->SetSortingOrderAll();
}

void GameManager::Open_Enter() {
    _cm->HidePoolAndDiscard();
    if (!GetTable().OpenKnocker()) Engine::Log::Error("GinRummy: the knocker's melds could not be laid");
    MoveMelds(GetTable().KnockerUid());
    SoundManager::Instance().Play("card_send");
    ShowMessage(GetApp().Texts(), Term::LayingOut);
}

void GameManager::Open_Update() {
    if (!CardsStopped()) return;
    // Waits until the melds have landed, so the number appears beside a finished row.
    _gd->SetDispDeadWoodPoint(GetTable().KnockerUid(), true);
    if (TurnUid() == _pm->MyUid) {
        _comCardOpenTransition = States::Open2;
        GoToGeneralWaitState(States::ComCardOpen, ShowdownWait);
    } else {
        GoToGeneralWaitState(States::Open2, ShowdownWait);
    }
}

void GameManager::Open2_Enter() {
    const auto report = GetTable().OpenDefender();
    if (!report) Engine::Log::Error("GinRummy: the defender's melds could not be laid");
    MoveMelds(GetTable().DefenderUid());
    // A defender without a meld lays nothing, so no card sound is played.
    if (report && report->meldCount > 0) SoundManager::Instance().Play("card_send");
}

void GameManager::Open2_Update() {
    if (!CardsStopped()) return;
    // Nothing is laid off on gin.
    if (GetTable().Seats[static_cast<size_t>(GetTable().KnockerUid())].DeadWoodPoint == 0) {
        // Stick_Update clears the message on the other path; with gin that state is skipped, so it
        // has to go here.
        ClearMessage();
        GoToGeneralWaitState(States::Judge, ShowdownWait);
    } else {
        GoToGeneralWaitState(States::Stick, ShowdownWait);
    }
}

// One layoff a pass; a card that fits only a meld just lengthened goes in a later pass.
void GameManager::Stick_Enter() {
    // Each entry lays off at most one card, and Stick_Update enters the state again until none
    // fits. With 5, 6, 7 of a suit laid and the 8 and 9 in the defender's hand, the 8 goes first,
    // then the 9, and the third pass finds nothing.
    const auto layoff = GetTable().Stick();
    // Carries the outcome over to Stick_Update: true means another pass, false means the layoffs
    // are done.
    _stickFlag = layoff.has_value();
    if (!layoff) {
        ShowMessage(GetApp().Texts(), Term::NoMoreLayoffs);
        return;
    }
    _gd->SetCardCoord();
    MoveCards(_cm->MeldOf(GetTable().KnockerUid(), layoff->meldIndex));
    _cm->SetSortingOrderAll();
    SoundManager::Instance().Play("card_send");
}

void GameManager::Stick_Update() {
    if (_stickFlag) {
        if (CardsStopped()) GoToGeneralWaitState(States::Stick, LayoffWait);
        return;
    }
    ClearMessage();
    // Left until the last layoff, since a card laid off no longer counts as dead wood.
    _gd->SetDispDeadWoodPoint(GetTable().DefenderUid(), true);
    GoToGeneralWaitState(States::Judge, BeforeJudgeWait);
}

// ---- the hand's end ----

void GameManager::Judge_Enter() {
    BeginTimedState();
    Table& table = GetTable();
    // Read before the judgement, so the test below concerns the hand as it was played, whatever
    // Judge does to the flag.
    const bool isVoid = table.remain2draw;
    const auto score = table.Judge();
    if (!score) {
        Engine::Log::Error("GinRummy: the hand could not be judged");
        return;
    }
    // A void hand has no knocker and so no defender to show. After gin this is the first time the
    // defender's panel appears, because the layoff state was skipped; otherwise it is shown
    // already.
    if (!isVoid) _gd->SetDispDeadWoodPoint(table.DefenderUid(), true);
    const auto& t = GetApp().Texts();
    const int winner = table.Info.WinnerUid;
    // A negative winner means a draw and must not reach _pm->At, which needs a real seat.
    if (winner < 0) {
        _gd->DispRoundFinishInfo(t.Text(Term::Draw), Palette::OnFelt);
    } else {
        const std::string text = _pm->At(winner).Name + t.Text(Tavirone::Term::WinsTheRound) + " (" +
                                 std::to_string(score->point) + t.Text(Term::Points) + ")";
        _gd->DispRoundFinishInfo(text, Palette::Gold);
    }
    // A draw plays the same sound as a lost hand.
    SoundManager::Instance().Play(winner >= 0 && winner == _pm->MyUid ? "win" : "lose");
}

// The hand's points into the match; a match's end pays its reward, the game's end plays its sounds; the records
// count the hand and the result table opens.
void GameManager::DispResult_Enter() {
    Table& table = GetTable();
    // The table scores the hand first; the plates, the rewards, the records and the result dialog
    // below all read what it leaves.
    const auto result = table.DispResult();
    if (!result) Engine::Log::Error("GinRummy: the hand could not be scored");
    for (const auto& p : _pm->Players) {
        const Seat& s = table.Seats[static_cast<size_t>(p->Uid)];
        _gd->SetRoundPoint(p->DispIndex, s.RoundPoint);
        _gd->SetWinNumText(p->DispIndex, s.WinMatch);
    }
    if (table.Info.IsGameEnd()) RewardGameEnd(table.Info.GameWinnerUid == _pm->MyUid, false, 0, 0);
    // A reward comes back only when there is one to pay, so an ordinary hand is recorded and pays
    // nothing here.
    if (const auto reward = _saveData->RecordRound(table, _pm->MyUid)) RewardMatchEnd(reward->exp, reward->coin);
    // Comes last because the dialog builds its rows from the table's points and matches won.
    OpenResult();
}

// A won match: the next one starts from 0.
void GameManager::BeforeNextRound_Enter() {
    if (!GetTable().BeforeNextRound()) Engine::Log::Error("GinRummy: the next hand could not begin");
    // Read after the table has moved on, so the plates show the totals the next hand starts with.
    for (const auto& p : _pm->Players)
        _gd->SetRoundPoint(p->DispIndex, GetTable().Seats[static_cast<size_t>(p->Uid)].RoundPoint);
}

// ---- the scene ----

void GinRummyScene::Build() {
    AddVersusServices(*this);
    Add<RecordDialog>();
    auto& settings = Add<SingleSettingsDialog>();
    // The dialog holds plain pointers to the two switches, which are components of the scene in
    // their own right.
    settings.winConditionSwitch = &Add<ButtonSwitch>("winConditionSwitch");
    settings.comLevelSwitch = &Add<ButtonSwitch>("comLevelSwitch");
    Add<ProcessDialog>();
    Add<SaveData>();
    auto& info = Add<GameInfoComponent>();
    Add<CardsManager>();
    Add<PlayersManager>();
    Add<GameDraw>();
    Add<GameManager>();
    // The conditional takes the whole "or" as its test, so round 0, before any hand is dealt,
    // passes without the cards being counted. The table is reached by reference, so each check
    // sees its current state.
    Add<CardInvariant>([&info] {
        return info.table.Info.Round == 0 || info.table.HoldsEveryCardOnce() ? std::string()
                                                                             : std::string("a card is lost or doubled");
    });
}

}  // namespace Tavirone::GinRummy
