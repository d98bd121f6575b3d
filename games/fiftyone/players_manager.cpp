/*
 * Lets the human play through the scene's cards and buttons, and fills the seats at a game's
 * start. The Begin methods prepare the prompt and buttons and clear the button flags in
 * GameInfoComponent; the Do methods poll those flags, and for an exchange the mouse, and return 0
 * until there is an answer. Finish clears the marks, picks and buttons once a choice is made.
 * PlayersManager looks up its scene components in Awake, so BeginGame has to come after it.
 */
#include "games/fiftyone/players_manager.h"

#include "core/input/mouse_input.h"
#include "core/widgets/information_window.h"
#include "engine/app.h"
#include "games/fiftyone/cards_manager.h"
#include "games/fiftyone/game_draw.h"
#include "games/fiftyone/game_info.h"
#include "games/fiftyone/terms.h"

namespace Tavirone::Fiftyone {

namespace {

void ShowMessage(const std::string& text) {
    if (auto* bar = InformationWindow::Instance()) bar->Set(text);
}

void ClearMessage() {
    if (auto* bar = InformationWindow::Instance()) bar->Clear();
}

}  // namespace

// ---- the human ----

ManPlayer::ManPlayer(GameInfoComponent& gi, CardsManager& cm, MouseInput& mouse, int uid, std::string name,
                     std::function<double()> now)
    : ComPlayer(
          gi.table, uid, 0, 0, std::move(now), [] { return 0; }, std::move(name)),
      _gi(gi),
      _cm(cm),
      _mouse(mouse) {
    Type = PlayerCategory::Man;
}

// Runs again after a release, when IsReleaseAllowed and IsPassAllowed both answer false, which
// leaves an exchange or change all to choose from.
void ManPlayer::Select1Begin() {
    _cm.ReleasePointedAll();
    _cm.SetMousePointedUid(-1);
    _cm.ReleaseSelectedAll();
    _picker.Reset();
    const auto& t = _gi.GetApp().Texts();
    if (_table.SeatOf(Uid).IsRelease) {
        ShowMessage(t.Text(Term::AfterRelease));
    } else if (auto* bar = InformationWindow::Instance()) {
        bar->Set(PlayPrompt);
    }
    _gi.releaseButton.SetInteractable(_table.IsReleaseAllowed(Uid));
    _gi.passButton.SetInteractable(_table.IsPassAllowed(Uid));
    _gi.changeAllButton.SetInteractable(true);
    for (const auto* b : {&_gi.changeAllButton, &_gi.releaseButton, &_gi.passButton})
        b->SetVisible(true);
    // A press left from an earlier choice would otherwise be taken as an answer by the first
    // Select1Do.
    _gi.IsChangeAll = _gi.IsRelease = _gi.IsPass = false;
}

void ManPlayer::FindPointed(int& handIndex, int& fieldIndex) {
    handIndex = fieldIndex = -1;
    const CardList hand = _cm.HandOf(Uid), field = _cm.FieldCards();
    for (int i = static_cast<int>(hand.size()) - 1; i >= 0 && handIndex < 0; --i)
        if (_mouse.IsOver(*hand[static_cast<size_t>(i)])) handIndex = i;
    for (int i = 0; i < static_cast<int>(field.size()) && fieldIndex < 0; ++i)
        if (_mouse.IsOver(*field[static_cast<size_t>(i)])) fieldIndex = i;
    // When a hand card and a field card both lie under the pointer, only the hand card is marked,
    // though both indices go back to the caller.
    CardData* pointed = handIndex >= 0    ? hand[static_cast<size_t>(handIndex)]
                        : fieldIndex >= 0 ? field[static_cast<size_t>(fieldIndex)]
                                          : nullptr;
    if (pointed) {
        _cm.SetPointed(*pointed);
    } else {
        _cm.ReleasePointedAll();
        _cm.SetMousePointedUid(-1);
    }
}

// At most one pick is held at a time, since the picker clears one row when it stores the other, so
// a single card pointer is enough.
void ManPlayer::ShowSelection() {
    CardData* selected = nullptr;
    if (_picker.SelectedHand() >= 0) selected = _cm.HandOf(Uid)[static_cast<size_t>(_picker.SelectedHand())];
    if (_picker.SelectedField() >= 0) selected = _cm.FieldCards()[static_cast<size_t>(_picker.SelectedField())];
    if (selected)
        _cm.SetSelected(*selected);
    else
        _cm.ReleaseSelectedAll();
}

int ManPlayer::Finish() {
    _cm.ReleasePointedAll();
    _cm.SetMousePointedUid(-1);
    _cm.ReleaseSelectedAll();
    _picker.Reset();
    _gi.HideSelectButtons();
    ClearMessage();
    return 1;
}

int ManPlayer::Select1Do(ActionSelect& action) {
    int handIndex = -1, fieldIndex = -1;
    FindPointed(handIndex, fieldIndex);
    if (_mouse.IsPush() && (handIndex >= 0 || fieldIndex >= 0)) {
        if (const auto change = _picker.Push(handIndex, fieldIndex)) {
            action = *change;
            return Finish();
        }
        ShowSelection();
    }
    if (_gi.IsPass && _table.IsPassAllowed(Uid)) {
        action = ActionSelect{ActionType::Pass};
        return Finish();
    }
    if (_gi.IsRelease && _table.IsReleaseAllowed(Uid)) {
        action = ActionSelect{ActionType::Release};
        return Finish();
    }
    if (_gi.IsChangeAll) {
        action = ActionSelect{ActionType::ChangeAll};
        return Finish();
    }
    // A pass or release that the table does not allow is dropped here, so it can't take effect in
    // a later frame.
    _gi.IsPass = _gi.IsRelease = false;
    return 0;
}

void ManPlayer::Select2Begin() {
    const auto& t = _gi.GetApp().Texts();
    // The table offers a declaration only for a hand of one suit, so the total alone tells a stop
    // from a call.
    const bool is51 = GetScore(_table.HandOf(Uid)) == TopScore;
    _gi.SetDeclareButtonText(t.Text(is51 ? Term::StopButton : Term::CallButton));
    ShowMessage(t.Text(is51 ? Term::Offer51 : Term::OfferCall));
    _gi.declareButton.SetVisible(true);
    _gi.nextButton.SetVisible(true);
    _gi.IsNext = _gi.IsDeclare = false;
}

int ManPlayer::Select2Do() {
    if (!_gi.IsDeclare && !_gi.IsNext) return 0;
    // Read before the flags are cleared; if both buttons were pressed, declare wins.
    const bool declare = _gi.IsDeclare;
    _gi.IsDeclare = _gi.IsNext = false;
    _gi.HideDeclareButtons();
    ClearMessage();
    if (!declare) return static_cast<int>(DeclareAnswer::Continue);
    // This test has to agree with the one in Table::Declare, which refuses a stop below 51 and a
    // call at 51.
    return static_cast<int>(GetScore(_table.HandOf(Uid)) == TopScore ? DeclareAnswer::Stop : DeclareAnswer::Call);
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
    auto now = [&app] { return app.Time(); };
    // gameSpeed is looked up at each call, so a function set after the seats are made still
    // counts; with none set the speed is 0.
    auto speed = [this] { return gameSpeed ? gameSpeed() : 0; };
    SeatSingle(
        app.Rng(),
        [&](int uid) -> std::unique_ptr<CommonPlayer> {
            return std::make_unique<ManPlayer>(*_gi, *_cm, *mouse, uid, PlayerName, now);
        },
        [&](int uid, const ComInfo& info) -> std::unique_ptr<CommonPlayer> {
            auto seat = std::make_unique<ComPlayer>(_gi->table, uid, info.aiType, info.aiLevel, now, speed, info.label);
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
    _gd->ShowNamesAndTotals(*this, _gi->table.Seats);
}

}  // namespace Tavirone::Fiftyone
