#pragma once

#include <string>

#include "engine/widgets/TextField.h"
#include "ui/BaseScene.h"

/// The form in which the player writes to the support forum. The post carries the account, the channel, the
/// version and the device. Its owner removes it when it reports DLG_EVT_POPUP_CLOSE, or DLG_EVT_POPUP_BACK
/// for the back key.
class FeedBackScene : public BaseScene {
public:
    /// Null when the layout is missing.
    static FeedBackScene* create();
    ~FeedBackScene() override;

    bool init() override;
    int onKeyBackReleased() override;
    void touchedEvent(engine::Ref* sender, engine::TouchEventType type);

    /// Posts the text. The post belongs to nobody, so it still goes out when the form has closed.
    static void sendFeedback(const char* text);
    // What the post holds.
    static std::string feedbackTitle();
    static std::string feedbackBody(const std::string& text);
    static std::string feedbackForm(const std::string& text);

    static constexpr int kGameId = 27;
    static constexpr int kClientType = 64;
    static constexpr int kForumId = 1157;

private:
    void send();
    void closeOrDropKeyboard();
    bool dropKeyboard();

    engine::TextField* m_field = nullptr;
};
