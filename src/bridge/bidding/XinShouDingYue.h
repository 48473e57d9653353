#pragma once

#include "bridge/bidding/gameDingyue.h"

/// The tutorial's bidding box. An arrow leads the player to one spade, and no other key works until he has
/// bid it. It has neither clock nor voices.
class XinShouDingYue : public gameDingyue {
public:
    /// Null when the layout fails. The argument has no effect.
    static XinShouDingYue* create(bool) { return engine::create<XinShouDingYue>(); }

protected:
    void resetData() override;
    bool offers(CallByte call) const override;
    void chooseStrain(Strain strain) override;
    void markKeys() override;
    void startClock() override {}
    void speak(CallByte, SeatId) const override {}

private:
    void pointAt(engine::Node* key);

    bool m_isGuiding = true;
    engine::Node* m_arrow = nullptr;
};
