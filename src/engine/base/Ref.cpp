#include "engine/base/Ref.h"

#include <vector>

namespace engine {
namespace {

struct Pools {
    std::vector<Ref*> untilFrameEnd;
    std::vector<Ref*> untilCallbackEnd;
    int openCallbacks = 0;
};

// Never destroyed: singletons may still let go of nodes while the process exits.
Pools& pools() {
    static auto* instance = new Pools;
    return *instance;
}

// A destructor may add to the pool while it is being emptied.
void releaseDownTo(std::vector<Ref*>& pool, std::size_t size) {
    while (pool.size() > size) {
        Ref* object = pool.back();
        pool.pop_back();
        object->release();
    }
}

}  // namespace

void Ref::release() {
    if (--m_references == 0) delete this;
}

void Ref::autorelease() {
    pools().untilFrameEnd.push_back(this);
}

void Ref::releaseAfterCallback() {
    if (pools().openCallbacks > 0) {
        pools().untilCallbackEnd.push_back(this);
    } else {
        release();
    }
}

void drainAutoreleasePool() {
    releaseDownTo(pools().untilFrameEnd, 0);
}

CallbackScope::CallbackScope() : m_heldBefore(pools().untilCallbackEnd.size()) {
    ++pools().openCallbacks;
}

CallbackScope::~CallbackScope() {
    releaseDownTo(pools().untilCallbackEnd, m_heldBefore);
    --pools().openCallbacks;
}

}  // namespace engine
