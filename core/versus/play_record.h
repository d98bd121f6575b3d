#pragma once
// What a game applied, one line a step ("deal 12 40 ...", "play 2 17"), and the totals when it ended: what the
// simulations compare between the devices of one room, and what a test reads of a game it played.

#include <string>
#include <vector>

namespace Tavirone {

class PlayRecord {
  public:
    void BeginGame() {
        _lines.clear();
        _finalPoints.clear();
    }
    void Add(std::string line) { _lines.push_back(std::move(line)); }
    // "deal" and the order dealt.
    void AddDeal(const std::vector<int>& order) {
        std::string line = "deal";
        for (int uid : order)
            line += " " + std::to_string(uid);
        Add(std::move(line));
    }
    void EndGame(std::vector<int> totals) {
        _finalPoints = std::move(totals);
        ++_gamesFinished;
    }

    // The game that runs or last ran.
    const std::vector<std::string>& History() const { return _lines; }
    const std::vector<int>& FinalPoints() const { return _finalPoints; }
    // Games played to their end in this scene.
    int GamesFinished() const { return _gamesFinished; }

  private:
    std::vector<std::string> _lines;
    std::vector<int> _finalPoints;
    int _gamesFinished = 0;
};

}  // namespace Tavirone
