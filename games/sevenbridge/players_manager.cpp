/*
 * Plays the human's seat from the mouse and the buttons, and creates the seats of a game. In a
 * turn, the selected hand cards and the place clicked make a discard, a lay-off or a meld, which
 * is checked against the table and, online, sent. A claim is answered by button, with a second
 * step on the hand when there are several pairs to choose from. The button answers are read from
 * flags in the shared GameInfoComponent, so a Begin has to run before the polling to clear old
 * ones, and an End after it to take the controls away.
 */
#include "games/sevenbridge/players_manager.h"

#include <algorithm>

#include "core/input/mouse_input.h"
#include "core/widgets/information_window.h"
#include "engine/app.h"
#include "games/sevenbridge/game_draw.h"
#include "games/sevenbridge/game_info.h"
#include "games/sevenbridge/terms.h"

namespace Tavirone::SevenBridge {

namespace {

using Act = ActionSelect::ActionType;
using Claim = ActionPongChow::ActionType;

// The terms used here hold a number as text; std::stoi throws if one does not begin with a number.
int MessageId(const char* term) {
    return std::stoi(term);
}

}  // namespace

// ---- the human ----

ManPlayer::ManPlayer(GameInfoComponent& gi, CardsManager& cm, GameDraw& gd, MouseInput& mouse, int uid,
                     std::string name, int playerId, std::function<double()> now, Engine::Random& rng,
                     OnlineSeats* online)
    : ComPlayer(
          gi.table, uid, AltComType, AltComLevel, std::move(now), [] { return 0.0f; }, rng, std::move(name), online),
      _gi(gi),
      _cm(cm),
      _gd(gd),
      _mouse(mouse) {
    PlayerId = playerId;
    Type = PlayerCategory::Man;
}

CardList ManPlayer::MyHand() const {
    return _cm.HandOf(Uid);
}

void ManPlayer::Message(int id) const {
    if (auto* bar = InformationWindow::Instance()) bar->SetLimitedTime(id, MessageSeconds);
}

void ManPlayer::ReleaseHandSelection() {
    for (CardData* c : MyHand())
        _cm.ReleaseSelected(*c);
}

// The hand is tested first, so a click there changes the selection whatever lies behind it.
// Without a selected card nothing else can be hit. The melds come before the meld area, so a click
// on a laid meld counts as a lay-off even where the two overlap. The meld index has meaning just
// when the result is Meld.
ManPlayer::PointedType ManPlayer::GetMousePointed() {
    const CardList hand = MyHand();
    _pointedCard = _cm.PointedIn(hand, _mouse, [](const CardData&) { return true; });
    if (_pointedCard) return PointedType::Hand;
    const int selected = CardsManager::SelectedCount(hand);
    // A discard is a single card, so with two or more selected the pile does not react. An empty
    // pile still counts as a target, but it has no top card to highlight.
    if (selected == 1 && _mouse.IsOver(_gd.DiscardBounds())) {
        if (!_table.Discard.empty()) _cm.SetPointed(*_cm.Of(_table.Discard.back()));
        return PointedType::Discard;
    }
    if (selected >= 1) {
        for (int m = 0; m < _table.MeldNum(); ++m) {
            const CardList meld = _cm.MeldCards(m);
            if (std::any_of(meld.begin(), meld.end(), [this](const CardData* c) { return _mouse.IsOver(*c); })) {
                _pointedMeldIndex = m;
                return PointedType::Meld;
            }
        }
        if (_mouse.IsOver(_gd.MeldAreaBounds())) return PointedType::MeldArea;
    }
    _pointedMeldIndex = -1;
    return PointedType::None;
}

void ManPlayer::SelectBegin() {
    // The flag is still set from the SelectDo that answered with a re-sort, which is how this call
    // knows that the same turn goes on. It has to be read before the next line clears it.
    _isSortSelectBegin = _gi.IsSort;
    _gi.IsSort = false;
    _sortAnswered = false;
    _pointedMeldIndex = -1;
    _gi.sortButton.ShowOrder(_gi.GetApp().Texts(), _table.Seats[static_cast<size_t>(Uid)].Sort);
    _gi.sortButton.SetVisible(true);
    // A re-sort keeps the clock of the turn running; a meld or a lay-off starts it again.
    if (_online && !_isSortSelectBegin) _online->BeginTimedDecision(OnlineLimitTimeSelect);
    if (auto* bar = InformationWindow::Instance())
        bar->Set(MessageId(_table.Info.IsForceDiscard ? Term::DiscardAfterClaim : Term::SelectPrompt));
}

// Returns 0 when the meld is allowed, otherwise the id of the message to show. The ban after a
// claim is reported first, even if the cards would not form a meld anyway.
int ManPlayer::RefusalOfMeld(const Hand& cards) const {
    const bool force = _table.Info.IsForceDiscard;
    if (force || !CardsUtil::IsMeld(cards)) return MessageId(force ? Term::NoMeldAfterClaim : Term::NotAMeld);
    // When the win must come by a discard, one card has to stay in hand: from four cards three may
    // be melded, but not all four.
    if (_table.Info.Rule.IsGoalByDiscard && cards.size() == _table.HandOf(Uid).size())
        return MessageId(Term::KeepLastCard);
    return 0;
}

// The same convention as RefusalOfMeld. The meld index must be valid, since it is used unchecked.
// Cards that do not fit are reported before the rule that a seat must have melded itself first.
int ManPlayer::RefusalOfLayoff(const Hand& cards, int meld) const {
    const bool force = _table.Info.IsForceDiscard;
    if (force || !CardsUtil::IsLayoff(cards, _table.Meld[static_cast<size_t>(meld)]))
        return MessageId(force ? Term::NoLayoffAfterClaim : Term::DoesNotFit);
    if (!_table.Seats[static_cast<size_t>(Uid)].IsMeld) return MessageId(Term::MeldBeforeLayoff);
    if (_table.Info.Rule.IsGoalByDiscard && cards.size() == _table.HandOf(Uid).size())
        return MessageId(Term::KeepLastCard);
    return 0;
}

int ManPlayer::SelectDo(ActionSelect& action) {
    // The selection is dropped first so that no card stays raised after the computer's move.
    // DecideSelect sends the move itself, so there is no send here.
    if (IsBrainsTurnForHuman(_online)) {
        ReleaseHandSelection();
        action = DecideSelect();
        return 1;
    }
    // Runs before the click test because it also updates the highlight under the mouse on frames
    // without a click.
    const PointedType pointed = GetMousePointed();
    // A re-sort needs neither a click nor selected cards, and is returned without being sent to
    // the room.
    if (_gi.IsSort) {
        action = {Act::Sort, {}, -1};
        _sortAnswered = true;
        return 1;
    }
    if (!_mouse.IsPush()) return 0;
    Hand cards;
    for (CardData* c : MyHand())
        if (c->IsSelected) cards.push_back(static_cast<CardID>(c->Uid));
    switch (pointed) {
        case PointedType::Hand:
            _cm.ToggleSelected(*_pointedCard);
            return 0;
        case PointedType::Discard:
            action = {Act::Discard, cards, -1};
            break;
        case PointedType::Meld:
            if (const int refusal = RefusalOfLayoff(cards, _pointedMeldIndex)) {
                Message(refusal);
                return 0;
            }
            action = {Act::Layoff, cards, _pointedMeldIndex};
            break;
        case PointedType::MeldArea:
            if (const int refusal = RefusalOfMeld(cards)) {
                Message(refusal);
                return 0;
            }
            action = {Act::Meld, cards, -1};
            break;
        case PointedType::None:
            return 0;
    }
    // The table has the last word on all three steps, and for a discard this is the one check
    // made. A refused step leaves the selection as it was, so the player can change it.
    if (!_table.IsSelectable(Uid, action)) return 0;
    ReleaseHandSelection();
    _cm.ReleasePointedAll();
    if (_online) _online->SendSelect(Uid, action);
    return 1;
}

void ManPlayer::SelectEnd() {
    _gi.sortButton.SetVisible(false);
    // After a re-sort the clock is left running, matching SelectBegin, which then does not start
    // it again.
    if (_online && !_sortAnswered) _online->EndTimedDecision();
    if (auto* bar = InformationWindow::Instance()) bar->Clear();
}

// ---- the claim question ----

void ManPlayer::Send(const ActionPongChow& action) {
    if (_online) _online->SendPongChow(Uid, action);
}

void ManPlayer::PongChowBegin() {
    const Seat& me = _table.Seats[static_cast<size_t>(Uid)];
    if (_table.CanClaim(Uid)) {
        // A press left over from an earlier question would otherwise answer this one at once.
        _gi.IsPong = _gi.IsChow = _gi.IsSkip = false;
        _gi.skipButton.SetVisible(true);
    }
    _gi.pongButton.SetVisible(!me.PongSet.empty());
    _gi.chowButton.SetVisible(!me.ChowSet.empty());
    _isPongChowSetSelectMode = false;
    // The answer has its own short limit in every room, with or without the room's time limit.
    if (_online && _table.CanClaim(Uid)) _online->BeginTimedDecision(OnlineLimitTimePongChow, true);
}

// The order of the tests matters: an absent player and an expired clock come before the pair
// choice, so they can end it midway.
int ManPlayer::PongChowDo(ActionPongChow& action) {
    if (_online && _online->IsAway()) {
        action = DecidePongChow();
        _gi.HideClaimButtons();
        return 1;
    }
    // Running out of time counts as a skip here, whereas in a turn the mind may decide. A
    // half-made pair choice is cleaned up later by PongChowEnd.
    if (_online && _online->IsTimeUp()) {
        action = {Claim::Skip, {}};
        _gi.HideClaimButtons();
        Send(action);
        return 1;
    }
    const Seat& me = _table.Seats[static_cast<size_t>(Uid)];
    // Even this answer is sent, because a seat played elsewhere keeps answering 0 on the other
    // devices until something arrives for it.
    if (!_table.CanClaim(Uid)) {
        action = {Claim::Unable, {}};
        Send(action);
        return 1;
    }
    if (_isPongChowSetSelectMode) return PairChoiceStep(action);
    if (_gi.IsSkip) {
        _gi.HideClaimButtons();
        action = {Claim::Skip, {}};
        Send(action);
        return 1;
    }
    for (const bool pong : {true, false}) {
        if (!(pong ? _gi.IsPong : _gi.IsChow)) continue;
        _gi.HideClaimButtons();
        const auto& pairs = pong ? me.PongSet : me.ChowSet;
        // A single pair leaves nothing to choose and is claimed at once. With more, the question
        // stays open and later frames go to PairChoiceStep.
        if (pairs.size() == 1) {
            action = {pong ? Claim::Pong : Claim::Chow, {pairs[0][0], pairs[0][1]}};
            Send(action);
            return 1;
        }
        PairChoiceBegin(pong);
        return 0;
    }
    return 0;
}

// Each pair is chosen by one of its cards: for pongs the first card of the pair that no earlier pair has taken
// (with the joker some pairs are left without one), for chows the pair's first card.
void ManPlayer::PairChoiceBegin(bool pong) {
    const Seat& me = _table.Seats[static_cast<size_t>(Uid)];
    _isPongChowSetSelectMode = true;
    _isPongSet = pong;
    _pairs = pong ? me.PongSet : me.ChowSet;
    _representCard.clear();
    _hasTarget = false;
    _pointedIndex = -1;
    // Entry i of _representCard belongs to pair i, so a pair without a card of its own still gets
    // -1 to keep the lists aligned. For pongs listed as AB, AC, AJ, BC, BJ, CJ the cards become A,
    // C, J, B, -1, -1.
    for (const ClaimPair& p : _pairs) {
        auto taken = [this](CardID c) {
            return std::find(_representCard.begin(), _representCard.end(), static_cast<int>(c)) != _representCard.end();
        };
        if (!pong)
            _representCard.push_back(static_cast<int>(p[0]));
        else if (!taken(p[0]))
            _representCard.push_back(static_cast<int>(p[0]));
        else if (!taken(p[1]))
            _representCard.push_back(static_cast<int>(p[1]));
        else
            _representCard.push_back(-1);
    }
    if (auto* bar = InformationWindow::Instance())
        bar->Set(MessageId(pong ? Term::ChoosePongPair : Term::ChooseChowPair));
}

// Takes two taps: the first on a card selects its pair, the second on the same card confirms it.
// Tapping a different representative moves the choice to that pair instead.
int ManPlayer::PairChoiceStep(ActionPongChow& action) {
    if (!_mouse.IsPush()) return 0;
    const CardList hand = MyHand();
    CardData* tapped = nullptr;
    // Searched from the last card back, so where cards overlap the later one in the hand is taken.
    for (auto it = hand.rbegin(); it != hand.rend() && !tapped; ++it)
        if (_mouse.IsOver(**it)) tapped = *it;
    if (!tapped) return 0;
    const auto card = static_cast<CardID>(tapped->Uid);
    if (_hasTarget && card == _targetCard && _pointedIndex >= 0) {
        const ClaimPair& p = _pairs[static_cast<size_t>(_pointedIndex)];
        action = {_isPongSet ? Claim::Pong : Claim::Chow, {p[0], p[1]}};
        ReleaseHandSelection();
        _isPongChowSetSelectMode = false;
        Send(action);
        if (auto* bar = InformationWindow::Instance()) bar->Clear();
        return 1;
    }
    int pair =
        static_cast<int>(std::find(_representCard.begin(), _representCard.end(), tapped->Uid) - _representCard.begin());
    if (pair == static_cast<int>(_representCard.size())) pair = -1;
    // The last chow pair can also be chosen by its second card. With pairs 3-4, 4-6 and 6-7 the
    // representatives are 3, 4 and 6, and a tap on 7 picks 6-7.
    if (pair < 0 && !_isPongSet && !_pairs.empty() && _pairs.back()[1] == card)
        pair = static_cast<int>(_pairs.size()) - 1;
    // A tap on a card that stands for no pair changes nothing, so an earlier choice can still be
    // confirmed.
    if (pair < 0) return 0;
    _pointedIndex = pair;
    ReleaseHandSelection();
    for (CardID c : _pairs[static_cast<size_t>(pair)])
        _cm.SetSelected(*_cm.Of(c));
    _targetCard = card;
    _hasTarget = true;
    return 0;
}

void ManPlayer::PongChowEnd() {
    _gi.HideClaimButtons();
    if (_online) _online->EndTimedDecision();
    // Still set when the answer did not come from a confirming tap, for instance when time ran out
    // during the choice.
    if (_isPongChowSetSelectMode) {
        ReleaseHandSelection();
        _isPongChowSetSelectMode = false;
        if (auto* bar = InformationWindow::Instance()) bar->Clear();
    }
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

// The human's seat is told too, since its mind needs the same knowledge if it has to take over.
void PlayersManager::RecordRemain(CardID card, bool isRemain) const {
    for (const auto& p : Players)
        p->RecordRemain(card, isRemain);
}

void PlayersManager::BeginGame() {
    auto& app = GetApp();
    auto& rng = app.Rng();
    auto* mouse = GetScene().Get<MouseInput>();
    auto now = [&app] { return app.Time(); };
    // The callback is looked up at each decision, so it may be set or replaced after the seats
    // exist; while unset the wait is 0.
    auto think = [this] { return thinkSeconds ? thinkSeconds() : 0.0f; };
    auto makeMan = [&](int uid, int playerId, OnlineSeats* room) -> std::unique_ptr<CommonPlayer> {
        return std::make_unique<ManPlayer>(*_gi, *_cm, *_gd, *mouse, uid, PlayerName, playerId, now, rng, room);
    };
    // No seating means single play: the human gets player id -1 and no room, which turns off all
    // sending and time limits in the seat.
    if (Seating.empty()) {
        SeatSingle(
            rng, [&](int uid) { return makeMan(uid, -1, nullptr); },
            [&](int uid, const ComInfo& info) -> std::unique_ptr<CommonPlayer> {
                auto seat = std::make_unique<ComPlayer>(_gi->table, uid, info.aiType, info.aiLevel, now, think, rng,
                                                        info.label);
                seat->ComUid = info.uid;
                return seat;
            });
    } else {
        SeatOnlineTakingMoves([&](int uid, int playerId) { return makeMan(uid, playerId, online); },
                              [&](int uid, const std::string& name, const ComInfo* profile) {
                                  // A seat without a computer profile still gets a mind, of the
                                  // alternate type and level, so that this device can play it if
                                  // needed.
                                  return std::make_unique<NetPlayer>(
                                      _gi->table, uid, profile ? profile->aiType : AltComType,
                                      profile ? profile->aiLevel : AltComLevel, now, think, rng, name, online);
                              });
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
        // The score may not cover a seat yet; default values are then shown instead of reading
        // past the end. Scores are indexed by Uid, the screen places by DispIndex.
        const bool seated = p->Uid < static_cast<int>(table.Score.Seats.size());
        const MatchSeat seat = seated ? table.Score.Seats[static_cast<size_t>(p->Uid)] : MatchSeat{};
        _gd->SetRoundPoint(p->DispIndex, seat.RoundPoint);
        _gd->SetWinNumText(p->DispIndex, seat.WinMatch);
    }
}

}  // namespace Tavirone::SevenBridge
