/*
 * Moves Qt Quick's animation time only when AdvanceBy is called, through one driver installed on
 * first use and never deleted.
 */
#include "platform/stepped_animation.h"

namespace Tavirone::Platform {

SteppedAnimationDriver& SteppedAnimationDriver::Instance() {
    static SteppedAnimationDriver* driver = [] {
        auto* d = new SteppedAnimationDriver();
        d->install();
        return d;
    }();
    return *driver;
}

void SteppedAnimationDriver::AdvanceBy(double seconds) {
    _ms += seconds * 1000;
    advance();
}

}  // namespace Tavirone::Platform
