#pragma once

#include "ui/BaseScene.h"

/// The rules of the game and the four pages of the bidding system, in two tabs. Its owner removes it when it
/// reports DLG_EVT_POPUP_CLOSE, or DLG_EVT_POPUP_BACK for the back key.
class HelpNewScene : public BaseScene {
public:
    /// Null when the layout is missing.
    static HelpNewScene* create();

    static constexpr int kPageCount = 4;

    bool init() override;
    int onKeyBackReleased() override;
    void onBtnEventCallBack(engine::Ref* sender, engine::TouchEventType type) override;

    // The game shows its pages itself; these stay for the callers of a web page.
    void cleanWebView() {}
    void openWebViewUrl(std::string) {}

private:
    void initUI();
    void showRules();
    void showCard();
    void showPage(int page);

    engine::Widget* m_rulesTab = nullptr;
    engine::Widget* m_cardTab = nullptr;
    engine::Widget* m_pageButtons[kPageCount] = {};
    engine::Widget* m_pages[kPageCount] = {};
};
