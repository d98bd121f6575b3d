/*
 * Supplies the bids, exchanges and plays of seats that no local person controls, for a caller that
 * polls. A Do method returns 0 while there is no answer yet and 1 once the action is filled in.
 * ComPlayer asks its AI and, when online, sends the decision on; NetPlayer takes a move that
 * arrived, or falls back to ComPlayer where the brain decides the seat.
 */
#include "games/napoleon/players.h"

namespace Tavirone::Napoleon {

ComPlayer::ComPlayer(const Table& table, const AIGame& memory, int uid, int aiType, int aiLevel,
                     std::function<double()> now, std::function<float()> thinkCandidate,
                     std::function<float()> thinkSelect, std::string name, OnlineSeats* online)
    : CommonPlayer(table, uid, std::move(name)),
      _online(online),
      _aiType(aiType),
      _aiLevel(aiLevel),
      _ai(table, memory, uid, aiType),
      _now(std::move(now)),
      _thinkCandidate(std::move(thinkCandidate)),
      _thinkSelect(std::move(thinkSelect)) {}

void ComPlayer::DecideCandidate(ActionCandidate& action, bool forced) {
    const std::optional<Declaration> d = forced ? _ai.ForceCandidate() : _ai.DecideCandidate();
    action.IsPass = !d;
    action.declaration = d.value_or(Declaration{});
    // Set after value_or, so that a pass, which carries an empty declaration, still names this
    // seat when it is sent.
    action.declaration.Seat = Uid;
    if (_online) _online->SendCandidate(Uid, {action.IsPass, action.declaration});
}

void ComPlayer::DecideChange(ActionChange& action) {
    action.ChangeCards = _ai.ChangeCards();
    if (_online) _online->SendChange(action.ChangeCards);
}

CardID ComPlayer::DecidePlay() {
    const CardID card = _ai.Select();
    if (_online) _online->SendPlay(Uid, card);
    return card;
}

// Must run before CandidateDo is polled: it restarts the clock and draws a new wait for this turn.
void ComPlayer::CandidateBegin() {
    _startTime = _now();
    _waitSecond = _thinkCandidate();
}

int ComPlayer::CandidateDo(ActionCandidate& action) {
    if (IsThinking()) return 0;
    DecideCandidate(action, false);
    return 1;
}

// Forced bids and the exchange skip the thinking check and answer on the first call.
int ComPlayer::ForceCandidateDo(ActionCandidate& action) {
    DecideCandidate(action, true);
    return 1;
}

int ComPlayer::ChangeCardsDo(ActionChange& action) {
    DecideChange(action);
    return 1;
}

void ComPlayer::SelectBegin() {
    _startTime = _now();
    _waitSecond = _thinkSelect();
}

int ComPlayer::SelectDo(ActionSelect& action) {
    if (IsThinking()) return 0;
    action.TargetCard = DecidePlay();
    return 1;
}

void NetPlayer::Apply(const CandidateMove& move, ActionCandidate& action) {
    action.IsPass = move.isPass;
    action.declaration = move.declaration;
}

int NetPlayer::CandidateDo(ActionCandidate& action) {
    // The code below uses _online unchecked, so this test must hold when it is null. The qualified
    // ComPlayer call is needed too; without it the method would call itself.
    if (IsDecidedByBrain(_online, Uid)) return ComPlayer::CandidateDo(action);
    const auto move = _online->TakeCandidate(Uid);
    if (!move) return 0;
    Apply(*move, action);
    return 1;
}

int NetPlayer::ForceCandidateDo(ActionCandidate& action) {
    if (IsDecidedByBrain(_online, Uid)) return ComPlayer::ForceCandidateDo(action);
    const auto move = _online->TakeCandidate(Uid);
    if (!move) return 0;
    Apply(*move, action);
    return 1;
}

// The exchange names no seat, so what arrived is looked at first; then, where this device decides the Napoleon,
// the brain.
int NetPlayer::ChangeCardsDo(ActionChange& action) {
    // TakeChange comes before the brain is considered, so null has to be ruled out first.
    if (!_online) return ComPlayer::ChangeCardsDo(action);
    if (const auto move = _online->TakeChange(Uid)) {
        action.ChangeCards.assign(move->cards.begin(), move->cards.end());
        return 1;
    }
    if (_online->BrainPlays(Uid)) return ComPlayer::ChangeCardsDo(action);
    return 0;
}

int NetPlayer::SelectDo(ActionSelect& action) {
    if (IsDecidedByBrain(_online, Uid)) return ComPlayer::SelectDo(action);
    const auto play = _online->TakePlay(Uid);
    if (!play) return 0;
    action.TargetCard = play->card;
    return 1;
}

}  // namespace Tavirone::Napoleon
