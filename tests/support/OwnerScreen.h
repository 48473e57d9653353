#pragma once

#include <utility>
#include <vector>

#include "engine/widgets/Button.h"
#include "ui/BaseScene.h"

/// A screen for pop-ups to report to: it keeps each report, and counts the taps that reach a button that
/// covers it. One that `removesPopUps`, as every owner in the game does, removes a pop-up that reports.
class OwnerScreen : public BaseScene {
public:
    using Report = std::pair<int, int>;

    bool init() override {
        BaseScene::init();
        auto* everywhere = engine::create<engine::Button>();
        everywhere->setSize(getContentSize());
        everywhere->setAnchorPoint({0, 0});
        everywhere->setTouchCallback([this](engine::Ref*, engine::TouchEventType type) {
            taps += type == engine::TouchEventType::Ended;
        });
        addChild(everywhere);
        return true;
    }
    void notifyEvent(BaseScene* from, int event, int result) override {
        reports.emplace_back(event, result);
        if (removesPopUps && from && from != this) from->removeFromParent();
    }

    std::vector<Report> reports;
    int taps = 0;
    bool removesPopUps = false;
};
