/*
 * Runs the local human's turns by touch and builds the seats when a game starts. ManPlayer opens a
 * phase in its Begin, polls for a choice in its Do and tidies up in its End; when the turn falls
 * to the brain, the same Do takes the computer's decision instead. PlayersManager looks up the
 * scene components in Awake, and BeginGame relies on them to make the seats, start the table and
 * fill the plates.
 */
#include "games/hearts/players_manager.h"

#include "core/input/mouse_input.h"
#include "core/tricks/tap_play.h"
#include "core/widgets/information_window.h"
#include "engine/app.h"
#include "games/hearts/cards_manager.h"
#include "games/hearts/game_draw.h"
#include "games/hearts/game_info.h"
#include "games/hearts/terms.h"

namespace Tavirone::Hearts {

// ---- the human ----

ManPlayer::ManPlayer(GameInfoComponent& gi, CardsManager& cm, const PlayersManager& pm, MouseInput& mouse, int uid,
                     std::string name, int playerId, std::function<double()> now, OnlineSeats* online)
    : ComPlayer(
          gi.table, uid, AltComType, AltComLevel, std::move(now), [] { return 0.0f; }, std::move(name), online),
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

bool ManPlayer::IsBrainsTurn() const {
    return IsBrainsTurnForHuman(_online);
}

void ManPlayer::ChangeCardsBegin() {
    // ChooseByTouch gets this flag together with the button, so it starts false and carries
    // nothing over from the last pass.
    _gi.IsChangeCards = false;
    _gi.changeButton.SetVisible(true);
    _gi.changeButton.SetInteractable(false);
    const int to = _table.Info.GetPlayerSendTo(Uid);
    // In a round without a pass the receiver is -1, which is no seat to look up, so the prompt is
    // skipped then, as it is when there is no information window.
    if (auto* bar = InformationWindow::Instance(); bar && to >= 0)
        bar->Set(NameInMessage(_pm.At(to).Name) + _gi.GetApp().Texts().Text(Term::PassTo));
    _cm.SetMousePointedUid(-1);
    if (_online) _online->BeginTimedDecision(OnlineLimitTimeChange);
}

int ManPlayer::ChangeCardsDo() {
    const CardList hand = MyHand();
    if (IsBrainsTurn()) {
        // The human may have picked some cards before the brain took over. They are released
        // first, since the brain's three can be different ones.
        for (CardData* c : hand)
            _cm.ReleaseSelected(*c);
        _gi.changeButton.SetVisible(false);
        return ComPlayer::ChangeCardsDo();
    }
    const auto chosen = _cm.ChooseByTouch(hand, _mouse, _gi.changeButton, _gi.IsChangeCards, PassCount);
    if (!chosen) return 0;
    ChangeAction.Action = ActionSelect::ActionType::Lead;
    // ChangeAction lives as long as the seat, so without the clear the list would still hold the
    // cards of the last pass.
    ChangeAction.ChangeCards.clear();
    for (CardData* c : *chosen) {
        _cm.ReleaseSelected(*c);
        ChangeAction.ChangeCards.push_back(static_cast<CardID>(c->Uid));
    }
    _gi.changeButton.SetVisible(false);
    return 1;
}

void ManPlayer::ChangeCardsEnd() {
    _gi.changeButton.SetVisible(false);
    if (_online) _online->EndTimedDecision();
    if (auto* bar = InformationWindow::Instance()) bar->Clear();
}

void ManPlayer::SelectBegin() {
    // The playable cards are judged by Table::IsSelectable, which applies the same rule as
    // Table::Play.
    Tricks::BeginTapPlaySeat(
        _cm, _online, MyHand(),
        [this](const CardData& c) { return _table.IsSelectable(Uid, static_cast<CardID>(c.Uid)); }, PlayPrompt,
        OnlineLimitTimeSelect);
}

int ManPlayer::SelectDo(ActionSelect& action) {
    action.Action = ActionSelect::ActionType::Lead;
    // The brain's choice is handed over as a callable, not as a card, because DecidePlay also
    // sends the play to the room: it must not run while the human is still choosing.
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

void PlayersManager::BeginGame() {
    auto& app = GetApp();
    auto* mouse = GetScene().Get<MouseInput>();
    auto now = [&app] { return app.Time(); };
    // Reads the thinkSeconds member on each call, so a new speed counts from the next play; when
    // it is unset there is no wait. The seats keep this callable, which points at the manager, so
    // they must not be used after the manager is gone.
    auto think = [this] { return thinkSeconds ? thinkSeconds() : 0.0f; };
    PlayerNum = MaxPlayerNum;
    int dealer = onlineDealer;
    // Without a seating this is single play and the dealer is drawn here. Online the seating's
    // dealer stands, as a draw of its own on each device could give different dealers.
    if (Seating.empty()) {
        dealer = app.Rng().Range(0, SeatCount);
        SeatSingle(
            app.Rng(),
            [&](int uid) -> std::unique_ptr<CommonPlayer> {
                return std::make_unique<ManPlayer>(*_gi, *_cm, *this, *mouse, uid, PlayerName, -1, now);
            },
            [&](int uid, const ComInfo& info) -> std::unique_ptr<CommonPlayer> {
                auto seat =
                    std::make_unique<ComPlayer>(_gi->table, uid, info.aiType, info.aiLevel, now, think, info.label);
                seat->ComUid = info.uid;
                return seat;
            });
    } else {
        SeatOnlineTakingMoves(
            [&](int uid, int playerId) -> std::unique_ptr<CommonPlayer> {
                return std::make_unique<ManPlayer>(*_gi, *_cm, *this, *mouse, uid, PlayerName, playerId, now, online);
            },
            [&](int uid, const std::string& name, const ComInfo* profile) {
                // A seat without a computer profile still gets a mind, of the Alt type and level,
                // for the turns this device has to decide.
                return std::make_unique<NetPlayer>(_gi->table, uid, profile ? profile->aiType : ComPlayer::AltComType,
                                                   profile ? profile->aiLevel : ComPlayer::AltComLevel, now, think,
                                                   name, online);
            });
    }
    // The table moves the deal on one seat before each round, so the seat given here is the one
    // before the first round's dealer.
    _gi->table.BeginGame(dealer, MyUid);
    UpdatePlayersName();
    // The plates are addressed by screen place (DispIndex), not by seat number.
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
