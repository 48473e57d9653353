#pragma once

#include <string>

#include "engine/widgets/Text.h"
#include "scenes/common/legacy/GameOverScene.h"
#include "ui/HeadPicture.h"

/// The result of a friendly game of chess: the outcome as a title, the two players' heads in rings of the
/// winner and the loser, and buttons to close, keep the game or show it off.
class FriGameOverScene : public GameOverScene {
public:
    enum Result : int { RESULT_WIN = 0, RESULT_LOSE = 1, RESULT_PEACE = 2, RESULT_DISSOLVE = 3 };
    /// What the save buttons report to `notifyEvent`; the close buttons report `DLG_EVT_RESULT_CLOSED`.
    static constexpr int kSaveEvent = 502;
    static constexpr const char* kLayout = "chess_gameover_new/frigameover.ExportJson";

    /// Null when the layout cannot be loaded.
    static FriGameOverScene* create() { return engine::create<FriGameOverScene>(); }

    bool init() override;
    void onBtnEventCallBack(engine::Ref* sender, engine::TouchEventType type) override;
    int onKeyBackReleased() override;

    void setNames(const std::string& mine, const std::string& other);
    /// The title and the rings by the user's result, one of `Result`; any other value changes nothing.
    void showTitle(int result);
    /// The buttons for that result: close, save unless fewer than two moves were recorded, and show off a win
    /// or share any other result.
    void showShare(int result);

protected:
    /// The user's colour before the name, the losing sound, and the screen of a lost game.
    void checkGameOverState(int seat, GameBytesView data) override;

private:
    static bool isResult(int result) { return result >= RESULT_WIN && result <= RESULT_DISSOLVE; }
    void close();
    void save();
    void openShare();

    int m_result = RESULT_DISSOLVE;
    std::string m_myName;
    engine::Widget* m_light = nullptr;
    engine::ImageView* m_myResult = nullptr;
    engine::ImageView* m_otherResult = nullptr;
    engine::ImageView* m_myRing = nullptr;
    engine::ImageView* m_otherRing = nullptr;
    engine::Text* m_myNick = nullptr;
    engine::Text* m_otherNick = nullptr;
    HeadPicture m_myHead;
    HeadPicture m_otherHead;
    engine::Widget* m_close = nullptr;
    engine::Widget* m_close2 = nullptr;
    engine::Widget* m_save = nullptr;
    engine::Widget* m_save2 = nullptr;
    engine::Widget* m_display = nullptr;
    engine::Widget* m_share = nullptr;
};
