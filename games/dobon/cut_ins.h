#pragma once
// The pictures that cut in over the table after a step, in the order they show, with the sound each plays: a
// missed declaration before the effect of the card that still acts, the draw-two by the length of its run.

#include <vector>

#include "games/dobon/table.h"

namespace Tavirone::Dobon {

// The index of each picture among the scene's cut-in images.
enum class CutIn {
    None = -1,
    Two = 0,
    Two2 = 1,
    Two3 = 2,
    Two4 = 3,
    Eight = 4,
    Reverse = 5,
    Skip = 6,
    Forget = 7,
    Dobon = 8
};

// `twoSequence` is the run of 2s after the step.
std::vector<CutIn> CutInsFor(const StepReport& report, int twoSequence);
const char* CutInSound(CutIn cutIn);
// Played with the declaration mark when a last card is declared in time.
constexpr const char* DeclareSound = "dobon_reach";

}  // namespace Tavirone::Dobon
