/*
 * Runs the human's turn from mouse and buttons, and seats the players and fills their plates. On
 * each frame the human seat finds what the mouse is over, then handles either a button press or a
 * click; clicks change marks on the cards, and the selection is rebuilt from those marks. The
 * manager creates the seats at the start of a game and afterwards copies scores and match totals
 * from the table to the plates, which go by display index while the table goes by uid.
 */
#include "games/casino/players_manager.h"

#include "core/input/mouse_input.h"
#include "core/widgets/information_window.h"
#include "engine/app.h"
#include "games/casino/cards_manager.h"
#include "games/casino/game_draw.h"
#include "games/casino/game_info.h"
#include "games/casino/terms.h"

namespace Tavirone::Casino {

// ---- the human ----

ManPlayer::ManPlayer(GameInfoComponent& gi, CardsManager& cm, MouseInput& mouse, int uid, std::string name,
                     Engine::Random& rng, std::function<double()> now)
    : ComPlayer(gi.table, uid, std::move(name), 0, 0, rng, std::move(now), [] { return 0; }),
      _gi(gi),
      _cm(cm),
      _mouse(mouse) {
    // The ComPlayer constructor has already set Com, so this has to come after it.
    Type = PlayerCategory::Man;
}

void ManPlayer::SelectBegin() {
    _cm.ClearFieldSelection();
    _selectedSlots.clear();
    _selectedCard = nullptr;
    _gi.ShowButtons(true);
    _gi.SetClickable({});
    // A press left over from an earlier turn would otherwise count as this turn's move on the
    // first frame.
    _gi.ClearPressed();
    if (auto* bar = InformationWindow::Instance()) bar->Set(PlayPrompt);
}

// The hand is tried before the table, and from its last card back, so where cards overlap the
// later one wins. A hit anywhere in a slot marks the whole slot.
ManPlayer::PointedType ManPlayer::GetMousePointed() {
    const CardObjects hand = _cm.HandOf(Uid);
    for (auto it = hand.rbegin(); it != hand.rend(); ++it)
        if (_mouse.IsOver(**it)) {
            _cm.SetPointed(**it);
            _pointedCard = *it;
            // With the slot forgotten, the next hit on the table differs from it and clears the
            // old field marks first.
            _pointedSlot = -1;
            return PointedType::Hand;
        }
    _pointedCard = nullptr;
    for (int i = 0; i < FieldMax; ++i) {
        const CardObjects slot = _cm.SlotOf(i);
        for (CardData* c : slot)
            if (_mouse.IsOver(*c)) {
                if (_pointedSlot != i) _cm.ReleasePointedFieldAll();
                _pointedSlot = i;
                for (CardData* s : slot)
                    _cm.SetPointedField(*s);
                return PointedType::Field;
            }
    }
    _cm.ReleasePointedFieldAll();
    // A uid of -1 means no card is pointed at, and it must not reach the index into AllCards.
    if (_cm.MousePointedUid() != -1) _cm.ReleasePointed(*_cm.AllCards[static_cast<size_t>(_cm.MousePointedUid())]);
    _cm.SetMousePointedUid(-1);
    _pointedSlot = -1;
    return PointedType::None;
}

// Reads the button flags and gives the move, or None when the press is refused. A refusal clears
// just the refused flag, so other flags still set are read on the next frame; an accepted move
// clears all three.
ActionType ManPlayer::PressedAction() {
    ActionType action = ActionType::None;
    const std::pair<bool*, ActionType> buttons[] = {{&_gi.IsDiscard, ActionType::Discard},
                                                    {&_gi.IsTakeBuild, ActionType::TakeBuild},
                                                    {&_gi.IsLayoff, ActionType::Layoff}};
    // A refused press ends the frame; a later press overrides an earlier one's move.
    for (const auto& [flag, pressed] : buttons) {
        if (!*flag) continue;
        if (IsRefusedByOwedBuild(_table, Uid, pressed, _selectedSlots)) {
            *flag = false;
            if (auto* bar = InformationWindow::Instance())
                bar->SetLimitedTime(_gi.GetApp().Texts().Text(Term::TakeBuildFirst), RefusedSeconds);
            return ActionType::None;
        }
        action = pressed;
    }
    _gi.ClearPressed();
    return action;
}

// Buttons come before clicks, so a frame with a press never changes the selection. A press without
// a selected hand card is used up and the seat goes on choosing.
int ManPlayer::SelectDo(ActionSelect& action) {
    const PointedType pointed = GetMousePointed();
    const bool anyPressed = _gi.IsDiscard || _gi.IsTakeBuild || _gi.IsLayoff;
    if (anyPressed) {
        const ActionType pressed = PressedAction();
        if (pressed == ActionType::None || !_selectedCard) return 0;
        action.action = pressed;
        // Read before the card is released and the pointer dropped below.
        action.hand = static_cast<CardID>(_selectedCard->Uid);
        action.fieldIndices = _selectedSlots;
        _cm.ReleaseSelected(*_selectedCard);
        _selectedCard = nullptr;
        return 1;
    }
    if (!_mouse.IsPush()) return 0;
    Toggle(pointed);
    Reselect();
    // What may be pressed depends on the selection, so it is worked out again after each click.
    _gi.SetClickable(ClickableButtons(_table, Uid, SelectedHand(), _selectedSlots));
    return 0;
}

// A table slot is switched as a whole: its flag flips once and its cards follow. Pointed and
// selected marks replace each other, so one is released before the other is set.
void ManPlayer::Toggle(PointedType pointed) {
    if (pointed == PointedType::Field) {
        const bool selected = _cm.FieldIsSelected[static_cast<size_t>(_pointedSlot)];
        _cm.FieldIsSelected[static_cast<size_t>(_pointedSlot)] = !selected;
        for (CardData* c : _cm.SlotOf(_pointedSlot)) {
            if (selected) {
                _cm.ReleaseSelectedField(*c);
                // The mouse is still over the slot, so it goes back to the pointed look.
                _cm.SetPointedField(*c);
            } else {
                _cm.ReleasePointedField(*c);
                _cm.SetSelectedField(*c);
            }
        }
    } else if (pointed == PointedType::Hand && _pointedCard) {
        if (_pointedCard->IsSelected) {
            _cm.ReleaseSelected(*_pointedCard);
        } else {
            _cm.ReleasePointed(*_pointedCard);
            _cm.SetSelected(*_pointedCard);
        }
    }
}

// Rebuilds the selection from the marks, so the order of clicks does not matter: slots 5 then 2
// give 2, 5. If several hand cards were marked, the first in hand order would count.
void ManPlayer::Reselect() {
    _selectedCard = nullptr;
    for (CardData* c : _cm.HandOf(Uid))
        if (c->IsSelected) {
            _selectedCard = c;
            break;
        }
    _selectedSlots.clear();
    for (int i = 0; i < FieldMax; ++i)
        if (_cm.FieldIsSelected[static_cast<size_t>(i)]) _selectedSlots.push_back(i);
}

std::optional<CardID> ManPlayer::SelectedHand() const {
    if (!_selectedCard) return std::nullopt;
    return static_cast<CardID>(_selectedCard->Uid);
}

// The flow also calls this when the turn is left without a move, so it relies on no selection
// being there.
void ManPlayer::SelectEnd() {
    _gi.ShowButtons(false);
    _cm.ClearFieldSelection();
    _cm.ReleaseSelectedFieldAll();
    _cm.ReleasePointedFieldAll();
    _selectedSlots.clear();
    if (auto* bar = InformationWindow::Instance()) bar->Clear();
}

// ---- the seats ----

void PlayersManager::Awake() {
    _gi = GetScene().Get<GameInfoComponent>();
    _gd = GetScene().Get<GameDraw>();
    _cm = GetScene().Get<CardsManager>();
    PlayerNum = MaxPlayerNum;
}

// Needs the pointers from Awake. The seats are made before the flow starts the table's own game,
// so the names and totals written here are written again by the flow afterwards.
void PlayersManager::BeginGame() {
    auto& app = GetApp();
    auto* mouse = GetScene().Get<MouseInput>();
    auto now = [&app] { return app.Time(); };
    // Looked up at each call, so a speed changed during the game reaches the computer seats; 0
    // stands in while no source is set.
    auto speed = [this] { return gameSpeed ? gameSpeed() : 0; };
    auto makeMan = [&](int uid) -> std::unique_ptr<CommonPlayer> {
        return std::make_unique<ManPlayer>(*_gi, *_cm, *mouse, uid, PlayerName, app.Rng(), now);
    };
    auto makeCom = [&](int uid, const ComInfo& info) -> std::unique_ptr<CommonPlayer> {
        auto seat =
            std::make_unique<ComPlayer>(_gi->table, uid, info.label, info.aiType, info.aiLevel, app.Rng(), now, speed);
        seat->ComUid = info.uid;
        return seat;
    };
    SeatChosen(app.Rng(), static_cast<int>(Com), static_cast<int>(ComSettings::Random), makeMan, makeCom);
    UpdatePlayersName();
    for (auto& p : Players) {
        _gd->SetPlayerTextColor(p->DispIndex, GameDraw::White());
        p->BeginGame();
    }
}

void PlayersManager::BeginRound() {
    PlayersManagerBase::BeginRound();
    GetPlayerScore();
}

// The table recomputes its scores first; without that the plates would show the values from before
// the last move.
void PlayersManager::GetPlayerScore() {
    _gi->table.UpdateScores();
    for (auto& p : Players)
        _gd->SetScoreInfo(p->DispIndex, _gi->table.Seats[static_cast<size_t>(p->Uid)].ScoreInfo);
}

void PlayersManager::UpdatePlayersName() {
    const MatchScore& matches = _gi->table.Matches;
    for (auto& p : Players) {
        _gd->SetPlayerName(p->DispIndex, p->Name);
        const size_t s = static_cast<size_t>(p->Uid);
        // A seat the match record does not hold yet shows 0 rather than reading past its end.
        _gd->SetRoundPoint(p->DispIndex, s < matches.Seats.size() ? matches.Seats[s].RoundPoint : 0);
        _gd->SetWinNumText(p->DispIndex, s < matches.Seats.size() ? matches.Seats[s].WinMatch : 0);
    }
}

}  // namespace Tavirone::Casino
