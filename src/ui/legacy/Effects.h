#pragma once

#include "ui/AnimationBox.h"

/// An animation of which one at most is shown at a time. No screen shows any of them.
template <class Kind>
class SoleEffect : public AnimationBox {
public:
    using AnimationBox::AnimationBox;

protected:
    static constexpr int kOverEverything = 999999;

    /// Shows a new one in place of the last. Without a parent nothing changes, and it gives null.
    static Kind* show(const char* name, engine::Node* parent, engine::Point at,
                      int zOrder = kOverEverything) {
        if (!parent) return nullptr;
        remove();
        current() = engine::create<Kind>(name);
        current()->setPosition(at);
        parent->addChild(current(), zOrder);
        return current();
    }
    static void remove() {
        if (const auto last = std::exchange(current(), nullptr)) last->removeFromParent();
    }

private:
    // A reference of its own, since the parent may go first.
    static engine::RefPtr<Kind>& current() {
        static auto& effect = *new engine::RefPtr<Kind>;
        return effect;
    }
};

/// A ribbon for a game that is decided.
class JieSuanSF : public SoleEffect<JieSuanSF> {
public:
    using SoleEffect::SoleEffect;
    static void showJieSuanSF(engine::Node* parent, engine::Point at) { show("JieSuan_SF", parent, at); }
    static void delJieSuanSF() { remove(); }
};

/// Three stars for a good result.
class JieSuanStar : public SoleEffect<JieSuanStar> {
public:
    using SoleEffect::SoleEffect;
    static void showJieSuanStar(engine::Node* parent, engine::Point at) { show("JieSuan_star", parent, at); }
    static void delJieSuanStar() { remove(); }
};

/// The crossed flags of the two sides.
class QiZhi : public SoleEffect<QiZhi> {
public:
    using SoleEffect::SoleEffect;
    static void showQiZhi(engine::Node* parent, engine::Point at) { show("qizhi", parent, at); }
    static void delQiZhi() { remove(); }
};

/// A shield that calls to battle.
class Zhan : public SoleEffect<Zhan> {
public:
    using SoleEffect::SoleEffect;
    static void showZhan(engine::Node* parent, engine::Point at) { show("qizhi_zhan", parent, at); }
    static void delZhan() { remove(); }
};
