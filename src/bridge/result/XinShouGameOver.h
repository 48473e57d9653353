#pragma once

#include "bridge/result/gameOver.h"

/// The tutorial's result screen. In place of closing and sharing, it offers the tutorial again, or a real
/// game.
class XinShouGameOver : public gameOver {
public:
    /// Null when the layout cannot be loaded. The flag has no effect.
    static XinShouGameOver* create(bool) { return engine::create<XinShouGameOver>(); }

    bool init() override;
    void touchedEvent(engine::Ref* sender, engine::TouchEventType type) override;
    void setFupanResult(SeatId) override { setResult(); }

private:
    bool marksLeaverOnCompass() const override { return false; }
};
