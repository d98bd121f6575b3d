/*
 * Turns taps and button clicks into a human seat's exchange and turn decisions, and builds the
 * seats of a game. A click only raises a flag in the shared GameInfo; ChangeCardsDo and SelectDo
 * read the flags when polled, returning 0 while the choice is open and 1 once it is made. The
 * Begin methods clear those flags and set up the buttons, so they must run before the first poll,
 * and the End methods put buttons, message and timed decision away. PlayersManager holds the
 * weights the seats point to and a plain-pointer view of the seats.
 */
#include "games/daifugo/players.h"

#include "core/input/mouse_input.h"
#include "core/widgets/information_window.h"
#include "engine/app.h"
#include "engine/log.h"
#include "games/daifugo/cards_manager.h"
#include "games/daifugo/game_draw.h"
#include "games/daifugo/online.h"

namespace Tavirone::Daifugo {

void GameInfoComponent::Awake() {
    auto& controls = GetScene().Controls();
    changeButton = controls.Find<Engine::ButtonControl>("changeButton");
    sendButton = controls.Find<Engine::ButtonControl>("sendButton");
    passButton = controls.Find<Engine::ButtonControl>("passButton");
    // The handlers capture this component, so it must live as long as they can fire. They decide
    // nothing themselves; the flag waits for the next poll.
    changeButton.OnClick([this] { Info.IsChangeCards = true; });
    sendButton.OnClick([this] { Info.IsSendCards = true; });
    passButton.OnClick([this] { Info.IsPass = true; });
    EndGame();
}

void GameInfoComponent::EndGame() {
    changeButton.SetVisible(false);
    sendButton.SetVisible(false);
    passButton.SetVisible(false);
}

// ---- the human ----

CardData* ManPlayer::GetMousePointed() {
    return _cm.PointedIn(Cards, _mouse);
}

void ManPlayer::ToggleSelection(CardData& card) {
    _cm.ToggleSelected(card);
    if (services) services->RefreshLayout();
}

void ManPlayer::ChangeCardsBegin() {
    GameInfo& gi = _gic.Info;
    gi.IsChangeCards = false;
    for (CardData* c : Cards)
        c->IsChanged = false;
    auto& button = _gic.changeButton;
    int message = NoExchange;
    auto preselect = [&](int count) {
        // Marks from the end of the hand: with 13 cards and a count of 2, indexes 12 and 11. They
        // are the strongest only while the hand is sorted weakest first. The second bound keeps a
        // hand shorter than the count from being indexed below zero.
        for (int k = 1; k <= count && k <= static_cast<int>(Cards.size()); ++k) {
            CardData* c = Cards[Cards.size() - static_cast<size_t>(k)];
            c->IsSelected = c->IsChanged = true;
        }
        button.SetInteractable(true);
        if (services) services->RefreshLayout();
    };
    switch (MyClass) {
        case DaifugoClass::Daihinmin:
            preselect(2);
            message = StrongestChosen;
            break;
        case DaifugoClass::Hinmin:
            preselect(1);
            message = StrongestChosen;
            break;
        case DaifugoClass::Daifugo:
            // Nothing is marked yet, so the button waits until ChangeCardsDo has counted exactly
            // two cards.
            button.SetInteractable(false);
            message = ChooseTwo;
            break;
        case DaifugoClass::Fugo:
            button.SetInteractable(false);
            message = ChooseOne;
            break;
        default:
            button.SetInteractable(false);
            break;
    }
    button.SetVisible(MyClass != DaifugoClass::Heimin);
    if (auto* bar = InformationWindow::Instance()) bar->Set(message);
    _cm.SetMousePointedUid(-1);
    if (services && MyClass != DaifugoClass::Heimin) services->BeginTimedDecision(OnlineLimitTimeChange);
}

bool ManPlayer::IsBrainsTurn() {
    return IsBrainsTurnForHuman(services);
}

int ManPlayer::ChangeCardsDo() {
    if (MyClass == DaifugoClass::Heimin) return 1;
    GameInfo& gi = _gic.Info;
    if (IsBrainsTurn()) {
        // The brain chooses afresh: what the human had marked is let go.
        for (CardData* c : Cards)
            c->IsChanged = false;
        _gic.changeButton.SetVisible(false);
        return ComPlayer::ChangeCardsDo();
    }
    if (!gi.IsChangeCards) {
        // These two classes give what ChangeCardsBegin marked, so taps are ignored and the poll
        // just waits for the button.
        if (MyClass == DaifugoClass::Hinmin || MyClass == DaifugoClass::Daihinmin) return 0;
        CardData* pointed = GetMousePointed();
        if (_mouse.IsPush() && pointed) {
            // Read before the toggle: the inverse of the old selection is the new one, so
            // IsChanged ends up matching IsSelected.
            pointed->IsChanged = !pointed->IsSelected;
            ToggleSelection(*pointed);
            const int wanted = MyClass == DaifugoClass::Daifugo ? 2 : 1;
            // An exact match, not a minimum: a Daifugo who marks a third card sees the button go
            // off again until one is released.
            _gic.changeButton.SetInteractable(CardsManager::SelectedCount(Cards) == wanted);
        }
        return 0;
    }
    // Only pointers are gathered here; the cards stay in the hand until Referee::Exchange moves
    // them. Clearing first drops the choice of an earlier round.
    ChangeAction.ChangeCards.clear();
    for (CardData* c : Cards)
        if (c->IsSelected) {
            _cm.ReleaseSelected(*c);
            ChangeAction.ChangeCards.push_back(c);
        }
    _gic.changeButton.SetVisible(false);
    return 1;
}

void ManPlayer::ChangeCardsEnd() {
    _gic.changeButton.SetVisible(false);
    // Called without asking whether a timed decision was begun, which ChangeCardsBegin does not do
    // for a Heimin.
    if (services) services->EndTimedDecision();
    if (auto* bar = InformationWindow::Instance()) bar->Clear();
}

void ManPlayer::SelectBegin() {
    GameInfo& gi = _gic.Info;
    gi.IsSendCards = gi.IsPass = false;
    // Asked once per turn and kept: when only a pass is possible there are no buttons and no time
    // limit, and the next poll of SelectDo passes at once.
    _onlyPass = _ai.IsOnlyPassSelectable();
    if (!_onlyPass) {
        _gic.sendButton.SetInteractable(false);
        _gic.sendButton.SetVisible(true);
        _gic.passButton.SetVisible(true);
    }
    _cm.SetMousePointedUid(-1);
    if (auto* bar = InformationWindow::Instance()) bar->Set(YourTurn);
    if (services && !_onlyPass) services->BeginTimedDecision(OnlineLimitTimeSelect);
}

int ManPlayer::SelectDo(ActionSelect& action) {
    GameInfo& gi = _gic.Info;
    if (IsBrainsTurn()) {
        _cm.ReleaseSelectedAll();
        return ComPlayer::SelectDo(action);
    }
    // Shared by the forced pass and the pass button, so both let go of marked cards and report the
    // pass in the same way.
    auto pass = [&] {
        action.IsPass = true;
        action.TargetCards.clear();
        _cm.ReleaseSelectedAll();
        if (services) services->SendSelect(Uid, true, {});
        return 1;
    };
    if (_onlyPass) return pass();
    CardData* pointed = GetMousePointed();
    // Legality is not tested again here: SelectBegin disables the button and a tap enables it only
    // for a legal selection. This stands before the pass flag, so if both were raised between two
    // polls the play wins.
    if (gi.IsSendCards) {
        action.TargetCards.clear();
        action.IsPass = false;
        std::vector<int> uids;
        for (CardData* c : Cards)
            if (c->IsSelected) {
                _cm.ReleaseSelected(*c);
                action.TargetCards.push_back(c);
                uids.push_back(c->Uid);
            }
        if (services) services->SendSelect(Uid, false, uids);
        return 1;
    }
    if (gi.IsPass) return pass();
    if (_mouse.IsPush() && pointed) {
        ToggleSelection(*pointed);
        CardList selection;
        for (CardData* c : Cards)
            if (c->IsSelected) selection.push_back(c);
        // An emptied selection disables the button too, but is not logged as an impossible choice.
        const bool legal = !selection.empty() && gi.IsLegal(selection);
        if (!legal && !selection.empty()) Engine::Log::Info("選択不可能");
        _gic.sendButton.SetInteractable(legal);
    }
    return 0;
}

void ManPlayer::SelectEnd() {
    if (services) services->EndTimedDecision();
    _gic.sendButton.SetVisible(false);
    _gic.passButton.SetVisible(false);
    if (auto* bar = InformationWindow::Instance()) bar->Clear();
}

// ---- the seats ----

void PlayersManager::Awake() {
    _gi = GetScene().Get<GameInfoComponent>();
    _gd = GetScene().Get<GameDraw>();
    _cm = GetScene().Get<CardsManager>();
}

bool PlayersManager::LoadWeights(const std::string& json, std::string& error) {
    return AITypes::CreateFromJSON(json, _weights, error);
}

void PlayersManager::BeginGame() {
    auto* mouse = GetScene().Get<MouseInput>();
    auto makeMan = [&](int uid, int playerId) -> std::unique_ptr<CommonPlayer> {
        // All three kinds of seat are given a pointer to the same _weights, so that member must
        // outlive them.
        return std::make_unique<ManPlayer>(uid, PlayerName, playerId, *_gi, &_weights, *_cm, *mouse);
    };
    auto makeCom = [&](int uid, const ComInfo& info) -> std::unique_ptr<CommonPlayer> {
        return std::make_unique<ComPlayer>(uid, info.label, _gi->Info, &_weights, info.aiType, info.aiLevel, info.uid);
    };
    // An empty seating means single play, where the human has no player id and gets -1.
    if (Seating.empty()) {
        SeatSingle(
            GetApp().Rng(), [&](int uid) { return makeMan(uid, -1); }, makeCom);
    } else {
        // A human elsewhere plays with the brain of the human's seat when the master takes it over.
        SeatOnline(makeMan, makeCom,
                   [&](int uid, const std::string& name, int playerId,
                       const ComInfo* profile) -> std::unique_ptr<CommonPlayer> {
                       return std::make_unique<NetPlayer>(
                           uid, name, playerId, _gi->Info, &_weights, profile ? profile->aiType : ComPlayer::AltComType,
                           profile ? profile->aiLevel : ComPlayer::AltComLevel, profile ? profile->uid : 0);
                   });
    }
    _view.clear();
    for (auto& p : Players) {
        // Services are handed out and the view is filled before the second loop starts the first
        // seat.
        p->services = services;
        _view.push_back(p.get());
    }
    UpdatePlayersName();
    for (auto& p : Players) {
        _gd->SetPlayerTextColor(p->DispIndex, GameDraw::White());
        p->BeginGame();
    }
}

void PlayersManager::EndGame() {
    PlayersManagerBase::EndGame();
    // The view holds plain pointers to seats owned by Players, so it must not outlast them.
    _view.clear();
}

void PlayersManager::UpdatePlayersName() {
    for (auto& p : Players)
        _gd->SetPlayerName(p->DispIndex, p->Name);
}

// True for each seat level at the top, so a tie has several winners. The uid doubles as the index
// into Players and must be in range.
bool PlayersManager::IsGameWinner(int uid) const {
    for (const auto& p : Players)
        if (p->RoundPoint > Players[static_cast<size_t>(uid)]->RoundPoint) return false;
    return true;
}

// The strict comparison keeps the earliest seat on a tie: with points 3, 5, 5 the second seat is
// returned. Null when there are no seats.
CommonPlayer* PlayersManager::GetGameWinner() const {
    CommonPlayer* best = nullptr;
    for (const auto& p : Players)
        if (!best || p->RoundPoint > best->RoundPoint) best = p.get();
    return best;
}

// Seats tied for the fewest points all count as lowest, since nobody lies strictly below them.
bool PlayersManager::IsPlayerLowest(const CommonPlayer& player) const {
    for (const auto& p : Players)
        if (p->RoundPoint < player.RoundPoint) return false;
    return true;
}

}  // namespace Tavirone::Daifugo
