/*
 * Answers placing questions from the values passed in, changing nothing.
 */
#include "games/bowling/pins.h"

namespace Tavirone::Bowling {

bool FitsPin(const PinValues& pins, int index, int value) {
    if (pins[index] != 0) return false;
    for (int k = 0; k < PinCount; ++k) {
        // Gaps set no limit: with 3 in slot 0 and 9 in slot 9, slot 4 takes 3 to 9.
        if (pins[k] == 0) continue;
        if (k < index && pins[k] > value) return false;
        if (k > index && pins[k] < value) return false;
    }
    return true;
}

bool BallTakes(int ball, int firstPile, int secondPile) {
    if (ball == 0) return firstPile < BallMax;
    return firstPile == BallMax && secondPile < BallMax;
}

}  // namespace Tavirone::Bowling
