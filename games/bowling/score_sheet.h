#pragma once
// Bowling's score sheet: ten frames of two balls, a third in the tenth after a strike or a spare. A strike scores
// the next two balls as its bonus and a spare the next one; the tenth frame's own extra balls are its bonus. The
// sheet takes one ball at a time, marks strikes and spares, keeps each frame's points once they are known and the
// running totals, and tells when the game is over.

#include <array>
#include <functional>
#include <string>

namespace Tavirone::Bowling {

class GameInfo {
  public:
    static constexpr int Frames = 10;
    static constexpr int Spare = 100, Strike = 200;  // the marks, outside the pin counts

    int CurrentFrame = 0;  // 10 once the game is over
    int CurrentBowl = 0;
    std::array<std::array<int, 3>, Frames> Pins{};       // -1: not thrown
    std::array<std::array<int, 3>, Frames> FrameInfo{};  // -1, a count, Strike or Spare
    std::array<int, Frames> Score{}, ScoreDisp{};        // -1 while open

    // Called when a ball is marked, for the cut-ins.
    std::function<void()> onStrike, onSpare;

    GameInfo() { BeginGame(); }
    void BeginGame();
    // One ball of `pin` pins; answers whether it ended the game.
    bool Bowl(int pin);
    void CalculateScore();
    // The sum of the first `targetnum` balls thrown after `frame`, or -1 when fewer have been thrown.
    int GetAddPoint(int frame, int targetnum) const;
    void EndGame() {}
    bool IsOver() const { return CurrentFrame >= Frames; }
    int FinalScore() const { return ScoreDisp[Frames - 1]; }
};

// What the sheet shows: 21 ball texts (two a frame, the tenth's third at 20), twelve marks (frames 1 to 9, then the
// tenth's three balls) and ten running totals.
enum class Mark { None, Strike, Spare };
struct SheetView {
    std::array<std::string, 21> balls;
    std::array<Mark, 12> marks{};
    std::array<std::string, GameInfo::Frames> totals;
};
SheetView ViewOf(const GameInfo& gi);

}  // namespace Tavirone::Bowling
