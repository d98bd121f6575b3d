#include "core/patience/column_steps.h"

#include <algorithm>
#include <cmath>

namespace Tavirone::Patience {

ColumnSteps StepsForRoom(float room, int downs, int ups, ColumnSteps least, ColumnSteps most) {
    const float need =
        least.reverse * static_cast<float>(downs) + least.faceUp * static_cast<float>(std::max(0, ups - 1));
    const float grow = need > 0 ? std::max(1.0f, room / need) : 1.0f;
    return {std::floor(std::clamp(least.reverse * grow, least.reverse, most.reverse)),
            std::floor(std::clamp(least.faceUp * grow, least.faceUp, most.faceUp))};
}

}  // namespace Tavirone::Patience
