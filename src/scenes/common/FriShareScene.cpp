/*
 * Shows a result card and sends a picture of it to a friend or a circle. The caller creates the
 * pop-up, then picks the board or contest panel with setType and fills it through the other
 * setters. A tap runs share, which notes the target, swaps the button bar for the footer and takes
 * the screenshot; the platform's answer comes back later as a message to execute. Two pairs of
 * flags close a button: those on the player model are lowered as soon as a share starts, those on
 * the game model are raised only when the platform reports success.
 */
#include "scenes/common/FriShareScene.h"

#include "bridge/result/gameOver.h"
#include "core/MsgId.h"
#include "engine/base/EngineThread.h"
#include "engine/scene/Director.h"
#include "net/IAccount.h"
#include "net/models/GameInfoModel.h"
#include "net/models/PlayerInfoModel.h"
#include "platform/SdkConstants.h"
#include "rules/ZoneId.h"
#include "ui/DialogNewScene.h"
#include "ui/Widgets.h"
#include "ui/popups/PopUpPlacing.h"

using namespace engine;

namespace {

constexpr const char* kLayout = "GameEndAndShare/showPopViewUI.ExportJson";
constexpr const char* kBackground = "shareBg.png";
constexpr int kBackgroundZOrder = 0;
/// The width that the button bar and the side panels are laid out for.
constexpr float kBarWidth = kDesignSize.width;
constexpr int kNameHanzi = 5;

constexpr const char* kNqMissing = "未安装蓝羽";
constexpr const char* kPimMissing = "未安装Pim";
constexpr const char* kSent = "发送成功!";
constexpr const char* kNotSent = "发送失败!";

// Splits the logins into two platforms: any type other than these two is treated as Pim, both for
// the button pictures and for the share itself.
bool isNqLogin(LoginType login) {
    // A guest sees the chat app's buttons, and they do nothing.
    return login == LOGIN_TYPE_NQ || login == LOGIN_TYPE_GUEST;
}

// Changes only whether the button can be pressed; unlike setShown it leaves the button on the
// screen.
void offerButton(Widget* button, bool offered) {
    if (button) button->setEnabled(offered);
}

}  // namespace

FriShareScene* FriShareScene::create() {
    return engine::create<FriShareScene>();
}

// The card is filled completely before it is added to the owner, and nothing happens when the
// layout cannot be loaded.
void FriShareScene::openBoardShare(BaseScene& owner, const BoardShare& board) {
    FriShareScene* popup = create();
    if (!popup) return;
    popup->m_pOwnerScene = &owner;
    popup->setType(KIND_BOARD);
    popup->setResultInfo(board.boardScore, board.adjustedScore);
    popup->setWin(board.outcome);
    popup->setDiBuInfo(board.nick, board.uin, board.headUrl, board.date);
    owner.addChild(popup, kDialogZOrder);
}

bool FriShareScene::init() {
    // The scene base's own, since the board game's clocks are not on this screen.
    // NOLINTNEXTLINE(bugprone-parent-virtual-call)
    if (!BaseScene::init(kLayout) || !m_pRootWidget) return false;
    m_isFriendShareAllowed = m_isCircleShareAllowed = true;
    findWidgets();

    const Size visible = Director::getInstance().getVisibleSize();
    auto* background = engine::create<Sprite>(kBackground);
    background->setAnchorPoint(kAnchorCentre);
    background->setPosition(visible.centre());
    background->scaleToCover(visible);
    addChild(background, kBackgroundZOrder);

    centreOnScreen(m_card);
    // Both result panels start hidden; a card whose setType was not called, or was given an
    // unknown kind, shows neither.
    for (Widget* hidden : {m_boardResult, m_winPicture, m_losePicture, m_contestResult})
        setShown(hidden, false);
    // Anchored at the middle of its left edge, and hidden until the picture is taken.
    if (m_footer) {
        m_footer->setVisible(false);
        m_footer->setAnchorPoint({0, 0.5f});
    }
    // The width check guards the division below. A picture 800 wide on a screen 1600 wide is
    // scaled by 2, so that it spans the whole width.
    if (m_footerPicture && m_footerPicture->getContentSize().width > 0) {
        m_footerPicture->setAnchorPoint(kAnchorCentre);
        m_footerPicture->setPositionX(visible.width / 2);
        m_footerPicture->setScale(visible.width / m_footerPicture->getContentSize().width);
    }
    showButtonPanel();
    // Stands in until setDiBuInfo supplies the player's head, and stays if a download never
    // arrives.
    m_head.showDefault();
    placeForScreen();
    scaleToFitScene(false);
    return true;
}

void FriShareScene::findWidgets() {
    m_card = getNodeByName("Panel_mid");
    m_boardResult = getNodeByName("Panel_result");
    m_contestResult = getNodeByName("Panel_matchShare");
    m_buttonBar = getNodeByName("Panel_bottom");
    m_footer = getNodeByName("Panel_diBu");
    m_footerPicture = getNodeByName("diBu_shareImg");
    m_source = getNodeByName("Panel_left");
    m_player = getNodeByName("Panel_right");
    m_winPicture = getNodeByName("ImageView_win");
    m_losePicture = getNodeByName("ImageView_lose");
    m_loseGiftPicture = getNodeByName("ImageView_loseGift");
    m_total = getNodeByName<Text>("Label_allScore");
    m_score = getNodeByName<Text>("Label_score");
    m_rank = getNodeByName<Text>("Label_mingCi");
    m_reward = getNodeByName<Text>("Label_num");
    m_match = getNodeByName<Text>("Label_match");
    m_nick = getNodeByName<Text>("Label_nick");
    m_date = getNodeByName<Text>("Label_timeNow");
    m_friendButton = getNodeByName<Button>("btn_friend");
    m_circleButton = getNodeByName<Button>("btn_circle");
    m_closeButton = getNodeByName("btn_close");
    m_head = HeadPicture(getNodeByName<ImageView>("Image_Head"));
}

void FriShareScene::placeForScreen() {
    const float width = Director::getInstance().getVisibleSize().width;
    if (width <= kBarWidth) return;
    // On a wide screen the source and the player move out to its edges, away from the card.
    if (m_source) m_source->setPositionX(0.05f * width);
    // On a screen 2000 wide, if that is wider than the bar, the source goes to 100 and the player
    // to 1980.
    if (m_player) m_player->setPositionX(0.99f * width);
}

// The buttons

void FriShareScene::showButtonPanel() {
    if (m_buttonBar) {
        m_buttonBar->setVisible(true);
        // Half of the surplus width goes to the left of the bar, which keeps it in the middle; on
        // a screen narrower than the bar the position turns negative and both ends overhang
        // equally.
        m_buttonBar->setPositionX((Director::getInstance().getVisibleSize().width - kBarWidth) / 2);
    }
    if (m_closeButton) {
        m_closeButton->setBright(true);
        addBtnEventListener(m_closeButton);
    }
    const LoginType login = IAccount::get().getLoginType();
    const bool isNq = isNqLogin(login);
    PlayerInfoModel& player = *PlayerInfoModel::Get();
    m_isFriendShareAllowed = player.isFriendShareAllowed;
    m_isCircleShareAllowed = player.isCircleShareAllowed;
    for (auto [button, target, isAllowed] : {std::tuple{m_friendButton, "fri", m_isFriendShareAllowed},
                                             std::tuple{m_circleButton, "circle", m_isCircleShareAllowed}}) {
        if (!button) continue;
        setButtonPictures(button, target, isNq);
        // Without a listener a guest's tap never reaches share, though the button looks like any
        // other.
        if (login != LOGIN_TYPE_GUEST) addBtnEventListener(button);
        if (!isAllowed) offerButton(button, false);
    }
    // Must come last, as it weighs the game model's flags together with the player model's and has
    // the final say on both buttons.
    updateBtn();
}

// For an NQ login and the target "fri" the first picture is
// chess_gameover_common/button_nq_fri_F.png.
void FriShareScene::setButtonPictures(Button* button, const char* target, bool isNq) {
    const std::string stem = std::string("chess_gameover_common/button_") + (isNq ? "nq_" : "pim_") + target;
    button->loadTextures(stem + "_F.png", stem + "_P.png", stem + "_G.png");
}

// The game model's flags may enable a button, and the player model's may only disable it
// afterwards. In the other order a target closed by the player model would open again here.
void FriShareScene::updateBtn() {
    const GameInfoModel& table = *GameInfoModel::Get();
    offerButton(m_friendButton, !table.isFriendShared);
    offerButton(m_circleButton, !table.isCircleShared);
    const PlayerInfoModel& player = *PlayerInfoModel::Get();
    m_isFriendShareAllowed = player.isFriendShareAllowed;
    m_isCircleShareAllowed = player.isCircleShareAllowed;
    if (!m_isFriendShareAllowed) offerButton(m_friendButton, false);
    if (!m_isCircleShareAllowed) offerButton(m_circleButton, false);
}

void FriShareScene::onBtnEventCallBack(Ref* sender, TouchEventType type) {
    if (type != TouchEventType::Ended) return;
    if (sender == m_friendButton) return share(false);
    if (sender == m_circleButton) return share(true);
    if (sender == m_closeButton) removeFromParent();
}

// A missing app ends the share with a toast before anything changes, so the button stays usable
// for another try.
void FriShareScene::share(bool toCircle) {
    IAccount& account = IAccount::get();
    if (isNqLogin(account.getLoginType())) {
        if (!account.isCanOpenNq()) {
            showToast(kNqMissing, kDialogZOrder, this);
            return;
        }
        // Remembered for execute, which has to know the target when the answer arrives in order to
        // raise the matching flag.
        m_shareKind = toCircle ? SHARE_NQ_CIRCLE : SHARE_NQ_FRIEND;
    } else {
        if (!account.isCanOpenPim()) {
            showToast(kPimMissing, kDialogZOrder, this);
            return;
        }
        m_shareKind = toCircle ? SHARE_PIM_CIRCLE : SHARE_PIM_FRIEND;
    }
    // The footer has to be in place before the screenshot is asked for; updateScreen(false) brings
    // the button bar back.
    showSharePanel();
    screenShot(kShareFile);

    // Whatever the platform answers, this result is not sent there again.
    PlayerInfoModel& player = *PlayerInfoModel::Get();
    (toCircle ? player.isCircleShareAllowed : player.isFriendShareAllowed) = false;
    // Disabled at once, so a second tap cannot start another share while the answer is still
    // awaited.
    offerButton(toCircle ? m_circleButton : m_friendButton, false);
}

void FriShareScene::showSharePanel() {
    setShown(m_buttonBar, false);
    setShown(m_footer, true);
}

void FriShareScene::updateScreen(bool capturing) {
    setShown(m_buttonBar, !capturing);
    setShown(m_footer, capturing);
}

// What the platform answers

int FriShareScene::execute(Msg* msg) {
    if (!msg) return 0;
    const bool isShareResult = msg->id == MSG_SHARE_RESULT;
    if (isShareResult) {
        const bool isSent = msg->param == SDK_FLAG_SUCCESS;
        // The toast is made on the engine thread. The lambda holds a copy of the flag, not the
        // message, and a RefPtr that keeps the pop-up alive until it has run, even if the player
        // closes it first.
        runOnEngineThread([flag = msg->param, popup = RefPtr(this)] { showResultToast(flag, popup); });
        // A failed share leaves the game model's flags alone; its button then stays closed through
        // the player model's flag only.
        if (isSent) {
            GameInfoModel& table = *GameInfoModel::Get();
            const bool isCircle = m_shareKind == SHARE_PIM_CIRCLE || m_shareKind == SHARE_NQ_CIRCLE;
            (isCircle ? table.isCircleShared : table.isFriendShared) = true;
        }
    }
    // Runs after the flags are raised, so that the buttons reflect the answer just received.
    updateBtn();
    return isShareResult ? 1 : 0;
}

void FriShareScene::showResultToast(uint32_t flag, const RefPtr<FriShareScene>& popup) {
    // On the pop-up itself, since the screens that open it lie above the table's own toasts.
    showToast(flag == SDK_FLAG_SUCCESS ? kSent : kNotSent, kDialogZOrder, popup.get());
}

int FriShareScene::onKeyBackReleased() {
    removeFromParent();
    return 1;
}

// What the card shows

void FriShareScene::setType(int kind) {
    // An unknown kind returns before anything is hidden, so the panel on show stays.
    if (kind != KIND_BOARD && kind != KIND_CONTEST) return;
    setShown(m_boardResult, kind == KIND_BOARD);
    setShown(m_contestResult, kind == KIND_CONTEST);
}

void FriShareScene::setResultInfo(int total, int score) {
    setText(m_total, std::to_string(total));
    setText(m_score, std::to_string(score));
}

void FriShareScene::setMatchInfo(int rank, int reward) {
    setText(m_rank, "第" + std::to_string(rank) + "名");
    setText(m_reward, std::to_string(reward) + "个");
}

// An outcome of 0 fails the test for a win and takes the losing pictures, just as -1 does; a value
// such as 2 leaves the pictures as they are.
void FriShareScene::setWin(int outcome) {
    if (outcome != 1 && outcome != 0 && outcome != -1) return;
    const bool isWin = outcome == 1;
    setShown(m_winPicture, isWin);
    setShown(m_losePicture, !isWin);
    setShown(m_loseGiftPicture, !isWin);
}

void FriShareScene::setDiBuInfo(const std::string& nick, unsigned int uin, const std::string& headUrl,
                                const std::string& date) {
    setText(m_match, BaseGame::zoneID == ZONE_CONTEST ? "赛事中心" : "联网对战");
    setPlayerName(m_nick, nick, uin, kNameHanzi);
    setText(m_date, date);
    // A head is downloaded only for a uin above the limit that has an address, and then arrives in
    // onNetDataLoader. In every other case the string is taken as the name of a resource.
    if (uin > gameOver::kLastUinWithoutDownload && !headUrl.empty()) {
        m_headLoader.load(headUrl, this, uin);
    } else {
        m_head.showResource(headUrl);
    }
}

// Puts the downloaded file in place of the default head; the uin is not compared, since the card
// shows one player only.
void FriShareScene::onNetDataLoader(const char* path, unsigned int /*uin*/) {
    m_head.showFile(path);
}

// Results 0, 1 and 2 change nothing; any other value hides the background picture, if the layout
// has one.
void FriShareScene::SetShareInfo(int result) {
    if (result == 0 || result == 1 || result == 2) return;
    setShown(getNodeByName("image_vs_bg"), false);
}
