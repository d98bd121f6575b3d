#include "games/hearts/players_manager.h"

#include "core/input/mouse_input.h"
#include "core/widgets/information_window.h"
#include "engine/app.h"
#include "games/hearts/cards_manager.h"
#include "games/hearts/game_draw.h"
#include "games/hearts/game_info.h"
#include "games/hearts/terms.h"

namespace Tavirone::Hearts {

// ---- the human ----

ManPlayer::ManPlayer(GameInfoComponent& gi, CardsManager& cm, const PlayersManager& pm, MouseInput& mouse, int uid,
                     std::string name, int playerId, std::function<double()> now)
    : ComPlayer(
          gi.table, uid, AltComType, AltComLevel, std::move(now), [] { return 0.0f; }, std::move(name)),
      _gi(gi),
      _cm(cm),
      _pm(pm),
      _mouse(mouse) {
    PlayerId = playerId;
    Type = PlayerCategory::Man;
}

CardList ManPlayer::MyHand() const {
    return _cm.HandOf(Uid);
}

CardData* ManPlayer::GetMousePointed() {
    return _cm.PointedIn(MyHand(), _mouse);
}

void ManPlayer::ChangeCardsBegin() {
    _gi.IsChangeCards = false;
    _gi.changeButton.SetVisible(true);
    _gi.changeButton.SetInteractable(false);
    const int to = _table.Info.GetPlayerSendTo(Uid);
    if (auto* bar = InformationWindow::Instance(); bar && to >= 0)
        bar->Set(_pm.At(to).Name + _gi.GetApp().Texts().Text(Term::PassTo));
    _cm.SetMousePointedUid(-1);
}

int ManPlayer::ChangeCardsDo() {
    const CardList hand = MyHand();
    CardData* pointed = GetMousePointed();
    if (!_gi.IsChangeCards) {
        if (_mouse.IsPush() && pointed) {
            _cm.ToggleSelected(*pointed);
            _gi.changeButton.SetInteractable(CardsManager::SelectedCount(hand) == PassCount);
        }
        return 0;
    }
    // The button only takes three; a press that came with another count waits for a fourth tap or a release.
    if (CardsManager::SelectedCount(hand) != PassCount) {
        _gi.IsChangeCards = false;
        return 0;
    }
    ChangeAction.Action = ActionSelect::ActionType::Lead;
    ChangeAction.ChangeCards.clear();
    for (CardData* c : hand)
        if (c->IsSelected) {
            _cm.ReleaseSelected(*c);
            ChangeAction.ChangeCards.push_back(static_cast<CardID>(c->Uid));
        }
    _gi.changeButton.SetVisible(false);
    return 1;
}

void ManPlayer::ChangeCardsEnd() {
    _gi.changeButton.SetVisible(false);
    if (auto* bar = InformationWindow::Instance()) bar->Clear();
}

void ManPlayer::SelectBegin() {
    _cm.SetMousePointedUid(-1);
    for (CardData* c : MyHand()) {
        c->IsSelectable = _table.IsSelectable(Uid, static_cast<CardID>(c->Uid));
        if (!c->IsSelectable) _cm.SetUnselectable(*c);
    }
    if (auto* bar = InformationWindow::Instance()) bar->Set(PlayPrompt);
}

int ManPlayer::SelectDo(ActionSelect& action) {
    CardData* pointed = GetMousePointed();
    if (!_mouse.IsPush() || !pointed) return 0;
    _cm.ReleasePointed(*pointed);
    action.Action = ActionSelect::ActionType::Lead;
    action.TargetCard = static_cast<CardID>(pointed->Uid);
    return 1;
}

void ManPlayer::SelectEnd() {
    for (CardData* c : _cm.AllCards) {
        c->IsSelectable = true;
        _cm.ReleaseUnselectable(*c);
    }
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
    const int dealer = app.Rng().Range(0, SeatCount);
    auto* mouse = GetScene().Get<MouseInput>();
    auto now = [&app] { return app.Time(); };
    PlayerNum = MaxPlayerNum;
    SeatSingle(
        app.Rng(),
        [&](int uid) -> std::unique_ptr<CommonPlayer> {
            return std::make_unique<ManPlayer>(*_gi, *_cm, *this, *mouse, uid, PlayerName, -1, now);
        },
        [&](int uid, const ComInfo& info) -> std::unique_ptr<CommonPlayer> {
            auto seat = std::make_unique<ComPlayer>(
                _gi->table, uid, info.aiType, info.aiLevel, now,
                [this] { return thinkSeconds ? thinkSeconds() : 0.0f; }, info.label);
            seat->ComUid = info.uid;
            return seat;
        });
    _gi->table.BeginGame(dealer, MyUid);
    UpdatePlayersName();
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

}  // namespace Tavirone::Hearts
