/*
 * Provides the human seat and puts the players at the table. ManPlayer turns clicks and button
 * flags into decisions: the buttons and the suit dialog leave their result in the shared
 * GameInfoComponent, and the Do methods pick it up there and clear it. PlayersManager builds the
 * seats for a game and writes names and points to their plates.
 */
#include "games/dobon/players_manager.h"

#include "core/input/mouse_input.h"
#include "core/widgets/information_window.h"
#include "engine/app.h"
#include "games/dobon/cards_manager.h"
#include "games/dobon/dialogs.h"
#include "games/dobon/game_draw.h"
#include "games/dobon/game_info.h"
#include "games/dobon/terms.h"

namespace Tavirone::Dobon {

// ---- the human ----

ManPlayer::ManPlayer(GameInfoComponent& gi, CardsManager& cm, MouseInput& mouse, SelectSuitDialog& suitDialog, int uid,
                     std::string name, Engine::Random& rng, std::function<double()> now)
    : ComPlayer(
          gi.table, uid, 0, 0, rng, std::move(now), [] { return 0.0f; }, std::move(name)),
      _gi(gi),
      _cm(cm),
      _mouse(mouse),
      _suitDialog(suitDialog) {
    // The ComPlayer constructor has already set Com, so the kind is corrected here.
    Type = PlayerCategory::Man;
}

CardList ManPlayer::MyHand() const {
    return _cm.HandOf(Uid);
}

// Which cards may go down is the table's answer alone: a hand that may call Dobon marks no more cards for it.
void ManPlayer::MarkPlayable() {
    _cm.SetMousePointedUid(-1);
    for (CardData* c : MyHand()) {
        c->IsSelectable = _table.IsSelectable(Uid, static_cast<CardID>(c->Uid)) &&
                          (!_isQueensMode || RankOf(static_cast<CardID>(c->Uid)) == Rank::Queen);
        if (c->IsSelectable)
            _cm.ReleaseUnselectable(*c);
        else
            _cm.SetUnselectable(*c);
    }
}

void ManPlayer::SelectBegin() {
    _isQueensMode = false;
    // Clears presses left from an earlier turn, which SelectDo would otherwise take as this turn's
    // decision.
    _gi.IsDobon = _gi.IsQueen = _gi.IsPass = false;
    MarkPlayable();
    _gi.passButton.SetVisible(true);
    _gi.dobonButton.SetVisible(_table.IsDobonable(Uid));
    _gi.queenButton.SetVisible(_table.IsMultiQueens(Uid));
    auto* bar = InformationWindow::Instance();
    if (!bar) return;
    const Lead lead = _table.CurrentLead();
    if (!lead.IsTwoPending()) {
        bar->Set(PlayPrompt);
        return;
    }
    const auto& t = _gi.GetApp().Texts();
    bar->Set(t.Text(Term::DrawTwoFirst) + std::to_string(DrawCountFor(lead.TwoSequence)) + t.Text(Term::DrawTwoLast));
}

void ManPlayer::SelectBegin2() {
    _isQueensMode = false;
    _gi.IsPass = false;
    MarkPlayable();
    _gi.passButton.SetVisible(true);
    if (auto* bar = InformationWindow::Instance()) bar->Set(_gi.GetApp().Texts().Text(Term::AfterDraw));
}

// A clicked card is tested before the buttons, so it wins if both come in one frame. The queens
// button does not decide anything yet: it narrows the hand to queens, and the card clicked next is
// sent with IsQueens set. Dobon and pass keep the old TargetCard, as they choose no card.
bool ManPlayer::SelectDo(ActionSelect& action) {
    CardData* pointed = _cm.PointedIn(MyHand(), _mouse);
    if (_mouse.IsPush() && pointed) {
        _cm.ReleasePointed(*pointed);
        action = {false, _isQueensMode, false, static_cast<CardID>(pointed->Uid)};
        return true;
    }
    // The table is asked again at the press; a call it does not allow is dropped below.
    if (_gi.IsDobon && _table.IsDobonable(Uid)) {
        action = {true, false, false, action.TargetCard};
        return true;
    }
    _gi.IsDobon = false;
    if (_gi.IsQueen && !_isQueensMode && _table.IsMultiQueens(Uid)) {
        _gi.IsQueen = false;
        _isQueensMode = true;
        if (auto* bar = InformationWindow::Instance()) bar->Set(_gi.GetApp().Texts().Text(Term::ChooseQueen));
        _gi.queenButton.SetVisible(false);
        MarkPlayable();
    }
    if (_gi.IsPass) {
        _gi.IsPass = false;
        action = {false, false, true, action.TargetCard};
        return true;
    }
    return false;
}

// The flow calls this after the table has taken the decision, when a played card has already left
// the hand. Resetting all the cards, not just the hand, releases that one too.
void ManPlayer::SelectEnd() {
    for (CardData* c : _cm.AllCards) {
        c->IsSelectable = true;
        _cm.ReleaseUnselectable(*c);
    }
    _gi.passButton.SetVisible(false);
    _gi.dobonButton.SetVisible(false);
    _gi.queenButton.SetVisible(false);
    if (auto* bar = InformationWindow::Instance()) bar->Clear();
}

// With automatic declaring no button appears and DeclareDo answers true at its first call, so the
// time limit is not reached.
void ManPlayer::DeclareBegin() {
    if (_table.Info.IsAutoDeclare) return;
    _gi.IsDeclare = false;
    _gi.declareButton.SetVisible(true);
}

bool ManPlayer::DeclareDo() {
    if (_table.Info.IsAutoDeclare) return true;
    if (!_gi.IsDeclare) return false;
    _gi.IsDeclare = false;
    _gi.declareButton.SetVisible(false);
    return true;
}

void ManPlayer::DeterminSuitBegin() {
    _suitDialog.Open();
}

// The flag is cleared as it is read, so one choice in the dialog names one suit and a later 8
// waits for a new one.
bool ManPlayer::DeterminSuitDo(Suit& suit) {
    if (!_gi.IsSelectSuit) return false;
    _gi.IsSelectSuit = false;
    suit = _gi.SelectedSuit;
    return true;
}

// ---- the seats ----

void PlayersManager::Awake() {
    _gi = GetScene().Get<GameInfoComponent>();
    _gd = GetScene().Get<GameDraw>();
    _cm = GetScene().Get<CardsManager>();
}

void PlayersManager::BeginGame() {
    auto& app = GetApp();
    auto* mouse = GetScene().Get<MouseInput>();
    auto* suitDialog = GetScene().Get<SelectSuitDialog>();
    auto now = [&app] { return app.Time(); };
    // Looks up `thinkSeconds` at each call instead of copying it, so a function set or replaced
    // later is used; without one the seats wait zero seconds.
    auto think = [this] { return thinkSeconds ? thinkSeconds() : 0.0f; };
    SeatSingle(
        app.Rng(),
        [&](int uid) -> std::unique_ptr<CommonPlayer> {
            return std::make_unique<ManPlayer>(*_gi, *_cm, *mouse, *suitDialog, uid, PlayerName, app.Rng(), now);
        },
        [&](int uid, const ComInfo& info) -> std::unique_ptr<CommonPlayer> {
            auto seat = std::make_unique<ComPlayer>(_gi->table, uid, info.aiType, info.aiLevel, app.Rng(), now, think,
                                                    info.label);
            seat->ComUid = info.uid;
            return seat;
        });
    UpdatePlayersName();
    for (auto& p : Players) {
        _gd->SetPlayerTextColor(p->DispIndex, GameDraw::White());
        p->BeginGame();
    }
}

void PlayersManager::UpdatePlayersName() {
    for (auto& p : Players) {
        _gd->SetPlayerName(p->DispIndex, p->Name);
        // BeginGame calls this before the table's own BeginGame, when there may be no entry for
        // the seat yet; 0 is shown then.
        _gd->SetRoundPoint(p->DispIndex, static_cast<size_t>(p->Uid) < _gi->table.Seats.size()
                                             ? _gi->table.Seats[static_cast<size_t>(p->Uid)].RoundPoint
                                             : 0);
    }
}

}  // namespace Tavirone::Dobon
