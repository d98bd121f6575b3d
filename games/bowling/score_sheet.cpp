/*
 * Records balls on a ten-pin sheet, works out the points and turns them into texts and marks. Bowl
 * writes the raw pins and their mark or count, then moves the frame and ball position.
 * CalculateScore rebuilds the points from those, so it has to run after a ball before the totals,
 * FinalScore or ViewOf's totals are current.
 */
#include "games/bowling/score_sheet.h"

namespace Tavirone::Bowling {

void GameInfo::BeginGame() {
    CurrentFrame = 0;
    CurrentBowl = 0;
    for (auto& f : Pins)
        f.fill(-1);
    for (auto& f : FrameInfo)
        f.fill(-1);
    Score.fill(-1);
    ScoreDisp.fill(-1);
}

bool GameInfo::Bowl(int pin) {
    auto strike = [this] {
        if (onStrike) onStrike();
        return Strike;
    };
    auto spare = [this] {
        if (onSpare) onSpare();
        return Spare;
    };
    const int f = CurrentFrame;
    // Needs a game in progress: CurrentFrame is 10 after the end, while Pins has rows 0 to 9.
    Pins[f][CurrentBowl] = pin;
    if (f < Frames - 1) {
        if (CurrentBowl == 0) {
            if (pin == 10) {
                FrameInfo[f][0] = strike();
                ++CurrentFrame;
                CurrentBowl = 0;
            } else {
                FrameInfo[f][0] = pin;
                CurrentBowl = 1;
            }
        } else {
            // Judged by the sum, so 0 then 10 is a spare; a strike never reaches this branch.
            FrameInfo[f][1] = Pins[f][0] + Pins[f][1] == 10 ? spare() : pin;
            ++CurrentFrame;
            CurrentBowl = 0;
        }
        return false;
    }
    // The tenth frame: a ball at a full rack after a strike or a spare, else at what the last ball left.
    auto& info = FrameInfo[f];
    if (CurrentBowl == 0) {
        info[0] = pin == 10 ? strike() : pin;
        CurrentBowl = 1;
        return false;
    }
    if (CurrentBowl == 1) {
        if (info[0] == Strike)
            info[1] = pin == 10 ? strike() : pin;
        else
            info[1] = Pins[f][0] + pin == 10 ? spare() : pin;
        if (info[0] == Strike || info[1] == Spare) {
            CurrentBowl = 2;
            return false;
        }
        CurrentFrame = Frames;
        return true;
    }
    // After a strike then 3, the last ball faces seven pins, so the spare is measured against the
    // second ball, not the first.
    if (info[1] == Strike || info[1] == Spare)
        info[2] = pin == 10 ? strike() : pin;
    else
        info[2] = Pins[f][1] + pin == 10 ? spare() : pin;
    CurrentFrame = Frames;
    return true;
}

int GameInfo::GetAddPoint(int frame, int targetnum) const {
    int count = 0, sum = 0;
    for (int f = frame + 1; f < Frames; ++f)
        for (int b = 0; b < 3; ++b) {
            // Skips slots with no ball, such as the second of a strike frame: after 10, 10, 4
            // frame 0 gets 10 + 4 = 14.
            if (Pins[f][b] == -1) continue;
            ++count;
            sum += Pins[f][b];
            if (count == targetnum) return sum;
        }
    return -1;
}

void GameInfo::CalculateScore() {
    for (int f = 0; f < Frames - 1; ++f) {
        if (f >= CurrentFrame) {
            Score[f] = -1;
            continue;
        }
        const int bonusBalls = FrameInfo[f][0] == Strike ? 2 : FrameInfo[f][1] == Spare ? 1 : 0;
        if (bonusBalls == 0) {
            Score[f] = FrameInfo[f][0] + FrameInfo[f][1];
            continue;
        }
        const int bonus = GetAddPoint(f, bonusBalls);
        // With too few balls thrown, the score keeps the -1 it has held since BeginGame.
        if (bonus != -1) Score[f] = 10 + bonus;
    }
    if (CurrentFrame == Frames) {
        int sum = 0;
        // Raw pins added once, with no bonus on top: 10, 3, 7 makes 20.
        for (int b : Pins[Frames - 1])
            if (b != -1) sum += b;
        Score[Frames - 1] = sum;
    } else {
        Score[Frames - 1] = -1;
    }
    int s = 0;
    for (int i = 0; i < Frames; ++i) {
        // Frames become known in order, so no known frame follows an open one and the running sum
        // has no gaps.
        if (Score[i] == -1) {
            ScoreDisp[i] = -1;
            continue;
        }
        s += Score[i];
        ScoreDisp[i] = s;
    }
}

SheetView ViewOf(const GameInfo& gi) {
    SheetView v;
    auto count = [](int n, bool first) { return n == 0 ? std::string(first ? "G" : "-") : std::to_string(n); };
    for (int i = 0; i < GameInfo::Frames - 1; ++i) {
        const auto& info = gi.FrameInfo[i];
        if (info[0] == GameInfo::Strike) {
            v.marks[i] = Mark::Strike;
            // A strike leaves both ball texts of its frame empty.
            continue;
        }
        for (int j = 0; j < 2; ++j) {
            if (info[j] == GameInfo::Spare)
                v.marks[i] = Mark::Spare;
            else if (info[j] != -1)
                v.balls[2 * i + j] = count(info[j], j == 0);
        }
    }
    const auto& tenth = gi.FrameInfo[GameInfo::Frames - 1];
    for (int b = 0; b < 3; ++b) {
        const int n = tenth[b];
        if (n == GameInfo::Strike)
            v.marks[9 + b] = Mark::Strike;
        else if (n == GameInfo::Spare)
            v.marks[9 + b] = Mark::Spare;
        else if (n != -1)
            v.balls[18 + b] = count(n, b == 0);
    }
    for (int i = 0; i < GameInfo::Frames; ++i)
        v.totals[i] = gi.ScoreDisp[i] == -1 ? "" : std::to_string(gi.ScoreDisp[i]);
    return v;
}

}  // namespace Tavirone::Bowling
