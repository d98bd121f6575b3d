// The table at the screen sizes we hold to.

#include <gtest/gtest.h>

namespace Tavirone::Spades {
namespace {}  // namespace
}  // namespace Tavirone::Spades
