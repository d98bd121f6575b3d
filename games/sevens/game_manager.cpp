/*
 * Runs a game of Sevens as a state machine: deal, sort, send the sevens out, then select, judge
 * and pass the turn on until the round is over and its result is shown. The table decides what
 * happens; a step asks it for a report, and the report drives the log, marks, sounds and
 * animations. The order within a step is therefore fixed: table first, then SetCardCoord for new
 * targets, then the animations and the drawing order. Moves and deals of a room enter through the
 * same states as those of a single-play game.
 */
#include "games/sevens/game_manager.h"

#include "core/widgets/palette.h"
#include "engine/app.h"
#include "engine/log.h"
#include "games/sevens/terms.h"

namespace Tavirone::Sevens {

namespace {

constexpr const char* DataFile = "Sevens/data.json";

// Seat 2 laying card 17 with the joker gives "play 2 17 joker", and its pass gives "play 2 pass".
std::string MoveLine(int seat, const ActionSelect& a) {
    std::string line = "play " + std::to_string(seat);
    if (a.IsPass) return line + " pass";
    line += " " + std::to_string(static_cast<int>(a.TargetCard));
    return a.WithJoker ? line + " joker" : line;
}

}  // namespace

// The entries have a fixed order, one for each rule shown, so an icon keeps its place whichever
// other rules are on. A limit of 3 has index 2, and the list turns that back into 3 for the icon's
// name.
std::vector<std::string> RuleIcons(const Rules& rules) {
    const int limit = PassLimitIconIndex(rules.PassLimit);
    return {rules.UseJoker ? "Icon/ruleJoker" : "", rules.AkSequence ? "Icon/ruleAkSequence" : "",
            rules.AkRestriction ? "Icon/ruleAkRestriction" : "",
            limit < 0 ? "" : "Icon/rulePassLimit" + std::to_string(Rules::PassLimitList[static_cast<size_t>(limit)])};
}

void GameManager::Awake() {
    GameManagerBase::Awake();
    FindVersusOnlineParts();
    // The speed is read at each call and not stored, so a changed setting counts from the next
    // call on.
    _pm->thinkSeconds = [this] { return ThinkingSeconds(SevensThinkTable, _saveData->GameSpeed, IsOnlineMaster()); };
    _pm->online = this;

    ReadSeatsAndLayout(DataFile, "Sevens");
    // A room's master fills seat i from profile i: a room of seven seats may read the seventh.
    if (static_cast<int>(_pm->comInfo.size()) < MaxPlayerNum) Engine::Log::Error("Sevens: too few computer players");

    auto& client = Client();
    // The shape needs the number of computer profiles, so the seats must have been read before.
    // The deck size set next comes from default rules and is replaced once a room's or a game's
    // rules are known.
    client.shape = MakeRoomShape(static_cast<int>(_pm->comInfo.size()));
    client.deckSize = Rules{}.DeckSize();
    client.AddMoveReader(EventCode::Select, ReadSelect);

    auto& f = _fsm;
    // The Update of a state is where it waits and moves on, while Enter does its work once.
    // DealCard, DispWinner and DispResult bind no Update here.
    BindVersusStates();
    f.State(States::BeforeGame).Enter(&GameManager::BeforeGame_Enter);
    f.State(States::BeforeRound).Enter(&GameManager::BeforeRound_Enter).Update(&GameManager::BeforeRound_Update);
    f.State(States::DealCard).Enter(&GameManager::DealCard_Enter);
    f.State(States::Sort).Enter(&GameManager::Sort_Enter).Update(&GameManager::Sort_Update);
    f.State(States::Send7).Enter(&GameManager::Send7_Enter).Update(&GameManager::Send7_Update);
    f.State(States::Select)
        .Enter(&GameManager::Select_Enter)
        .Update(&GameManager::Select_Update)
        .Exit(&GameManager::Select_Exit);
    f.State(States::Judge).Update(&GameManager::Judge_Update);
    f.State(States::TurnManager).Enter(&GameManager::TurnManager_Enter).Update(&GameManager::TurnManager_Update);
    f.State(States::DispWinner).Enter(&GameManager::DispWinner_Enter);
    f.State(States::DispResult).Enter(&GameManager::DispResult_Enter);
}

void GameManager::ApplySingleSettings() {
    _gi->rules = _saveData->GetRules();
}

// ---- rooms ----

void GameManager::WriteRuleProperties(Rooms::Properties& props, std::vector<std::string>& listed) const {
    WriteRules(_gi->rules, props, listed);
}

bool GameManager::ReadRuleProperties(const Rooms::Properties& props, const Online::RoomInfo&, bool apply,
                                     std::vector<std::string>& icons) {
    // Properties that do not read as valid rules change neither the icons nor the rules in force.
    // Without apply only the icons are filled, so a room can be described without taking over its
    // rules.
    const auto rules = ReadRules(props);
    if (!rules) return false;
    icons = RuleIcons(*rules);
    if (apply) {
        _gi->rules = *rules;
        // The master's deals are checked against the room's deck: 53 cards with the joker.
        Client().deckSize = rules->DeckSize();
    }
    return true;
}

// The check runs against the table as it stands when the move is taken, so a move is measured
// against the turn it is meant for and not against an earlier state.
std::optional<ActionSelect> GameManager::TakeSelect(int uid) {
    return TakeMove<ActionSelect>(
        uid, EventCode::Select, [this, uid](const ActionSelect& m) { return IsAcceptableSelect(GetTable(), uid, m); });
}

void GameManager::SendSelect(int uid, const ActionSelect& action) {
    SendMove(EventCode::Select, WriteSelect(uid, action));
}

// ---- a game and its rounds ----

void GameManager::HighlightTurn() {
    // Sync comes first so that the turn shown is the table's. It keeps the former turn while the
    // table's TurnUid is negative.
    _gi->Sync();
    _gd->SetTurnPlayerWindow(TurnPlayer().DispIndex, true);
}

// Sets no target itself: SetCardCoord has to run before it, or the card would be animated with its
// old one.
void GameManager::Lay(CardID card, float time, bool priority) {
    CardData* c = _cm->Of(card);
    c->SetIsHeads(true);
    _cm->SetAnimation(*c, time, 0, priority);
}

void GameManager::BeforeGame_Enter() {
    _pm->PlayerNum = _gi->rules.PlayerNum;
    // Nothing of the game has been started at this point, so a refused seating can simply return.
    if (!TakeOnlineSeating()) return;
    _pm->BeginGame();
    // The copy takes the number of seats actually filled and leaves the chosen rules as they were.
    // The table must begin before GameDraw does, which reads the seat count, the rounds and the
    // pass limit from it.
    Rules rules = _gi->rules;
    rules.PlayerNum = _pm->Count();
    if (!GetTable().BeginGame(rules)) Engine::Log::Error("Sevens: a game on rules the settings do not offer");
    Client().deckSize = rules.DeckSize();
    _gd->BeginGame();
    _pm->UpdatePlayersName();
    _cm->BeginGame();
    _gi->Sync();
    OnlineGameBegun();
    _record.BeginGame();
    SoundManager::Instance().Play("button3");
}

void GameManager::BeforeRound_Enter() {
    _roundOver = false;
    // The table still holds the number of the round before, so the one about to begin is one
    // higher.
    BeginOnlineRound(GetTable().Info.Round + 1);
}

// Online a guest waits here for the master's deal.
void GameManager::BeforeRound_Update() {
    if (BeginRoundOnDeal(GetTable().Info.DeckSize())) ChangeState(States::DealCard);
}

void GameManager::DealCard_Enter() {
    DealHands(DealTime, DealDelayPerCard);
}

// Only the human's hand is sorted; the others stay in the order dealt.
void GameManager::Sort_Enter() {
    // The sort reorders the hand inside the table itself. SetCardCoord(true) has to follow it,
    // since the grid places come from the hand positions.
    for (const auto& p : _pm->Players)
        if (p->IsMan()) CardsUtil::SortBySuit(GetTable().Seats[static_cast<size_t>(p->Uid)].Cards);
    _gd->SetCardCoord(true);
    for (const auto& p : _pm->Players)
        _cm->AnimateHand(_cm->HandOf(p->Uid), SortTime);
    _cm->SetSortingOrderAll();
}

void GameManager::Sort_Update() {
    if (CardsStopped()) ChangeState(States::Send7);
}

void GameManager::Send7_Enter() {
    // The table moves the sevens out of the hands and names the seat that begins. The targets
    // computed below already reflect this, so the order must not be turned round.
    const auto report = GetTable().Send7();
    if (!report) {
        Engine::Log::Error("Sevens: the sevens could not go to the table");
        return;
    }
    _record.Add("sevens " + std::to_string(report->FirstUid));
    _gd->SetCardCoord(false);
    for (const auto& [seat, card] : report->Sevens)
        Lay(card, LayTime, true);
    // Any hand may have lost a seven, so all of them are animated, not just that of the first
    // seat.
    for (const auto& p : _pm->Players)
        _cm->AnimateHand(_cm->HandOf(p->Uid), LayTime);
    SoundManager::Instance().Play("card_move");
    _cm->SetSortingOrderAll();
}

void GameManager::Send7_Update() {
    if (!CardsStopped()) return;
    HighlightTurn();
    ChangeState(States::Select);
}

// ---- a turn ----

void GameManager::Select_Enter() {
    TurnPlayer().SelectBegin();
}

void GameManager::Select_Update() {
    CommonPlayer& p = TurnPlayer();
    // Any result but 1 means there is no decision yet; the state stays and asks again at the next
    // update.
    if (p.SelectDo(_actSelect) != 1) return;
    const auto report = GetTable().Select(p.Uid, _actSelect);
    if (!report) {
        // Every seat decides on the table's own marks, and a move from elsewhere is checked as it is taken.
        Engine::Log::Error("Sevens: a move the table refuses from seat " + std::to_string(p.Uid));
        return;
    }
    _record.Add(MoveLine(p.Uid, report->Action));
    if (report->Action.IsPass) {
        _gd->SetPassNum(p.DispIndex, report->PassNum);
        _gd->SetJudgePanel(p.DispIndex, GameDraw::JudgeType::Pass);
        SoundManager::Instance().Play("pass");
    } else {
        // With false the human's other cards keep their places, while another seat's hand closes
        // the gap; AnimateHand below then plays that movement.
        _gd->SetCardCoord(false);
        Lay(report->Action.TargetCard, LayTime, true);
        if (report->Action.WithJoker) Lay(CardID::Joker, LayTime, true);
        SoundManager::Instance().Play("card_send");
        _cm->AnimateHand(_cm->HandOf(p.Uid), HandCloseTime);
    }
    _cm->SetSortingOrderAll();
    GoToCardAnimState(States::Judge);
}

// Also when the game is left in the middle of a turn; nothing when it has already been ended.
void GameManager::Select_Exit() {
    // TurnPlayer needs a seat to refer to. Once the players are gone or the turn is past their
    // count there is none, so the guard must come first.
    if (_pm->Players.empty() || GetTable().Info.TurnUid >= _pm->Count()) return;
    TurnPlayer().SelectEnd();
}

void GameManager::Judge_Update() {
    Table& table = GetTable();
    // Taken before Judge runs, so that the marks below go to the seat that was judged, whatever
    // the step does to the turn.
    const int turn = table.Info.TurnUid;
    const auto report = table.Judge();
    if (!report) {
        Engine::Log::Error("Sevens: a judgement out of turn");
        return;
    }
    if (report->JokerTakerUid >= 0) {
        // The holder of the joker's card lays it and takes the joker, face up only for the human here.
        _gd->SetCardCoord(false);
        // A negative JokerTakerUid means nobody takes the joker. Otherwise the joker travels as
        // part of the taker's hand, so its face is set before AnimateHand.
        Lay(report->JokerCard, LayTime, true);
        CardData* joker = _cm->Of(CardID::Joker);
        joker->SetIsHeads(_pm->At(report->JokerTakerUid).IsMan());
        _cm->AnimateHand(_cm->HandOf(report->JokerTakerUid), LayTime);
        SoundManager::Instance().Play("card_move");
    }
    const int d = _pm->At(turn).DispIndex;
    // The foul is tested before the goal, so a report with both set shows the foul. Its cards are
    // laid without priority, below the ones that move with it.
    if (report->IsFoul) {
        _gd->SetCardCoord(false);
        for (CardID c : report->LaidOut)
            Lay(c, LayTime, false);
        _gd->SetJudgePanel(d, GameDraw::JudgeType::Foul);
        SoundManager::Instance().Play("foul");
    } else if (report->IsGoal) {
        _gd->SetJudgePanel(d, GameDraw::JudgeType::Goal);
        SoundManager::Instance().Play("goal");
    }
    _cm->SetSortingOrderAll();
    GoToCardAnimState(States::TurnManager);
}

void GameManager::TurnManager_Enter() {
    const auto report = GetTable().TurnManager();
    if (!report) {
        Engine::Log::Error("Sevens: the turn could not pass on");
        return;
    }
    // Kept for TurnManager_Update, which picks the next state from it: the report itself is gone
    // by then.
    _roundOver = report->IsRoundOver;
    _gi->Sync();
    const int d = TurnPlayer().DispIndex;
    // Clears what the seat now on turn still shows, such as its last pass. At the round's end the
    // marks stay until EndRound hides them.
    if (!_roundOver) _gd->SetJudgePanel(d, GameDraw::JudgeType::None);
    _gd->SetTurnPlayerWindow(d, true);
}

void GameManager::TurnManager_Update() {
    ChangeState(_roundOver ? States::DispWinner : States::Select);
}

// ---- the round's end ----

void GameManager::DispWinner_Enter() {
    BeginTimedState();
    const GameInfo& info = GetTable().Info;
    auto& t = GetApp().Texts();
    if (info.IsGameEnd())
        _gd->DispRoundFinishInfo(t.Text(Tavirone::Term::GameEnd), Palette::Gold);
    else
        _gd->DispRoundFinishInfo(RoundOverText(t, info.Round), Palette::Gold);
}

void GameManager::DispResult_Enter() {
    Table& table = GetTable();
    // The round has to be closed before the points are shown and recorded, as the lines below read
    // the seats and rankings it leaves.
    if (!table.EndRound()) Engine::Log::Error("Sevens: a round's result before its end");
    for (const auto& p : _pm->Players)
        _gd->SetRoundPoint(p->DispIndex, table.Seats[static_cast<size_t>(p->Uid)].RoundPoint);
    const Reward reward = _saveData->RecordRound(table, _pm->MyUid);
    // Totals and the game's reward belong to the last round only. A win is a TotalRanking of 1, so
    // a shared first place counts as one.
    if (table.Info.IsGameEnd()) {
        std::vector<int> totals;
        for (const Seat& s : table.Seats)
            totals.push_back(s.RoundPoint);
        _record.EndGame(std::move(totals));
        RewardGameEnd(table.Seats[static_cast<size_t>(_pm->MyUid)].TotalRanking == 1, false, reward.Exp, reward.Coin);
    }
    OpenResult();
}

void GameManager::EndRoundProcess() {
    _gd->EndRound();
    _cm->EndRound();
}

}  // namespace Tavirone::Sevens
