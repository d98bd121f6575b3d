#pragma once
// The app's sound effects by name: paper for cards, quiet ticks for buttons, short melodies for results.

#include <functional>
#include <string>
#include <vector>

#include "tools/sounds/synth.h"

namespace Tavirone::Tools {

struct Effect {
    std::string name;
    double seconds;
    std::function<void(Synth&)> compose;
};

const std::vector<Effect>& Effects();

// Every effect rendered and levelled, ready to write.
Buffer Render(const Effect& effect);

// The loudness every effect is brought to, and the ceiling no peak passes (dBFS).
inline constexpr double TargetLoudnessDb = -20;
inline constexpr double PeakCeilingDb = -3;

// Writes Sound/<name>.wav under `dataDir` for every effect; the answer is the number of files not written.
// With `report` a table of the levels goes to standard output.
int WriteAllSounds(const std::string& dataDir, bool report);

}  // namespace Tavirone::Tools
