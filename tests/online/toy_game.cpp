/*
 * Runs a small card game over the online room layer as a state machine, with its settings dialog
 * and the scene that holds them. Awake describes the game to the client and binds a handler to
 * each state; a game then goes from BeforeGame through rounds of deal, pass, tricks and result to
 * DispWinner. In the pass and the tricks, a seat's card is either decided here and sent, or taken
 * from the client after a check against that seat's hand. Hands, points and log advance by these
 * moves on every client, so a change to the order of applying or sending them must hold for all
 * clients alike.
 */
#include "tests/online/toy_game.h"

#include <algorithm>

#include "core/dialogs/common_dialogs.h"
#include "core/input/mouse_input.h"
#include "core/sound/sound_manager.h"
#include "core/widgets/information_window.h"
#include "engine/app.h"

namespace Tavirone::Testing::Toy {

namespace {
constexpr const char* RoundsKey = "rounds";  // the toy's one rule: how many rounds (also "rnum")
constexpr const char* SlowKey = "slow";      // a rule the lobby does not list
}  // namespace

void GameManager::Awake() {
    GameManagerBase::Awake();
    auto& scene = GetScene();
    _room = scene.Get<OnlineRoom>();
    _client = scene.Get<OnlineGameClientBase>();
    _info = scene.Get<GameInfoOnline>();
    _room->SetGame(this);

    // These limits are repeated elsewhere and must change together: six seats in the pass reader
    // and the seatText loops, 52 cards in both readers and the deal, and two or three rounds in
    // the settings dialog, which adds 2 to its index.
    auto& shape = _client->shape;
    shape.gameId = gameID;
    shape.minSeats = 2;
    shape.maxSeats = 6;
    shape.roundChoices = {2, 3};
    shape.nowRoundAtCreation = true;
    shape.comProfileCount = ComProfiles;
    _client->deckSize = 52;
    // One pass event may carry several seats, under the keys c0 to c5. The whole event is refused
    // if a card is out of range, if no seat is found, or if some entry was not read as a seat:
    // {c0: 5, c2: 17} gives two moves, but with a third, unknown key the sizes 2 and 3 differ.
    _client->AddMoveReader(Code::Pass, [](const Rooms::EventPayload& p) -> std::optional<std::vector<SeatMove>> {
        std::vector<SeatMove> out;
        for (int seat = 0; seat < 6; ++seat)
            if (auto card = Online::ReadByte(p, "c" + std::to_string(seat))) {
                if (*card >= 52) return std::nullopt;
                out.push_back({seat, PassMove{*card}});
            }
        if (out.empty() || out.size() != p.size()) return std::nullopt;
        return out;
    });
    // A play event carries one seat and one card and nothing else. Whether the seat holds the card
    // is checked later, when Turn_Update takes the move.
    _client->AddMoveReader(Code::Play, [](const Rooms::EventPayload& p) -> std::optional<std::vector<SeatMove>> {
        const auto seat = Online::ReadByte(p, "puid");
        const auto card = Online::ReadByte(p, "cuid");
        if (!seat || !card || *card >= 52 || p.size() != 2) return std::nullopt;
        return std::vector<SeatMove>{{*seat, PlayMove{*card}}};
    });

    _fsm.State(States::Init).Enter(&GameManager::Init_Enter);
    _fsm.State(States::Title).Enter(&GameManager::ShowTitle).Exit(&GameManager::HideTitle);
    BindOnlineStates(_fsm, *_room);
    _fsm.State(States::BeforeGame).Enter(&GameManager::BeforeGame_Enter);
    _fsm.State(States::BeforeRound).Enter(&GameManager::BeforeRound_Enter).Update(&GameManager::BeforeRound_Update);
    _fsm.State(States::ChangeCards).Enter(&GameManager::Pass_Enter).Update(&GameManager::Pass_Update);
    _fsm.State(States::TurnManager).Enter(&GameManager::Turn_Enter).Update(&GameManager::Turn_Update);
    _fsm.State(States::DispResult).Enter(&GameManager::RoundResult_Enter).Update(&GameManager::RoundResult_Update);
    _fsm.State(States::DispWinner).Enter(&GameManager::GameOver_Enter);

    scene.Controls().Find<Engine::ButtonControl>("onlineButton").OnClick([this] { OnClickOnlineButton(); });
    backToTitleButton.OnClick([this] { OnClickBackButton(); });
}

void GameManager::Start() {
    GameManagerBase::Start();
    StartFlow();
}

void GameManager::Init_Enter() {
    ChangeState(States::Title);
}

void GameManager::OnClickOnlineButton() {
    if (CurrentState() != States::Title) return;
    lostConnection = false;
    _room->OnClickOnlineButton();
}

void GameManager::OnClickBackButton() {
    _room->OnClickBackButton();
}

// Reaching the title while inGame is still set counts as a lost connection. GameOver_Enter and
// EndGame clear inGame, so a title reached after either of them does not count.
void GameManager::GoToOnlineState(VersusStates state) {
    if (state == States::Title && inGame) lostConnection = true;
    ChangeState(state);
}

void GameManager::WriteRuleProperties(Rooms::Properties& props, std::vector<std::string>& listed) const {
    props[RoundsKey] = int32_t(roundCount);
    props[SlowKey] = false;
    listed.push_back(RoundsKey);
}

void GameManager::ResetRulesToDefaults() {
    seatCount = 4;
    roundCount = 2;
}

// Refuses properties whose round count is absent or disagrees with the room's info. With apply
// false it fills only the icons and leaves the current settings alone; with apply true it also
// takes over the seats and rounds.
bool GameManager::ReadRuleProperties(const Rooms::Properties& props, const Online::RoomInfo& info, bool apply,
                                     std::vector<std::string>& icons) {
    const auto rounds = Online::PropInt(props, RoundsKey);
    if (!rounds || *rounds != info.roundCount) return false;
    if (apply && !Online::PropFlag(props, SlowKey)) return false;  // unlisted: only a joined room has it
    icons = {"Icon/record", "", "Icon/auto"};
    if (apply) {
        seatCount = info.seatCount;
        roundCount = info.roundCount;
    }
    return true;
}

// --- a game --------------------------------------------------------------------------------------------------

void GameManager::BeforeGame_Enter() {
    // From here on _seats, the number of seats the room really gave, sizes every per-seat vector
    // and wraps every turn; seatCount is only what was asked for.
    const auto& seats = _room->SeatPlayers(seatCount);
    _seats = static_cast<int>(seats.size());
    points.assign(_seats, 0);
    log.clear();
    finalPoints.clear();
    inGame = true;
    _round = 0;
    _room->OnBeforeGame();
    ShowSeats();
    ChangeState(States::BeforeRound);
}

void GameManager::BeforeRound_Enter() {
    ++_round;
    _room->OnBeforeRound(_round);
}

void GameManager::BeforeRound_Update() {
    // Runs on each update until a deal is there, so nothing may change before the check below.
    auto deal = _room->DealWhenReady([this] { return GetApp().Rng().ShuffledIndices(52); });
    if (!deal) return;  // a guest waits for the master's deal
    // Each seat takes a consecutive block of the shuffled deck: seat 2 gets the indices 6, 7 and
    // 8. Six seats use 18 of the 52 cards, and only the dealt ones are logged.
    hands.assign(_seats, {});
    for (int s = 0; s < _seats; ++s)
        for (int k = 0; k < CardsEach; ++k)
            hands[s].push_back((*deal)[s * CardsEach + k]);
    std::string d = "deal";
    for (int i = 0; i < _seats * CardsEach; ++i)
        d += " " + std::to_string((*deal)[i]);
    log.push_back(d);
    ChangeState(States::ChangeCards);
}

// The hand must not be empty, as the result of the search is dereferenced. No chance is involved:
// a hand of 4, 17 and 50 gives 4 for the pass and 50 for a play.
int GameManager::Brain(int seat, bool pass) const {
    const auto& h = hands[seat];
    return pass ? *std::min_element(h.begin(), h.end()) : *std::max_element(h.begin(), h.end());
}

bool GameManager::Holds(int seat, int card) const {
    const auto& h = hands[seat];
    return std::find(h.begin(), h.end(), card) != h.end();
}

void GameManager::Pass_Enter() {
    // -1 marks a seat that has not decided; 0 is a real card, so tests must compare with -1 or use
    // >= 0.
    _pass.assign(_seats, -1);
    _choice.Begin(_seats);
    // The moment is drawn once on entry; drawn in the update, it would move with every frame.
    _decideAt = GetApp().Time() + GetApp().Rng().Value() * maxHumanPause;
}

// Collects the choices over many updates, in whatever order they arrive, and moves no card until
// the last one is in. Choices made here are marked for sending; those taken from the client are
// not, so they are not sent back.
void GameManager::Pass_Update() {
    const int mine = _client->MySeat();
    for (int s = 0; s < _seats; ++s) {
        if (_pass[s] >= 0) continue;
        if (s == mine) {
            // The temporary leave flag skips the pause and hands the choice to Brain.
            if (GetApp().Time() < _decideAt && !_info->LeaveTempFlag) continue;
            const auto& h = hands[s];
            _pass[s] = _info->LeaveTempFlag ? Brain(s, true) : h[GetApp().Rng().Range(0, static_cast<int>(h.size()))];
            _choice.MarkDecidedHere(s);
        } else if (_client->ShouldBrainDecide(s)) {
            _pass[s] = Brain(s, true);
            _choice.MarkDecidedHere(s);
        } else if (auto m = _client->TakeMove<PassMove>(s, Code::Pass,
                                                        [&](const PassMove& p) { return Holds(s, p.card); })) {
            _pass[s] = m->card;
        }
        // EndGame clears the hands, so going on to the next seat would index an empty vector.
        if (!inGame) return;  // the game has ended under this step
    }
    // Every seat decided here goes out before the choice ends, also those decided by a master that just took over.
    if (auto unsent = _choice.Unsent(); !unsent.empty()) {
        Rooms::EventPayload p;
        for (int s : unsent)
            p["c" + std::to_string(s)] = static_cast<uint8_t>(_pass[s]);
        _client->SendMove(Code::Pass, p);
        // Later updates may still wait for other seats; without this mark they would send the same
        // choices again.
        _choice.MarkSent(unsent);
    }
    if (std::find(_pass.begin(), _pass.end(), -1) != _pass.end()) return;
    // All choices were made from the hands as dealt, so no seat can pass on a card it has just
    // received. Cards are unique, so finding one by value is enough. With four seats, seat 3
    // passes to seat 0, and every hand ends with three cards again.
    for (int s = 0; s < _seats; ++s) {
        auto& h = hands[s];
        h.erase(std::find(h.begin(), h.end(), _pass[s]));
        hands[(s + 1) % _seats].push_back(_pass[s]);
        log.push_back("pass " + std::to_string(s) + " " + std::to_string(_pass[s]));
    }
    // The first lead moves on by one seat each round: seat 0 in round 1, seat 1 in round 2, and
    // with two seats back to seat 0 in round 3.
    _leader = (_round - 1) % _seats;
    _trickCount = 0;
    ChangeState(States::TurnManager);
}

// Also called directly by Turn_Update for the next trick of a round, so _trickCount must not be
// reset here. _leader has to be set before the call.
void GameManager::Turn_Enter() {
    _turn = _leader;
    _played = 0;
    _bestSeat = -1;
    // Below every card, so the first one played always becomes the best, even card 0.
    _bestCard = -1;
    _humanTiming = false;
}

// The one place where a play changes the game, for local and received moves alike. The card must
// be in the hand, since the result of the search is erased unchecked. If four seats play 12, 40, 7
// and 33 starting from seat 3, the best is 40 and its seat is 0.
void GameManager::ApplyPlay(int seat, int card) {
    auto& h = hands[seat];
    h.erase(std::find(h.begin(), h.end(), card));
    log.push_back("play " + std::to_string(seat) + " " + std::to_string(card));
    if (card > _bestCard) {
        _bestCard = card;
        _bestSeat = seat;
    }
    // The next decision of the human seat then starts with a fresh pause and time limit.
    _humanTiming = false;
    ++_played;
    _turn = (_turn + 1) % _seats;
}

void GameManager::Turn_Update() {
    // A full trick is settled on the update after its last play, before anyone is asked for a
    // card. The winner leads the next trick, and after the third the hands are empty and the round
    // ends.
    if (_played == _seats) {
        ++points[_bestSeat];
        _leader = _bestSeat;
        if (++_trickCount == CardsEach) return ChangeState(States::DispResult);
        return Turn_Enter();
    }
    const int s = _turn;
    int card = -1;
    if (s == _client->MySeat()) {
        // Starts the pause and the time limit once per decision; the flag keeps later updates from
        // restarting them.
        if (!_humanTiming) {
            _humanTiming = true;
            _decideAt = GetApp().Time() + GetApp().Rng().Value() * maxHumanPause;
            _info->BeginDecision(PlayLimitSeconds);
        }
        // Called on every update of the decision, before the leave flag is looked at, so that flag
        // cannot short-circuit it.
        const bool timeUp = _info->UpdateDecision();
        if (_info->LeaveTempFlag || timeUp) {
            card = Brain(s, false);
        } else if (GetApp().Time() >= _decideAt) {
            const auto& h = hands[s];
            card = h[GetApp().Rng().Range(0, static_cast<int>(h.size()))];
        }
        // Still thinking: the decision stays open and the next update asks again.
        if (card < 0) return;
        _info->EndDecision();
    } else if (_client->ShouldBrainDecide(s)) {
        card = Brain(s, false);
    } else if (auto m =
                   _client->TakeMove<PlayMove>(s, Code::Play, [&](const PlayMove& p) { return Holds(s, p.card); })) {
        ApplyPlay(s, m->card);
        return;
    } else {
        return;
    }
    // Only cards decided here get this far; a received move was applied and returned above, so it
    // is not sent a second time.
    _client->SendMove(Code::Play, {{"puid", static_cast<uint8_t>(s)}, {"cuid", static_cast<uint8_t>(card)}});
    ApplyPlay(s, card);
}

void GameManager::RoundResult_Enter() {
    BeginTimedState();
    if (auto* bar = InformationWindow::Instance()) {
        std::string text;
        for (int p : points)
            text += std::to_string(p) + " ";
        bar->Set(text);
    }
}

void GameManager::RoundResult_Update() {
    // _round counts from 1. With two rounds, the first result leads back to BeforeRound, which
    // raises it to 2, and the second leads to DispWinner.
    const bool last = _round >= roundCount;
    if (StateElapsed() < _room->ResultAdvanceSeconds(last)) return;
    if (!last) return ChangeState(States::BeforeRound);
    ChangeState(States::DispWinner);
}

void GameManager::GameOver_Enter() {
    finalPoints = points;
    ++gamesFinished;
    // Cleared before the room is told, so that a way back to the title from there is not taken for
    // a lost connection.
    inGame = false;
    _room->OnGameResultLeft(true);
}

// Leaves points and log as they were; BeforeGame_Enter resets those when the next game starts.
void GameManager::EndGame() {
    inGame = false;
    hands.clear();
    for (int i = 0; i < 6; ++i)
        GetScene().Controls().Find<Engine::TextControl>("seatText[" + std::to_string(i) + "]").SetText("");
}

void GameManager::OnSeatDeparted(int seat) {
    (void)seat;
    ++departuresSeen;  // seen at each client's own time: not part of what all must agree on
}

void GameManager::SetSeatNameColor(int seat, bool active) {
    auto text = GetScene().Controls().FindOptional<Engine::TextControl>("seatText[" + std::to_string(seat) + "]");
    if (text.Valid()) text.SetColor(active ? Engine::Color::Rgb(0xF4F1E6) : Engine::Color::Rgb(0xC62828));
}

void GameManager::ShowSeats() {
    const auto& seats = _client->Seats();
    for (int i = 0; i < 6; ++i) {
        auto text = GetScene().Controls().FindOptional<Engine::TextControl>("seatText[" + std::to_string(i) + "]");
        if (!text.Valid()) continue;
        if (i >= static_cast<int>(seats.size())) {
            text.SetText("");
            continue;
        }
        const auto& s = seats[i];
        // A seat without a player number is shown as a computer, counted from 1: comUid 0 reads
        // "CPU 1".
        text.SetText(s.playerNumber > 0 ? s.name : "CPU " + std::to_string(s.comUid + 1));
        // Only a network seat can be shown as inactive; every other type gets the active colour.
        SetSeatNameColor(i, s.type != Online::SeatType::Net || s.active);
    }
}

// --- settings ------------------------------------------------------------------------------------------------

void SettingsDialog::Start() {
    OnlineSettingsDialogBase::Start();
    _seats = FindSwitch("seatNumSwitch");
    _rounds = FindSwitch("roundNumSwitch");
}

void SettingsDialog::Open() {
    // Index 2 stands for four seats and index 0 for two rounds, the same defaults as
    // ResetRulesToDefaults.
    _seats->SetSelectedIndex(2);
    _rounds->SetSelectedIndex(0);
    OnlineSettingsDialogBase::Open();
}

void SettingsDialog::OnClickInitializeSettingsButton() {
    _seats->SetSelectedIndex(2);
    _rounds->SetSelectedIndex(0);
    OnlineSettingsDialogBase::OnClickInitializeSettingsButton();
}

void SettingsDialog::OnClickSettingsFinished() {
    auto* gm = GetScene().Get<GameManager>();
    // Both choices start at 2, so the index is shifted by that much. They are stored before the
    // base handler runs, so that it finds the new values if it asks the game for them.
    gm->seatCount = _seats->SelectedIndex() + 2;
    gm->roundCount = _rounds->SelectedIndex() + 2;
    OnlineSettingsDialogBase::OnClickSettingsFinished();
}

// --- the scene -----------------------------------------------------------------------------------------------

class ToyScene : public Engine::Scene {
  public:
    explicit ToyScene(Engine::App& app) : Scene(app, "Toy") {}
    // The names given to the switches are the keys SettingsDialog::Start looks up, and
    // GameManager::Awake expects the room, the client and the game info to be in the scene.
    void Build() override {
        Add<MouseInput>();
        Add<InformationWindow>();
        Add<CommonSimpleDialog>();
        Add<CommonSimpleDialog>("errorDialog");
        Add<CommonSimpleDialog>("connectionErrorDialog");
        Add<LobbyDialog>();
        Add<RoomDialog>();
        Add<PasswordDialog>();
        Add<LeaveRoomDialog>();
        Add<LoadingWindow>();
        Add<GameInfoOnline>();
        Add<ButtonSwitch>("privateSwitch");
        Add<ButtonSwitch>("limitTimeSwitch");
        Add<ButtonSwitch>("seatNumSwitch");
        Add<ButtonSwitch>("roundNumSwitch");
        Add<SettingsDialog>();
        Add<OnlineGameClientBase>();
        Add<OnlineRoom>();
        Add<GameManager>();
    }
};

const Engine::SceneRegistry& Registry() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static Engine::SceneRegistry r = [] {
        Engine::SceneRegistry reg;
        reg.Add({"Toy", "tests/Toy.qml", [](Engine::App& a) { return std::make_unique<ToyScene>(a); }});
        return reg;
    }();
    return r;
}

}  // namespace Tavirone::Testing::Toy
