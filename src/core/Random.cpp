#include "core/Random.h"

#include <cstdlib>

#include "engine/base/Clock.h"

namespace {

bool seeded = false;

}  // namespace

void seedRandomOnce() {
    // srand48 takes 32 bits: the milliseconds, so that two starts in one second differ too.
    if (!seeded) fixRandomSeed(engine::Clock::wallTime().time_since_epoch() / std::chrono::milliseconds(1));
}

void fixRandomSeed(long seed) {
    srand48(seed);
    seeded = true;
}
