/*
 * Turns the local human's button presses and taps into the decisions the flow polls for, and
 * builds the seats when a game begins. A bidding turn clears the answer slot on the shared
 * GameInfoComponent as it opens, each poll looks there for a new answer, and the end hides the
 * controls again. The exchange and the play read touches through the cards manager instead. Each
 * poll first asks whether the brain must decide, and only otherwise reads the input. Awake has to
 * run before BeginGame, which uses the components it looks up.
 */
#include "games/napoleon/players_manager.h"

#include "core/input/mouse_input.h"
#include "core/tricks/tap_play.h"
#include "core/widgets/information_window.h"
#include "engine/app.h"
#include "games/napoleon/cards_manager.h"
#include "games/napoleon/game_draw.h"
#include "games/napoleon/game_info.h"

namespace Tavirone::Napoleon {

// ---- the human ----

ManPlayer::ManPlayer(GameInfoComponent& gi, CardsManager& cm, const AIGame& memory, MouseInput& mouse, int uid,
                     std::string name, int playerId, std::function<double()> now, OnlineSeats* online)
    : ComPlayer(
          gi.table, memory, uid, AltComType, AltComLevel, std::move(now), [] { return 0.0f; }, [] { return 0.0f; },
          std::move(name), online),
      _gi(gi),
      _cm(cm),
      _mouse(mouse) {
    // Single play passes -1 here; online the seating hands in the player's id.
    PlayerId = playerId;
    Type = PlayerCategory::Man;
}

CardList ManPlayer::MyHand() const {
    return _cm.HandOf(Uid);
}

bool ManPlayer::IsBrainsTurn() const {
    return IsBrainsTurnForHuman(_online);
}

void ManPlayer::CandidateBegin() {
    // An answer left over from an earlier turn would otherwise be taken by the first poll.
    _gi.ManCandidate.reset();
    _gi.ForceCandidateFlag = false;
    _gi.IsManCandidateTurn = true;
    // Nothing outbids twenty spades.
    const bool top =
        _table.IsExistCandidate && _table.NowCandidateNum == MaxCandidateNum && _table.NowCandidateSuit == Suit::Spade;
    // At twenty spades GetCandidateMinNum gives 21 for any suit, so only the pass button stays. At
    // twenty hearts a bid of twenty spades is still open, so the declare button shows.
    _gi.candidateButton.SetVisible(!top);
    _gi.passButton.SetVisible(true);
    if (auto* bar = InformationWindow::Instance()) bar->Set(DeclareOrPassPrompt);
    if (_online) _online->BeginTimedDecision(OnlineLimitTimeCandidate);
}

// Takes the answer out of the slot, so that one press decides one turn, and sends it on when
// online.
int ManPlayer::TakeAnswer(ActionCandidate& action) {
    if (!_gi.ManCandidate) return 0;
    action = *_gi.ManCandidate;
    // The seat is stamped before the send, so the flow's record and the move sent out both name
    // this seat, whatever the slot held.
    action.declaration.Seat = Uid;
    _gi.ManCandidate.reset();
    if (_online) _online->SendCandidate(Uid, {action.IsPass, action.declaration});
    return 1;
}

int ManPlayer::CandidateDo(ActionCandidate& action) {
    if (IsBrainsTurn()) {
        EndBidding();
        // CandidateBegin above doesn't call the base one, so the start time and the wait stay zero
        // and IsThinking is false once the clock is past zero.
        return ComPlayer::CandidateDo(action);
    }
    return TakeAnswer(action);
}

// May run more than once in a turn: on a poll where the brain takes over, and again from the
// phase's End. Whatever is added here must bear being repeated.
void ManPlayer::EndBidding() {
    _gi.EndBidding();
    if (_online) _online->EndTimedDecision();
    if (auto* bar = InformationWindow::Instance()) bar->Clear();
}

void ManPlayer::CandidateEnd() {
    EndBidding();
}

void ManPlayer::ForceCandidateBegin() {
    _gi.ManCandidate.reset();
    _gi.ForceCandidateFlag = true;
    _gi.IsManCandidateTurn = true;
    _gi.candidateButton.SetVisible(true);
    // With no pass button the human can only declare; ForceCandidateDo still drops a pass that
    // reaches the slot.
    _gi.passButton.SetVisible(false);
    if (auto* bar = InformationWindow::Instance()) bar->Set(MustDeclarePrompt);
    if (_online) _online->BeginTimedDecision(OnlineLimitTimeCandidate);
}

int ManPlayer::ForceCandidateDo(ActionCandidate& action) {
    if (IsBrainsTurn()) {
        EndBidding();
        return ComPlayer::ForceCandidateDo(action);
    }
    // A forced declaration is never a pass.
    if (_gi.ManCandidate && _gi.ManCandidate->IsPass) _gi.ManCandidate.reset();
    // A pass dropped above leaves the slot empty, so this answers 0 and the turn goes on waiting.
    return TakeAnswer(action);
}

void ManPlayer::ForceCandidateEnd() {
    EndBidding();
}

void ManPlayer::ChangeCardsBegin() {
    _gi.IsDiscardCards = false;
    _gi.discardButton.SetVisible(true);
    // Shown but dead at first: nothing has been chosen yet, and WidowSize cards have to be.
    _gi.discardButton.SetInteractable(false);
    if (auto* bar = InformationWindow::Instance()) bar->Set(DiscardPrompt);
    _cm.SetMousePointedUid(-1);
    if (_online) _online->BeginTimedDecision(OnlineLimitTimeChange);
}

int ManPlayer::ChangeCardsDo(ActionChange& action) {
    const CardList hand = MyHand();
    // Tested before the touches are read, so a half-made choice is ignored once the brain takes
    // over. Its marks stay on the cards until ChangeCardsEnd.
    if (IsBrainsTurn()) {
        _gi.discardButton.SetVisible(false);
        return ComPlayer::ChangeCardsDo(action);
    }
    const auto chosen = _cm.ChooseByTouch(hand, _mouse, _gi.discardButton, _gi.IsDiscardCards, WidowSize);
    if (!chosen) return 0;
    // The record belongs to the caller and may hold cards already; without the clear they would be
    // sent along with the chosen ones.
    action.ChangeCards.clear();
    for (const CardData* c : *chosen)
        action.ChangeCards.push_back(static_cast<CardID>(c->Uid));
    _gi.discardButton.SetVisible(false);
    if (_online) _online->SendChange(action.ChangeCards);
    return 1;
}

// Whoever decided, no card stays framed: the human's marks go with the exchange.
void ManPlayer::ChangeCardsEnd() {
    // Goes through all the cards and not just the hand, so a mark is released even if its card has
    // already left the hand.
    for (CardData* c : _cm.AllCards)
        if (c->IsSelected) _cm.ReleaseSelected(*c);
    _gi.discardButton.SetVisible(false);
    _gi.IsDiscardCards = false;
    if (_online) _online->EndTimedDecision();
    if (auto* bar = InformationWindow::Instance()) bar->Clear();
}

void ManPlayer::SelectBegin() {
    Tricks::BeginTapPlaySeat(
        _cm, _online, MyHand(),
        [this](const CardData& c) { return _table.IsSelectable(Uid, static_cast<CardID>(c.Uid)); }, PlayPrompt,
        OnlineLimitTimeSelect);
}

int ManPlayer::SelectDo(ActionSelect& action) {
    // The brain's choice is handed over as a callback, so a tapped card and a card from DecidePlay
    // come back the same way; an empty result means no decision yet.
    const auto card =
        Tricks::TapPlaySeat(_cm, _online, _mouse, MyHand(), Uid, IsBrainsTurn(), [this] { return DecidePlay(); });
    if (!card) return 0;
    action.TargetCard = *card;
    return 1;
}

void ManPlayer::SelectEnd() {
    Tricks::EndTapPlaySeat(_cm, _online);
}

// ---- the seats ----

void PlayersManager::Awake() {
    PlayerNum = MaxPlayerNum;
    _gi = GetScene().Get<GameInfoComponent>();
    _gd = GetScene().Get<GameDraw>();
    _cm = GetScene().Get<CardsManager>();
}

// `memory` must be set before this call, as it is dereferenced for the seats' minds. An empty
// Seating means single play; otherwise `online` is given to every seat made.
void PlayersManager::BeginGame() {
    auto& app = GetApp();
    auto* mouse = GetScene().Get<MouseInput>();
    auto now = [&app] { return app.Time(); };
    // The wait is looked up when a seat asks for it, so a function set later still counts, and an
    // unset one gives no wait instead of throwing. The seats keep this closure, which points back
    // at the manager.
    auto bid = [this] { return thinkCandidate ? thinkCandidate() : 0.0f; };
    auto play = [this] { return thinkSelect ? thinkSelect() : 0.0f; };
    const AIGame& mind = *memory;
    PlayerNum = MaxPlayerNum;
    int first = onlineFirstCandidate;
    if (Seating.empty()) {
        // Drawn before SeatSingle uses the same generator; swapping the two would change the
        // outcome for a given seed.
        first = app.Rng().Range(0, SeatCount);
        SeatSingle(
            app.Rng(),
            [&](int uid) -> std::unique_ptr<CommonPlayer> {
                return std::make_unique<ManPlayer>(*_gi, *_cm, mind, *mouse, uid, PlayerName, -1, now);
            },
            [&](int uid, const ComInfo& info) -> std::unique_ptr<CommonPlayer> {
                auto seat = std::make_unique<ComPlayer>(_gi->table, mind, uid, info.aiType, info.aiLevel, now, bid,
                                                        play, info.label);
                seat->ComUid = info.uid;
                return seat;
            });
    } else {
        SeatOnlineTakingMoves(
            [&](int uid, int playerId) -> std::unique_ptr<CommonPlayer> {
                return std::make_unique<ManPlayer>(*_gi, *_cm, mind, *mouse, uid, PlayerName, playerId, now, online);
            },
            [&](int uid, const std::string& name, const ComInfo* profile) {
                // A seat that comes without a computer profile still gets a mind, the Alt type and
                // level, so the brain can play for it if this device has to decide.
                return std::make_unique<NetPlayer>(
                    _gi->table, mind, uid, profile ? profile->aiType : ComPlayer::AltComType,
                    profile ? profile->aiLevel : ComPlayer::AltComLevel, now, bid, play, name, online);
            });
    }
    // The seat drawn; each round's bidding opens one seat after the last round's, the first round's after it.
    _gi->table.BeginGame(first, MyUid);
    UpdatePlayersName();
    // The plates go by DispIndex, the place on the screen, and not by uid.
    for (auto& p : Players) {
        _gd->SetPlayerTextColor(p->DispIndex, GameDraw::White());
        _gd->SetRoundPoint(p->DispIndex, 0);
        p->BeginGame();
    }
}

void PlayersManager::UpdatePlayersName() {
    for (auto& p : Players)
        _gd->SetPlayerName(p->DispIndex, p->Name);
}

}  // namespace Tavirone::Napoleon
