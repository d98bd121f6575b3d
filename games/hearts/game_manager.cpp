/*
 * Runs a game as a state machine: deal, sort, the pass if the round has one, the tricks, then the
 * round's end. The rules' table decides every step; once it has accepted one, new card targets are
 * set and the cards are moved to them. Enter functions start a step, and Update functions wait for
 * cards, time or other seats before changing state. Online, moves made here are sent out, and
 * those of other devices are checked against the table when they are taken.
 */
#include "games/hearts/game_manager.h"

#include <algorithm>
#include <map>

#include "core/widgets/palette.h"
#include "engine/app.h"
#include "engine/log.h"
#include "games/hearts/terms.h"

namespace Tavirone::Hearts {

namespace {

constexpr const char* DataFile = "Hearts/data.json";

}  // namespace

void GameManager::Awake() {
    GameManagerBase::Awake();
    FindVersusOnlineParts();
    // A function rather than a number, so the speed setting and the master's role are looked up at
    // each call.
    _pm->thinkSeconds = [this] { return ThinkingSeconds(StandardThinkTable, _saveData->GameSpeed, IsOnlineMaster()); };
    _pm->online = this;
    // The pauses after a trick's last card and after the round's last trick are only the card's landing.
    _generalWaitSeconds = 0;

    // Read before the client is set up: the check and comProfileCount below both use the size of
    // comInfo.
    ReadSeatsAndLayout(DataFile, "Hearts");
    if (static_cast<int>(_pm->comInfo.size()) < SeatCount) Engine::Log::Error("Hearts: too few computer players");

    auto& client = Client();
    client.shape.minSeats = client.shape.maxSeats = SeatCount;
    client.shape.comProfileCount = static_cast<int>(_pm->comInfo.size());
    client.deckSize = CardsInDeck;
    client.CarryFirstDealer(
        SeatCount, [this] { return GetApp().Rng().Range(0, SeatCount); },
        [this](int dealer) { _pm->onlineDealer = dealer; });
    // These readers check only a message's form; TakePass and TakePlay check the move against the
    // table.
    client.AddMoveReader(EventCode::Change, ReadChange);
    client.AddMoveReader(EventCode::Select, ReadSelect);

    auto& f = _fsm;
    BindVersusStates();
    f.State(States::BeforeGame).Enter(&GameManager::BeforeGame_Enter);
    f.State(States::BeforeRound).Enter(&GameManager::BeforeRound_Enter).Update(&GameManager::BeforeRound_Update);
    f.State(States::DealCard).Enter(&GameManager::DealCard_Enter);
    f.State(States::Sort).Enter(&GameManager::Sort_Enter).Update(&GameManager::Sort_Update);
    f.State(States::ChangeCards).Enter(&GameManager::ChangeCards_Enter).Update(&GameManager::ChangeCards_Update);
    f.State(States::ChangeCardsAnim)
        .Enter(&GameManager::ChangeCardsAnim_Enter)
        .Update(&GameManager::ChangeCardsAnim_Update);
    f.State(States::TempDisp).Enter(&GameManager::TempDisp_Enter).Update(&GameManager::TempDisp_Update);
    _tricks.Bind(f);
    f.State(States::DispWinner).Enter(&GameManager::DispWinner_Enter);
    f.State(States::DispResult).Enter(&GameManager::DispResult_Enter);
}

void GameManager::ApplySingleSettings() {
    GetTable().Info.SetRules(_saveData->GetRules());
}

// ---- rooms ----

void GameManager::WriteRuleProperties(Rooms::Properties& props, std::vector<std::string>& listed) const {
    WriteRules(GetTable().Info.GetRules(), props, listed);
}

void GameManager::ResetRulesToDefaults() {
    GetTable().Info.SetRules(SaveData::DefaultRules());
}

bool GameManager::ReadRuleProperties(const Rooms::Properties& props, const Online::RoomInfo&, bool apply,
                                     std::vector<std::string>& icons) {
    // `apply` doubles as `joined`: rules are put on the table only when all four were read, while
    // a lobby row needs just the listed two for its icons.
    const auto rules = ReadRules(props, apply);
    if (!rules) return false;
    icons = RuleIcons(*rules);
    if (apply) GetTable().Info.SetRules(*rules);
    return true;
}

// The test runs on the table as it stands when the move is taken, not when it arrived.
std::optional<PassMove> GameManager::TakePass(int uid) {
    return TakeMove<PassMove>(uid, EventCode::Change,
                              [this, uid](const PassMove& m) { return IsAcceptablePass(GetTable(), uid, m); });
}

std::optional<PlayMove> GameManager::TakePlay(int uid) {
    return TakeMove<PlayMove>(uid, EventCode::Select,
                              [this, uid](const PlayMove& m) { return IsAcceptablePlay(GetTable(), uid, m); });
}

void GameManager::SendPlay(int uid, CardID card) {
    SendMove(EventCode::Select, WriteSelect(uid, card));
}

// Puts every seat decided here and not yet sent into one event. It is called on each update of the
// pass, so it returns early when there is nothing new, and marking the seats afterwards keeps them
// from being sent again.
void GameManager::SendPasses() {
    const auto unsent = _passes.Unsent();
    if (unsent.empty()) return;
    std::map<int, PassMove> seats;
    for (int s : unsent) {
        const Hand& cards = GetTable().Seats[static_cast<size_t>(s)].ChangeCards;
        PassMove& m = seats[s];
        // The smaller of the two sizes keeps the copy within the three places of the move.
        std::copy_n(cards.begin(), std::min<size_t>(cards.size(), PassCount), m.cards.begin());
    }
    SendMove(EventCode::Change, WriteChange(seats));
    _passes.MarkSent(unsent);
}

void GameManager::MoveAllHands(float time) {
    for (const auto& p : _pm->Players)
        _cm->AnimateHand(_cm->HandOf(p->Uid), time);
}

// Only the human's hand is sorted; the others stay in the order dealt.
void GameManager::SortMyHand() {
    // Sorts the table's own hand, so the screen follows only after SetCardCoord(true).
    CardsUtil::SortBySuitWithPower(GetTable().Seats[static_cast<size_t>(_pm->MyUid)].Cards);
}

void GameManager::HighlightTurn() {
    // Sync copies the turn from the table into _gi->TurnUid, which the next line reads.
    _gi->Sync();
    _gd->SetTurnPlayerWindow(_pm->At(_gi->TurnUid).DispIndex, true);
}

// After the pass, or after the sort in a round without one: the leader, and the minds' view of their final hands.
void GameManager::PrepareAllForPlay() {
    for (const auto& p : _pm->Players) {
        ComPlayer& seat = _pm->Com(p->Uid);
        seat.FirstSetAIContext();
        seat.AI().JudgeShootTheMoonModeAfterChange();
    }
}

// ---- a game and its rounds ----

void GameManager::BeforeGame_Enter() {
    BeginVersusGame();
}

// Hearts' rooms show no round: the master always writes 1.
void GameManager::BeforeRound_Enter() {
    BeginOnlineRound(1);
}
// Online a guest waits here for the master's deal.
void GameManager::BeforeRound_Update() {
    if (BeginRoundOnDeal(CardsInDeck)) ChangeState(States::DealCard);
}

void GameManager::DealCard_Enter() {
    DealHands(DealTime, DealDelayPerCard);
}

void GameManager::Sort_Enter() {
    SortMyHand();
    // True, so that the human's cards get targets for their new order as well.
    _gd->SetCardCoord(true);
    MoveAllHands(SortTime);
    _cm->SetSortingOrderAll();
}

void GameManager::Sort_Update() {
    if (!CardsStopped()) return;
    // The first leader is set only when the hands are final: right here in a round without a pass,
    // otherwise in TempDisp_Enter after the exchange.
    if (GetTable().Info.IsExistCardChange()) {
        ChangeState(States::ChangeCards);
        return;
    }
    GetTable().SetFirstLeader();
    HighlightTurn();
    PrepareAllForPlay();
    ChangeState(States::Select);
}

// ---- the pass ----

void GameManager::ChangeCards_Enter() {
    _passes.Begin(_pm->Count());
    for (const auto& p : _pm->Players)
        p->ChangeCardsBegin();
    // A loop of its own, so every player has begun the pass before the first mind judges its hand.
    for (const auto& p : _pm->Players)
        _pm->Com(p->Uid).AI().JudgeShootTheMoonModeBeforeChange();
}

// Each seat decides on its own; the cards change hands all at once after the last, so nobody sees what it gets
// before it has chosen. Online each device sends the seats it decided, each once and as soon as it is decided,
// a seat decided by a master that has just taken over too; what arrived from elsewhere is not sent on.
void GameManager::ChangeCards_Update() {
    Table& table = GetTable();
    for (const auto& p : _pm->Players) {
        Seat& seat = table.Seats[static_cast<size_t>(p->Uid)];
        // This runs on every update, so a seat that has finished must not be asked again.
        if (seat.ChangeFinishFlag) continue;
        // True for the human and for seats whose mind runs on this device. A pass that came from
        // elsewhere leaves it false and is never marked for sending.
        const bool here = p->IsMan() || BrainDecides(p->Uid);
        // Any result but 1 means no decision yet; the seat is asked again on the next update.
        if (p->ChangeCardsDo() != 1) continue;
        if (!table.SetPass(p->Uid, p->ChangeAction.ChangeCards)) {
            Engine::Log::Error("Hearts: a pass the table refuses from seat " + std::to_string(p->Uid));
            continue;
        }
        if (here) _passes.MarkDecidedHere(p->Uid);
        if (!p->IsMan()) {
            // With false only the other seats' hands get new targets, so the human's cards stay
            // where they are.
            _gd->SetCardCoord(false);
            _gd->FixCardCoord();
        }
    }
    // Sent before the check below, so that decisions made here still go out in the very update
    // that completes the pass.
    SendPasses();
    if (!table.IsAllPassed()) return;
    // One line a seat, the seat first and then its cards: seat 2 passing cards 5, 18 and 40 gives
    // "pass 2 5 18 40".
    for (int i = 0; i < SeatCount; ++i) {
        std::string line = "pass " + std::to_string(i);
        for (CardID c : table.Seats[static_cast<size_t>(i)].ChangeCards)
            line += " " + std::to_string(static_cast<int>(c));
        _record.Add(std::move(line));
    }
    if (!table.ExchangePasses()) return;
    for (const auto& p : _pm->Players)
        p->ChangeCardsEnd();
    // Comes after the exchange because the minds have to judge the hands they will play.
    PrepareAllForPlay();
    ChangeState(States::ChangeCardsAnim);
}

void GameManager::ChangeCardsAnim_Enter() {
    SortMyHand();
    // The marks of changed cards are still set, so received cards get targets raised by
    // ChangedRise.
    _gd->SetCardCoord(true);
    MoveAllHands(SortTime);
    _cm->SetSortingOrderAll();
    SoundManager::Instance().Play("card_move");
}
void GameManager::ChangeCardsAnim_Update() {
    if (!CardsStopped()) return;
    ChangeState(States::TempDisp);
}

// The cards received stand raised for a moment before play begins.
void GameManager::TempDisp_Enter() {
    GetTable().SetFirstLeader();
    HighlightTurn();
    // Cards have changed owners, so each one's side is set anew: face up for the human, face down
    // for the rest.
    for (const auto& p : _pm->Players)
        for (CardData* c : _cm->HandOf(p->Uid))
            c->SetIsHeads(p->IsMan());
    BeginTimedState();
}
void GameManager::TempDisp_Update() {
    if (!IsShownFor(PassShowSeconds)) return;
    // The order matters: with the marks gone, SetCardCoord gives targets without the rise, and
    // FixCardCoord then puts the cards there. True is needed to reach the human's hand.
    GetTable().ClearChangedMarks();
    _gd->SetCardCoord(true);
    _gd->FixCardCoord();
    ChangeState(States::Select);
}

// ---- tricks ----

std::optional<CardID> GameManager::TrickSelectDo(int seat) {
    if (_pm->At(seat).SelectDo(_actSelect) != 1 || _actSelect.Action != ActionSelect::ActionType::Lead)
        return std::nullopt;
    return _actSelect.TargetCard;
}

bool GameManager::ApplyTrickPlay(int seat, CardID card) {
    // The table goes first: a refused card returns false before the record, the screen or the
    // minds have taken note of it.
    const auto effects = GetTable().Play(seat, card);
    if (!effects) {
        Engine::Log::Error("Hearts: a play the table refuses from seat " + std::to_string(seat));
        return false;
    }
    _record.Add("play " + std::to_string(seat) + " " + std::to_string(static_cast<int>(card)));
    CardData* c = _cm->Of(card);
    c->SetIsHeads(true);
    _gd->SetCardCoord(false);
    // Must precede AfterLanding, which waits while the card is animated and could otherwise find
    // it at rest and play its effects early.
    _cm->SetAnimation(*c, PlayTime, 0, false);
    if (effects->IsHeartBreak || effects->IsQueenOfSpades) StartRoutine(AfterLanding(c, *effects));
    SoundManager::Instance().Play("card_send");
    _cm->AnimateHand(_cm->HandOf(seat), PlayTime);
    _cm->SetSortingOrderAll();
    // Each other seat's mind is told of the card, so it can keep track of what has been played.
    for (const auto& other : _pm->Players)
        if (other->Uid != seat) _pm->Com(other->Uid).SetAIContext(seat, card);
    return true;
}

bool GameManager::IsTrickComplete() const {
    return _gi->table.IsAllPlayerLead();
}

// `effects` is taken by value because the routine runs on after ApplyTrickPlay has returned and
// its local is gone.
Engine::Routine GameManager::AfterLanding(CardData* card, PlayEffects effects) {
    while (_cm->IsAnim(*card))
        co_await Engine::NextFrame();
    if (effects.IsHeartBreak) {
        _gd->DispHeartBreak();
        SoundManager::Instance().Play("heartbreak");
    }
    if (effects.IsQueenOfSpades) SoundManager::Instance().Play("spadeQ");
}

void GameManager::ShowTurn(int) {
    HighlightTurn();
}

int GameManager::JudgeTrick() {
    const int taker = GetTable().JudgeTrick();
    // Written here directly, without Sync, so the taker's plate is lit as soon as the trick is
    // judged.
    _gi->TurnUid = taker;
    _gd->SetTurnPlayerWindow(_pm->At(taker).DispIndex, true);
    return taker;
}

void GameManager::GatherTrick() {
    Table& table = GetTable();
    // Read first, so the taker stays known whatever gathering does to the table's trick state.
    const int taker = table.Info.WinnerUid;
    table.GatherTrick();
    _gd->SetCardCoord(false);
    // By now the trick belongs to the taker's cards, and SetCardCoord has given them their places:
    // penalty cards in the row on the plate, the others shrinking to nothing.
    _cm->AnimateHand(_cm->HavingsOf(taker), GatherTime);
    SoundManager::Instance().Play("card_move");
}

bool GameManager::IsRoundOver() const {
    return _gi->table.IsRoundOver();
}

// ---- the round's end ----

void GameManager::DispWinner_Enter() {
    BeginTimedState();
    const GameInfo& info = GetTable().Info;
    auto& t = GetApp().Texts();
    // Seat 0 can shoot the moon too, so only a negative number means nobody did.
    if (info.ShootTheMoonPlayer >= 0) {
        _gd->DispRoundFinishInfo(t.Text(Term::ShotTheMoon), Palette::Gold);
        SoundManager::Instance().Play("moon");
        return;
    }
    _gd->DispRoundFinishInfo(RoundOverText(t, info.Round), Palette::Gold);
}

void GameManager::DispResult_Enter() {
    Table& table = GetTable();
    // Has to come first: the points shown, the record, the game's end and its winner are all read
    // from the table after it.
    table.EndRound();
    for (const auto& p : _pm->Players)
        _gd->SetRoundPoint(p->DispIndex, table.Seats[static_cast<size_t>(p->Uid)].RoundPoint);
    // Recorded after every round, but the reward is handed out only when the game ends.
    const Reward reward = _saveData->RecordRound(table);
    if (table.Info.IsGameEnd()) {
        std::vector<int> totals;
        for (const Seat& s : table.Seats)
            totals.push_back(s.RoundPoint);
        _record.EndGame(std::move(totals));
        RewardGameEnd(table.Info.GameWinnerUid == _pm->MyUid, false, reward.Exp, reward.Coin);
    }
    OpenResult();
}

}  // namespace Tavirone::Hearts
