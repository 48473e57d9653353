/*
 * Supplies the in-app table's random numbers and its one dealer, which is built at first use.
 */
#include "bridge/server/GsERMJCardDealer.h"

#include <cstdlib>

#include "core/Random.h"

int myrandom(int bound) {
    seedRandomOnce();
    // lrand48 gives no negative numbers, so the remainder is not negative either; `bound` must not
    // be 0.
    return static_cast<int>(lrand48() % bound);
}

GsERMJCardDealer& GsERMJCardDealer::instance() {
    static GsERMJCardDealer dealer;
    return dealer;
}
