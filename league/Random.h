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
// One draw, 0-32767.
int RandomDraw();
