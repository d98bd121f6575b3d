/*
 * Lets a computer seat decide at a human pace: a Begin method notes the clock and a wait, and the
 * matching Do method answers false until that has passed, then asks `_ai`.
 */
#include "games/dobon/players.h"

namespace Tavirone::Dobon {

ComPlayer::ComPlayer(const Table& table, int uid, int aiType, int aiLevel, Engine::Random& rng,
                     std::function<double()> now, std::function<float()> thinkSeconds, std::string name)
    : CommonPlayer(table, uid, std::move(name)),
      _aiType(aiType),
      _aiLevel(aiLevel),
      _ai(table, uid, aiType, rng),
      _now(std::move(now)),
      _thinkSeconds(std::move(thinkSeconds)) {
    Type = PlayerCategory::Com;
}

// IsWaiting compares with `<=`, so even a wait of zero lasts until the clock has moved past the
// start.
void ComPlayer::BeginWait(float seconds) {
    _phaseStart = _now();
    _wait = seconds;
}

void ComPlayer::SelectBegin() {
    _isAfterDraw = false;
    BeginWait(_thinkSeconds());
}

void ComPlayer::SelectBegin2() {
    _isAfterDraw = true;
    BeginWait(AfterDrawThinkSeconds);
}

bool ComPlayer::SelectDo(ActionSelect& action) {
    if (IsWaiting()) return false;
    action = _ai.SelectDo();
    return true;
}

void ComPlayer::DeterminSuitBegin() {
    BeginWait(SelectSuitThinkSeconds);
}

bool ComPlayer::DeterminSuitDo(Suit& suit) {
    if (IsWaiting()) return false;
    suit = _ai.SelectSuit();
    return true;
}

}  // namespace Tavirone::Dobon
