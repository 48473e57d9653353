#pragma once

#include "engine/widgets/Button.h"
#include "platform/SdkConstants.h"
#include "ui/BaseScene.h"

/// The tips that the lobby shows once a run, with a box against showing them again for this kind of login.
class StartTipsScene : public BaseScene {
public:
    /// Null when the layout lacks its box or its buttons.
    static StartTipsScene* create() { return engine::create<StartTipsScene>(); }
    /// Where the box is kept for the kind of login; null for a kind that has no tips.
    static const char* keyFor(LoginType type);

    bool init() override;
    int onKeyBackReleased() override;
    void onBtnEventCallBack(engine::Ref* sender, engine::TouchEventType type) override;

private:
    void placeForScreen();

    engine::CheckBox* m_noMoreTips = nullptr;
    engine::Widget* m_close = nullptr;
    engine::Widget* m_boxLabel = nullptr;
};
