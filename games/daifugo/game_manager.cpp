/*
 * Runs a game as a state machine: Awake binds the methods below to states, and they move on
 * through ChangeState. A round is dealt and sorted, passes through the class exchange from the
 * second round on, then circles through Select, Judge and TurnManager until the referee reports it
 * over. Select leaves its outcome in _actSelect and _lastWasPass, Judge turns that into _judge,
 * and TurnManager reads _judge to see who is next. The referee changes the table first, and the
 * drawing, card and sound calls then show what it left there.
 */
#include "games/daifugo/game_manager.h"

#include "core/cards/sprite_manager.h"
#include "core/dialogs/common_dialogs.h"
#include "core/input/mouse_input.h"
#include "core/widgets/palette.h"
#include "engine/app.h"
#include "engine/log.h"
#include "games/daifugo/cards_util.h"

namespace Tavirone::Daifugo {

namespace {

constexpr const char* DataFile = "Daifugo/data.json";
constexpr const char* WeightsFile = "Daifugo/aiparam.json";

}  // namespace

void GameManager::Awake() {
    GameManagerBase::Awake();
    FindVersusOnlineParts();
    // The seats reach the clock, the layout and the sending and taking of moves through this
    // interface, so it is set before any of them can be asked to decide something.
    _pm->services = this;
    _referee = std::make_unique<Referee>(_gi->Info, _pm->View());

    ReadSeatsAndLayout(DataFile, "Daifugo");
    auto& shape = Client().shape;
    shape.minSeats = 4;
    shape.maxSeats = PlayersManager::MaxPlayerNum;
    shape.roundChoices = {RuleSwitches::RoundList.begin(), RuleSwitches::RoundList.end()};
    shape.nowRoundAtCreation = true;
    shape.comProfileCount = static_cast<int>(_pm->comInfo.size());
    Client().deckSize = CardsManager::PackSize;
    // The codes registered here have to stay those that SendSelect and SendExchanges send under
    // and that TakePlay and TakeExchange ask for; a new kind of move needs all three.
    Client().AddMoveReader(EventCode::Change, DecodeExchange);
    Client().AddMoveReader(EventCode::Select, DecodeSelect);
    // The weights are parsed only if the text could be read. A failure in either step is logged
    // and the setup goes on, so the states are bound all the same.
    std::string text, error;
    if (!GetApp().Resources().ReadText(WeightsFile, text) || !_pm->LoadWeights(text, error))
        Engine::Log::Error("Daifugo: the computer weights cannot be used: " + error);

    auto& f = _fsm;
    BindVersusStates();
    f.State(States::BeforeGame).Enter(&GameManager::BeforeGame_Enter);
    f.State(States::BeforeRound).Enter(&GameManager::BeforeRound_Enter).Update(&GameManager::BeforeRound_Update);
    f.State(States::DealCard).Enter(&GameManager::DealCard_Enter);
    f.State(States::Sort).Enter(&GameManager::Sort_Enter).Update(&GameManager::Sort_Update);
    f.State(States::ChangeCards)
        .Enter(&GameManager::ChangeCards_Enter)
        .Update(&GameManager::ChangeCards_Update)
        .Exit(&GameManager::ChangeCards_Exit);
    f.State(States::ChangeCardsAnim)
        .Enter(&GameManager::ChangeCardsAnim_Enter)
        .Update(&GameManager::ChangeCardsAnim_Update);
    f.State(States::TempDisp).Enter(&GameManager::TempDisp_Enter).Update(&GameManager::TempDisp_Update);
    f.State(States::Select)
        .Enter(&GameManager::Select_Enter)
        .Update(&GameManager::Select_Update)
        .Exit(&GameManager::Select_Exit);
    f.State(States::Judge)
        .Enter(&GameManager::Judge_Enter)
        .Update(&GameManager::Judge_Update)
        .Exit(&GameManager::Judge_Exit);
    f.State(States::TurnManager).Enter(&GameManager::TurnManager_Enter).Update(&GameManager::TurnManager_Update);
    f.State(States::DispWinner).Enter(&GameManager::DispWinner_Enter);
    f.State(States::DispResult).Enter(&GameManager::DispResult_Enter);
}

// Starts the movement only; callers first sort the hands and set the new coordinates, which is
// what the cards then travel to.
void GameManager::MoveAllHands(float time) {
    for (const auto& p : _pm->Players)
        _cm->AnimateHand(p->Cards, time);
}

// ---- title and settings ----

void GameManager::ApplySingleSettings() {
    // The choice is split over two owners: the seat count goes to the players manager and the
    // switches to the table. SetRules overwrites only the Rules part of GameInfo, so the field,
    // the revolution and the counters stay as they were.
    _pm->PlayerNum = _saveData->PlayerNum;
    _gi->Info.SetRules(_saveData->SingleRules());
}

// ---- rooms ----

void GameManager::WriteRuleProperties(Rooms::Properties& props, std::vector<std::string>& listed) const {
    // The namespace must be spelled out: inside this class the plain name finds the member itself,
    // which hides the free function. GameInfo can be passed as it is because it derives from
    // Rules.
    Daifugo::WriteRuleProperties(_gi->Info, props, listed);
}

// NewRoomSeatCount and NewRoomRoundCount read these same two places, so a reset also changes what
// a new room is offered with.
void GameManager::ResetRulesToDefaults() {
    _pm->PlayerNum = SaveData::PlayerNumDefault;
    _gi->Info.SetRules(SaveData::DefaultRules());
}

// With apply false only the icons are filled and the current rules stay, which lets a room be
// shown without being entered. When the properties cannot be read, neither the icons nor the rules
// are touched. Seat and round counts come from info, not from the properties.
bool GameManager::ReadRuleProperties(const Rooms::Properties& props, const Online::RoomInfo& info, bool apply,
                                     std::vector<std::string>& icons) {
    const auto rules = Daifugo::ReadRuleProperties(props, info.roundCount);
    if (!rules) return false;
    icons = RuleIcons(*rules);
    if (apply) {
        _pm->PlayerNum = info.seatCount;
        _gi->Info.SetRules(*rules);
    }
    return true;
}

void GameManager::SendSelect(int uid, bool isPass, const std::vector<int>& cardUids) {
    SendMove(EventCode::Select, EncodeSelect(uid, isPass, cardUids));
}

// The test runs against the seat's present hand. NetPlayer dereferences HeldCards for the returned
// move without checking it again, so the predicate must go on refusing a uid that is not held or
// comes twice.
std::optional<ExchangeMove> GameManager::TakeExchange(const CommonPlayer& seat) {
    return TakeMove<ExchangeMove>(seat.Uid, EventCode::Change,
                                  [&seat](const ExchangeMove& m) { return IsExchangeFit(seat, m.uids); });
}

// As with the exchange, NetPlayer relies on this test when it turns the uids into cards. It also
// needs the table, since the same cards can be legal on one field and not on another.
std::optional<PlayMove> GameManager::TakePlay(const CommonPlayer& seat) {
    const GameInfo& table = _gi->Info;
    return TakeMove<PlayMove>(seat.Uid, EventCode::Select,
                              [&](const PlayMove& m) { return IsPlayFit(table, seat, m); });
}

// Called on each update of the exchange, so MarkSent at the end is what keeps a seat from going
// out again. Two seats decided in the same update share one event; a third decided later travels
// in another.
void GameManager::SendExchanges() {
    const auto unsent = _exchange.Unsent();
    if (unsent.empty()) return;
    std::vector<std::pair<int, std::vector<int>>> seats;
    for (int s : unsent) {
        std::vector<int> uids;
        for (const CardData* c : _pm->At(s).ChangeAction.ChangeCards)
            uids.push_back(c->Uid);
        seats.emplace_back(s, std::move(uids));
    }
    SendMove(EventCode::Change, EncodeExchange(seats));
    _exchange.MarkSent(unsent);
}

// ---- a game and its rounds ----

void GameManager::BeforeGame_Enter() {
    // Leaves before any BeginGame call, so nothing is reset or recorded for a game that has no
    // seats.
    if (!TakeOnlineSeating()) {
        // No seating reached this device (the room emptied as it started): back to the room.
        Engine::Log::Info("Daifugo: a game began with no seating");
        ChangeState(States::Room);
        return;
    }
    _gd->BeginGame();
    _pm->BeginGame();
    _cm->BeginGame();
    _gi->Info.BeginGame(_pm->PlayerNum);
    OnlineGameBegun();
    _record.BeginGame();
    SoundManager::Instance().Play("button2");
}

void GameManager::BeforeRound_Enter() {
    // Info.BeginRound runs only in BeforeRound_Update, once a deal is there, so the round about to
    // start is still one ahead of the counter.
    BeginOnlineRound(_gi->Info.Round + 1);
}
// Online a guest waits here for the master's deal.
void GameManager::BeforeRound_Update() {
    auto order = NextDeal(CardsManager::PackSize);
    if (!order) return;
    // The record takes the order before it is moved into ReceivedOrder; afterwards the local one
    // no longer holds it. ReceivedOrder in turn has to be set before the cards manager begins its
    // round.
    _record.AddDeal(*order);
    _pm->BeginRound();
    _cm->ReceivedOrder = std::move(*order);
    _cm->BeginRound();
    _gi->Info.BeginRound();
    _gd->BeginRound();
    CardData::Normal();
    _referee->BeginRound();
    ChangeState(States::DealCard);
}

// Only hands of a human on this device are turned face up; the others are dealt face down.
void GameManager::DealCard_Enter() {
    for (const auto& p : _pm->Players) {
        for (CardData* c : p->Cards)
            c->SetIsHeads(p->IsMan());
        _cm->AnimateHand(p->Cards, DealTime, DealDelayPerCard);
    }
    _cm->SetSortingOrderAll();
    SoundManager::Instance().Play("card_kubaru");
}

// The order matters: sorting changes the places in the hand, SetCardCoord works out positions from
// them, and only then do the cards move. Hands not played by a human here keep their dealt order.
void GameManager::Sort_Enter() {
    for (const auto& p : _pm->Players)
        if (p->IsMan()) CardsUtil::SortByPower(p->Cards);
    _gd->SetCardCoord(true);
    MoveAllHands(DealTime);
    _cm->SetSortingOrderAll();
}

void GameManager::Sort_Update() {
    if (!CardsStopped()) return;
    // TurnPlayer looks up TurnUid, so the first turn is chosen before the window is set. The
    // opener is therefore fixed before any cards change hands. Round 1 has no earlier result to
    // exchange by and goes straight to Select.
    _referee->ChooseFirstTurn();
    const bool first = _gi->Info.Round == 1;
    _gd->SetTurnPlayerWindow(TurnPlayer().DispIndex, true);
    ChangeState(first ? States::Select : States::ChangeCards);
}

// ---- the class exchange ----

void GameManager::ChangeCards_Enter() {
    // A finish flag left over from the round before would make ChangeCards_Update pass over the
    // seat without asking it.
    for (const auto& p : _pm->Players) {
        p->ChangeCardsBegin();
        p->ChangeFinishFlag = false;
    }
    _exchange.Begin(_pm->Count());
    _gd->SetJudgeDisplay(JudgeType::CardChange);
}

// Asks each undecided seat once per update, so the seats choose side by side and a slow one holds
// up nobody's sending. The state ends in the first update in which all flags are set.
void GameManager::ChangeCards_Update() {
    bool all = true;
    for (const auto& p : _pm->Players) {
        if (!p->ChangeFinishFlag) {
            // Decided on this device: its human, or its brain for a seat it plays. What arrived from elsewhere
            // is not sent on.
            const bool here = p->IsMan() || BrainDecides(p->Uid);
            if (p->ChangeCardsDo() == 1) {
                p->ChangeFinishFlag = true;
                // A Heimin gives nothing, and IsExchangeFit refuses a move for that class, so such
                // a seat is finished without being queued for sending.
                if (here && p->MyClass != DaifugoClass::Heimin) _exchange.MarkDecidedHere(p->Uid);
            }
        }
        all = all && p->ChangeFinishFlag;
    }
    // The human's cards chosen to go, those chosen for it by its class too, wear their tag.
    if (const CommonPlayer& me = _pm->Mine(); me.IsMan() && !me.ChangeFinishFlag)
        _gd->MarkExchange(me.Cards, ExchangeMark::Gives);
    // Each seat goes out once, as soon as it is decided, also one decided by a master that has just taken over.
    SendExchanges();
    if (!all) return;
    // Written in seat order once all have decided, so the text does not depend on who was
    // quickest. A giving seat reads like "exchange 0 12 51", a Heimin just "exchange 2".
    for (const auto& p : _pm->Players) {
        std::string line = "exchange " + std::to_string(p->Uid);
        for (const CardData* c : p->ChangeAction.ChangeCards)
            if (p->MyClass != DaifugoClass::Heimin) line += " " + std::to_string(c->Uid);
        _record.Add(std::move(line));
    }
    // The cards change hands in one go, so no seat can pass on a card it has just been given.
    _referee->Exchange();
    ChangeState(States::ChangeCardsAnim);
}

void GameManager::ChangeCards_Exit() {
    _gd->HideExchangeMarks();
    for (const auto& p : _pm->Players)
        p->ChangeCardsEnd();
}

// The human's hand is sorted again because the exchange has changed it. Faces stay as they are
// during the movement; TempDisp_Enter sets them once the cards have stopped.
void GameManager::ChangeCardsAnim_Enter() {
    for (const auto& p : _pm->Players)
        if (p->IsMan()) CardsUtil::SortByPower(p->Cards);
    _gd->SetCardCoord(true);
    MoveAllHands(DealTime);
    _cm->SetSortingOrderAll();
    SoundManager::Instance().Play("card_move");
}

void GameManager::ChangeCardsAnim_Update() {
    if (!CardsStopped()) return;
    _gd->HideJudgeDisplay();
    ChangeState(States::TempDisp);
}

// A card that came to the human turns up only here, and one the human gave away turns down.
void GameManager::TempDisp_Enter() {
    for (const auto& p : _pm->Players)
        for (CardData* c : p->Cards)
            c->SetIsHeads(p->IsMan());
    BeginTimedState();
}

void GameManager::TempDisp_Update() {
    // The cards that came to the human stand tagged while they are shown; the tags follow a resized table.
    if (const CommonPlayer& me = _pm->Mine(); me.IsMan()) _gd->MarkExchange(me.Cards, ExchangeMark::Came);
    // The showing lasts until more than two seconds have gone by or a tap comes; a tap after half
    // a second ends it at once.
    if (StateElapsed() <= ExchangeShowSeconds && !IsTapped()) return;
    _gd->HideExchangeMarks();
    for (const auto& p : _pm->Players)
        for (CardData* c : p->Cards) {
            // Marks from the exchange must not reach the first turn, where IsSelected would count
            // as a choice for the play.
            c->IsChanged = false;
            c->IsSelected = false;
            c->SetFrameNormal();
        }
    _gd->SetCardCoord(true);
    _gd->FixCardCoord();
    ChangeState(States::Select);
}

// ---- turns ----

void GameManager::Select_Enter() {
    TurnPlayer().SelectBegin();
    // Takes down only the sign of the seat now to move. Other seats keep theirs until Judge_Update
    // clears the table.
    _gd->SetPassDisplay(TurnPlayer().DispIndex, false);
}

void GameManager::Select_Update() {
    CommonPlayer& p = TurnPlayer();
    // Any result but 1 means undecided, and the seat is asked again at the next update. _actSelect
    // is read only after a 1.
    if (p.SelectDo(_actSelect) != 1) return;
    std::string line = "play " + std::to_string(p.Uid);
    if (_actSelect.IsPass) line += " pass";
    for (const CardData* c : _actSelect.TargetCards)
        line += " " + std::to_string(c->Uid);
    _record.Add(std::move(line));
    _lastWasPass = _actSelect.IsPass;
    // Put goes before the drawing, which works from Info.Field and the hand as they stand after
    // the play.
    _referee->Put(p, _actSelect);
    if (_actSelect.IsPass) {
        _gd->SetPassDisplay(p.DispIndex, true);
        SoundManager::Instance().Play("pass");
    } else {
        for (CardData* c : _gi->Info.Field)
            c->SetIsHeads(true);
        _gd->SetCardCoord(false);
        for (CardData* c : _gi->Info.Field)
            _cm->SetAnimation(*c, PlayTime, 0, false);
        SoundManager::Instance().Play("card_send");
        // The rest of the hand moves too, closing the gap the played cards left.
        for (CardData* c : p.Cards)
            _cm->SetAnimation(*c, PlayTime, 0, false);
        _cm->SetSortingOrderAll();
    }
    // Select_Exit calls SelectEnd again, so after a normal move it runs twice and has to bear the
    // repeat.
    p.SelectEnd();
    ChangeState(States::Judge);
}

// After a pass nothing moves, so a short pause makes it visible. The seats can be gone when the
// state is left, and TurnPlayer would then index an empty list.
Engine::Routine GameManager::Select_Exit() {
    if (_lastWasPass) co_await Engine::WaitSeconds(PassPause);
    if (!_pm->Players.empty()) {
        TurnPlayer().SelectEnd();
        _cm->SetSortingOrderAll();
    }
    while (IsExistAnimation())
        co_await Engine::NextFrame();
}

void GameManager::Judge_Enter() {
    CommonPlayer& p = TurnPlayer();
    GameInfo& gi = _gi->Info;
    _judge = _referee->Judge(p, _lastWasPass);
    for (const auto& s : _judge.sounds)
        SoundManager::Instance().Play(s);
    // Passes the present value, not true, because a second revolution restores the order and must
    // take the sign down. The other two signs are only put up here and come down when the table is
    // cleared.
    if (_judge.kakumei) _gd->SetDispFieldStatus(FieldStatusType::Kakumei, gi.IsKakumei);
    if (_judge.elevenBack) _gd->SetDispFieldStatus(FieldStatusType::ElevenBack, true);
    if (_judge.tieDown) _gd->SetDispFieldStatus(FieldStatusType::TieDown, true);
    if (_judge.wentOut) _gd->SetResultDisplay(p.DispIndex, _judge.foul ? ResultType::Foul : ResultType::Goal);
    // A negative fallenUid means nobody fell. The uid doubles as the index into Players, as it
    // does in TurnPlayer.
    if (_judge.fallenUid >= 0)
        _gd->SetResultDisplay(_pm->Players[static_cast<size_t>(_judge.fallenUid)]->DispIndex, ResultType::MiyakoOchi);
    // A pass that clears nothing and a play that sets nothing off go on at once; a clearing pass still waits.
    _judgeNoWait = _judge.queue.empty() && !_judge.clearFlag;
    // _judgeNoWait is settled before the first banner leaves the queue; taken afterwards, a single
    // banner would look like an empty queue and vanish at once.
    if (!_judge.queue.empty()) {
        _gd->SetJudgeDisplay(_judge.queue.front());
        _judge.queue.erase(_judge.queue.begin());
    }
    BeginTimedState();
}

// Shows the banners one by one, each for just over BannerSeconds. With two queued, Judge_Enter
// shows the first, this replaces it and restarts the clock, and only the next expiry goes on to
// the clearing.
void GameManager::Judge_Update() {
    if (!_judgeNoWait && StateElapsed() <= BannerSeconds) return;
    _gd->HideJudgeDisplay();
    if (!_judge.queue.empty()) {
        _gd->SetJudgeDisplay(_judge.queue.front());
        _judge.queue.erase(_judge.queue.begin());
        BeginTimedState();
        return;
    }
    // Waits for the last banner so that the cards that caused it stay in view. The revolution sign
    // is left alone, since a revolution outlasts the cleared table.
    if (_judge.clearFlag) {
        _referee->ClearTable(_cm->Discard);
        _gd->SetDispFieldStatus(FieldStatusType::TieDown, false);
        _gd->SetDispFieldStatus(FieldStatusType::ElevenBack, false);
        _gd->SetCardCoord(false);
        _gd->FixCardCoord();
        _gd->HidePassDisplay();
    }
    ChangeState(_referee->IsRoundOver() ? States::DispWinner : States::TurnManager);
}

Engine::Routine GameManager::Judge_Exit() {
    if (!_pm->Players.empty()) _cm->SetSortingOrderAll();
    while (IsExistAnimation())
        co_await Engine::NextFrame();
}

void GameManager::TurnManager_Enter() {
    // TurnUid stays as it is, so Select starts again for the same seat.
    if (_judge.samePlayerTurn) return;
    _referee->PassTurn(_judge);
    _gd->SetTurnPlayerWindow(TurnPlayer().DispIndex, true);
}
void GameManager::TurnManager_Update() {
    ChangeState(States::Select);
}

// ---- the round's end ----

void GameManager::DispWinner_Enter() {
    BeginTimedState();
    const GameInfo& gi = _gi->Info;
    auto& t = GetApp().Texts();
    // With five rounds, rounds 1 to 4 announce the round's end and round 5 the game's.
    if (gi.IsGameEnd())
        _gd->DispRoundFinishInfo(t.Text(Term::GameEnd), Palette::Gold);
    else
        _gd->DispRoundFinishInfo(RoundOverText(t, gi.Round), Palette::Gold);
}

void GameManager::DispResult_Enter() {
    GameInfo& gi = _gi->Info;
    // Scoring comes first: the points drawn, the saved record and the winner test below all read
    // its outcome.
    _referee->ScoreRound();
    for (const auto& p : _pm->Players) {
        // The new class shows when the next round begins (GameDraw::BeginRound), not over this result.
        _gd->SetRoundPoint(p->DispIndex, p->RoundPoint);
    }
    _saveData->UpdateRecordAfterRound(_pm->Mine());
    if (gi.Round == gi.RoundNum) {
        std::vector<int> totals;
        for (const auto& p : _pm->Players)
            totals.push_back(p->RoundPoint);
        _record.EndGame(std::move(totals));
        ++_saveData->GamePlayNum;
        const bool winner = _pm->IsGameWinner(_pm->MyUid);
        if (winner) ++_saveData->GameWinNum;
        // A five-round game gives a winner 5 * 3 = 15 experience and 2 coins, and anyone else 5 *
        // 1 = 5 and no coins.
        RewardGameEnd(winner, _pm->IsPlayerLowest(_pm->Mine()),
                      gi.RoundNum * (winner ? WinExpPerRound : LoseExpPerRound), winner ? WinCoins : 0);
    }
    OpenResult();
}

void GameManager::EndRoundProcess() {
    _gd->EndRound();
    _cm->EndRound();
}

}  // namespace Tavirone::Daifugo
