#pragma once
// The Concentration table as a component of the scene: the round's table, the game's rounds and winners, and the
// level of the running game, which sets the computer and indexes the records.

#include "engine/scene.h"
#include "games/concentration/rules.h"

namespace Tavirone::Concentration {

class GameInfoComponent : public Engine::Component {
  public:
    Table table;
    GameInfo Info;
    int ComLevel = 0;

    // The game's rounds and winners cleared; the level stays until the next game sets it.
    void EndGame() { Info = GameInfo(); }
};

}  // namespace Tavirone::Concentration
