/*
 * Sets up a computer seat with its clock, speed source and random generator.
 */
#include "games/casino/players.h"

namespace Tavirone::Casino {

ComPlayer::ComPlayer(const Table& table, int uid, std::string name, int aiType, int aiLevel, Engine::Random& rng,
                     std::function<double()> now, std::function<int()> gameSpeed)
    : CommonPlayer(table, uid, std::move(name)),
      _now(std::move(now)),
      _aiType(aiType),
      _aiLevel(aiLevel),
      _seat(uid, aiLevel),
      _rng(rng),
      _gameSpeed(std::move(gameSpeed)) {
    // ManPlayer derives from this class and overwrites the value in its own constructor.
    Type = PlayerCategory::Com;
}

}  // namespace Tavirone::Casino
