/*
 * Turns button flags and taps into the human seat's decisions, and builds both seats when a game
 * begins. For the human, each phase's Begin clears the flags and shows what the seat may use, its
 * Do polls the flags before the mouse, and its End tidies up through EndPhase. The flags live in
 * the shared GameInfoComponent. Awake must run before BeginGame and UpdatePlayersName, which use
 * the component pointers it fetches without checking them.
 */
#include "games/ginrummy/players_manager.h"

#include "core/input/mouse_input.h"
#include "core/widgets/information_window.h"
#include "engine/app.h"
#include "games/ginrummy/cards_manager.h"
#include "games/ginrummy/game_draw.h"
#include "games/ginrummy/game_info.h"
#include "games/ginrummy/terms.h"

namespace Tavirone::GinRummy {

namespace {

// With no information window in the scene the prompt is dropped and play goes on.
void ShowMessage(GameInfoComponent& gi, const char* term) {
    if (auto* bar = InformationWindow::Instance()) bar->Set(gi.GetApp().Texts().Text(term));
}

}  // namespace

// ---- the human ----

ManPlayer::ManPlayer(GameInfoComponent& gi, CardsManager& cm, MouseInput& mouse, int uid, std::string name,
                     Engine::Random& rng, std::function<double()> now)
    : ComPlayer(
          gi.table, uid, AltComType, AltComLevel, rng, std::move(now), [] { return 0; }, std::move(name)),
      _gi(gi),
      _cm(cm),
      _mouse(mouse) {
    Type = PlayerCategory::Man;
}

void ManPlayer::DrawCardBegin() {
    _gi.ClearFlags();
    // Cleared each time, or a forced take from an earlier hand would make later draws skip the
    // player's choice.
    _forceGetDiscard = false;
    const GameInfo& info = _gi.table.Info;
    if (info.FirstDiscardFlag) {
        ShowMessage(_gi, Term::DrawPrompt);
        _gi.sortButton.SetVisible(true);
    } else if (Uid != info.DealerUid) {
        _gi.passButton.SetVisible(true);
        _gi.sortButton.SetVisible(true);
        ShowMessage(_gi, Term::TakeUpcardOrPass);
    } else {
        // The opponent passed: the dealer must take the upcard.
        _forceGetDiscard = true;
    }
}

int ManPlayer::DrawCardDo(ActionDrawCard& action) {
    using A = ActionDrawCard::ActionType;
    // A bit mask of the draws the table permits this seat now, tested below with Bits().
    const int allowed = _gi.table.SelectableDraws(Uid);
    if (_forceGetDiscard) {
        action.action = A::Discard;
        return 1;
    }
    if (_gi.IsPass && (allowed & Bits(A::Pass))) {
        action.action = A::Pass;
        return 1;
    }
    // Sorting also answers 1, so it ends the phase as an action of its own, with no card drawn.
    if (_gi.IsSort) {
        action.action = A::Sort;
        return 1;
    }
    // Only piles open to this seat are offered to the pointer, so a tap on a closed stock finds
    // nothing and the phase keeps waiting.
    CardList piles;
    if (CardData* top = _cm.DiscardTop(); top && (allowed & Bits(A::Discard))) piles.push_back(top);
    if (CardData* top = _cm.PoolTop(); top && (allowed & Bits(A::Pool))) piles.push_back(top);
    CardData* pointed = _cm.PointedIn(piles, _mouse);
    if (!pointed || !_mouse.IsPush()) return 0;
    _cm.ReleasePointed(*pointed);
    action.action = pointed == _cm.PoolTop() ? A::Pool : A::Discard;
    return 1;
}

void ManPlayer::DrawCardEnd() {
    EndPhase();
}

void ManPlayer::SelectBegin() {
    ComPlayer::SelectBegin();
    _gi.ClearFlags();
    const bool knockable = _gi.table.CanKnock(Uid);
    _gi.knockButton.SetVisible(knockable);
    _gi.sortButton.SetVisible(true);
    ShowMessage(_gi, knockable ? Term::DiscardOrKnock : Term::DiscardPrompt);
}

int ManPlayer::SelectDo(ActionSelect& action) {
    using A = ActionSelect::ActionType;
    // Knockability is asked again here, so the flag alone cannot knock. The record carries no card
    // for a knock.
    if (_gi.IsKnock && _gi.table.CanKnock(Uid)) {
        action.action = A::Knock;
        return 1;
    }
    // Reached with the flag set only when the hand may not knock; dropping it keeps the press from
    // lingering into later frames.
    _gi.IsKnock = false;
    if (_gi.IsSort) {
        action.action = A::Sort;
        return 1;
    }
    CardData* pointed = _cm.PointedIn(_cm.HandOf(Uid), _mouse);
    if (!pointed || !_mouse.IsPush()) return 0;
    _cm.ReleasePointed(*pointed);
    action.action = A::Discard;
    // A card object's Uid doubles as its CardID value.
    action.card = static_cast<CardID>(pointed->Uid);
    return 1;
}

void ManPlayer::SelectEnd() {
    EndPhase();
}

void ManPlayer::EndPhase() {
    _gi.HideButtons();
    _cm.ReleasePointedAll();
    if (auto* bar = InformationWindow::Instance()) bar->Clear();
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
    // Tests gameSpeed at each call, so a function assigned after the seats are built still takes
    // effect; while it is empty the default of 5 applies.
    auto speed = [this] { return gameSpeed ? gameSpeed() : SaveData::GameSpeedDefault; };
    PlayerNum = MaxPlayerNum;
    SeatChosen(
        app.Rng(), static_cast<int>(Com), static_cast<int>(ComSettings::Random),
        [&](int uid) { return std::make_unique<ManPlayer>(*_gi, *_cm, *mouse, uid, PlayerName, app.Rng(), now); },
        [&](int uid, const ComInfo& info) {
            return std::make_unique<ComPlayer>(_gi->table, uid, info.aiType, info.aiLevel, app.Rng(), now, speed,
                                               info.label, info.uid);
        });
    // Needs the Players that SeatChosen has just filled.
    UpdatePlayersName();
    for (auto& p : Players) {
        _gd->SetPlayerTextColor(p->DispIndex, GameDraw::White());
        p->BeginGame();
    }
}

void PlayersManager::UpdatePlayersName() {
    for (auto& p : Players) {
        _gd->SetPlayerName(p->DispIndex, p->Name);
        // Points are looked up by Uid, the table's seat, but shown by DispIndex, the place on
        // screen; the two must not be swapped.
        _gd->SetRoundPoint(p->DispIndex, _gi->table.Seats[static_cast<size_t>(p->Uid)].RoundPoint);
    }
}

}  // namespace Tavirone::GinRummy
