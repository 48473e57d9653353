#pragma once

// The seeding of `lrand48`, the game's one random source.

/// Seeds the source from the clock, unless it has been seeded already. Call it before drawing.
void seedRandomOnce();

/// Seeds the source so that the run repeats exactly.
void fixRandomSeed(long seed);
