/*
 * Stretches both steps of a column by one common factor, then caps and floors each on its own.
 */
#include "core/patience/column_steps.h"

#include <algorithm>
#include <cmath>

namespace Tavirone::Patience {

void GrowSteps(float& reverse, float& faceUp, float room, int downs, int ups, ColumnSteps most) {
    const float need = reverse * static_cast<float>(downs) + faceUp * static_cast<float>(std::max(0, ups - 1));
    // Steps 10 and 30 with 5 cards down and 5 up need 170; a room of 255 gives 1.5.
    const float grow = need > 0 ? std::max(1.0f, room / need) : 1.0f;
    reverse = std::floor(std::clamp(reverse * grow, reverse, std::max(reverse, most.reverse)));
    faceUp = std::floor(std::clamp(faceUp * grow, faceUp, std::max(faceUp, most.faceUp)));
}

}  // namespace Tavirone::Patience
