/*
 * Adds a spinner as a child of the node that waits, and removes it again.
 */
#include "ui/Loading.h"

using namespace engine;

namespace {

constexpr int kSpinnerZOrder = 99999;

}  // namespace

Loading* Loading::showLoading(Node* parent, Point at) {
    if (!parent) return nullptr;
    auto* spinner = create<Loading>();
    spinner->setPosition(at);
    parent->addChild(spinner, kSpinnerZOrder);
    return spinner;
}

void Loading::delLoading(Loading*& spinner) {
    // The caller's pointer is already null when the removal runs.
    if (spinner) std::exchange(spinner, nullptr)->removeFromParent();
}
