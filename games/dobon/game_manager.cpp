/*
 * Runs a Dobon round as a chain of states over one shared table. An Enter handler applies a step
 * to the table and starts its animation or timer, and an Update handler waits for the cards, the
 * clock or the seat before it changes state. A turn goes from Select through Judge, the last-card
 * call and Judge2 to TurnEnd, or by way of Pass and Select2 when the seat draws. The seat's choice
 * travels in `_actSelect`, and the table's answer stays in `_report` for the judging states. Until
 * TurnEnd_Update calls EndTurn, the handlers count on TurnSeat still being the seat that acted.
 */
#include "games/dobon/game_manager.h"

#include "core/widgets/palette.h"
#include "engine/app.h"
#include "engine/log.h"
#include "games/dobon/terms.h"

namespace Tavirone::Dobon {

namespace {

constexpr const char* DataFile = "Dobon/data.json";

}  // namespace

// FindVersusParts has to run before `_pm` and the other parts are used. The think time is handed
// over as a function rather than a number, so a changed GameSpeed counts from the next selection
// on.
void GameManager::Awake() {
    GameManagerBase::Awake();
    FindVersusParts();
    _pm->thinkSeconds = [this] { return SelectThinkSecondsFor(_saveData->GameSpeed); };

    ReadSeatsAndLayout(DataFile, "Dobon");
    // The human takes one of the MaxPlayerNum places, so five places need four computer entries. A
    // shortfall is only logged and setup goes on.
    if (static_cast<int>(_pm->comInfo.size()) < MaxPlayerNum - 1) Engine::Log::Error("Dobon: too few computer players");

    auto& f = _fsm;
    BindVersusStates();
    f.State(States::BeforeGame).Enter(&GameManager::BeforeGame_Enter);
    f.State(States::BeforeRound).Enter(&GameManager::BeforeRound_Enter);
    f.State(States::DealCard).Enter(&GameManager::DealCard_Enter);
    f.State(States::FirstCard).Enter(&GameManager::FirstCard_Enter).Update(&GameManager::FirstCard_Update);
    f.State(States::Select).Enter(&GameManager::Select_Enter).Update(&GameManager::Select_Update);
    f.State(States::Pass).Enter(&GameManager::Pass_Enter).Update(&GameManager::Pass_Update);
    f.State(States::Select2).Enter(&GameManager::Select2_Enter).Update(&GameManager::Select2_Update);
    f.State(States::Judge).Enter(&GameManager::Judge_Enter);
    f.State(States::WaitDeclare).Enter(&GameManager::WaitDeclare_Enter).Update(&GameManager::WaitDeclare_Update);
    f.State(States::Penalty).Enter(&GameManager::Penalty_Enter).Update(&GameManager::Penalty_Update);
    f.State(States::Judge2).Enter(&GameManager::Judge2_Enter);
    f.State(States::SelectSuit).Enter(&GameManager::SelectSuit_Enter).Update(&GameManager::SelectSuit_Update);
    f.State(States::TurnEnd).Enter(&GameManager::TurnEnd_Enter).Update(&GameManager::TurnEnd_Update);
    f.State(States::EndRound).Enter(&GameManager::EndRound_Enter);
    f.State(States::CutInString).Enter(&GameManager::CutInString_Enter).Update(&GameManager::CutInString_Update);
    f.State(States::DispResult).Enter(&GameManager::DispResult_Enter);
}

void GameManager::ApplySingleSettings() {
    _pm->PlayerNum = _saveData->PlayerNum;
    GameInfo& info = EditTable().Info;
    info.RoundNum = _saveData->RoundNum;
    info.IsAutoDeclare = _saveData->IsAutoDeclare;
    // Not read from the save like the values above: single play turns this rule off whatever was
    // set before.
    info.IsAllowMultiQueen = false;
}

void GameManager::RedrawTable() {
    ShowTurn();
    _gd->SetCardCoord();
    _gd->FixCardCoord();
    _cm->SetSortingOrderAll();
}

void GameManager::ShowTurn() {
    _gd->SetTurnPlayerWindow(TurnSeat().DispIndex, true);
}

void GameManager::MoveCards(const CardList& moving, float time, float delay) {
    _gd->SetCardCoord();
    for (size_t k = 0; k < moving.size(); ++k)
        _cm->SetAnimation(*moving[k], time, delay * static_cast<float>(k), false);
}

// Only a human seat's cards are shown; a computer's stay face down until they are played or the
// round ends.
void GameManager::FaceFor(const CardList& cards, const CommonPlayer& seat) {
    for (CardData* c : cards)
        c->SetIsHeads(seat.IsMan());
}

// ---- a game and its rounds ----

void GameManager::BeforeGame_Enter() {
    // The players are seated before the table begins, because the table is given their count.
    // UpdatePlayersName follows the table's start, so that the points on the plates come from the
    // new game's seats.
    _gd->BeginGame(_pm->PlayerNum);
    _pm->BeginGame();
    _cm->BeginGame();
    const GameInfo& info = EditTable().Info;
    const int seats = _pm->Count();
    EditTable().BeginGame(seats, info.RoundNum, GetApp().Rng().Range(0, seats), info.IsAutoDeclare);
    _pm->UpdatePlayersName();
    SoundManager::Instance().Play("button2");
}

void GameManager::BeforeRound_Enter() {
    BeginVersusRound();
    _gd->SetCardCoord();
}

void GameManager::DealCard_Enter() {
    for (const auto& p : _pm->Players) {
        const CardList hand = _cm->HandOf(p->Uid);
        FaceFor(hand, *p);
        _cm->AnimateHand(hand, DealTime, DealDelayPerCard);
    }
    _cm->AnimateHand(_cm->PoolCards(), DealTime);
    SoundManager::Instance().Play("card_kubaru");
    // Once the deal has landed, a moment before the first card turns up.
    _generalWaitSeconds = FirstCardWait;
    // AfterDealState sends the flow into GeneralWait, which works from these two fields: how long
    // to wait and where to go next.
    _generalWaitTransition = States::FirstCard;
}

void GameManager::FirstCard_Enter() {
    const auto first = EditTable().TurnUpFirstCard();
    if (!first) {
        Engine::Log::Error("Dobon: no first card to turn up");
        return;
    }
    CardData* c = _cm->Of(*first);
    c->SetIsHeads(true);
    MoveCards({c}, MoveTime);
    _cm->SetSortingOrderAll();
    SoundManager::Instance().Play("card_move");
}

void GameManager::FirstCard_Update() {
    if (!CardsStopped()) return;
    _gd->DispArrows(EditTable().Info.IsReverse);
    ShowTurn();
    ChangeState(States::Select);
}

// ---- the turn ----

void GameManager::Select_Enter() {
    TurnSeat().SelectBegin();
}

// SelectDo is polled until the seat has decided. SelectEnd is held back until the table accepts
// the decision, because a refused seat needs its buttons and marks again.
void GameManager::Select_Update() {
    CommonPlayer& seat = TurnSeat();
    if (!seat.SelectDo(_actSelect)) return;
    if (ApplyDecision()) seat.SelectEnd();
}

bool GameManager::ApplyDecision() {
    CommonPlayer& seat = TurnSeat();
    // A pass in the first selection is not applied here: Pass_Enter gives it to Table::Pass, which
    // may draw. A pass after a draw goes through Apply below and leads straight to TurnEnd.
    if (_actSelect.IsPass && EditTable().CurrentPhase() == Phase::Select) {
        ChangeState(States::Pass);
        return true;
    }
    // Played cards are appended to the discard pile, so the old size marks where they begin. If
    // the pile held 12 cards and three queens go down, entries 12 to 14 are the ones to animate.
    // The size must be taken before Apply.
    const size_t before = EditTable().Field.size();
    const auto report = EditTable().Apply(seat.Uid, _actSelect);
    if (!report) {
        // Nothing a seat may choose is refused; should it happen, the seat chooses again.
        Engine::Log::Error("Dobon: a decision the table refuses from seat " + std::to_string(seat.Uid));
        if (EditTable().CurrentPhase() == Phase::AfterDraw)
            seat.SelectBegin2();
        else
            seat.SelectBegin();
        return false;
    }
    _report = *report;
    if (_actSelect.IsPass) {
        ChangeState(States::TurnEnd);
        return true;
    }
    const Hand& field = EditTable().Field;
    const CardList played = _cm->Objects(Hand(field.begin() + static_cast<std::ptrdiff_t>(before), field.end()));
    // A Dobon call or a set of queens lands card by card, half a second apart; a single card needs
    // no stagger.
    AfterPlay(played, _report.IsDobon || _actSelect.IsQueens ? DobonDelayPerCard : 0);
    return true;
}

// The hand closes up while the played cards fly. The suit image that SelectSuit_Update put up
// comes down here, with the next play, and Judge follows once the cards have landed.
void GameManager::AfterPlay(const CardList& played, float delay) {
    for (CardData* c : played)
        c->SetIsHeads(true);
    MoveCards(played, MoveTime, delay);
    _cm->AnimateHand(_cm->HandOf(TurnSeat().Uid), MoveTime);
    _cm->SetSortingOrderAll();
    SoundManager::Instance().Play("card_send");
    _gd->HideSuitImage();
    GoToCardAnimState(States::Judge);
}

void GameManager::Pass_Enter() {
    CommonPlayer& seat = TurnSeat();
    const auto report = EditTable().Pass(seat.Uid);
    if (!report) {
        Engine::Log::Error("Dobon: a pass the table refuses from seat " + std::to_string(seat.Uid));
        return;
    }
    _report = *report;
    if (_report.IsShortPile) Engine::Log::Warning("Dobon: the draw pile is too short; nothing is drawn");
    const CardList drawn = _cm->Objects(_report.Drawn);
    FaceFor(drawn, seat);
    MoveCards(drawn, MoveTime, DrawDelayPerCard);
    // The older cards slide to their new places without a delay. The drawn ones are skipped, or
    // this second animation would replace the staggered one just given to them.
    for (CardData* c : _cm->HandOf(seat.Uid))
        if (std::find(drawn.begin(), drawn.end(), c) == drawn.end()) _cm->SetAnimation(*c, MoveTime, 0, false);
    _cm->SetSortingOrderAll();
    if (!drawn.empty()) SoundManager::Instance().Play("card_move");
}

// The table's phase tells whether the draw leaves a choice: AfterDraw lets the seat play the drawn
// card or pass, and otherwise the turn is over.
void GameManager::Pass_Update() {
    if (!CardsStopped()) return;
    ChangeState(EditTable().CurrentPhase() == Phase::AfterDraw ? States::Select2 : States::TurnEnd);
}

void GameManager::Select2_Enter() {
    TurnSeat().SelectBegin2();
}

void GameManager::Select2_Update() {
    CommonPlayer& seat = TurnSeat();
    if (!seat.SelectDo(_actSelect)) return;
    // After a draw only the drawn card or a pass is taken.
    _actSelect.IsDobon = _actSelect.IsQueens = false;
    if (ApplyDecision()) seat.SelectEnd();
}

// ---- the play judged ----

void GameManager::Judge_Enter() {
    if (_report.IsRoundOver) {
        if (_report.IsDobon) {
            ShowCutIn(CutIn::Dobon, States::TurnEnd);
            return;
        }
        ChangeState(States::TurnEnd);
        return;
    }
    ChangeState(EditTable().CurrentPhase() == Phase::Declare ? States::WaitDeclare : States::Judge2);
}

// With CutIn::None nothing is drawn or sounded, but the flow still spends CutInSeconds in
// CutInString before it goes to `next`. WaitDeclare_Update uses this to keep the reach sign up for
// 0.8 seconds.
void GameManager::ShowCutIn(CutIn cutIn, States next) {
    if (cutIn != CutIn::None) {
        _gd->DispCutIn(cutIn, EditTable().Info.TwoSequence);
        SoundManager::Instance().Play(CutInSound(cutIn));
    }
    _cutinStringTransition = next;
    ChangeState(States::CutInString);
}

void GameManager::WaitDeclare_Enter() {
    BeginTimedState();
    TurnSeat().DeclareBegin();
}

// The time limit is tested before the seat is asked, so a call that arrives in the frame where two
// seconds are reached counts as missed. The button is hidden here because DeclareDo, which hides
// it after a press, is not reached.
void GameManager::WaitDeclare_Update() {
    CommonPlayer& seat = TurnSeat();
    if (StateElapsed() >= DeclareSeconds) {
        _gi->declareButton.SetVisible(false);
        ShowCutIn(CutIn::Forget, States::Penalty);
        return;
    }
    if (!seat.DeclareDo()) return;
    const auto report = EditTable().Declare(seat.Uid, true);
    if (report) _report = *report;
    _gd->DispReach(seat.DispIndex);
    SoundManager::Instance().Play(DeclareSound);
    ShowCutIn(CutIn::None, States::Judge2);
}

void GameManager::Penalty_Enter() {
    CommonPlayer& seat = TurnSeat();
    const auto report = EditTable().Declare(seat.Uid, false);
    if (!report) {
        Engine::Log::Error("Dobon: a missed call the table refuses from seat " + std::to_string(seat.Uid));
        return;
    }
    // This report replaces that of the play, so Judge2 takes the card's effect from here. The
    // penalty card does not cancel the effect.
    _report = *report;
    if (_report.Drawn.empty()) Engine::Log::Warning("Dobon: the draw pile is empty; no penalty card is drawn");
    const CardList drawn = _cm->Objects(_report.Drawn);
    FaceFor(drawn, seat);
    MoveCards(_cm->HandOf(seat.Uid), MoveTime);
    _cm->SetSortingOrderAll();
    if (!drawn.empty()) SoundManager::Instance().Play("card_move");
}

void GameManager::Penalty_Update() {
    if (CardsStopped()) ChangeState(States::Judge2);
}

void GameManager::Judge2_Enter() {
    // Only the effect is copied into a fresh report, so that CutInsFor cannot answer with a
    // picture for anything else the step reported.
    StepReport effect;
    effect.CardEffect = _report.CardEffect;
    const auto cutIns = CutInsFor(effect, EditTable().Info.TwoSequence);
    const CutIn cutIn = cutIns.empty() ? CutIn::None : cutIns.front();
    switch (_report.CardEffect) {
        case Effect::None:
            ChangeState(States::TurnEnd);
            return;
        case Effect::DrawTwo:
            // A run longer than the pictures still sounds.
            if (cutIn == CutIn::None) SoundManager::Instance().Play(CutInSound(CutIn::Two));
            ShowCutIn(cutIn, States::TurnEnd);
            return;
        case Effect::NameSuit:
            ShowCutIn(cutIn, States::SelectSuit);
            return;
        case Effect::Skip:
        case Effect::Reverse:
            ShowCutIn(cutIn, States::TurnEnd);
            return;
    }
}

void GameManager::SelectSuit_Enter() {
    TurnSeat().DeterminSuitBegin();
}

// A refused suit is logged and the seat asked afresh. On success the image shows the table's
// LeadSuit, the value that the following plays are measured against.
void GameManager::SelectSuit_Update() {
    CommonPlayer& seat = TurnSeat();
    Suit suit = Suit::Invalid;
    if (!seat.DeterminSuitDo(suit)) return;
    if (!EditTable().NameSuit(seat.Uid, suit)) {
        Engine::Log::Error("Dobon: a suit the table refuses from seat " + std::to_string(seat.Uid));
        seat.DeterminSuitBegin();
        return;
    }
    _gd->DispSuitImage(EditTable().Info.LeadSuit);
    ChangeState(States::TurnEnd);
}

// The discards that refill the draw pile go to it at once, face down.
void GameManager::TurnEnd_Enter() {
    // Refilling comes before EndTurn, so the next seat already finds the new pile. The cards are
    // put in place without a flight, and nothing is touched when Recycle reports no refill.
    if (EditTable().Recycle(GetApp().Rng())) {
        for (CardData* c : _cm->PoolCards())
            c->SetIsHeads(false);
        _gd->SetCardCoord();
        GameDraw::FixCards(_cm->PoolCards(), true);
        _cm->SetSortingOrderAll();
    }
    BeginTimedState();
}

void GameManager::TurnEnd_Update() {
    if (StateElapsed() <= TurnEndSeconds) return;
    const auto report = EditTable().EndTurn();
    if (!report) {
        Engine::Log::Error("Dobon: the turn cannot end");
        return;
    }
    if (report->IsRoundOver) {
        ChangeState(States::EndRound);
        return;
    }
    // EndTurn has moved the turn on, so the window now marks the next seat. The arrows are redrawn
    // because a reverse may have changed the direction.
    ShowTurn();
    _gd->DispArrows(EditTable().Info.IsReverse);
    ChangeState(States::Select);
}

// ---- the round's end ----

void GameManager::EndRound_Enter() {
    // Starts the timer of this state, which has no Update handler bound in Awake.
    BeginTimedState();
    Table& table = EditTable();
    table.EndRound();
    for (const auto& p : _pm->Players)
        for (CardData* c : _cm->HandOf(p->Uid))
            c->SetIsHeads(true);
    // The seat holding the turn is taken as the winner, so the turn must not have moved on when
    // EndTurn reported the round over.
    const int winner = table.TurnUid();
    _gd->DispRoundFinishInfo(_pm->At(winner).Name + GetApp().Texts().Text(Tavirone::Term::WinsTheRound), Palette::Gold);
    _gd->HideArrows();
    SoundManager::Instance().Play(winner == _pm->MyUid ? "win" : "lose");
}

void GameManager::CutInString_Enter() {
    BeginTimedState();
}

void GameManager::CutInString_Update() {
    if (StateElapsed() < CutInSeconds) return;
    _gd->HideCutIn();
    _gd->HideReach();
    ChangeState(_cutinStringTransition);
}

// Points are stored by Uid but shown by DispIndex, two numberings that need not agree. The round
// is recorded each time; its Exp and Coin are passed to RewardGameEnd only when the game is over.
void GameManager::DispResult_Enter() {
    Table& table = EditTable();
    for (const auto& p : _pm->Players)
        _gd->SetRoundPoint(p->DispIndex, table.Seats[static_cast<size_t>(p->Uid)].RoundPoint);
    const Reward reward = _saveData->RecordRound(table, _pm->MyUid);
    if (table.Info.IsGameEnd()) RewardGameEnd(table.Info.GameWinnerUid == _pm->MyUid, false, reward.Exp, reward.Coin);
    OpenResult();
}

}  // namespace Tavirone::Dobon
