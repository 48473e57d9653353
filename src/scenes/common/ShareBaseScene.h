#pragma once

#include <string>

#include "bridge/BaseGame.h"
#include "engine/base/Geometry.h"

/// Base of the screens that send a picture of themselves to the player's platform: it takes the screenshot,
/// with the screen made ready for it by `updateScreen`, and hands the file to the login's messenger or chat
/// app.
class ShareBaseScene : public BaseGame {
public:
    /// Where a picture goes. The messenger takes a file, and the chat app the picture's bytes.
    enum ShareKind : int {
        SHARE_PIM_FRIEND = 0,
        SHARE_PIM_CIRCLE = 1,
        SHARE_NQ_FRIEND = 2,
        SHARE_NQ_CIRCLE = 3,
    };

    static constexpr const char* kShareFile = "share.jpg";

    /// Captures the whole screen into that file of the writable path ("share.jpg" when empty), and shares it
    /// once it has been written.
    void screenShot(std::string path);
    /// The same for that area of the screen.
    void screenShot(const engine::Rect& area, std::string path);
    /// Hands the saved picture to the platform by the share kind. An empty or unreadable file sends nothing.
    void ShareGameInfo(const std::string& path);
    /// Shares the picture when the capture was this scene's.
    void screenShotCallBack(BaseGame* scene, const std::string& path) override;

    /// Makes the screen ready for the picture, or back for the player, at once.
    virtual void updateScreen(bool /*capturing*/) {}

protected:
    /// Set before each capture.
    int m_shareKind = SHARE_PIM_FRIEND;

private:
    void capture(std::optional<engine::Rect> area, std::string path);
};
