#pragma once

#include <string>

#include "rules/messages/Codec.h"
#include "scenes/common/ShareBaseScene.h"

/// Base of the result screens of the chess table that the bridge table grew out of. No screen opens them.
class GameOverScene : public ShareBaseScene {
public:
    /// Shows the button, and lets `onBtnEventCallBack` hear it; null is ignored.
    void showButton(engine::Widget* button);
    void hideButton(engine::Widget* button);

    /// Shows how the game ended, as the user's seat sees it. A text, when there is one, is kept for the
    /// picture that may be shared.
    void setGameOverResult(GameBytesView data, const std::string& text);
    const std::string& shareText() const { return m_shareText; }

protected:
    virtual void checkGameOverState(int /*seat*/, GameBytesView /*data*/) {}
    virtual void updateScreenShot() {}

private:
    std::string m_shareText;
};
