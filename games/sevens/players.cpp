/*
 * Polled for a turn's move: a seat played by the brain waits out its thinking time and asks `_ai`,
 * a remote one passes on what TakeSelect gives, and 0 leaves the turn open.
 */
#include "games/sevens/players.h"

namespace Tavirone::Sevens {

ComPlayer::ComPlayer(const Table& table, int uid, int aiType, int aiLevel, std::function<double()> now,
                     std::function<float()> thinkSeconds, Engine::Random& rng, std::string name, OnlineSeats* online)
    : CommonPlayer(table, uid, std::move(name)),
      _online(online),
      _aiType(aiType),
      _aiLevel(aiLevel),
      _ai(table, uid, aiType),
      _now(std::move(now)),
      _thinkSeconds(std::move(thinkSeconds)),
      _rng(rng) {}

void ComPlayer::SelectBegin() {
    _selectStartTime = _now();
    _waitSecond = _thinkSeconds();
}

ActionSelect ComPlayer::Decide() {
    const ActionSelect action = _ai.Select(_rng);
    if (_online) _online->SendSelect(Uid, action);
    return action;
}

int ComPlayer::SelectDo(ActionSelect& action) {
    // The wait must be exceeded, so even a wait of 0 gives no move until the clock has moved on
    // from SelectBegin.
    if (_now() - _selectStartTime <= _waitSecond) return 0;
    action = Decide();
    return 1;
}

int NetPlayer::SelectDo(ActionSelect& action) {
    if (IsDecidedByBrain(_online, Uid)) return ComPlayer::SelectDo(action);
    const auto move = _online->TakeSelect(Uid);
    if (!move) return 0;
    action = *move;
    return 1;
}

}  // namespace Tavirone::Sevens
