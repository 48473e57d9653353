#pragma once

#include <string>

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "scenes/common/ShareBaseScene.h"
#include "ui/HeadPicture.h"
#include "ui/Routes.h"
#include "util/NetDataLoader.h"

/// The pop-up in which the player shows off a board's or a contest's result: a card with the result, their
/// head, name and the date, and buttons that send a picture of it to a friend or to the circle of the
/// platform they logged in with. The picture has a footer in place of the buttons. Each button can be used
/// once for a result, and a target that was shared to stays closed until the board's end. It removes itself.
class FriShareScene : public ShareBaseScene {
public:
    /// What the card shows.
    enum Kind : int { KIND_BOARD = 0, KIND_CONTEST = 1 };

    /// Null when the layout cannot be loaded.
    static FriShareScene* create();
    /// Adds a pop-up with the board's result to the owner, at `kDialogZOrder`.
    static void openBoardShare(BaseScene& owner, const BoardShare& board);

    bool init() override;
    /// Takes MSG_SHARE_RESULT alone; every message refreshes the buttons.
    int execute(Msg* msg) override;
    int onKeyBackReleased() override;
    void onBtnEventCallBack(engine::Ref* sender, engine::TouchEventType type) override;
    void onNetDataLoader(const char* path, unsigned int uin) override;
    void updateScreen(bool capturing) override;

    /// One of `Kind`; any other value changes nothing.
    void setType(int kind);
    void setResultInfo(int total, int score);
    void setMatchInfo(int rank, int reward);
    /// 1 a win; 0 and -1 a draw and a loss, which look alike; any other value changes nothing.
    void setWin(int outcome);
    /// Where the result was won, the player's name, head and the date.
    void setDiBuInfo(const std::string& nick, unsigned int uin, const std::string& headUrl,
                     const std::string& date);

    /// The buttons, as the login and the flags allow.
    void showButtonPanel();
    /// The footer in place of the buttons, as the picture shows it.
    void showSharePanel();
    /// Closes the buttons of the targets that were shared to, or may not be again.
    void updateBtn();

    // For the result screens of the board games, whose widgets this layout does not have.
    void setResult(int, int) {}
    void SetShareInfo(int result);

private:
    void findWidgets();
    void placeForScreen();
    void share(bool toCircle);
    void setButtonPictures(engine::Button* button, const char* target, bool isNq);
    static void showResultToast(uint32_t flag, const engine::RefPtr<FriShareScene>& popup);

    engine::Widget* m_card = nullptr;
    engine::Widget* m_boardResult = nullptr;
    engine::Widget* m_contestResult = nullptr;
    engine::Widget* m_buttonBar = nullptr;
    engine::Widget* m_footer = nullptr;
    engine::Widget* m_footerPicture = nullptr;
    engine::Widget* m_source = nullptr;
    engine::Widget* m_player = nullptr;
    engine::Widget* m_winPicture = nullptr;
    engine::Widget* m_losePicture = nullptr;
    engine::Widget* m_loseGiftPicture = nullptr;
    engine::Text* m_total = nullptr;
    engine::Text* m_score = nullptr;
    engine::Text* m_rank = nullptr;
    engine::Text* m_reward = nullptr;
    engine::Text* m_match = nullptr;
    engine::Text* m_nick = nullptr;
    engine::Text* m_date = nullptr;
    engine::Button* m_friendButton = nullptr;
    engine::Button* m_circleButton = nullptr;
    engine::Widget* m_closeButton = nullptr;

    HeadPicture m_head;
    NetDataLoader m_headLoader;
    // The player model's flags, as they were when the buttons were last set.
    bool m_isFriendShareAllowed = true;
    bool m_isCircleShareAllowed = true;
};
