/*
 * Turns the mouse and the pass button into a turn's decision for the human, and makes the seats of
 * each game. SelectBegin copies the table's marks onto the card objects, SelectDo reads them back
 * when a card is clicked, and SelectEnd wipes them, so the three must run in that order. BeginGame
 * picks the kind of each seat from whether a seating was given, and the seats share the clock, the
 * random source and, online, the room.
 */
#include "games/sevens/players_manager.h"

#include "core/input/mouse_input.h"
#include "core/widgets/information_window.h"
#include "engine/app.h"
#include "games/sevens/cards_manager.h"
#include "games/sevens/game_draw.h"
#include "games/sevens/game_info.h"

namespace Tavirone::Sevens {

// ---- the human ----

ManPlayer::ManPlayer(GameInfoComponent& gi, CardsManager& cm, MouseInput& mouse, int uid, std::string name,
                     int playerId, std::function<double()> now, Engine::Random& rng, OnlineSeats* online)
    : ComPlayer(
          gi.table, uid, AltComType, AltComLevel, std::move(now), [] { return 0.0f; }, rng, std::move(name), online),
      _gi(gi),
      _cm(cm),
      _mouse(mouse) {
    PlayerId = playerId;
    Type = PlayerCategory::Man;
}

CardList ManPlayer::MyHand() const {
    return _cm.HandOf(Uid);
}

CardData* ManPlayer::GetMousePointed() {
    return _cm.PointedIn(MyHand(), _mouse, [](const CardData& c) { return c.MayBeChosen(); });
}

// The cards that may be laid keep their colour, and so does the joker when some card may go with it.
void ManPlayer::SelectBegin() {
    ComPlayer::SelectBegin();
    _cm.SetMousePointedUid(-1);
    // A pass still set from before would end this turn on the first SelectDo, so it is cleared
    // before the button is shown.
    _gi.IsPass = false;
    _gi.passButton.SetVisible(true);
    const Hand& hand = _table.Seats[static_cast<size_t>(Uid)].Cards;
    // Marks go by position in the hand, so marks.Cards[j] belongs to hand[j] and the hand must not
    // be reordered in between.
    const HandMarks marks = _table.Marks(Uid);
    for (size_t j = 0; j < hand.size(); ++j) {
        CardData* c = _cm.Of(hand[j]);
        const CardMarks& m = marks.Cards[j];
        c->IsSelectable = m.IsSelectable;
        c->WithJoker = m.WithJoker;
        c->JokerAltRank = m.JokerAltRank;
        // The joker is no play by itself and would be greyed with the rest. Example: with the
        // seven down, the six missing and five and joker in hand, the five is marked WithJoker
        // with the six as its JokerAltRank, and the joker stays lit beside it.
        const bool jokerGoes = hand[j] == CardID::Joker && !marks.WithJoker.empty();
        if (!c->MayBeChosen() && !jokerGoes) _cm.SetUnselectable(*c);
    }
    if (auto* bar = InformationWindow::Instance()) bar->Set(PlayPrompt);
    if (_online) _online->BeginTimedDecision(OnlineLimitTimeSelect);
}

int ManPlayer::SelectDo(ActionSelect& action) {
    // Asked before any input, so a click in the same frame is ignored. Decide sends the move
    // itself; returning here keeps it from being sent a second time below.
    if (IsBrainsTurnForHuman(_online)) {
        action = Decide();
        return 1;
    }
    CardData* pointed = GetMousePointed();
    // A pass wins over a card clicked in the same frame.
    if (_gi.IsPass) {
        action = ActionSelect::Pass();
    } else if (_mouse.IsPush() && pointed) {
        _cm.ReleasePointed(*pointed);
        // The card object's Uid doubles as its CardID. WithJoker is still the mark from
        // SelectBegin, as SelectEnd has not yet reset it.
        action = ActionSelect::Play(static_cast<CardID>(pointed->Uid), pointed->WithJoker);
    } else {
        return 0;
    }
    if (_online) _online->SendSelect(Uid, action);
    return 1;
}

void ManPlayer::SelectEnd() {
    if (_online) _online->EndTimedDecision();
    // Every card is reset, not just the hand, so a card that has left the hand keeps no mark from
    // this turn.
    for (CardData* c : _cm.AllCards) {
        c->IsSelectable = true;
        c->WithJoker = false;
        _cm.ReleaseUnselectable(*c);
    }
    _gi.passButton.SetVisible(false);
    _gi.IsPass = false;
    if (auto* bar = InformationWindow::Instance()) bar->Clear();
}

// ---- the seats ----

void PlayersManager::Awake() {
    _gi = GetScene().Get<GameInfoComponent>();
    _gd = GetScene().Get<GameDraw>();
    _cm = GetScene().Get<CardsManager>();
}

CommonPlayer& PlayersManager::Turn() const {
    return At(_gi->table.Info.TurnUid);
}

void PlayersManager::BeginGame() {
    auto& app = GetApp();
    auto& rng = app.Rng();
    auto* mouse = GetScene().Get<MouseInput>();
    auto now = [&app] { return app.Time(); };
    // thinkSeconds is looked up at each call, so a function set or changed after the seats are
    // made still counts; with none set the wait is 0.
    auto think = [this] { return thinkSeconds ? thinkSeconds() : 0.0f; };
    if (Seating.empty()) {
        SeatSingle(
            rng,
            [&](int uid) -> std::unique_ptr<CommonPlayer> {
                // No room is passed, so `online` stays null and the seat neither sends moves nor
                // starts a timed decision; the player id is -1.
                return std::make_unique<ManPlayer>(*_gi, *_cm, *mouse, uid, PlayerName, -1, now, rng);
            },
            [&](int uid, const ComInfo& info) -> std::unique_ptr<CommonPlayer> {
                auto seat = std::make_unique<ComPlayer>(_gi->table, uid, info.aiType, info.aiLevel, now, think, rng,
                                                        info.label);
                seat->ComUid = info.uid;
                return seat;
            });
    } else {
        // Every seat but this device's human takes what arrives for it first, a computer seat on the master too:
        // a master that has just taken over may hold its predecessor's moves for it.
        auto makeNet = [&](int uid, const std::string& name, int playerId, const ComInfo* profile) {
            // Without a profile the seat still gets a mind, type 0 and level 0, for the turns the
            // brain has to play.
            auto seat = std::make_unique<NetPlayer>(_gi->table, uid, profile ? profile->aiType : ComPlayer::AltComType,
                                                    profile ? profile->aiLevel : ComPlayer::AltComLevel, now, think,
                                                    rng, name, online);
            seat->Type = PlayerCategory::Net;
            seat->PlayerId = playerId;
            if (profile) seat->ComUid = profile->uid;
            return seat;
        };
        SeatOnline(
            [&](int uid, int playerId) -> std::unique_ptr<CommonPlayer> {
                return std::make_unique<ManPlayer>(*_gi, *_cm, *mouse, uid, PlayerName, playerId, now, rng, online);
            },
            [&](int uid, const ComInfo& info) -> std::unique_ptr<CommonPlayer> {
                auto seat = makeNet(uid, info.label, -1, &info);
                // makeNet has marked the seat as Net; a computer seat keeps the NetPlayer
                // behaviour but shows as Com.
                seat->Type = PlayerCategory::Com;
                return seat;
            },
            [&](int uid, const std::string& name, int playerId, const ComInfo* profile)
                -> std::unique_ptr<CommonPlayer> { return makeNet(uid, name, playerId, profile); });
    }
    for (auto& p : Players) {
        _gd->SetPlayerTextColor(p->DispIndex, GameDraw::White());
        p->BeginGame();
    }
}

void PlayersManager::UpdatePlayersName() {
    const Table& table = _gi->table;
    for (auto& p : Players) {
        _gd->SetPlayerName(p->DispIndex, p->Name);
        // The table is indexed only for a uid below its player count; with 4 players at the table,
        // a seat with uid 4 shows 0 passes and 0 points.
        const bool seated = p->Uid < table.PlayerNum();
        _gd->SetPassNum(p->DispIndex, seated ? table.Seats[static_cast<size_t>(p->Uid)].PassNum : 0);
        _gd->SetRoundPoint(p->DispIndex, seated ? table.Seats[static_cast<size_t>(p->Uid)].RoundPoint : 0);
    }
}

}  // namespace Tavirone::Sevens
