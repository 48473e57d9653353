/*
 * Shows another player's card and lets the user follow, unfollow, block or unblock that player. A
 * full profile comes in through `showPlayerInfo`; a friend or rank entry goes through
 * `showListed`, which shows the name and head and asks the server for the rest. Each way also asks
 * for the relation, whose answer reaches `execute` and decides the buttons. A press only sends a
 * request: its result makes `execute` ask for the relation again, so the buttons follow the
 * server's answer.
 */
#include "scenes/common/otherPlayerInfoScene.h"

#include "net/models/LoginModel.h"
#include "net/models/PlayerInfoModel.h"
#include "net/session/MsgSDK.h"
#include "ui/DialogIds.h"
#include "ui/HeadPicture.h"
#include "ui/Widgets.h"
#include "ui/popups/PopUpPlacing.h"
#include "util/Utils.h"

using namespace engine;

namespace {

constexpr int kNickHanzi = 5;
// Node names in the layout, which `onBtnEventCallBack` compares as text. A button renamed or added
// here needs the same change there and in `SetPlayerRelationInfo`.
constexpr const char* kRelationButtons[] = {"nolike", "noblock", "likeMidButton", "likeButton",
                                            "blockButton"};

}  // namespace

otherPlayerInfoScene* otherPlayerInfoScene::create() {
    return engine::create<otherPlayerInfoScene>();
}

bool otherPlayerInfoScene::init() {
    if (!BaseScene::init("chess_otherInfoScene_new/otherInfo.ExportJson")) return false;
    createUI();
    return true;
}

void otherPlayerInfoScene::createUI() {
    // First in place, so that the dim covers the screen wherever a tablet puts the tree.
    scaleToFitScene(true);
    if (Widget* background = getNodeByName("background")) {
        coverScreen(background);
        // A tap on the dim closes the card, just as the close button does.
        background->setTouchCallback(std::bind_front(&otherPlayerInfoScene::onTouchEvent, this));
    }
    if (Widget* close = getNodeByName("close")) {
        close->setBright(true);
        addBtnEventListener(close);
    }
    // The listeners are added once, here, while no button is on offer yet. Which ones the user may
    // press is unknown until the relation arrives.
    for (const char* name : kRelationButtons) {
        Widget* button = getNodeByName(name);
        offer(button, false);
        addBtnEventListener(button);
    }
    setShown(getNodeByName("nolike_text"), false);
    // Round from the start: its openers add the card before anything fills it.
    HeadPicture(getNodeByName<ImageView>("head_me")).showDefault();
    // With the iPad adaptation the panel stays where the scaling above has put it.
    if (Widget* panel = getNodeByName("panel"); panel && !Utils::isiPadAdaptation()) centreOnScreen(panel);
}

// Fills the card without asking the server for anything. False means that there is no layout or no
// profile, and nothing was changed.
bool otherPlayerInfoScene::SetPlayerInfo(const TPlayerInfo* info) {
    if (!m_pRootWidget || !info) return false;
    const TarenCommProto::TUserID& id = info->tUserID;
    setPlayerName(getNodeByName<Text>("titlename"), info->sName, id.uUin, kNickHanzi);
    std::string rank;
    // `rank` is filled by reference. With 1200 points the label reads as the rank's name followed
    // by "(1200)".
    Utils::loadLevel(info->lPoints, rank);
    setText(getNodeByName<Text>("jifen_info"), rank + "(" + std::to_string(info->lPoints) + ")");
    // The server keeps no stage of the game against the computer; the stage shown is the level reached.
    setText(getNodeByName<Text>("chuangguan_info"),
            "第" + std::to_string(Utils::getLvIndex(info->lPoints)) + "关");
    showHead(info->sHeadUrl);
    // The identity is copied, so that later requests do not depend on `info` still being there.
    m_uShowUin = id.uUin;
    m_sOpenId = id.sOpenID;
    m_nOpenPlatType = id.iOpenPlatType;
    m_nMobilePlatType = id.iMobilePlatType;
    return true;
}

bool otherPlayerInfoScene::showPlayerInfo(const TPlayerInfo* info) {
    if (!SetPlayerInfo(info)) return false;
    MsgSDK::Get()->requestGetRelation(info->tUserID.uUin, info->tUserID.iOpenPlatType, info->tUserID.sOpenID);
    return true;
}

// A friend entry has no mobile platform, so that field of the identity keeps its default.
bool otherPlayerInfoScene::showPlayerInfoFriend(const TarenZoneProto::TGameFriendInfo& friendInfo) {
    return showListed(
        {.uUin = friendInfo.uUin, .sOpenID = friendInfo.sOpenID, .iOpenPlatType = friendInfo.iOpenPlatType},
        friendInfo.sNickName, friendInfo.sHeadUrl);
}

bool otherPlayerInfoScene::showPlayerInfoRank(const TarenZoneProto::TUserRankInfo& rank) {
    return showListed(rank.tUserID, rank.stProfile.sNickName, rank.stProfile.sHeadUrl);
}

// The common path for list entries, which hold a name and a head but no points shown here. False
// means that the layout is not loaded, and then no request is sent.
bool otherPlayerInfoScene::showListed(const TarenCommProto::TUserID& id, const std::string& nick,
                                      const std::string& headUrl) {
    if (!m_pRootWidget) return false;
    setPlayerName(getNodeByName<Text>("titlename"), nick, id.uUin, kNickHanzi);
    showHead(headUrl);
    // Set before the relation is requested, since `execute` drops an answer whose `uUin` differs
    // from it.
    m_uShowUin = id.uUin;
    MsgSDK::Get()->requestUserInfo(id.uUin, id.iOpenPlatType, id.sOpenID);
    MsgSDK::Get()->requestGetRelation(id.uUin, id.iOpenPlatType, id.sOpenID);
    return true;
}

void otherPlayerInfoScene::showHead(const std::string& headUrl) {
    // The default goes up first, so that another player's head does not stay while the new one
    // loads, or when there is no address. The loaded file arrives in `onNetDataLoader`.
    HeadPicture(getNodeByName<ImageView>("head_me")).showDefault();
    if (!headUrl.empty()) m_loader.load(headUrl, this, LoginModel::Get()->getUin());
}

void otherPlayerInfoScene::SetPlayerRelationInfo(const TarenCommProto::UserRelationInfo* relation) {
    if (!m_pRootWidget || !relation) return;
    // Withdraws everything first, so that nothing is left from the previous relation.
    for (const char* name : kRelationButtons) offer(getNodeByName(name), false);
    setShown(getNodeByName("nolike_text"), false);
    // The order of the checks matters, as several flags may be set at once. `bRelation3` outranks
    // the others: with `bRelation1` set as well, only "noblock" is offered.
    if (relation->bRelation3) {
        offer(getNodeByName("noblock"), true);
    } else if (relation->bRelation1) {
        // Some followings cannot be undone here, and only say so.
        if (relation->bRelation4)
            setShown(getNodeByName("nolike_text"), true);
        else
            offer(getNodeByName("nolike"), true);
    } else if (relation->bRelation2) {
        // This is the only case that offers two buttons. Without any of the first three flags,
        // "likeMidButton" stands alone.
        offer(getNodeByName("likeButton"), true);
        offer(getNodeByName("blockButton"), true);
    } else {
        offer(getNodeByName("likeMidButton"), true);
    }
}

int otherPlayerInfoScene::execute(Msg* msg) {
    if (!msg) return 0;
    switch (msg->id) {
        case MSG_PLAYER_INFO_UPDATED: return 1;
        case MSG_RELATION_UPDATED: {
            const auto& answer = PlayerInfoModel::Get()->getUserRelationInfo();
            // The model holds a single answer, which may belong to a player shown earlier. Only a
            // successful one, with `param` 0, for the player now on the card is used.
            if (msg->param == 0 && answer.uUin == m_uShowUin) SetPlayerRelationInfo(&answer.stRelation);
            return 0;
        }
        case MSG_FOLLOW_RESULT:
        case MSG_UNFOLLOW_RESULT:
        case MSG_BLOCK_RESULT:
        case MSG_UNBLOCK_RESULT:
            // The result does not carry the new relation to the buttons, so it is fetched afresh.
            // A failed action leaves them as they are.
            if (msg->param == 0) MsgSDK::Get()->requestGetRelation(m_uShowUin, m_nOpenPlatType, m_sOpenId);
            return 0;
        default: return 0;
    }
}

void otherPlayerInfoScene::onBtnEventCallBack(Ref* sender, TouchEventType type) {
    const auto* widget = dynamic_cast<Widget*>(sender);
    if (type != TouchEventType::Ended || !widget) return;
    const std::string& name = widget->getName();
    MsgSDK& sdk = *MsgSDK::Get();
    if (name == "close") return close();
    // Two buttons, one request: they stand for different relations and are never offered together.
    if (name == "likeButton" || name == "likeMidButton") return sdk.requesetAddFollow(shownPlayer());
    if (name == "nolike") return sdk.requesetUnFollow(shownPlayer());
    if (name == "blockButton") return sdk.requesetBlockFollow(shownPlayer());
    if (name == "noblock") return sdk.requesetUnBlockFollow(shownPlayer());
}

void otherPlayerInfoScene::onTouchEvent(Ref*, TouchEventType type) {
    if (type == TouchEventType::Ended) close();
}

// Also resets the model's data on the other player; `releasePanel` by itself only sends the
// closing event.
void otherPlayerInfoScene::close() {
    PlayerInfoModel::Get()->resetOtherInfo();
    releasePanel();
}

void otherPlayerInfoScene::releasePanel() {
    notifyEvent(this, DLG_EVT_OTHER_PROFILE_CLOSED, 0);
}

void otherPlayerInfoScene::onNetDataLoader(const char* path, unsigned int) {
    // The head keeps its box, and the default picture stands in for a file that holds none.
    HeadPicture(getNodeByName<ImageView>("head_me")).showFile(path);
}

// Rebuilds the identity from the stored fields for the four relation requests.
TarenCommProto::TUserID otherPlayerInfoScene::shownPlayer() const {
    return {.uUin = m_uShowUin,
            .sOpenID = m_sOpenId,
            .iOpenPlatType = m_nOpenPlatType,
            .iMobilePlatType = m_nMobilePlatType};
}
