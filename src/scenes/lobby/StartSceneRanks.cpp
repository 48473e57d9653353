// The lobby's requests for friends and the bookkeeping of the friends' two rankings: the ranking by the game
// against the computer and the ranking by points. This lobby shows no tab for either ranking, so their rows
// are never built, but the requests, the answers and the paging keep their state as a tab would need it.

#include "net/models/LoginModel.h"
#include "net/session/MsgSDK.h"
#include "scenes/lobby/StartScene.h"
#include "ui/Loading.h"
#include "ui/Widgets.h"

using namespace engine;

namespace {

// Both the number of rows asked for and the step by which paging moves the start.
constexpr int kRankPageSize = 20;

}  // namespace

// Without a login nothing is sent and the offsets stay. Otherwise only the friend list is fetched;
// the two rankings merely go back to their first page.
void StartScene::requestRanksInfo(bool) {
    if (!LoginModel::Get()->isLoggedIn()) return;
    requestFriendRankInfo();
    m_nPveRankPageStart = 0;
    m_nRankPageStart = 0;
}

// Needs m_friends to be set. Head requests of the old rows are dropped before the first page is
// asked for again, and the timer covers a server that does not answer.
void StartScene::requestFriendRankInfo() {
    clearHeadRequestForStyle(TAB_STYLE_FRIENDS);
    m_friends->requestFirstPage();
    scheduleOnce(&StartScene::CheckFriendRankListIsEmpty, kSecondsForFriends);
}

// Runs only if no friend update came within the time limit, since execute unschedules it on
// MSG_FRIENDS_UPDATED.
void StartScene::CheckFriendRankListIsEmpty(float) {
    // The friend list never shows its spinner; a page that did not come leaves the list as it is.
    if (FriendsInfoModel::Get()->getFriendsInfo().vecFriends.empty()) Loading::delLoading(m_pFriendLoading);
    m_friends->onPageOverdue();
}

void StartScene::requestFriendPveRankInfo() {
    clearHeadRequestForStyle(TAB_STYLE_PVE_RANK);
    scheduleOnce(&StartScene::CheckPVERankListIsEmpty, kSecondsForFriends);
    MsgSDK::Get()->requestGetFriendsPVERank(kRankPageSize, -1);
}

void StartScene::onRankUpdated(bool byComputerGame) {
    // Lets pageRanking page down again. The one field serves both rankings.
    m_nRankRequestState = 2;
    if (byComputerGame) {
        unschedule(&StartScene::CheckPVERankListIsEmpty);
        // std::exchange passes on the old value and clears the flag in one step, so only the first
        // answer is reported as the first.
        updateFriendsListPveRank(false, std::exchange(m_bFirstPveRank, false));
    } else {
        unschedule(&StartScene::CheckChessRankListIsEmpty);
        updateFriendsListChessRank(false, std::exchange(m_bFirstRank, false));
    }
}

void StartScene::pageRanking(int tag) {
    const bool byComputerGame = tag == kPveRankUpTag || tag == kPveRankDownTag;
    // A reference, so that the steps below move the member of the chosen ranking itself.
    int& start = byComputerGame ? m_nPveRankPageStart : m_nRankPageStart;
    if (tag == kPveRankUpTag || tag == kRankUpTag) {
        // Paging up stops at the top: from 40 it goes to 20, then to 0, and stays there. It does
        // not wait for an outstanding answer.
        start = std::max(0, start - kRankPageSize);
    } else if (tag == kPveRankDownTag) {
        start += kRankPageSize;
        if (m_nRankRequestState == 1) return;
        m_nRankRequestState = 1;
    } else {
        if (m_nRankRequestState == 1) return;
        start += kRankPageSize;
        m_nRankRequestState = 1;
    }
    clearHeadRequestForStyle(byComputerGame ? TAB_STYLE_PVE_RANK : TAB_STYLE_CHESS_RANK);
    ListView* list = byComputerGame ? m_pPveRankList : m_pRankList;
    // A reference to the member pointer, so the new spinner is remembered there and can be deleted
    // on the next paging.
    Loading*& spinner = byComputerGame ? m_pPveRankLoading : m_pRankLoading;
    // With no list there is nothing to empty and no place for a spinner, but the request still
    // goes out.
    if (list) {
        list->removeAllChildren();
        Loading::delLoading(spinner);
        spinner = Loading::showLoading(list, list->getContentSize().centre());
    }
    if (byComputerGame) {
        scheduleOnce(&StartScene::CheckPVERankListIsEmpty, kSecondsForFriends);
        MsgSDK::Get()->requestGetFriendsPVERank(kRankPageSize, start);
    } else {
        scheduleOnce(&StartScene::CheckChessRankListIsEmpty, kSecondsForFriends);
        MsgSDK::Get()->requestGetFriendsChessRank(kRankPageSize, start);
    }
}

void StartScene::clearHeadRequestForStyle(ETabStyle style) {
    switch (style) {
        case TAB_STYLE_FRIENDS: return m_friends->heads().clear();
        case TAB_STYLE_PVE_RANK: return m_pveRankHeads.clear();
        case TAB_STYLE_CHESS_RANK: return m_rankHeads.clear();
    }
}

// Reads m_friends as well, so the friend panel must exist before this is called.
void StartScene::delayUpdateTabHead() {
    m_friends->heads().delayUpdateTabHead();
    m_pveRankHeads.delayUpdateTabHead();
    m_rankHeads.delayUpdateTabHead();
}

void StartScene::addLoadingFailTextClickListener(Text* text, ETabStyle style) {
    if (!text) return;
    // The tag carries the list's style to the click callback, which has nothing else to tell the
    // lists apart.
    text->setTag(style);
    text->setTouchEnabled(true);
    text->setTouchCallback(std::bind_front(&StartScene::onLoadingFailTextClickCallBack, this));
}

void StartScene::onLoadingFailTextClickCallBack(Ref* sender, TouchEventType type) {
    auto* text = dynamic_cast<Widget*>(sender);
    if (!text || type != TouchEventType::Ended) return;
    // The text switches itself off before it asks again, so one failure message leads to one
    // request.
    text->setTouchEnabled(false);
    text->setVisible(false);
    switch (text->getTag()) {
        case TAB_STYLE_FRIENDS: return requestFriendRankInfo();
        case TAB_STYLE_PVE_RANK: return requestFriendPveRankInfo();
        case TAB_STYLE_CHESS_RANK: return requestFriendChessRankInfo();
        default: return;
    }
}

void StartScene::relocateRankListview(ListView* list, const TarenZoneProto::TResponseFriendsRank& ranking,
                                      int rowOffset) {
    if (!list) return;
    const uint32_t me = LoginModel::Get()->getUin();
    const auto& ranks = ranking.vecRankInfos;
    const auto mine = std::ranges::find_if(ranks, [&](const auto& rank) { return rank.tUserID.uUin == me; });
    const int rows = static_cast<int>(list->getChildren().size());
    const Widget* first = list->getItem(0);
    const float rowHeight = first ? first->getContentSize().height : 0;
    // A list that fits, or one without the player, shows from the top.
    if (mine == ranks.end() || rowHeight <= 0 || rows * rowHeight <= list->getContentSize().height) {
        return list->scrollToTop();
    }
    // With 20 rows of height 100 in a list of height 400, a player at index 9 and a rowOffset of 1
    // is in row 10. Four rows show, so the top row is 10 - 2 = 8 of at most 16, which is 50
    // percent.
    const int row = static_cast<int>(mine - ranks.begin()) + rowOffset;
    const float visibleRows = list->getContentSize().height / rowHeight;
    // The player's row in the middle of what shows, with their neighbours around it.
    const float top = std::clamp(static_cast<float>(row) - visibleRows / 2, 0.f, rows - visibleRows);
    list->scrollToPercent(100 * top / (rows - visibleRows));
}

// Ids above 3000 pass unchanged. The others are divided by 3, and the remainder picks the offset:
// 6 gives 2, 4 gives 1 + 171 = 172, and 5 gives 1 + 86 = 87. Results above 249 become 0: 235 still
// gives 249, but 238 would give 250 and so returns 0.
int StartScene::OriginalFaceID2AmendedFaceID(int id) {
    constexpr int kUnchangedAbove = 3000;
    constexpr int kHighest = 249;
    if (id > kUnchangedAbove) return id;
    int amended = id / 3;
    if (id % 3 == 1) amended += 171;
    if (id % 3 == 2) amended += 86;
    return amended > kHighest ? 0 : amended;
}
