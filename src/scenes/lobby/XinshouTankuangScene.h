#pragma once

#include "ui/BaseScene.h"

enum BeginnerPopupKind : int {
    BEGINNER_POPUP_FIRST_LOGIN = 102,     ///< offers the tutorial
    BEGINNER_POPUP_AFTER_TUTORIAL = 122,  ///< offers an online game
};

/// The pop-up that leads a beginner to the tutorial, and after the tutorial to a game online.
class XinshouTankuangScene : public BaseScene {
public:
    /// Null for any other kind, and when the layout cannot be loaded.
    static XinshouTankuangScene* create(int kind) { return engine::create<XinshouTankuangScene>(kind); }

    explicit XinshouTankuangScene(int kind) : m_kind(kind) {}

    bool init() override;
    int onKeyBackReleased() override;

private:
    void close();

    const int m_kind;
};
