/*
 * Answers the turn and claim questions for computer and remote seats, one poll per frame. A
 * computer seat notes the time when a question begins, answers 0 until its wait has passed, then
 * asks its mind and, online, sends that same answer to the room. A remote seat either follows this
 * path or hands over the move that arrived for it.
 */
#include "games/sevenbridge/players.h"

namespace Tavirone::SevenBridge {

ComPlayer::ComPlayer(const Table& table, int uid, int aiType, int aiLevel, std::function<double()> now,
                     std::function<float()> thinkSeconds, Engine::Random& rng, std::string name, OnlineSeats* online)
    : CommonPlayer(table, uid, std::move(name)),
      _online(online),
      _aiType(aiType),
      _aiLevel(aiLevel),
      _ai(table, uid, aiLevel, aiType, rng),
      _now(std::move(now)),
      _thinkSeconds(std::move(thinkSeconds)) {}

void ComPlayer::SelectBegin() {
    _startTime = _now();
    _waitSecond = _thinkSeconds();
}

// Has no wait of its own, so the human seat can call it directly when the computer takes over.
ActionSelect ComPlayer::DecideSelect() {
    const ActionSelect action = _ai.Select();
    if (_online) _online->SendSelect(Uid, action);
    return action;
}

ActionPongChow ComPlayer::DecidePongChow() {
    const ActionPongChow answer = _ai.PongChow();
    if (_online) _online->SendPongChow(Uid, answer);
    return answer;
}

int ComPlayer::SelectDo(ActionSelect& action) {
    // The comparison is strict: begun at 10.0 with a wait of 0.5, the answer comes on the first
    // frame later than 10.5.
    if (!IsThought()) return 0;
    action = DecideSelect();
    return 1;
}

void ComPlayer::PongChowBegin() {
    _startTime = _now();
    _waitSecond = _thinkSeconds();
}

// A seat with nothing to claim answers at once; one that could thinks first.
int ComPlayer::PongChowDo(ActionPongChow& action) {
    if (_table.CanClaim(Uid) && !IsThought()) return 0;
    action = DecidePongChow();
    return 1;
}

int NetPlayer::SelectDo(ActionSelect& action) {
    // Asked on each frame, so a seat can pass to this device's mind in mid-question; the inherited
    // SelectBegin has already started the clock.
    if (IsDecidedByBrain(_online, Uid)) return ComPlayer::SelectDo(action);
    const auto move = _online->TakeSelect(Uid);
    if (!move) return 0;
    action = *move;
    return 1;
}

int NetPlayer::PongChowDo(ActionPongChow& action) {
    if (IsDecidedByBrain(_online, Uid)) return ComPlayer::PongChowDo(action);
    const auto move = _online->TakePongChow(Uid);
    if (!move) return 0;
    action = *move;
    return 1;
}

}  // namespace Tavirone::SevenBridge
