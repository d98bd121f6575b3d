#include "games/ginrummy/players.h"

#include "engine/log.h"

namespace Tavirone::GinRummy {

namespace {

// A profile names one of the four minds; anything else is data the scene should not carry, and plays as the
// beginner rather than leave the seat without a mind.
AIType MindOf(int aiType) {
    if (IsAIType(aiType)) return static_cast<AIType>(aiType);
    Engine::Log::Error("Invalid AI Type");
    return AIType::Beginner;
}

}  // namespace

ComPlayer::ComPlayer(const Table& table, int uid, int aiType, int aiLevel, Engine::Random& rng,
                     std::function<double()> now, std::function<int()> gameSpeed, std::string name, int comUid)
    : PlayerBase(uid, std::move(name)),
      _aiLevel(aiLevel),
      _ai(table, uid, MindOf(aiType), rng),
      _now(std::move(now)),
      _gameSpeed(std::move(gameSpeed)) {
    ComUid = comUid;
}

bool ComPlayer::Thought() const {
    return _now() - _thinkStart > static_cast<double>(_thinkSeconds);
}

void ComPlayer::DrawCardBegin() {
    _thinkStart = _now();
    _thinkSeconds = ThinkSeconds(_gameSpeed());
}

int ComPlayer::DrawCardDo(ActionDrawCard& action) {
    if (!Thought()) return 0;
    action.action = _ai.DrawCard();
    return 1;
}

void ComPlayer::SelectBegin() {
    _thinkStart = _now();
    _thinkSeconds = ThinkSeconds(_gameSpeed());
}

int ComPlayer::SelectDo(ActionSelect& action) {
    if (!Thought()) return 0;
    action = _ai.Select();
    return 1;
}

}  // namespace Tavirone::GinRummy
