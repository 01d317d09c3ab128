/*
 * Seeds a Mersenne Twister and draws uniform doubles from it.
 */
#include "core/Random.h"
#include <chrono>

namespace qs {

void RandomGenerator::seedFromClock()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
    // Folds the high half in, since the 32-bit seed would otherwise drop it.
    engine_.seed(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
}

double RandomGenerator::next()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
}

} // namespace qs
