#pragma once
// The game's one random generator: state = state x 214013 + 2531011 (mod 2^32), each draw the
// bits 16-30 of the new state (0-32767). A seeded league plays the same on every machine.
// The program seeds it once at start from a sub-second clock; tests, benchmarks and the
// autoplay harness set their own seed. Nothing else reseeds it.
#include <cstdint>

void SeedRandom(uint32_t seed);
// Seeds from the clock (nanoseconds); done once automatically when the program starts.
void SeedRandomFromClock();
uint32_t RandomState();

namespace random_detail {
extern uint32_t g_state;  // the generator's state word; only the functions of this header touch it
}

// One draw, 0-32767. Inline: a game makes thousands of draws.
inline int RandomDraw() {
    random_detail::g_state = random_detail::g_state * 214013u + 2531011u;
    return static_cast<int>((random_detail::g_state >> 16) & 0x7FFF);
}
