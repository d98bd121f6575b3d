/*
 * Drives a Napoleon game as a state machine: Awake wires the parts, the room's message readers and
 * the states, and the handlers below carry a round from deal to result. A seat's answer is polled
 * on update until it is ready, then handed to the rules table, which may refuse it. Once the table
 * has accepted a step, the code writes it to the game record and moves the cards and plates to
 * match. The handlers share the seat now bidding, the seat forced to declare and the widow flag,
 * so the Enter, Update and Exit of a state must agree on them. Online, the same handlers run on
 * moves that the Take methods have checked against the table.
 */
#include "games/napoleon/game_manager.h"

#include "engine/app.h"
#include "engine/log.h"
#include "games/napoleon/terms.h"

namespace Tavirone::Napoleon {

namespace {

constexpr const char* DataFile = "Napoleon/data.json";

}  // namespace

void GameManager::Awake() {
    GameManagerBase::Awake();
    FindVersusOnlineParts();
    // Owned here and lent to the players manager as a raw pointer, so the two must be replaced
    // together. It is built on this scene's table, which has to be reachable by now.
    _memory = std::make_unique<AIGame>(GetTable());
    _pm->memory = _memory.get();
    // The thinking times are functions rather than values, so the game speed and the master role
    // are read at each call and a changed setting applies to the next turn.
    _pm->thinkCandidate = [this] {
        return ThinkingSeconds(CandidateThinkTable, _saveData->GameSpeed, IsOnlineMaster());
    };
    _pm->thinkSelect = [this] { return ThinkingSeconds(StandardThinkTable, _saveData->GameSpeed, IsOnlineMaster()); };
    _pm->online = this;

    ReadSeatsAndLayout(DataFile, "Napoleon");
    if (static_cast<int>(_pm->comInfo.size()) < SeatCount) Engine::Log::Error("Napoleon: too few computer players");

    auto& client = Client();
    // With the least and the most seats equal, a room has exactly SeatCount seats.
    client.shape.minSeats = client.shape.maxSeats = SeatCount;
    client.shape.roundChoices = {Rules::RoundNums.begin(), Rules::RoundNums.end()};
    client.shape.nowRoundAtCreation = true;
    client.shape.comProfileCount = static_cast<int>(_pm->comInfo.size());
    client.deckSize = DeckSize;
    // The seating carries the seat the bidding starts from, drawn by the master as it seats everybody.
    client.seatingExtraKeys.push_back(EventKey::FirstCandidate);
    // Stores the drawn seat locally as well as writing it, so the master and the guests reading
    // the seating start the bidding from the same seat.
    client.writeSeatingExtras = [this](Rooms::EventPayload& seating) {
        _pm->onlineFirstCandidate = GetApp().Rng().Range(0, SeatCount);
        WriteFirstCandidate(seating, _pm->onlineFirstCandidate);
    };
    // Reports failure when the seating lacks a readable first seat, and leaves the stored one as
    // it was.
    client.readSeatingExtras = [this](const Rooms::EventPayload& seating) {
        const auto first = ReadFirstCandidate(seating);
        if (first) _pm->onlineFirstCandidate = *first;
        return first.has_value();
    };
    // Each reader is registered under the code that the matching Send method below uses; a move
    // sent under one code is taken under the same one.
    client.AddMoveReader(EventCode::Candidate, ReadCandidate);
    client.AddMoveReader(EventCode::Change, ReadChange);
    client.AddMoveReader(EventCode::Select, ReadSelect);

    auto& f = _fsm;
    BindVersusStates();
    f.State(States::BeforeGame).Enter(&GameManager::BeforeGame_Enter);
    f.State(States::BeforeRound).Enter(&GameManager::BeforeRound_Enter).Update(&GameManager::BeforeRound_Update);
    f.State(States::DealCard).Enter(&GameManager::DealCard_Enter);
    f.State(States::Sort).Enter(&GameManager::Sort_Enter).Update(&GameManager::Sort_Update);
    f.State(States::Candidate)
        .Enter(&GameManager::Candidate_Enter)
        .Update(&GameManager::Candidate_Update)
        .Exit(&GameManager::Candidate_Exit);
    f.State(States::CandidateJudge).Update(&GameManager::CandidateJudge_Update);
    f.State(States::NoCandidate).Enter(&GameManager::NoCandidate_Enter).Update(&GameManager::NoCandidate_Update);
    // Both searches share their handlers: the table's own rule decides which seat is looked for,
    // so the state need not be told apart.
    f.State(States::SearchAlmighty).Enter(&GameManager::Search_Enter).Update(&GameManager::Search_Update);
    f.State(States::SearchOwnJ).Enter(&GameManager::Search_Enter).Update(&GameManager::Search_Update);
    f.State(States::ForceCandidate)
        .Enter(&GameManager::ForceCandidate_Enter)
        .Update(&GameManager::ForceCandidate_Update)
        .Exit(&GameManager::ForceCandidate_Exit);
    f.State(States::ReDeal).Update(&GameManager::ReDeal_Update);
    f.State(States::DispADC).Enter(&GameManager::DispADC_Enter).Update(&GameManager::DispADC_Update);
    f.State(States::ChangeCards)
        .Enter(&GameManager::ChangeCards_Enter)
        .Update(&GameManager::ChangeCards_Update)
        .Exit(&GameManager::ChangeCards_Exit);
    f.State(States::BeforeGamePhase)
        .Enter(&GameManager::BeforeGamePhase_Enter)
        .Update(&GameManager::BeforeGamePhase_Update);
    _tricks.Bind(f);
    f.State(States::DispWinner).Enter(&GameManager::DispWinner_Enter).Exit(&GameManager::DispWinner_Exit);
    f.State(States::DispResult).Enter(&GameManager::DispResult_Enter);
}

void GameManager::ApplySingleSettings() {
    GetTable().GameRules = _saveData->GetRules();
}

// Stops the delayed displays first, so that neither wakes up after the game has ended, and sets
// both seat numbers to -1, which the bidding handlers read as no seat.
void GameManager::EndGameProcess() {
    StopRoutine("winReason");
    StopRoutine("exposedAdc");
    _forceCandidatePlayer = -1;
    _candidateSeat = -1;
    VersusOnlineFlow::EndGameProcess();
}

// ---- rooms ----

void GameManager::WriteRuleProperties(Rooms::Properties& props, std::vector<std::string>& listed) const {
    WriteRules(_gi->table.GameRules, props, listed);
}

void GameManager::ResetRulesToDefaults() {
    GetTable().GameRules = SaveData::DefaultRules();
}

// Unreadable rules return false before the icons or the table are touched. With apply false the
// rules serve just to choose the lobby's icons; with apply true they also become the table's
// rules.
bool GameManager::ReadRuleProperties(const Rooms::Properties& props, const Online::RoomInfo& info, bool apply,
                                     std::vector<std::string>& icons) {
    const auto rules = ReadRules(props, info.roundCount, apply);
    if (!rules) return false;
    icons = apply ? RoomRuleIcons(*rules) : LobbyRuleIcons(*rules);
    if (apply) GetTable().GameRules = *rules;
    return true;
}

// The check runs against the table as it stands when the move is taken, so a bid is judged by the
// current state of the bidding and not by that of its arrival.
std::optional<CandidateMove> GameManager::TakeCandidate(int uid) {
    return TakeMove<CandidateMove>(uid, EventCode::Candidate, [this, uid](const CandidateMove& m) {
        return IsAcceptableCandidate(GetTable(), uid, m);
    });
}

// An exchange carries no seat number, unlike a bid or a play, so it goes through the client's
// seatless path; the offline case is turned away here first.
std::optional<ChangeMove> GameManager::TakeChange(int uid) {
    if (!IsOnlineMode()) return std::nullopt;
    return Client().TakeSeatlessMove<ChangeMove>(
        uid, EventCode::Change, [this, uid](const ChangeMove& m) { return IsAcceptableChange(GetTable(), uid, m); });
}

std::optional<PlayMove> GameManager::TakePlay(int uid) {
    return TakeMove<PlayMove>(uid, EventCode::Select,
                              [this, uid](const PlayMove& m) { return IsAcceptablePlay(GetTable(), uid, m); });
}

void GameManager::SendCandidate(int uid, const CandidateMove& move) {
    SendMove(EventCode::Candidate, WriteCandidate(uid, move));
}

void GameManager::SendChange(const Hand& cards) {
    ChangeMove m;
    // Copies no more than WidowSize cards, so a longer hand cannot write past the move's fixed
    // array.
    std::copy_n(cards.begin(), std::min<size_t>(cards.size(), WidowSize), m.cards.begin());
    SendMove(EventCode::Change, WriteChange(m));
}

void GameManager::SendPlay(int uid, CardID card) {
    SendMove(EventCode::Select, WriteSelect(uid, card));
}

// ---- the turn and the hands on the screen ----

void GameManager::HighlightTurn() {
    // The component's turn must be refreshed from the table first, because the highlight below
    // reads the copy.
    _gi->Sync();
    if (_gi->TurnUid >= 0 && _gi->TurnUid < _pm->Count())
        _gd->SetTurnPlayerWindow(_pm->At(_gi->TurnUid).DispIndex, true);
}

void GameManager::MoveAllHands(float time) {
    for (const auto& p : _pm->Players)
        _cm->AnimateHand(_cm->HandOf(p->Uid), time);
}

// The term is a key into the text table; the seat's name is put in front of the text found there.
void GameManager::ShowNameMessage(int seat, const char* term) {
    if (auto* bar = InformationWindow::Instance())
        bar->Set(NameInMessage(_pm->At(seat).Name) + GetApp().Texts().Text(term));
}

// Shared by ordinary and forced declarations. The table is asked first, and a refusal returns
// before the record, the plate or the sound changes, so the caller can stay in its state and ask
// the seat again.
bool GameManager::ApplyCandidate(int seat, const ActionCandidate& answer) {
    Table& table = GetTable();
    Declaration d = answer.declaration;
    // The seat being asked overrides whatever seat the answer carries, so a declaration cannot be
    // entered for another player.
    d.Seat = seat;
    if (!(answer.IsPass ? table.Pass(seat) : table.Declare(d))) {
        Engine::Log::Error("Napoleon: a bid the table refuses from seat " + std::to_string(seat));
        return false;
    }
    if (answer.IsPass) {
        _record.Add("pass " + std::to_string(seat));
    } else {
        // Fields are seat, bid suit, bid number, adjutant suit and adjutant rank, with enums as
        // integers: seat 2, suit value 1, number 13, adjutant suit 0 and rank 12 give "bid 2 1 13
        // 0 12".
        _record.Add("bid " + std::to_string(seat) + " " + std::to_string(static_cast<int>(d.CandidateSuit)) + " " +
                    std::to_string(d.CandidateNum) + " " + std::to_string(static_cast<int>(d.AdcSuit)) + " " +
                    std::to_string(static_cast<int>(d.AdcRank)));
    }
    _gd->SetCandidateState(_pm->At(seat).DispIndex, table.Seats[static_cast<size_t>(seat)]);
    SoundManager::Instance().Play(answer.IsPass ? "pass" : "candidate");
    return true;
}

// ---- a game and its rounds ----

void GameManager::BeforeGame_Enter() {
    _forceCandidatePlayer = -1;
    BeginVersusGame();
}

void GameManager::BeforeRound_Enter() {
    // The table still holds the previous round's number here, hence the plus one.
    BeginOnlineRound(GetTable().Round + 1);
}

// Online a guest waits here for the master's deal.
void GameManager::BeforeRound_Update() {
    // False means that no deal has been laid out yet; the state then stays and tries again on the
    // next update. The computer seats' memory is reset only after a deal, before anyone bids on
    // it.
    if (!BeginRoundOnDeal(DeckSize)) return;
    _memory->BeginRound();
    ChangeState(States::DealCard);
}

// The five hands fly card by card, then the widow.
void GameManager::DealCard_Enter() {
    for (const auto& p : _pm->Players) {
        const CardList hand = _cm->HandOf(p->Uid);
        // Faces are set before the flight starts, so another seat's cards are not seen while they
        // move.
        for (CardData* c : hand)
            c->SetIsHeads(p->IsMan());
        _cm->AnimateHand(hand, DealTime, DealDelayPerCard);
    }
    const CardList widow = _cm->Central();
    // The widow starts later than the hands and is staggered in the same way: its third card, k =
    // 2, waits 0.5 + 0.05 * 2 = 0.6 seconds.
    for (size_t k = 0; k < widow.size(); ++k)
        _cm->SetAnimation(*widow[k], DealTime, WidowDealDelay + DealDelayPerCard * static_cast<float>(k), false);
    SoundManager::Instance().Play("card_kubaru");
}

// Only the human's hand is sorted; the others stay in the order dealt.
void GameManager::Sort_Enter() {
    // Sorting changes the order of the cards in the table's own hand, so the coordinates are
    // recomputed afterwards and the hands then glide to them.
    if (_pm->Count() > 0 && _pm->Mine().IsMan())
        CardsUtil::SortBySuitWithPower(GetTable().Seats[static_cast<size_t>(_pm->MyUid)].Cards);
    _gd->SetCardCoord(true);
    MoveAllHands(SortTime);
    _cm->SetSortingOrderAll();
}

void GameManager::Sort_Update() {
    // Bidding waits until the sorting movement has ended.
    if (!CardsStopped()) return;
    HighlightTurn();
    ChangeState(States::Candidate);
}

// ---- the bidding ----

void GameManager::Candidate_Enter() {
    _gi->Sync();
    // The bidder is remembered because the table's turn can move on as soon as the bid is applied,
    // while Exit still has to close the turn of the seat that was opened.
    _candidateSeat = GetTable().TurnUid;
    _pm->At(_candidateSeat).CandidateBegin();
}

void GameManager::Candidate_Update() {
    // A result of 1 means the answer is ready in _actCandidate; with any other the seat is polled
    // again on the next update.
    if (_pm->At(_candidateSeat).CandidateDo(_actCandidate) != 1) return;
    if (!ApplyCandidate(_candidateSeat, _actCandidate)) return;
    ChangeState(States::CandidateJudge);
}

// Closes the turn on the remembered seat. The checks cover a seat already reset to -1 or no longer
// present.
void GameManager::Candidate_Exit() {
    if (_candidateSeat >= 0 && HasSeat(_candidateSeat)) _pm->At(_candidateSeat).CandidateEnd();
    _candidateSeat = -1;
}

// The table has judged the answer: a Napoleon, nobody, or the next bidder.
void GameManager::CandidateJudge_Update() {
    const Table& table = GetTable();
    if (table.RoundPhase == Phase::DispADC) {
        ShowNameMessage(table.CandidatePlayerUid, Term::IsTheNapoleon);
        // The wait leaves the name message on screen for NominatedSeconds before the nomination is
        // shown.
        GoToGeneralWaitState(States::DispADC, NominatedSeconds);
    } else if (table.RoundPhase == Phase::NoCandidate) {
        ChangeState(States::NoCandidate);
    } else {
        HighlightTurn();
        // The next bidder may still have a plate from an earlier turn; it is cleared before a new
        // answer is asked for.
        _gd->HideCandidateState(_pm->At(table.TurnUid).DispIndex);
        ChangeState(States::Candidate);
    }
}

void GameManager::NoCandidate_Enter() {
    BeginTimedState();
    const bool reDeal = GetTable().GameRules.NoCandidate == NoCandidateRule::ReDeal;
    if (auto* bar = InformationWindow::Instance()) bar->Set(reDeal ? DealAgainMessage : CardDecidesMessage);
}

void GameManager::NoCandidate_Update() {
    // The message stays for NoCandidateSeconds before the rule picks the way on.
    if (StateElapsed() <= NoCandidateSeconds) return;
    switch (GetTable().GameRules.NoCandidate) {
        case NoCandidateRule::SameJ:
            ChangeState(States::SearchOwnJ);
            break;
        case NoCandidateRule::Almighty:
            ChangeState(States::SearchAlmighty);
            break;
        default:
            // The re-deal rule is resolved here because it skips the search states; for the other
            // two rules Search_Enter makes this call, so each path resolves the round once.
            GetTable().ResolveNoCandidate();
            ChangeState(States::ReDeal);
    }
    _gd->HideAllCandidateStates();
    if (auto* bar = InformationWindow::Instance()) bar->Clear();
}

// The table looks for the seat that must declare (under the same-jack rule turning up the first widow card).
void GameManager::Search_Enter() {
    Table& table = GetTable();
    // Negative when no seat was found, which Search_Update turns into a new deal. The result is
    // kept in a member because the forced declaration needs it two states later.
    _forceCandidatePlayer = table.ResolveNoCandidate();
    if (table.IsCentralOpen && !table.CentralCards.empty()) {
        _cm->Of(table.CentralCards.front())->SetIsHeads(true);
        SoundManager::Instance().Play("card_move");
    }
    BeginTimedState();
}

void GameManager::Search_Update() {
    if (StateElapsed() <= SearchSeconds) return;
    if (_forceCandidatePlayer < 0) {
        if (auto* bar = InformationWindow::Instance()) bar->Set(DealAgainMessage);
        ChangeState(States::ReDeal);
        return;
    }
    // The forced seat is announced as the Napoleon before it has declared; its declaration follows
    // in the next state.
    ShowNameMessage(_forceCandidatePlayer, Term::IsTheNapoleon);
    HighlightTurn();
    GoToGeneralWaitState(States::ForceCandidate, ForcedFoundSeconds);
}

void GameManager::ForceCandidate_Enter() {
    // Without a valid seat there is nobody to open a turn for; Update and Exit make the same test.
    if (_forceCandidatePlayer < 0 || !HasSeat(_forceCandidatePlayer)) return;
    _pm->At(_forceCandidatePlayer).ForceCandidateBegin();
}

void GameManager::ForceCandidate_Update() {
    if (_forceCandidatePlayer < 0 || !HasSeat(_forceCandidatePlayer)) return;
    if (_pm->At(_forceCandidatePlayer).ForceCandidateDo(_actCandidate) != 1) return;
    // _actCandidate is shared with the ordinary bidding, where the last answer was a pass.
    // Clearing the flag makes ApplyCandidate take the declaration branch.
    _actCandidate.IsPass = false;
    if (!ApplyCandidate(_forceCandidatePlayer, _actCandidate)) return;
    if (auto* bar = InformationWindow::Instance()) bar->Clear();
    // Goes straight to the nomination, since a forced declaration leaves no next bidder to judge.
    ChangeState(States::DispADC);
}

void GameManager::ForceCandidate_Exit() {
    if (_forceCandidatePlayer >= 0 && HasSeat(_forceCandidatePlayer))
        _pm->At(_forceCandidatePlayer).ForceCandidateEnd();
}

// A new deal of the same round; online a guest waits for the master's.
void GameManager::ReDeal_Update() {
    // Empty while no deal is available; the state then simply tries again on the next update.
    auto order = NextDeal(DeckSize);
    if (!order) return;
    _pm->BeginRound();
    if (!_cm->Deal(*order, true)) {
        Engine::Log::Error("Napoleon: a new deal the table refuses");
        return;
    }
    // Recorded after the table has accepted the deal, so the record holds the deals that were
    // really laid out.
    _record.AddDeal(*order);
    // What the computer seats remembered belongs to the abandoned deal, and the forced seat found
    // for it no longer applies.
    _memory->BeginRound();
    _forceCandidatePlayer = -1;
    _gi->Sync();
    _gd->HideAllCandidateStates();
    GoToGeneralWaitState(States::DealCard, ReDealSeconds);
}

// ---- the nomination and the widow ----

void GameManager::DispADC_Enter() {
    // Cleared on each entry, so that the widow can be taken once in this round's nomination.
    _widowTaken = false;
    HighlightTurn();
    _gd->SetAdcNominate();
    BeginTimedState();
}

void GameManager::DispADC_Update() {
    // The flag stops a later update from taking the widow a second time once the move has begun.
    if (_widowTaken || StateElapsed() <= DispADCSeconds) return;
    Table& table = GetTable();
    const int napoleon = table.Napoleon;
    const bool mine = _pm->At(napoleon).IsMan();
    // Listed before TakeWidow, because that call moves the cards out of the centre and the loop
    // below still needs these same cards.
    const CardList widow = _cm->Central();
    if (!table.TakeWidow()) return;
    _widowTaken = true;
    _record.Add("widow " + std::to_string(napoleon));
    _gd->HideCenterPanel();
    // The widow is turned up when the Napoleon is the human seat and face down otherwise, so a
    // hidden hand gives nothing away on screen.
    for (CardData* c : widow)
        c->SetIsHeads(mine);
    if (mine) CardsUtil::SortBySuitWithPower(table.Seats[static_cast<size_t>(napoleon)].Cards);
    _gd->SetCardCoord(true);
    _cm->AnimateHand(_cm->HandOf(napoleon), WidowTime);
    SoundManager::Instance().Play("card_move");
    GoToCardAnimState(States::ChangeCards);
}

void GameManager::ChangeCards_Enter() {
    _cm->SetSortingOrderAll();
    _pm->At(GetTable().Napoleon).ChangeCardsBegin();
}

void GameManager::ChangeCards_Update() {
    Table& table = GetTable();
    const int napoleon = table.Napoleon;
    // Polled like a bid: 1 means that the cards to lay away are in _actChange. If the table
    // refuses them, the state stays and the seat is asked again.
    if (_pm->At(napoleon).ChangeCardsDo(_actChange) != 1) return;
    if (!table.ChangeCards(napoleon, _actChange.ChangeCards)) {
        Engine::Log::Error("Napoleon: an exchange the table refuses from seat " + std::to_string(napoleon));
        return;
    }
    // The line is the seat followed by each card's integer value: seat 3 laying away cards 7 and
    // 20 would append as "change 3 7 20".
    std::string line = "change " + std::to_string(napoleon);
    for (CardID c : _actChange.ChangeCards)
        line += " " + std::to_string(static_cast<int>(c));
    _record.Add(std::move(line));
    // Read after the exchange, so these are the cards just laid away. They are turned face down
    // and lose their selection mark before moving to the centre.
    const CardList widow = _cm->Central();
    for (CardData* c : widow) {
        c->SetIsHeads(false);
        _cm->ReleaseSelected(*c);
    }
    _gd->SetCardCoord(true);
    _cm->AnimateHand(widow, WidowTime);
    _cm->AnimateHand(_cm->HandOf(napoleon), WidowTime);
    SoundManager::Instance().Play("card_move");
    GoToCardAnimState(States::BeforeGamePhase);
}

void GameManager::ChangeCards_Exit() {
    const int napoleon = GetTable().Napoleon;
    // The table may have no Napoleon when the state is left, so the seat is checked before its
    // turn is closed.
    if (napoleon >= 0 && HasSeat(napoleon)) _pm->At(napoleon).ChangeCardsEnd();
}

void GameManager::BeforeGamePhase_Enter() {
    BeginTimedState();
}

// The widow goes out of sight, the roles and the Napoleon's bid show, and the Napoleon leads.
void GameManager::BeforeGamePhase_Update() {
    if (StateElapsed() <= BeforeGameSeconds) return;
    for (CardData* c : _cm->Central())
        c->SetVisible(false);
    _gd->ShowGameState(true);
    _gd->SetPostText();
    if (auto* bar = InformationWindow::Instance()) bar->Clear();
    _gd->HideAllCandidateStates();
    _gd->SetNapoleonInfo();
    // The memory's field is reset before the first trick, ahead of any play being recorded.
    _memory->ResetField();
    HighlightTurn();
    ChangeState(States::Select);
}

// ---- tricks ----

int GameManager::TrickTurnSeat() {
    // Brings the shown turn and round in line with the table before the trick loop asks the seat.
    _gi->Sync();
    return GetTable().TurnUid;
}

void GameManager::TrickSelectBegin(int seat) {
    _gd->HideWinReason();
    TrickSeatFlow::TrickSelectBegin(seat);
}

// Empty means that the seat has not chosen yet; the trick loop gets a card once SelectDo reports
// 1.
std::optional<CardID> GameManager::TrickSelectDo(int seat) {
    if (_pm->At(seat).SelectDo(_actSelect) != 1) return std::nullopt;
    return _actSelect.TargetCard;
}

// The table checks and applies the play first. Its report tells whether the card led the trick,
// which the memory needs, and whether it exposed the adjutant, which the screen shows.
bool GameManager::ApplyTrickPlay(int seat, CardID card) {
    const auto report = GetTable().Play(seat, card);
    if (!report) {
        Engine::Log::Error("Napoleon: a play the table refuses from seat " + std::to_string(seat));
        return false;
    }
    _record.Add("play " + std::to_string(seat) + " " + std::to_string(static_cast<int>(card)));
    _memory->RecordPlay(seat, card, report->IsLead);
    CardData* c = _cm->Of(card);
    c->SetIsHeads(true);
    _gd->SetCardCoord(false);
    _cm->SetAnimation(*c, PlayTime, 0, false);
    // The rest of the hand moves too, closing the gap that the played card leaves.
    _cm->AnimateHand(_cm->HandOf(seat), PlayTime);
    _cm->SetSortingOrderAll();
    SoundManager::Instance().Play("card_send");
    // Whoever plays the named card shows who the adjutant is, the Napoleon holding it himself too.
    if (report->IsExposedAdc) {
        _gd->SetPostText();
        // Stopping the named routine before starting it again keeps an earlier run from hiding the
        // new display too soon.
        StopRoutine("exposedAdc");
        StartRoutine(DisplayAdcExposed(), "exposedAdc");
        SoundManager::Instance().Play("exposed");
    }
    return true;
}

Engine::Routine GameManager::DisplayAdcExposed() {
    _gd->SetExposedAdc(true);
    co_await Engine::WaitSeconds(ExposedAdcSeconds);
    _gd->SetExposedAdc(false);
}

bool GameManager::IsTrickComplete() const {
    return _gi->table.Tricks.IsTrickComplete();
}

void GameManager::ShowTurn(int) {
    HighlightTurn();
}

// Decides the taker but leaves the cards lying; GatherTrick moves them later. The reason for the
// win is shown by a separate routine, so the judgement does not wait for it.
int GameManager::JudgeTrick() {
    const int taker = GetTable().JudgeTrick();
    StopRoutine("winReason");
    StartRoutine(DispWinReason(), "winReason");
    return taker;
}

Engine::Routine GameManager::DispWinReason() {
    co_await Engine::WaitSeconds(WinReasonDelay);
    // The reason is read after the delay, from the table, so the routine must be stopped whenever
    // the trick's result should no longer appear.
    _gd->SetWinReason(GetTable().TrickWinReason);
}

void GameManager::GatherTrick() {
    Table& table = GetTable();
    // The taker and the cards are copied before the table gathers the trick, since afterwards its
    // current trick need not be this one any more.
    const int taker = table.TrickWinner;
    Hand cards;
    for (const auto& p : table.Tricks.Current().Plays())
        cards.push_back(p.Card);
    // On a refusal nothing is remembered or moved.
    if (!table.GatherTrick()) return;
    _memory->RecordTrick(cards);
    _gd->SetTurnPlayerWindow(_pm->At(taker).DispIndex, true);
    _gd->SetCardCoord(false);
    // The taker's picture cards and the other cards won lie in separate piles, so both are laid
    // out anew.
    _cm->AnimateHand(_cm->PicturesOf(taker), GatherTime);
    _cm->AnimateHand(_cm->DiscardsOf(taker), GatherTime);
    SoundManager::Instance().Play("card_move");
}

bool GameManager::IsRoundOver() const {
    return _gi->table.IsRoundOver();
}

// ---- the round's end ----

// The side's picture cards, the result and every seat's points; the sound as this device's seat sees it.
void GameManager::DispWinner_Enter() {
    // The routine is stopped before the text is hidden; in the other order a pending one could
    // bring the reason back over the winner display.
    StopRoutine("winReason");
    _gd->HideWinReason();
    Table& table = GetTable();
    // Must come before the winner is read, as this call closes the round's result in the table.
    table.EndRound();
    _gd->SetWinner(table.IsNapoleonTeamWin);
    const Seat& mine = table.Seats[static_cast<size_t>(_pm->MyUid)];
    const bool onSide = mine.IsNapoleon || mine.IsAdc;
    // Equality covers both sides: a seat outside the Napoleon's side has onSide false, so when
    // that team loses, false == false plays "win".
    SoundManager::Instance().Play(onSide == table.IsNapoleonTeamWin ? "win" : "lose");
    BeginTimedState();
}

void GameManager::DispWinner_Exit() {
    _gd->HideWinner();
}

void GameManager::DispResult_Enter() {
    const Table& table = GetTable();
    for (const auto& p : _pm->Players)
        _gd->SetRoundPoint(p->DispIndex, table.Seats[static_cast<size_t>(p->Uid)].RoundPoint);
    // Called after every round so that the save data counts each one; the reward it returns is
    // paid out only if the game has ended.
    const Reward reward = _saveData->RecordRound(table);
    if (table.IsGameEnd()) {
        std::vector<int> totals;
        for (const Seat& s : table.Seats)
            totals.push_back(s.RoundPoint);
        _record.EndGame(std::move(totals));
        // The first argument tells whether this device's seat finished first in the total ranking.
        RewardGameEnd(table.Seats[static_cast<size_t>(_pm->MyUid)].TotalRanking == 1, false, reward.Exp, reward.Coin);
    }
    OpenResult();
}

}  // namespace Tavirone::Napoleon
