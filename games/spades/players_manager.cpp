/*
 * Seats the players of a game and turns the human's input into the answers the turn flow polls
 * for. In the double-nil and bid phases Begin resets fields of the shared GameInfoComponent and
 * shows the controls, Do watches those fields, and End hides the controls again. In the play phase
 * the hand itself is the control: Begin marks what may be played and Do waits for a push on a
 * pointed card.
 */
#include "games/spades/players_manager.h"

#include "core/input/mouse_input.h"
#include "core/widgets/information_window.h"
#include "engine/app.h"
#include "games/spades/game_draw.h"
#include "games/spades/game_info.h"
#include "games/spades/terms.h"

namespace Tavirone::Spades {

namespace {

// Without an information window the message is dropped, and play goes on.
void ShowMessage(const GameInfoComponent& gi, const char* term) {
    if (auto* bar = InformationWindow::Instance()) bar->Set(gi.GetApp().Texts().Text(term));
}
void ClearMessage() {
    if (auto* bar = InformationWindow::Instance()) bar->Clear();
}

}  // namespace

// ---- the human ----

ManPlayer::ManPlayer(GameInfoComponent& gi, CardsManager& cm, MouseInput& mouse, int uid, std::string name,
                     std::function<double()> now)
    : ComPlayer(
          gi.table, uid, 0, 0, 0, std::move(now), [] { return DefaultGameSpeed; }, std::move(name)),
      _gi(gi),
      _cm(cm),
      _mouse(mouse) {
    Type = PlayerCategory::Man;
}

CardList ManPlayer::MyHand() const {
    return _cm.HandOf(Uid);
}

void ManPlayer::SelectDoubleNilBegin() {
    // Both answers are cleared before the buttons show; one left from the last round would end the
    // phase on its first frame.
    _gi.IsLookCard = false;
    _gi.IsDoubleNil = false;
    _gi.doubleNilButton.SetVisible(true);
    _gi.lookCardButton.SetVisible(true);
    ShowMessage(_gi, Term::DoubleNilOrLook);
}

int ManPlayer::SelectDoubleNilDo() {
    // Only a declaration writes _isDoubleNil. After a look at the cards it keeps the false that
    // BeginRound gave it.
    if (_gi.IsDoubleNil) {
        _isDoubleNil = true;
        return 1;
    }
    return _gi.IsLookCard ? 1 : 0;
}

void ManPlayer::SelectDoubleNilEnd() {
    _gi.doubleNilButton.SetVisible(false);
    _gi.lookCardButton.SetVisible(false);
    ClearMessage();
}

void ManPlayer::SelectBidBegin() {
    if (_isDoubleNil) return;
    // -1 marks a bid not yet chosen, since 0 is a real answer: nil.
    _gi.Bid = -1;
    _gi.bidPanel.SetVisible(true);
    ShowMessage(_gi, Term::ChooseBid);
}

int ManPlayer::SelectBidDo() {
    if (_isDoubleNil) {
        _bid = NilBid;
        return 1;
    }
    if (_gi.Bid < 0) return 0;
    _bid = _gi.Bid;
    return 1;
}

void ManPlayer::SelectBidEnd() {
    // Begin showed neither panel nor prompt after a double nil, so there is nothing to take back.
    if (_isDoubleNil) return;
    _gi.bidPanel.SetVisible(false);
    ClearMessage();
}

void ManPlayer::SelectBegin() {
    _cm.SetMousePointedUid(-1);
    for (CardData* c : MyHand()) {
        // The whole hand is judged once, against the table as it stands when the turn begins.
        c->IsSelectable = _gi.table.IsSelectable(Uid, static_cast<CardID>(c->Uid));
        if (!c->IsSelectable) _cm.SetUnselectable(*c);
    }
    if (auto* bar = InformationWindow::Instance()) bar->Set(PlayPrompt);
}

// Pointing is worked out before the push is read, so one tap on a playable card plays it; a playable card under a
// greyed one cannot be reached through it.
int ManPlayer::SelectDo(ActionSelect& action) {
    CardData* pointed = _cm.PointedIn(MyHand(), _mouse);
    // A push with no card pointed at is ignored, and the phase goes on.
    if (!_mouse.IsPush() || !pointed) return 0;
    _cm.ReleasePointed(*pointed);
    action.action = ActionSelect::ActionType::Lead;
    action.hand = static_cast<CardID>(pointed->Uid);
    return 1;
}

void ManPlayer::SelectEnd() {
    // Every card is restored, not just the hand, so one that has already left the hand does not
    // stay greyed.
    for (CardData* c : _cm.AllCards) {
        c->IsSelectable = true;
        _cm.ReleaseUnselectable(*c);
    }
    ClearMessage();
}

// ---- the seats ----

void PlayersManager::Awake() {
    PlayerNum = MaxPlayerNum;
    _gi = GetScene().Get<GameInfoComponent>();
    _gd = GetScene().Get<GameDraw>();
    _cm = GetScene().Get<CardsManager>();
}

void PlayersManager::BeginGame() {
    auto& app = GetApp();
    auto* mouse = GetScene().Get<MouseInput>();
    auto now = [&app] { return app.Time(); };
    // The setting is looked up at each call, so a new speed counts from the next decision; with no
    // source set the default serves.
    auto speed = [this] { return gameSpeed ? gameSpeed() : DefaultGameSpeed; };
    PlayerNum = MaxPlayerNum;
    // The players keep the clock and speed functions after this method returns, so they get their
    // own copies.
    SeatSingle(
        app.Rng(),
        [&](int uid) -> std::unique_ptr<ComPlayer> {
            return std::make_unique<ManPlayer>(*_gi, *_cm, *mouse, uid, PlayerName, now);
        },
        [&](int uid, const ComInfo& info) -> std::unique_ptr<ComPlayer> {
            return std::make_unique<ComPlayer>(_gi->table, uid, info.aiType, info.aiLevel, info.uid, now, speed,
                                               info.label);
        });
    // The table starts its game before the players do, because their minds were built on this same
    // table.
    _gi->table.BeginGame(app.Rng().Range(0, SeatCount));
    UpdatePlayersName();
    for (auto& p : Players) {
        _gd->SetPlayerTextColor(p->DispIndex, GameDraw::White());
        p->BeginGame();
    }
}

void PlayersManager::UpdatePlayersName() {
    for (auto& p : Players)
        _gd->SetPlayerName(p->DispIndex, p->Name);
}

}  // namespace Tavirone::Spades
