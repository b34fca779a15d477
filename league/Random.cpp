/*
 * Holds the generator's single state word, fills it from the clock during program start, and lets
 * callers replace or read it.
 */
#include "league/Random.h"
#include <chrono>

namespace {
uint32_t ClockSeed() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch();
    const uint64_t ns = static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    // Folding in the upper half lets all 64 bits affect the seed.
    return static_cast<uint32_t>(ns ^ (ns >> 32));
}
}  // namespace

namespace random_detail {
uint32_t g_state = ClockSeed();
}
using random_detail::g_state;

void SeedRandom(uint32_t seed) { g_state = seed; }
void SeedRandomFromClock() { g_state = ClockSeed(); }
uint32_t RandomState() { return g_state; }
