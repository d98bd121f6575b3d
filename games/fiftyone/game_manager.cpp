/*
 * Drives the game as a state machine: an Enter method starts a step, and an Update method polls
 * until the cards have stopped, the time is up or a seat has answered, then changes state. Select
 * hands the choice to ApplyChoice, which leads to an exchange, a release or a pass; a release
 * returns to Select, the others go on to TurnEnd, with WaitDeclare between when the table asks for
 * a declaration. Stop and Call lead through the three judging states to the result. The table is
 * changed first and the cards are moved afterwards to match it.
 */
#include "games/fiftyone/game_manager.h"

#include "core/widgets/palette.h"
#include "engine/app.h"
#include "engine/log.h"

namespace Tavirone::Fiftyone {

namespace {

constexpr const char* DataFile = "Fiftyone/data.json";

}  // namespace

void GameManager::Awake() {
    GameManagerBase::Awake();
    FindVersusParts();
    // Read through the save data at each call, so a changed speed counts without setting this
    // again.
    _pm->gameSpeed = [this] { return _saveData->GameSpeed; };

    ReadSeatsAndLayout(DataFile, "Fiftyone");
    // The human fills one seat, so the computers must be able to fill the other MaxPlayerNum - 1.
    // A shortage is logged and loading goes on.
    if (static_cast<int>(_pm->comInfo.size()) < MaxPlayerNum - 1)
        Engine::Log::Error("Fiftyone: too few computer players");

    auto& f = _fsm;
    // States given just an Enter below depend on the shared flow for their exit, steered by
    // overrides such as AfterDealState and RoundEndState.
    BindVersusStates();
    f.State(States::BeforeGame).Enter(&GameManager::BeforeGame_Enter);
    f.State(States::BeforeRound).Enter(&GameManager::BeforeRound_Enter);
    f.State(States::DealCard).Enter(&GameManager::DealCard_Enter);
    f.State(States::Deal5Card).Enter(&GameManager::Deal5Card_Enter).Update(&GameManager::Deal5Card_Update);
    f.State(States::BeforeSelect).Update(&GameManager::BeforeSelect_Update);
    f.State(States::Select).Enter(&GameManager::Select_Enter).Update(&GameManager::Select_Update);
    f.State(States::ChangeCards).Enter(&GameManager::ChangeCards_Enter).Update(&GameManager::ChangeCards_Update);
    f.State(States::Release).Enter(&GameManager::Release_Enter).Update(&GameManager::Release_Update);
    f.State(States::Release2).Update(&GameManager::Release2_Update);
    f.State(States::WaitDeclare).Enter(&GameManager::WaitDeclare_Enter).Update(&GameManager::WaitDeclare_Update);
    f.State(States::TurnEnd).Enter(&GameManager::TurnEnd_Enter).Update(&GameManager::TurnEnd_Update);
    f.State(States::DispFukidashi).Enter(&GameManager::DispFukidashi_Enter).Update(&GameManager::DispFukidashi_Update);
    f.State(States::Judge1).Enter(&GameManager::Judge1_Enter).Update(&GameManager::Judge1_Update);
    f.State(States::Judge2).Enter(&GameManager::Judge2_Enter).Update(&GameManager::Judge2_Update);
    f.State(States::Judge3).Enter(&GameManager::Judge3_Enter);
    f.State(States::DispResult).Enter(&GameManager::DispResult_Enter);
}

void GameManager::ApplySingleSettings() {
    _pm->PlayerNum = _saveData->PlayerNum;
    // Stored in the table before the game begins; BeforeGame_Enter reads it back from there.
    EditTable().Info.RoundNum = _saveData->RoundNum;
}

void GameManager::GoToFukidashiState(States next, float seconds) {
    // Both values must be in place before the state changes, because DispFukidashi_Update reads
    // them. A pass uses them for TurnEnd after 1 second, a declaration for Judge1 after 2.
    _fukidashiTransition = next;
    _fukidashiSeconds = seconds;
    ChangeState(States::DispFukidashi);
}

void GameManager::RedrawTable() {
    // Puts the cards in place without an animation, unlike MoveCards.
    ShowTurn();
    _gd->SetCardCoord();
    _gd->FixCardCoord();
    _cm->SetSortingOrderAll();
}

void GameManager::ShowTurn() {
    _gd->SetTurnPlayerWindow(TurnSeat().DispIndex, true);
}

void GameManager::MoveCards(const CardList& moving) {
    // Targets are worked out for the whole table, but just the cards in `moving` are animated
    // here. Call it after the table has taken the move, so that the targets belong to the new
    // position.
    _gd->SetCardCoord();
    for (CardData* c : moving)
        _cm->SetAnimation(*c, MoveTime, 0, false);
    _cm->SetSortingOrderAll();
}

// ---- a game and its rounds ----

void GameManager::BeforeGame_Enter() {
    _gd->BeginGame(_pm->PlayerNum);
    _pm->BeginGame();
    _cm->BeginGame();
    const int seats = _pm->Count();
    // The random seat is the one before the opener: if 1 is drawn, seat 2 starts the first round.
    // The round count passed in is the one ApplySingleSettings stored.
    EditTable().BeginGame(seats, EditTable().Info.RoundNum, GetApp().Rng().Range(0, seats), _pm->MyUid);
    _pm->UpdatePlayersName();
    SoundManager::Instance().Play("button2");
}

void GameManager::BeforeRound_Enter() {
    BeginVersusRound();
    _gd->SetCardCoord();
}

void GameManager::DealCard_Enter() {
    DealHands(MoveTime, DealDelayPerCard);
}

void GameManager::Deal5Card_Enter() {
    // The field is dealt as a second step, after the hands; AfterDealState leads here.
    _cm->AnimateHand(_cm->FieldCards(), MoveTime, DealDelayPerCard);
    _cm->SetSortingOrderAll();
    SoundManager::Instance().Play("card_kubaru");
}

void GameManager::Deal5Card_Update() {
    // The field cards are turned up only when they have landed, so they fly face down.
    if (!CardsStopped()) return;
    for (CardData* c : _cm->FieldCards())
        c->SetIsHeads(true);
    ShowTurn();
    ChangeState(States::BeforeSelect);
}

// ---- the turn ----

// The table clears the seat's release when its turn comes; the choice begins at once.
void GameManager::BeforeSelect_Update() {
    ChangeState(States::Select);
}

void GameManager::Select_Enter() {
    TurnSeat().Select1Begin();
}

void GameManager::Select_Update() {
    CommonPlayer& seat = TurnSeat();
    // Polled until it returns 1, which means `_actSelect` holds a finished choice. After a refusal
    // the state stays Select and the seat is asked afresh.
    if (seat.Select1Do(_actSelect) != 1) return;
    if (!ApplyChoice()) seat.Select1Begin();
}

bool GameManager::ApplyChoice() {
    CommonPlayer& seat = TurnSeat();
    Table& table = EditTable();
    // A release is only checked here and is carried out in Release_Enter. The check comes before
    // the state change because Release_Enter does not send the seat back to choose again.
    if (_actSelect.Action == ActionType::Release) {
        if (!table.IsReleaseAllowed(seat.Uid)) {
            Engine::Log::Error("Fiftyone: a release the table refuses from seat " + std::to_string(seat.Uid));
            return false;
        }
        ChangeState(States::Release);
        return true;
    }
    // From here on the table has already made the exchange or the pass, and what follows shows it.
    const auto report = table.Apply(seat.Uid, _actSelect);
    if (!report) {
        Engine::Log::Error("Fiftyone: a choice the table refuses from seat " + std::to_string(seat.Uid));
        return false;
    }
    switch (_actSelect.Action) {
        case ActionType::Change: {
            // Both cards fly face up, a computer's too; ChangeCards_Update hides the taken one
            // again once it has landed.
            CardData* sent = _cm->Of(report->Sent);
            sent->SetIsHeads(true);
            MoveCards({sent, _cm->Of(report->Taken)});
            ChangeState(States::ChangeCards);
            break;
        }
        case ActionType::ChangeAll: {
            // Hand and field have already changed places in the table, so the two lists together
            // are all the cards that must fly.
            CardList moving = _cm->HandOf(seat.Uid);
            const CardList field = _cm->FieldCards();
            moving.insert(moving.end(), field.begin(), field.end());
            for (CardData* c : moving)
                c->SetIsHeads(true);
            MoveCards(moving);
            ChangeState(States::ChangeCards);
            break;
        }
        case ActionType::Pass:
            _gd->SetFukidashiPass(seat.DispIndex);
            SoundManager::Instance().Play("pass");
            GoToFukidashiState(States::TurnEnd, PassBalloonSeconds);
            break;
        case ActionType::Release:
            break;
    }
    return true;
}

void GameManager::ChangeCards_Enter() {
    SoundManager::Instance().Play("card_send");
}

void GameManager::ChangeCards_Update() {
    if (!CardsStopped()) return;
    CommonPlayer& seat = TurnSeat();
    // The whole hand is set again, which turns a computer's new cards face down and leaves the
    // human's showing.
    for (CardData* c : _cm->HandOf(seat.Uid))
        c->SetIsHeads(IsNeedFaceUp());
    if (seat.Uid == _pm->MyUid) _gd->SetScoreText(seat);
    // The phase was settled when the table applied the exchange: Declare gives the same seat its
    // say, anything else ends the turn.
    ChangeState(EditTable().CurrentPhase() == Phase::Declare ? States::WaitDeclare : States::TurnEnd);
}

// The old field flies to the discard pile; the five new field cards wait face down on the pool.
void GameManager::Release_Enter() {
    const auto report = EditTable().Release(TurnSeat().Uid);
    if (!report) {
        Engine::Log::Error("Fiftyone: the release cannot be made");
        return;
    }
    // MoveCards also gives the new field cards their targets, though it animates just the
    // discards; Release_Update sends the new ones off.
    MoveCards(_cm->Objects(report->Discarded));
    SoundManager::Instance().Play("card_move");
}

void GameManager::Release_Update() {
    // The new cards wait until the old ones have landed, so the two groups do not cross on the
    // field.
    if (!CardsStopped()) return;
    _cm->AnimateHand(_cm->FieldCards(), MoveTime, DealDelayPerCard);
    _cm->SetSortingOrderAll();
    SoundManager::Instance().Play("card_kubaru");
    ChangeState(States::Release2);
}

void GameManager::Release2_Update() {
    if (!CardsStopped()) return;
    for (CardData* c : _cm->FieldCards())
        c->SetIsHeads(true);
    // Back to Select and not to TurnEnd: the same seat still has to choose after its release.
    ChangeState(States::Select);
}

void GameManager::WaitDeclare_Enter() {
    TurnSeat().Select2Begin();
}

void GameManager::WaitDeclare_Update() {
    CommonPlayer& seat = TurnSeat();
    const int answer = seat.Select2Do();
    // 0 means no answer yet; any other number is taken as a DeclareAnswer and put to the table.
    if (answer == 0) return;
    const auto declared = static_cast<DeclareAnswer>(answer);
    if (!EditTable().Declare(seat.Uid, declared)) {
        Engine::Log::Error("Fiftyone: a declaration the table refuses from seat " + std::to_string(seat.Uid));
        seat.Select2Begin();
        return;
    }
    // Playing on shows no balloon and goes straight to the end of the turn.
    if (declared == DeclareAnswer::Continue) {
        ChangeState(States::TurnEnd);
        return;
    }
    const bool stop = declared == DeclareAnswer::Stop;
    _gd->SetFukidashi(seat.DispIndex, stop ? GameDraw::Fukidashi::Stop : GameDraw::Fukidashi::Call);
    SoundManager::Instance().Play(stop ? "stop" : "call");
    GoToFukidashiState(States::Judge1, DeclareBalloonSeconds);
}

// A pool of six or fewer takes the discards back at once, face down; the next seat's turn is shown next frame.
void GameManager::TurnEnd_Enter() {
    // EndTurn passes the turn on, so TurnSeat() must not be used after it for the seat that has
    // just played.
    const auto report = EditTable().EndTurn(GetApp().Rng());
    if (!report) {
        Engine::Log::Error("Fiftyone: the turn cannot end");
        return;
    }
    if (!report->IsRecycled) return;
    // Released cards reached the discards face up, so the pool is turned down as a whole. The
    // cards are then put in place without a flight.
    for (CardData* c : _cm->PoolCards())
        c->SetIsHeads(false);
    _gd->SetCardCoord();
    _gd->FixCardCoord();
    _cm->SetSortingOrderAll();
    Engine::Log::Info("Fiftyone: the discards went back to the pool");
}

void GameManager::TurnEnd_Update() {
    ShowTurn();
    ChangeState(States::BeforeSelect);
}

void GameManager::DispFukidashi_Enter() {
    // Starts the clock that StateElapsed reads in the update.
    BeginTimedState();
}

void GameManager::DispFukidashi_Update() {
    // The balloon is taken down before the next state starts, so it does not stay over the next
    // turn or the judging.
    if (StateElapsed() <= _fukidashiSeconds) return;
    _gd->HideFukidashi();
    ChangeState(_fukidashiTransition);
}

// ---- the round judged ----

void GameManager::Judge1_Enter() {
    // Must come before the scores, points and rankings are shown in the later judging states. The
    // hands, computers' included, are turned up even if it fails.
    if (!EditTable().Judge()) Engine::Log::Error("Fiftyone: the round cannot be judged");
    for (const auto& p : _pm->Players)
        for (CardData* c : _cm->HandOf(p->Uid))
            c->SetIsHeads(true);
    BeginTimedState();
}

void GameManager::Judge1_Update() {
    // The open hands stand alone for this step; the scores follow in Judge2 after a pause of 0.3
    // seconds.
    if (IsShownFor(Judge1Seconds)) GoToGeneralWaitState(States::Judge2, JudgePause);
}

void GameManager::Judge2_Enter() {
    _gd->DispScore(true);
    BeginTimedState();
}

void GameManager::Judge2_Update() {
    if (IsShownFor(Judge2Seconds)) GoToGeneralWaitState(States::Judge3, JudgePause);
}

// The round's points on the labels and its first winner in seat order named; the shared update leaves after
// Judge3Seconds or a tap.
void GameManager::Judge3_Enter() {
    _gd->DispScore(false);
    const Table& table = GetTable();
    for (const auto& p : _pm->Players)
        if (table.SeatOf(p->Uid).Ranking == 1) {
            // The loop stops at the first seat ranked 1, so a single name is shown even if several
            // share the rank.
            _gd->DispRoundFinishInfo(p->Name + GetApp().Texts().Text(Tavirone::Term::WinsTheRound), Palette::Gold);
            break;
        }
    // Goes by the human's own ranking, not by the name shown: a human sharing first place hears
    // "win" even when another seat is named.
    SoundManager::Instance().Play(table.SeatOf(_pm->MyUid).Ranking == 1 ? "win" : "lose");
    BeginTimedState();
}

void GameManager::DispResult_Enter() {
    _gd->HideScore();
    Table& table = EditTable();
    // The round's points have to be added first, because the plates, the record and the test for
    // the game's end below read the totals.
    if (!table.EndRound()) Engine::Log::Error("Fiftyone: the round's points cannot be added");
    for (const auto& p : _pm->Players)
        _gd->SetRoundPoint(p->DispIndex, table.SeatOf(p->Uid).RoundPoint);
    const GameReward reward = _saveData->RecordRound(table, _pm->MyUid);
    // The record is made after each round, but its reward is paid out just when the game is over.
    if (table.Info.IsGameEnd()) RewardGameEnd(table.Info.GameWinnerUid == _pm->MyUid, false, reward.Exp, reward.Coin);
    OpenResult();
}

}  // namespace Tavirone::Fiftyone
