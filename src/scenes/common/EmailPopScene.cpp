/*
 * Builds the mail of a contest result from the match model's record and answers its buttons. The
 * kind of record picks the layout: a finished contest gets rank, coins, points, reward and a
 * button set, an early end gets only what was won so far. init does all of this before open hands
 * over the player's name, head, uin and date, which are kept only to be passed on to
 * FriShareScene. Next round is reported through notifyEvent, while the closing buttons remove the
 * mail here.
 */
#include "scenes/common/EmailPopScene.h"

#include "engine/widgets/Text.h"
#include "net/models/MatchInfoModel.h"
#include "net/models/PlayerInfoModel.h"
#include "scenes/common/FriShareScene.h"
#include "ui/Routes.h"
#include "ui/Widgets.h"
#include "ui/popups/PopUpPlacing.h"
#include "util/sound/SoundManager.h"

using namespace engine;
using namespace TarenContestProto;

namespace {

constexpr const char* kFinishedLayout = "bridge_tanchukuang/GongXiNi.ExportJson";
constexpr const char* kEndedEarlyLayout = "bridge_tanchukuang/EscapeMatchEnd.ExportJson";
/// A button that stands alone moves by this share of its width, to the middle of the two places.
constexpr float kMoveShare = 0.8f;

std::string number(int value) {
    return std::to_string(value);
}

}  // namespace

// Gives back null, with nothing added to the owner, when init refuses the record or its layout
// does not load. The owner is set only after init has run, so init must not rely on m_pOwnerScene.
EmailPopScene* EmailPopScene::open(BaseScene& owner, const std::string& nick, const std::string& headUrl,
                                   unsigned int uin, const std::string& date) {
    EmailPopScene* mail = create();
    if (!mail) return nullptr;
    mail->getMyInfo(nick, headUrl, uin, date);
    mail->m_pOwnerScene = &owner;
    owner.addChild(mail, kMailZOrder);
    return mail;
}

bool EmailPopScene::init() {
    PlayerInfoModel& player = *PlayerInfoModel::Get();
    // FriShareScene lowers these flags once a target was used, so each new mail opens both targets
    // again for its own result.
    player.isFriendShareAllowed = player.isCircleShareAllowed = true;
    // Kept as the mail's own record: the share pop-up and the close button read it later, long
    // after init.
    m_result = MatchInfoModel::Get()->getNotifyResultInfo();

    // Only these two kinds have a mail; the result of any other is not shown.
    if (m_result.iRecordKind == RECORD_KIND_FINISHED) {
        if (!showFinished()) return false;
    } else if (m_result.iRecordKind == RECORD_KIND_ENDED_EARLY) {
        if (!showEndedEarly()) return false;
    } else {
        return false;
    }

    SoundManager::getInstance()->playShow();
    // Reached only when a layout was loaded and filled; a refused record leaves the flag as it
    // was.
    MatchInfoModel::Get()->isResultReceived = false;

    // The common widgets are looked up only now, because the layout that holds them is loaded
    // inside showFinished or showEndedEarly.
    m_pClose = getNodeByName("Button_close");
    addBtnEventListener(m_pClose);
    centreOnScreen(getNodeByName("ImageView_midImg"));
    m_pMask = getNodeByName("mengBan");
    coverScreen(m_pMask);
    // A tap on the mask arrives in onBtnEventCallBack, matches no button there and so leaves the
    // mail open.
    addBtnEventListener(m_pMask);
    scaleToFitScene(false);
    return true;
}

bool EmailPopScene::showFinished() {
    if (!BaseScene::init(kFinishedLayout)) return false;
    setText(getNodeByName<Text>("mingCi"), "第" + number(m_result.iRank) + "名");
    setText(getNodeByName<Text>("qiaoBiNum"), number(m_result.iCoins));
    setText(getNodeByName<Text>("biSaiJiFenNum"), number(m_result.iContestPoints));
    m_pRewardNumber = getNodeByName("jiangLiNum");
    m_pRewardCaption = getNodeByName("Label_tip2");
    setText(dynamic_cast<Text*>(m_pRewardNumber), number(m_result.iRewardCount));

    m_pNext = getNodeByName("Button_next");
    m_pShare = getNodeByName("Button_xuanYao");
    m_pSecondClose = getNodeByName("Button_guanBi");
    for (Widget* button : {m_pNext, m_pShare}) {
        offer(button, true);
        addBtnEventListener(button);
    }
    // Hidden at first but already listening, so that setType has only to show it for
    // BUTTONS_CLOSE.
    offer(m_pSecondClose, false);
    addBtnEventListener(m_pSecondClose);
    // The places must be noted before setType runs, since it reckons the moved positions from
    // them.
    if (m_pNext) m_fNextX = m_pNext->getPosition().x;
    if (m_pShare) m_fShareX = m_pShare->getPosition().x;
    setType(buttonSetFor());
    return true;
}

// With a reward of 3 and the contest over, a mail shown at the contest's end gets next and share,
// and one opened later from the button gets share alone. With a reward of 0 the same two cases
// give next alone and the second close button.
int EmailPopScene::buttonSetFor() const {
    const PlayerInfoModel& player = *PlayerInfoModel::Get();
    const bool hasReward = m_result.iRewardCount >= 1;
    // While the contest runs on, the next round is the table's to begin, and nothing is offered here.
    if (player.isContestRunning) return hasReward ? BUTTONS_NONE : BUTTONS_CLOSE;
    if (player.isResultShownAtContestEnd) return hasReward ? BUTTONS_NEXT_AND_SHARE : BUTTONS_NEXT_ONLY;
    return hasReward ? BUTTONS_SHARE_ONLY : BUTTONS_CLOSE;
}

bool EmailPopScene::showEndedEarly() {
    if (!BaseScene::init(kEndedEarlyLayout)) return false;
    // One of two captions shows, depending on whether points were won; with 0 points the number is
    // hidden too and never filled.
    const bool hasPoints = m_result.iContestPoints >= 1;
    setShown(getNodeByName("Label_tip4_Copy0"), !hasPoints);
    setShown(getNodeByName("Label_tip4"), hasPoints);
    auto* points = getNodeByName<Text>("Label_jiFen");
    setShown(points, hasPoints);
    if (hasPoints) setText(points, number(m_result.iContestPoints));
    setText(getNodeByName<Text>("Label_wanChengNum"), number(m_result.iBoardsDone));
    setText(getNodeByName<Text>("Label_qiaoB"), number(m_result.iCoins));
    return true;
}

void EmailPopScene::getMyInfo(const std::string& nick, const std::string& headUrl, unsigned int uin,
                              const std::string& date) {
    m_sNick = nick;
    m_sHeadUrl = headUrl;
    m_uUin = uin;
    m_sDate = date;
}

void EmailPopScene::setType(int kind) {
    // Reckons from the layout's position and not from the current one, so repeated calls do not
    // push the button further. A button 200 wide moves by 0.8 * 200 = 160, to the left for -1 and
    // to the right for 1.
    const auto moveBy = [](Widget* button, float from, float way) {
        if (button) button->setPositionX(from + way * kMoveShare * button->getContentSize().width);
    };
    const auto hideReward = [this] {
        setShown(m_pRewardCaption, false);
        setShown(m_pRewardNumber, false);
    };
    switch (kind) {
        case BUTTONS_NEXT_AND_SHARE:
            offer(m_pNext, true);
            offer(m_pShare, true);
            break;
        case BUTTONS_NEXT_ONLY:
            offer(m_pNext, true);
            moveBy(m_pNext, m_fNextX, -1);
            offer(m_pShare, false);
            hideReward();
            break;
        case BUTTONS_SHARE_ONLY:
            offer(m_pNext, false);
            offer(m_pShare, true);
            moveBy(m_pShare, m_fShareX, 1);
            break;
        case BUTTONS_CLOSE:
            offer(m_pNext, false);
            offer(m_pShare, false);
            hideReward();
            offer(m_pSecondClose, true);
            break;
        case BUTTONS_NONE:
            offer(m_pNext, false);
            offer(m_pShare, false);
            hideReward();
            offer(m_pSecondClose, false);
            break;
        default: break;
    }
}

void EmailPopScene::onBtnEventCallBack(Ref* sender, TouchEventType type) {
    if (type != TouchEventType::Ended) return;
    // In the early-end layout next, share and second close stay null, so no sender can match them
    // and only Button_close acts.
    if (sender == m_pNext) return notifyEvent(this, kEventNextRound, 0);
    if (sender == m_pShare) return openShare();
    if (sender == m_pSecondClose) return removeFromParent();
    if (sender == m_pClose) {
        const bool endedEarly = m_result.iRecordKind == RECORD_KIND_ENDED_EARLY;
        // The kind and the owner are read before the removal, since the mail may be destroyed by
        // it and its members must not be touched afterwards.
        BaseScene* owner = m_pOwnerScene;
        removeFromParent();
        // The table that ended early is gone, so the lobby is where the player goes on from; but the scene
        // under the mail may be a table with a board of its own, which is not left without a word.
        if (!endedEarly) return;
        owner ? owner->leaveForLobby() : Routes::get().openLobby();
    }
}

void EmailPopScene::openShare() {
    FriShareScene* share = FriShareScene::create();
    if (!share) return;
    // The mail is both owner and parent of the share pop-up, so the pop-up leaves the screen
    // together with the mail.
    share->m_pOwnerScene = this;
    share->setType(FriShareScene::KIND_CONTEST);
    share->setMatchInfo(m_result.iRank, m_result.iRewardCount);
    share->setDiBuInfo(m_sNick, m_uUin, m_sHeadUrl, m_sDate);
    addChild(share, kShareZOrder);
}
