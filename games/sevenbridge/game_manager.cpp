/*
 * Runs a Seven Bridge game as a state machine over the rules' Table, for single play and for
 * rooms. A state usually changes the table first, then has GameDraw set the card targets, starts
 * the animation and waits for it before moving on. A turn goes from DrawCard to Select; a meld or
 * lay-off returns to Select, while a discard leads to the claim question or to TurnManager. A goal
 * or an exhausted round goes through Open, Judge and DispResult. _lastSelect, _lastClaim and
 * _claimedCard carry a step's outcome across the animation to the state that needs it.
 */
#include "games/sevenbridge/game_manager.h"

#include <algorithm>

#include "core/widgets/palette.h"
#include "engine/app.h"
#include "engine/log.h"
#include "games/sevenbridge/events.h"
#include "games/sevenbridge/terms.h"

namespace Tavirone::SevenBridge {

namespace {

constexpr const char* DataFile = "SevenBridge/data.json";
using Act = ActionSelect::ActionType;
using Claim = ActionPongChow::ActionType;

// Every card brings its own leading space, so cards 3 and 17 give " 3 17" and an empty hand adds
// nothing to the record line.
std::string CardsLine(const Hand& cards) {
    std::string line;
    for (CardID c : cards)
        line += " " + std::to_string(static_cast<int>(c));
    return line;
}

}  // namespace

std::vector<std::string> RuleIcons(const Rules& r) {
    std::vector<std::string> icons;
    if (r.IsGoalByDiscard) icons.push_back("Icon/ruleGoalByDiscard");
    if (r.IsJoker) icons.push_back("Icon/ruleJoker");
    if (r.IsRestrictPongChow1stTurn) icons.push_back("Icon/ruleRestrictFirstLap");
    if (r.IsAllowMeldAfterPongChow) icons.push_back("Icon/ruleMeldAfterClaim");
    return icons;
}

void GameManager::Awake() {
    GameManagerBase::Awake();
    FindVersusOnlineParts();
    // A function rather than a number, so the saved speed and this device's part in the room are
    // looked up at each call.
    _pm->thinkSeconds = [this] { return ThinkSeconds(_saveData->GameSpeed, IsOnlineMaster()); };
    _pm->online = this;

    ReadSeatsAndLayout(DataFile, "SevenBridge");
    // A room's master fills seat i from profile i.
    if (static_cast<int>(_pm->comInfo.size()) < MaxPlayerNum) Engine::Log::Error("SevenBridge: too few computers");

    auto& client = Client();
    // The shape needs the number of computer profiles, so it is made after ReadSeatsAndLayout.
    client.shape = MakeRoomShape(static_cast<int>(_pm->comInfo.size()));
    // A starting value: a room's rules replace it when they are applied, and BeforeGame_Enter sets
    // it from the table.
    client.deckSize = CardsInDeck;
    // The deck size is read at the time of the check, because the joker rule can change it after
    // this point.
    client.isValidDeal = [this](const std::vector<int>& order) { return IsValidDeal(order, Client().deckSize); };
    // The first dealer is drawn as the master seats everybody, within the room's own seat count.
    client.CarryFirstDealer(
        0, [this] { return GetApp().Rng().Range(0, _gi->rules.PlayerNum); },
        [this](int dealer) { _firstDealer = dealer; });
    // These readers judge only the form of a move; TakeSelect and TakePongChow hold it against the
    // table.
    client.AddMoveReader(EventCode::Select, ReadSelect);
    client.AddMoveReader(EventCode::PongChow, ReadPongChow);

    // Only Select and WaitPongChow have an exit handler: both open a decision at one or more
    // seats, which has to be closed however the state is left.
    auto& f = _fsm;
    BindVersusStates();
    f.State(States::BeforeGame).Enter(&GameManager::BeforeGame_Enter);
    f.State(States::BeforeRound).Enter(&GameManager::BeforeRound_Enter).Update(&GameManager::BeforeRound_Update);
    f.State(States::DealCard).Enter(&GameManager::DealCard_Enter);
    f.State(States::FirstSort).Enter(&GameManager::FirstSort_Enter).Update(&GameManager::FirstSort_Update);
    f.State(States::Sort).Enter(&GameManager::Sort_Enter).Update(&GameManager::Sort_Update);
    f.State(States::DrawCard).Enter(&GameManager::DrawCard_Enter).Update(&GameManager::DrawCard_Update);
    f.State(States::Select)
        .Enter(&GameManager::Select_Enter)
        .Update(&GameManager::Select_Update)
        .Exit(&GameManager::Select_Exit);
    f.State(States::IsGoal).Update(&GameManager::IsGoal_Update);
    f.State(States::IsGoal2).Update(&GameManager::IsGoal2_Update);
    f.State(States::WaitPongChow)
        .Enter(&GameManager::WaitPongChow_Enter)
        .Update(&GameManager::WaitPongChow_Update)
        .Exit(&GameManager::WaitPongChow_Exit);
    f.State(States::PongChow).Enter(&GameManager::PongChow_Enter).Update(&GameManager::PongChow_Update);
    f.State(States::PongChow2).Enter(&GameManager::PongChow2_Enter).Update(&GameManager::PongChow2_Update);
    f.State(States::TurnManager).Enter(&GameManager::TurnManager_Enter).Update(&GameManager::TurnManager_Update);
    f.State(States::Open).Enter(&GameManager::Open_Enter).Update(&GameManager::Open_Update);
    f.State(States::Judge).Enter(&GameManager::Judge_Enter);
    f.State(States::DispResult).Enter(&GameManager::DispResult_Enter);
    f.State(States::BeforeNextRound).Enter(&GameManager::BeforeNextRound_Enter);
}

void GameManager::ApplySingleSettings() {
    _gi->rules = _saveData->SavedRules();
}

// ---- rooms ----

void GameManager::WriteRuleProperties(Rooms::Properties& props, std::vector<std::string>& listed) const {
    WriteRules(_gi->rules, props, listed);
}

bool GameManager::ReadRuleProperties(const Rooms::Properties& props, const Online::RoomInfo&, bool apply,
                                     std::vector<std::string>& icons) {
    const auto rules = ReadRules(props);
    // Refuses before anything is touched, so the icons, the rules and the deck size keep their
    // values.
    if (!rules) return false;
    icons = RuleIcons(*rules);
    if (apply) {
        _gi->rules = *rules;
        // Deals are checked against the room's pack: 53 cards with the joker.
        Client().deckSize = rules->IsJoker ? CardsInDeck + 1 : CardsInDeck;
    }
    return true;
}

std::optional<ActionSelect> GameManager::TakeSelect(int uid) {
    // The check looks at the board when it is called, not when this function is set up, since the
    // same move may be allowed in one phase and refused in the next.
    return TakeMove<ActionSelect>(uid, EventCode::Select,
                                  [this, uid](const ActionSelect& m) { return IsAcceptableSelect(Board(), uid, m); });
}

std::optional<ActionPongChow> GameManager::TakePongChow(int uid) {
    return TakeMove<ActionPongChow>(uid, EventCode::PongChow, [this, uid](const ActionPongChow& m) {
        return IsAcceptablePongChow(Board(), uid, m);
    });
}

void GameManager::SendSelect(int uid, const ActionSelect& action) {
    // A re-sort only changes how this device shows its own hand.
    if (action.Action != Act::Sort) SendMove(EventCode::Select, WriteSelect(uid, action));
}

// Every answer is sent, a skip too, because online the claim is settled only when all asked seats
// have answered.
void GameManager::SendPongChow(int uid, const ActionPongChow& action) {
    SendMove(EventCode::PongChow, WritePongChow(uid, action));
}

// ---- helpers ----

void GameManager::HighlightTurn() {
    _gi->Sync();
    _gd->SetTurnPlayerWindow(TurnPlayer().DispIndex, true);
}

// Moves the cards towards the targets they already hold, so SetCardCoord has to come before it.
void GameManager::AnimateHands(float time) {
    for (const auto& p : _pm->Players)
        _cm->AnimateHand(_cm->HandOf(p->Uid), time);
}

void GameManager::AnimateMelds(float time) {
    for (int m = 0; m < Board().MeldNum(); ++m)
        _cm->AnimateHand(_cm->MeldCards(m), time);
}

// Turns the cards up and records them as no longer remaining; a reshuffle records the cards it
// turns over as remaining again.
void GameManager::Reveal(const Hand& cards) {
    for (CardID c : cards) {
        _cm->Of(c)->SetIsHeads(true);
        _pm->RecordRemain(c, false);
    }
}

bool GameManager::CardsMoving() const {
    return std::any_of(_cm->AllCards.begin(), _cm->AllCards.end(),
                       [this](const CardData* c) { return _cm->IsAnim(*c); });
}

// ---- a game and its rounds ----

void GameManager::BeforeGame_Enter() {
    _pm->PlayerNum = _gi->rules.PlayerNum;
    // Without an online seating yet, nothing of the game is begun.
    if (!TakeOnlineSeating()) return;
    _pm->BeginGame();
    Rules rules = _gi->rules;
    // The seats actually filled decide the count, and a room plays a single match whatever the
    // rules say.
    rules.PlayerNum = _pm->Count();
    if (IsOnlineMode()) rules.MatchNum = 1;
    // Online the dealer was drawn by the master and carried to each device, so all of them begin
    // with the same seat; a draw of one's own here would split the games.
    const int dealer = IsOnlineMode() ? _firstDealer : GetApp().Rng().Range(0, rules.PlayerNum);
    if (!Board().BeginGame(rules, dealer, _pm->MyUid))
        Engine::Log::Error("SevenBridge: a game on rules the settings do not offer");
    // Comes after the table's BeginGame, which settles whether the joker is in, so that deals are
    // checked against the cards really in play.
    Client().deckSize = Board().CardsInPlay();
    _gd->BeginGame();
    _pm->UpdatePlayersName();
    _cm->BeginGame();
    _gi->Sync();
    OnlineGameBegun();
    _record.BeginGame();
    SoundManager::Instance().Play("button2");
}

void GameManager::BeforeRound_Enter() {
    // The table still holds the last round's number here, hence the one added.
    BeginOnlineRound(Board().Info.Round + 1);
}

// Online a guest waits here for the master's deal.
void GameManager::BeforeRound_Update() {
    // Polled on every update until the deal is there and has been taken.
    if (BeginRoundOnDeal(Board().CardsInPlay())) ChangeState(States::DealCard);
}

void GameManager::DealCard_Enter() {
    DealHands(DealTime, DealDelayPerCard);
}

// Only the human's hand is sorted; the others stay in the order dealt.
void GameManager::FirstSort_Enter() {
    // Cards are placed by their order in the hand, so the sort has to precede the new targets.
    Board().FirstSort();
    _gd->SetCardCoord();
    AnimateHands(MoveTime);
    _cm->SetSortingOrderAll();
}

void GameManager::FirstSort_Update() {
    if (!CardsStopped()) return;
    HighlightTurn();
    ChangeState(States::DrawCard);
}

void GameManager::Sort_Enter() {
    // The table has been re-sorted in Select_Update already; here the new order is only shown.
    _gd->SetCardCoord();
    _cm->AnimateHand(_cm->HandOf(TurnPlayer().Uid), MoveTime);
    _cm->SetSortingOrderAll();
    SoundManager::Instance().Play("card_move");
}

void GameManager::Sort_Update() {
    // Entering Select again calls SelectBegin anew, so the same seat goes on with its turn.
    if (CardsStopped()) ChangeState(States::Select);
}

void GameManager::DrawCard_Enter() {
    const int seat = Board().Info.TurnUid;
    const auto card = Board().DrawCard();
    if (!card) {
        Engine::Log::Error("SevenBridge: a draw out of turn");
        return;
    }
    _record.Add("draw " + std::to_string(seat));
    CardData* c = _cm->Of(*card);
    // The card is turned up only for a seat whose IsMan holds; other seats draw it face down.
    c->SetIsHeads(_pm->At(seat).IsMan());
    // The mark is set before SetCardCoord, which gives a freshly drawn card its lift.
    _cm->MarkDrawn(seat, c);
    _gd->SetCardCoord();
    _cm->AnimateHand(_cm->HandOf(seat), MoveTime);
    _cm->SetAnimation(*c, MoveTime, 0, true);
    _cm->SetSortingOrderAll();
    SoundManager::Instance().Play("card_send");
}

void GameManager::DrawCard_Update() {
    if (CardsStopped()) ChangeState(States::Select);
}

// ---- a turn ----

void GameManager::Select_Enter() {
    TurnPlayer().SelectBegin();
}

void GameManager::Select_Update() {
    CommonPlayer& p = TurnPlayer();
    // The seat is asked on every update and answers 1 once its decision stands in _actSelect.
    if (p.SelectDo(_actSelect) != 1) return;
    // The table changes here, before any card moves, and a discard may pass the turn at once. The
    // code below therefore keeps to p, the seat that moved, and does not ask for the turn player
    // again.
    const auto report = Board().Select(p.Uid, _actSelect);
    if (!report) {
        // Every seat decides on the table's own checks, and a move from elsewhere is checked as it is taken.
        Engine::Log::Error("SevenBridge: a move the table refuses from seat " + std::to_string(p.Uid));
        return;
    }
    _lastSelect = *report;
    // A re-sort leaves before the record and Reveal: it shows no card to the others and is no move
    // of the game.
    if (_actSelect.Action == Act::Sort) {
        ChangeState(States::Sort);
        return;
    }
    _record.Add("play " + std::to_string(p.Uid) + " " + std::to_string(static_cast<int>(_actSelect.Action)) +
                CardsLine(_actSelect.Cards) + " @" + std::to_string(_actSelect.LayoffMeldIndex));
    Reveal(_actSelect.Cards);
    // Takes the drawn mark away before the new targets are set, or the card would keep its lift
    // after the move.
    _cm->MarkDrawn(p.Uid, nullptr);
    _gd->SetCardCoord();
    _cm->AnimateHand(_cm->HandOf(p.Uid), MoveTime);
    // A discard ends the seat's choice and may raise a claim, so it goes to IsGoal2; a meld or
    // lay-off goes to IsGoal and from there back to Select.
    if (_actSelect.Action == Act::Discard) {
        _cm->SetAnimation(*_cm->Of(_actSelect.Cards[0]), MoveTime, 0, true);
        SoundManager::Instance().Play("card_send");
        _cm->SetSortingOrderAll();
        GoToCardAnimState(States::IsGoal2);
        return;
    }
    // All melds move, not just the changed one, because a longer row may close up and shift its
    // neighbours.
    AnimateMelds(MoveTime);
    for (CardData* c : _cm->MeldCards(report->meldIndex))
        _cm->SetAnimation(*c, MoveTime, 0, true);
    SoundManager::Instance().Play("card_move");
    _cm->SetSortingOrderAll();
    GoToCardAnimState(States::IsGoal);
}

// Also when the game is left in the middle of a turn; nothing when it has already been ended.
void GameManager::Select_Exit() {
    if (_pm->Players.empty() || Board().Info.TurnUid >= _pm->Count()) return;
    TurnPlayer().SelectEnd();
}

void GameManager::IsGoal_Update() {
    ChangeState(_lastSelect.goal ? States::Open : States::Select);
}

void GameManager::IsGoal2_Update() {
    // The goal is looked at first, so a discard that ends the round is not put up for a claim.
    if (_lastSelect.goal)
        ChangeState(States::Open);
    else
        ChangeState(_lastSelect.asked ? States::WaitPongChow : States::TurnManager);
}

// ---- the claim question ----

void GameManager::WaitPongChow_Enter() {
    const Table& table = Board();
    // Kept as a copy, because the card is still needed after the claim has changed the table.
    _claimedCard = table.Discard.back();
    _askedSeats.clear();
    for (int s = 0; s < table.PlayerNum(); ++s) {
        if (!table.IsAsked(s)) continue;
        _askedSeats.push_back(s);
        // Clears the answer left from an earlier question, so it cannot be taken for this one.
        _actPongChow[static_cast<size_t>(s)] = {};
        _pm->At(s).PongChowBegin();
    }
    // The human sees what it may claim; the discarder's own card is never framed.
    if (table.CanClaim(_pm->MyUid)) _cm->SetSelected(*_cm->Of(_claimedCard));
}

void GameManager::WaitPongChow_Update() {
    Table& table = Board();
    // All asked seats are polled in the same update, so a slow seat does not hold up the others;
    // those that have answered are passed over.
    for (int s : _askedSeats) {
        if (table.HasAnswered(s)) continue;
        ActionPongChow& answer = _actPongChow[static_cast<size_t>(s)];
        // An unfinished poll may have left cards behind, so each one starts empty.
        answer.Cards.clear();
        if (_pm->At(s).PongChowDo(answer) != 1) continue;
        if (!table.Answer(s, answer))
            Engine::Log::Error("SevenBridge: an answer the table refuses from seat " + std::to_string(s));
    }
    // In single play a pong without the joker is taken as soon as it is made; online every answer is waited for.
    const auto claim = table.ResolveClaim(!IsOnlineMode());
    if (!claim) return;
    // The answers in seat order, however they arrived.
    for (int s : _askedSeats) {
        const ActionPongChow& answer = _actPongChow[static_cast<size_t>(s)];
        // An early pong can settle the question while other seats are still thinking; those get no
        // line in the record.
        if (table.HasAnswered(s))
            _record.Add("claim " + std::to_string(s) + " " + std::to_string(static_cast<int>(answer.Action)) +
                        CardsLine(answer.Cards));
    }
    _lastClaim = *claim;
    // A negative claimer means that nobody took the card, and the turn passes on as usual.
    if (claim->claimer < 0) {
        ChangeState(States::TurnManager);
        return;
    }
    _record.Add("take " + std::to_string(claim->claimer));
    // The claim has handed the turn to the claimer, so the highlight moves before the mark is
    // shown.
    HighlightTurn();
    const int d = _pm->At(claim->claimer).DispIndex;
    const bool pong = claim->action == Claim::Pong;
    if (pong)
        _gd->SetDispPong(d);
    else
        _gd->SetDispChow(d);
    SoundManager::Instance().Play(pong ? "pong" : "chow");
    ChangeState(States::PongChow);
}

// Also when the game is left during the question: the seats and the table may be gone already.
void GameManager::WaitPongChow_Exit() {
    for (int s : _askedSeats)
        if (s < _pm->Count()) _pm->At(s).PongChowEnd();
    _gi->HideClaimButtons();
    _cm->ReleaseSelected(*_cm->Of(_claimedCard));
}

// The claimed card flies to the end of the claimer's hand, then the three go down as a meld.
void GameManager::PongChow_Enter() {
    const int claimer = _lastClaim.claimer;
    CardData* c = _cm->Of(_claimedCard);
    // The claim is already settled on the table. Calling SetCardCoord here would aim the card
    // straight at the meld, so only this one card gets a target, the slot behind the hand's last
    // card.
    const Engine::Vec2 to = _gd->HandSlot(_pm->At(claimer).DispIndex, static_cast<int>(Board().HandOf(claimer).size()));
    c->ToX = to.x;
    c->ToY = to.y;
    _cm->SetAnimation(*c, MoveTime, 0, true);
    _cm->SetSortingOrderAll();
    SoundManager::Instance().Play("card_send");
}

void GameManager::PongChow_Update() {
    if (!CardsMoving()) ChangeState(States::PongChow2);
}

void GameManager::PongChow2_Enter() {
    // The answer holds the claimer's two cards only. The claimed card is turned up separately and
    // is not recorded again, having been revealed when it was discarded.
    Hand pair = _actPongChow[static_cast<size_t>(_lastClaim.claimer)].Cards;
    Reveal(pair);
    _cm->Of(_claimedCard)->SetIsHeads(true);
    _gd->SetCardCoord();
    AnimateMelds(MoveTime);
    _cm->SetSortingOrderAll();
    SoundManager::Instance().Play("card_move");
}

void GameManager::PongChow2_Update() {
    if (CardsMoving()) return;
    // Without a goal the claimer goes straight to Select, so a claim takes the place of the draw.
    GoToCardAnimState(_lastClaim.goal ? States::Open : States::Select);
}

// The turn has passed already on the table: the next seat draws, the discard pile turns into the pool once, or the
// round is drawn.
void GameManager::TurnManager_Enter() {
    HighlightTurn();
}

void GameManager::TurnManager_Update() {
    Table& table = Board();
    // The table's phase decides. Judge leads to Open rather than to the state of that name,
    // because the hands are shown before they are scored. Reshuffle stays in this state, and each
    // update asks again for the order.
    switch (table.CurrentPhase()) {
        case Phase::DrawCard:
            ChangeState(States::DrawCard);
            return;
        case Phase::Judge:
            ChangeState(States::Open);
            return;
        case Phase::Reshuffle:
            break;
        default:
            Engine::Log::Error("SevenBridge: the turn passed in the wrong phase");
            return;
    }
    // The master's order of the cards turned over, like a deal; a guest waits for it.
    const auto order = NextDeal(table.ReshuffleCount());
    if (!order) return;
    const auto back = table.Reshuffle(*order);
    // IsValidDeal accepts any reshuffle up to the two-seat limit; the exact number of cards turned
    // over is checked here.
    if (!back) {
        Client().BadMove("a reshuffle of the wrong length");
        return;
    }
    _record.AddDeal(*order);
    for (CardID c : *back)
        _pm->RecordRemain(c, true);
    _gd->SetCardCoord();
    const CardList pool = _cm->PoolCards();
    for (size_t i = 0; i < pool.size(); ++i) {
        pool[i]->SetIsHeads(false);
        // The cards leave one after another, each 0.05 behind the one before, so in a pool of 20
        // the last is held back by 0.95.
        _cm->SetAnimation(*pool[i], MoveTime, 0.05f * static_cast<float>(i), false);
    }
    _cm->SetSortingOrderAll();
    SoundManager::Instance().Play("card_kubaru");
    // The phase is read afresh, since the reshuffle has moved the table on.
    GoToCardAnimState(table.CurrentPhase() == Phase::DrawCard ? States::DrawCard : States::Open);
}

// ---- the round's end ----

// Every hand face up and by rank.
void GameManager::Open_Enter() {
    Table& table = Board();
    for (int s = 0; s < table.PlayerNum(); ++s) {
        // The table's own hands are sorted, and the targets set below follow that order.
        CardsUtil::SortByRank(table.Seats[static_cast<size_t>(s)].Cards);
        for (CardData* c : _cm->HandOf(s)) {
            c->SetIsHeads(true);
            // Without its mark the last drawn card lies level with the rest of the hand.
            c->IsNowDraw = false;
        }
    }
    _gd->SetCardCoord();
    AnimateHands(MoveTime);
    _cm->SetSortingOrderAll();
}

void GameManager::Open_Update() {
    // The opened hands stay in view for OpenWaitSeconds before the judgement appears over them.
    if (CardsStopped()) GoToGeneralWaitState(States::Judge, OpenWaitSeconds);
}

void GameManager::Judge_Enter() {
    BeginTimedState();
    Table& table = Board();
    const auto report = table.Judge();
    if (!report) {
        Engine::Log::Error("SevenBridge: a judgement before the round's end");
        return;
    }
    _record.Add("judge " + std::to_string(report->winnerUid));
    auto& t = GetApp().Texts();
    // The winner is tested before the close, so a drawn round gets the plain text whatever else
    // the report says.
    if (report->winnerUid < 0)
        _gd->DispRoundFinishInfo(RoundOverText(t, table.Info.Round), Palette::OnFelt);
    else if (report->isClose)
        _gd->DispRoundFinishInfo(t.Text(Term::Close), Palette::RedOnDark);
    else
        _gd->DispRoundFinishInfo(RoundOverText(t, table.Info.Round), Palette::Gold);
    // A drawn round shows no points, and the winner's own seat gets none either.
    if (report->winnerUid >= 0)
        for (const auto& p : _pm->Players)
            if (p->Uid != report->winnerUid)
                _gd->SetDispPoint(p->DispIndex, report->points[static_cast<size_t>(p->Uid)]);
    // A drawn round is not a win for the human, so it plays "lose" as well.
    SoundManager::Instance().Play(report->winnerUid >= 0 && report->winnerUid == _pm->MyUid ? "win" : "lose");
}

void GameManager::DispResult_Enter() {
    Table& table = Board();
    _gd->HidePoint();
    // The result is booked before the plates, the saved records and the game-over test, which all
    // work from the score.
    if (!table.DispResult()) Engine::Log::Error("SevenBridge: a round's result before its judgement");
    _pm->UpdatePlayersName();
    const auto reward = _saveData->RecordRound(table, _pm->MyUid);
    if (table.Score.IsGameOver()) {
        // Each seat's matches won, then the last match's totals.
        std::vector<int> totals;
        // Two runs over the same seats: with 2 and 1 matches won and totals of 30 and 45, the list
        // is 2, 1, 30, 45.
        for (const MatchSeat& s : table.Score.Seats)
            totals.push_back(s.WinMatch);
        for (const MatchSeat& s : table.Score.Seats)
            totals.push_back(s.RoundPoint);
        _record.EndGame(std::move(totals));
        // A missing reward becomes an empty one, so the game's end is still reported; between
        // games RewardMatchEnd runs only when there is a reward.
        const Reward r = reward.value_or(Reward{});
        RewardGameEnd(table.Score.GameWinnerUid == _pm->MyUid, false, r.exp, r.coin);
    } else if (reward) {
        RewardMatchEnd(reward->exp, reward->coin);
    }
    OpenResult();
}

// After a match the totals start again from 0; the matches won stay.
void GameManager::BeforeNextRound_Enter() {
    if (!Board().BeforeNextRound()) Engine::Log::Error("SevenBridge: the next round before the result");
    // The plates are rewritten after the table has moved on, or they would still show the old
    // totals.
    _pm->UpdatePlayersName();
}

}  // namespace Tavirone::SevenBridge
