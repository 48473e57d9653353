/*
 * Builds the card, fills it first with what the caller already knows, and then keeps it current
 * from the server's answers. A show method puts up the head and the name, stores whose card it is
 * in m_uShowUin and sends the requests. The answers come back through execute, which passes them
 * to SetPlayerInfo and SetPlayerRelationInfo once m_uShowUin has confirmed that they concern the
 * shown player. A derived panel supplies the layout, the figures and the name of its nick widget.
 */
#include "scenes/common/PlayerDetailPanel.h"

#include "bridge/BaseGame.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "net/models/GameInfoModel.h"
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

// The card grows from nothing to full size in this time.
constexpr float kOpeningSeconds = 0.3f;
constexpr int kSeatNickHanzi = 5;
constexpr int kFriendNickHanzi = 15;

// What stays hidden until the first record arrives, in either panel.
constexpr const char* kValueWidgets[] = {
    "Label_nick",     "Label_nickNum",   "Label_scoreNum", "Label_levelNum",
    "LoadingBar_bar", "ImageView_huaSe", "Label_paijuNum", "Label_winPercent2",
    "Label_winNum",   "Label_loseNum",   "Label_peaceNum", "Label_escNum",
};

}  // namespace

// Returns false when the layout fails to load. createUI has to come after the load, because it
// finds its widgets by name in the loaded layout.
bool PlayerDetailPanel::initPanel(const char* layout) {
    if (!BaseScene::init(layout)) return false;
    createUI();
    return true;
}

void PlayerDetailPanel::createUI() {
    for (const char* name : kValueWidgets) setShown(getNodeByName(name), false);
    offerFollowButtons(false, false);

    coverScreen(layer());
    Widget* card = getNodeByName("Panel_midBg");
    centreOnScreen(card);
    // A touch on the screen-wide layer or on the card itself ends in onTouchEvent, which closes
    // the panel. Either may be absent from a layout and is then passed over.
    for (Widget* closing : {layer(), card}) {
        if (!closing) continue;
        closing->setTouchEnabled(true);
        // The callback holds a bare this, so these widgets must not outlive the panel.
        closing->setTouchCallback(std::bind_front(&PlayerDetailPanel::onTouchEvent, this));
    }
    // Only the ordinary panel's picture keeps a touch on it from closing the card.
    if (Widget* picture = getNodeByName("ImageView_bg"); picture && !m_bForContests) {
        picture->setTouchEnabled(true);
        addBtnEventListener(picture);
    }
    addBtnEventListener(getNodeByName("Button_2"));
    addBtnEventListener(getNodeByName("Button_1"));
    if (card) {
        // The scale has to be 0 before the action starts, or the card would show at full size for
        // a moment.
        card->setScale(0);
        card->runAction(act::scaleTo(kOpeningSeconds, 1, Ease::BackOut));
    }
    scaleToFitScene(false);
}

// On an iPad the layer goes back to scale 1 and takes the size of the visible screen, so that the
// dimming still reaches the edges. Elsewhere nothing changes.
void PlayerDetailPanel::relayoutControls() {
    if (Widget* whole = layer(); whole && Utils::isiPadAdaptation()) {
        whole->setScale(1);
        whole->setSize(Director::getInstance().getVisibleSize());
    }
}

// Fills the card from a record that the caller holds already, and returns false without a layout
// or a record. The head comes first, so that a panel used again for another player drops the
// former picture before SetPlayerInfo asks for the new one.
bool PlayerDetailPanel::showPlayerInfo(const TPlayerInfo* info, bool) {
    if (!m_pRootWidget || !info) return false;
    const TarenCommProto::TUserID& id = info->tUserID;
    showHead(id.uUin, info->sHeadUrl, id.uUin);
    SetPlayerInfo(info);
    m_uShowUin = id.uUin;
    // The contest panel asks for the record anew, while the ordinary one makes do with the record
    // it was handed.
    if (m_bForContests) MsgSDK::Get()->requestUserInfo(id.uUin, id.iOpenPlatType, id.sOpenID);
    MsgSDK::Get()->requestGetRelation(id.uUin, id.iOpenPlatType, id.sOpenID);
    return true;
}

// The row carries no mobile platform type, so that member of the id keeps its default until a full
// record arrives.
bool PlayerDetailPanel::showPlayerInfoFriend(const TarenZoneProto::TGameFriendInfo& friendInfo) {
    if (!m_pRootWidget) return false;
    showHead(friendInfo.uUin, friendInfo.sHeadUrl, friendInfo.uUin);
    showListed(
        {.uUin = friendInfo.uUin, .sOpenID = friendInfo.sOpenID, .iOpenPlatType = friendInfo.iOpenPlatType},
        friendInfo.sNickName);
    return true;
}

// The default head stands in until the download is done, and stays if the entry has no address for
// a picture.
bool PlayerDetailPanel::showPlayerInfoRank(const TarenZoneProto::TUserRankInfo& rank) {
    if (!m_pRootWidget) return false;
    HeadPicture(getNodeByName<ImageView>("ImageView_head")).showDefault();
    if (!rank.stProfile.sHeadUrl.empty())
        m_loader.load(rank.stProfile.sHeadUrl, this, LoginModel::Get()->getUin());
    showListed(rank.tUserID, rank.stProfile.sNickName);
    return true;
}

void PlayerDetailPanel::showListed(const TarenCommProto::TUserID& id, const std::string& nick) {
    // The list's name stays, however the record that is asked for here names the player.
    m_bFriendName = true;
    // createUI hid the nick together with the figures. Only the nick comes back here; the figures
    // wait for SetPlayerInfo, so that no placeholder values are seen.
    setShown(getNodeByName(nickName()), true);
    setNick(nick, id.uUin, kFriendNickHanzi);
    offerFollowButtons(false, false);
    // The rest of the ids come with the record.
    MsgSDK::Get()->requestUserInfo(id.uUin, id.iOpenPlatType, id.sOpenID);
    m_uShowUin = id.uUin;
    MsgSDK::Get()->requestGetRelation(id.uUin, id.iOpenPlatType, id.sOpenID);
}

// Serves the first fill as well as each later refresh. The four ids kept at the end are what the
// follow requests and askRelation send, so they must be replaced together with the figures.
bool PlayerDetailPanel::SetPlayerInfo(const TPlayerInfo* info, bool) {
    if (!m_pRootWidget || !info) return false;
    for (const char* name : kValueWidgets) setShown(getNodeByName(name), true);
    // A name from a list was set with room for 15 characters and is left alone; one from a record
    // gets 5.
    if (!m_bFriendName) setNick(info->sName, info->tUserID.uUin, kSeatNickHanzi);
    fillFigures(*info);
    // A computer player's head is a picture of the app, which was shown already.
    if (!info->sHeadUrl.empty() && info->tUserID.uUin > kLastComputerUin)
        m_loader.load(info->sHeadUrl, this, LoginModel::Get()->getUin());
    const TarenCommProto::TUserID& id = info->tUserID;
    m_uShowUin = id.uUin;
    m_sOpenId = id.sOpenID;
    m_nOpenPlatType = id.iOpenPlatType;
    m_nMobilePlatType = id.iMobilePlatType;
    return true;
}

// Decides which follow button is offered, never both. With bRelation0 and bRelation3 false,
// bRelation1 picks the button: true offers Button_1 to unfollow, false offers Button_2 to follow.
// If bRelation0 or bRelation3 is true, or the player is oneself, or the zone is ZONE_SINGLE,
// neither is offered.
void PlayerDetailPanel::SetPlayerRelationInfo(const TarenCommProto::UserRelationInfo* relation) {
    if (!m_pRootWidget || !relation) return;
    // Both are withdrawn first, so that a relation which allows nothing leaves no button from an
    // earlier answer.
    offerFollowButtons(false, false);
    const bool isMe = LoginModel::Get()->isMe(m_uShowUin);
    const bool mayFollow =
        !isMe && BaseGame::zoneID != ZONE_SINGLE && !relation->bRelation0 && !relation->bRelation3;
    if (mayFollow) offerFollowButtons(!relation->bRelation1, relation->bRelation1);
    // Someone watching a contest gets no follow button, whatever the relation says.
    if (m_bForContests && GameInfoModel::Get()->isWatching) offerFollowButtons(false, false);
}

// Only reports the closing; the panel does not remove itself here.
void PlayerDetailPanel::releasePanel() {
    notifyEvent(this, DLG_EVT_PROFILE_CLOSED, 0);
}

int PlayerDetailPanel::onKeyBackReleased() {
    releasePanel();
    return 1;
}

void PlayerDetailPanel::onTouchEvent(Ref*, TouchEventType type) {
    if (type == TouchEventType::Ended) releasePanel();
}

void PlayerDetailPanel::onBtnEventCallBack(Ref* sender, TouchEventType type) {
    const auto* widget = dynamic_cast<Widget*>(sender);
    if (type != TouchEventType::Ended || !widget) return;
    const std::string& name = widget->getName();
    if (name == "Button_2") MsgSDK::Get()->requesetAddFollow(shownPlayer());
    if (name == "Button_1") MsgSDK::Get()->requesetUnFollow(shownPlayer());
    // The card's picture takes its touches so that they do not close the panel.
}

int PlayerDetailPanel::execute(Msg* msg) {
    if (!msg) return 0;
    switch (msg->id) {
        case MSG_PLAYER_INFO_UPDATED:
            // The contest panel draws nothing from this message here.
            if (msg->param == 0 && !m_bForContests) refreshFromModel();
            return 1;
        case MSG_RELATION_UPDATED: {
            const auto& answer = PlayerInfoModel::Get()->getUserRelationInfo();
            // The table asks about every player who sits down; only the shown one's answer counts here.
            if (msg->param == 0 && answer.uUin == m_uShowUin) SetPlayerRelationInfo(&answer.stRelation);
            return 0;
        }
        // The ordinary panel asks for the relation again whatever the outcome, the contest panel
        // only when param is 0.
        case MSG_FOLLOW_RESULT:
        case MSG_UNFOLLOW_RESULT:
        case MSG_BLOCK_RESULT:
        case MSG_UNBLOCK_RESULT:
            // The buttons change only with the relation that the server then gives.
            if (!m_bForContests || msg->param == 0) askRelation();
            return 0;
        default: return 0;
    }
}

// Picks the model's record that belongs to the shown player, and leaves the card as it is when
// neither does. The test against 0 matters because m_uShowUin starts at 0: an empty record would
// otherwise match a panel that shows nobody yet.
void PlayerDetailPanel::refreshFromModel() {
    const PlayerInfoModel& players = *PlayerInfoModel::Get();
    if (LoginModel::Get()->isMe(m_uShowUin)) {
        SetPlayerInfo(&players.getMyInfo());
    } else if (players.getOtherInfo().tUserID.uUin != 0 &&
               players.getOtherInfo().tUserID.uUin == m_uShowUin) {
        // The other record is that of whoever was looked up last, who may not be the one shown.
        SetPlayerInfo(&players.getOtherInfo());
    }
}

void PlayerDetailPanel::onNetDataLoader(const char* path, unsigned int) {
    // The head keeps the size that the layout gave it, whatever the size of the picture.
    HeadPicture(getNodeByName<ImageView>("ImageView_head")).showFile(path);
}

void PlayerDetailPanel::setNick(const std::string& name, uint32_t uin, int hanziCount) const {
    setPlayerName(getNodeByName<Text>(nickName()), name, uin, hanziCount);
}

// For a computer player, headUrl names a picture within the app, so nothing is downloaded. For
// others the default head is shown at once and replaced when the loader calls onNetDataLoader.
void PlayerDetailPanel::showHead(uint32_t uin, const std::string& headUrl, unsigned int tag) {
    HeadPicture head(getNodeByName<ImageView>("ImageView_head"));
    if (uin <= kLastComputerUin) return head.showResource(headUrl);
    head.showDefault();
    if (!headUrl.empty()) m_loader.load(headUrl, this, tag);
}

void PlayerDetailPanel::offerFollowButtons(bool follow, bool unfollow) const {
    offer(getNodeByName("Button_2"), follow);
    offer(getNodeByName("Button_1"), unfollow);
}

// Apart from the uin, these ids come from the last record given to SetPlayerInfo.
TarenCommProto::TUserID PlayerDetailPanel::shownPlayer() const {
    return {.uUin = m_uShowUin,
            .sOpenID = m_sOpenId,
            .iOpenPlatType = m_nOpenPlatType,
            .iMobilePlatType = m_nMobilePlatType};
}

void PlayerDetailPanel::askRelation() const {
    MsgSDK::Get()->requestGetRelation(m_uShowUin, m_nOpenPlatType, m_sOpenId);
}
