/*
 * Turns the friends held by the model into rows, rebuilding the whole list for each page. The page
 * start is the shared cursor: the paging methods move it, and updateFriendsListInfo reads it to
 * choose the rows. When pageDown needs friends that the model lacks, it sends a request and raises
 * the awaiting flag, which onFriendsUpdated lowers before it builds the page. Taps go out through
 * one handler, and friendOfButton and friendOfRow turn a control's tag back into a place in the
 * model's list.
 */
#include "scenes/lobby/LobbyFriendPanel.h"

#include "engine/layout/LayoutReader.h"
#include "engine/widgets/Button.h"
#include "net/IAccount.h"
#include "net/models/LoginModel.h"
#include "net/session/MsgSDK.h"
#include "ui/Widgets.h"
#include "util/Utils.h"

using namespace engine;
using TarenZoneProto::TGameFriendInfo;

namespace {

constexpr int kEmptyTextSize = 28;
constexpr Color3B kEmptyTextColour{255, 233, 210};
constexpr int kNickHanzi = 5;
constexpr float kScrollToTopSeconds = 1;

constexpr const char* kFollowRow = "HallAndFriendListUI/Panel_list1_follow.ExportJson";
constexpr const char* kLookRow = "HallAndFriendListUI/Panel_list1_look.ExportJson";
constexpr const char* kInvitationRow = "HallAndFriendListUI/Panel_list1_invite.ExportJson";
constexpr const char* kUpRow = "HallAndFriendListUI/Panel_list1_up.ExportJson";
constexpr const char* kDownRow = "HallAndFriendListUI/Panel_list1_down.ExportJson";

/// What a friend's row shows of what they are doing, and the button that goes with it.
struct RowLook {
    const char* layout;
    std::string state;
    const char* button;  ///< null where the row's button is hidden
    int buttonTag;
};

// The online flag is tested before the game state, so a friend who is offline shows the last time
// online, whatever state is still stored for them.
RowLook lookOf(const TGameFriendInfo& friendInfo) {
    const GameState::TState& presence = friendInfo.stState;
    if (presence.stPlayerState.iOnline != 1) {
        return {kFollowRow, Utils::getTimeString(presence.stPlayerState.lLastOnlineTime), nullptr, 0};
    }
    using namespace GameState;
    switch (presence.stUserGameState.eGameState) {
        case GAME_STATE_WAITING:
        case GAME_STATE_WAITING_4:
            return {kFollowRow, "等待开局...", "Button_follow", LobbyFriendPanel::kFollowTag};
        case GAME_STATE_PLAYING: return {kLookRow, "", "Button_look", LobbyFriendPanel::kWatchTag};
        case GAME_STATE_WATCHING:
            return {kLookRow, "正在旁观...", "Button_look", LobbyFriendPanel::kWatchTag};
        case GAME_STATE_CONTEST_PLAYING:
            return {kLookRow, "比赛中...", "Button_look", LobbyFriendPanel::kWatchTag};
        case GAME_STATE_CONTEST_SIGNUP: return {kFollowRow, "报名中...", nullptr, 0};
        default: return {kFollowRow, "闲逛中...", nullptr, 0};
    }
}

bool isGuest() {
    return IAccount::get().getLoginType() == LOGIN_TYPE_GUEST;
}

}  // namespace

// Both ranges leave out their upper end. Tag 100,007 is the follow button of friend 7 and 200,007
// the watch button of the same friend; the paging and invitation tags lie below both and give -1.
int LobbyFriendPanel::friendOfButton(int tag) {
    constexpr int kMost = static_cast<int>(FriendsInfoModel::kMaxFriends);
    if (tag >= kFollowTag && tag < kFollowTag + kMost) return tag - kFollowTag;
    if (tag >= kWatchTag && tag < kWatchTag + kMost) return tag - kWatchTag;
    return -1;
}

int LobbyFriendPanel::friendOfRow(int tag) {
    // Row tags end where the follow tags begin, so 1003 gives friend 3 and 100,003 gives -1.
    return tag >= kFriendRowTag && tag < kFollowTag ? tag - kFriendRowTag : -1;
}

LobbyFriendPanel::LobbyFriendPanel(ListView* list, Text* emptyText, ButtonHandler onButton)
    : m_list(list), m_emptyText(emptyText), m_onButton(std::move(onButton)) {
    if (m_list) {
        m_list->setTouchEnabled(true);
        m_list->setGravity(ListView::Gravity::Centre);
    }
    if (m_emptyText) {
        TextStyle style = m_emptyText->getStyle();
        style.font.size = kEmptyTextSize;
        m_emptyText->setStyle(style);
        m_emptyText->setTextColor(kEmptyTextColour);
        m_emptyText->setVisible(false);
    }
}

// Pages

void LobbyFriendPanel::requestFirstPage() {
    if (!LoginModel::Get()->isLoggedIn()) return;
    m_nFriendPageStart = 0;
    m_isAwaitingPage = false;
    // With no friends in the model the old rows go at once; otherwise those on screen stay until
    // the answer rebuilds them.
    if (FriendsInfoModel::Get()->getFriendsInfo().vecFriends.empty()) {
        setShown(m_emptyText, false);
        if (m_list) m_list->removeAllChildren();
    }
    m_heads.clear();
    MsgSDK::Get()->requestGetFriends(TarenZoneProto::FRIENDS_TYPE_ALL, kPageSize, m_nFriendPageStart);
}

void LobbyFriendPanel::onFriendsUpdated() {
    m_isAwaitingPage = false;
    updateFriendsListInfo();
}

void LobbyFriendPanel::pageUp() {
    m_nFriendPageStart = std::max(0, m_nFriendPageStart - kPageSize);
    m_isAwaitingPage = false;
    m_heads.clear();
    updateFriendsListInfo();
}

void LobbyFriendPanel::pageDown() {
    // Another page asked for before the last one came would land in the model at the wrong place.
    if (m_isAwaitingPage) return;
    // The cursor moves before the answer comes, so that onFriendsUpdated builds the new page. From
    // 0 with 35 friends held, 20 < 35 shows the page at once; with 20 held, 20 < 20 fails and the
    // page is requested.
    m_nFriendPageStart += kPageSize;
    m_heads.clear();
    if (m_nFriendPageStart < static_cast<int>(FriendsInfoModel::Get()->getFriendsInfo().vecFriends.size())) {
        return updateFriendsListInfo();
    }
    m_isAwaitingPage = true;
    MsgSDK::Get()->requestGetFriends(TarenZoneProto::FRIENDS_TYPE_ALL, kPageSize, m_nFriendPageStart);
}

void LobbyFriendPanel::onPageOverdue() {
    // Takes back the step that pageDown made ahead of the answer. If the flag is already down,
    // there is no step to take back and the cursor stays.
    if (!std::exchange(m_isAwaitingPage, false)) return;
    m_nFriendPageStart = std::max(0, m_nFriendPageStart - kPageSize);
}

// Rows

void LobbyFriendPanel::updateFriendsListInfo() {
    if (!m_list) return;
    // A copy: what a row's button does may change the model.
    const TarenZoneProto::TResponseFriends friends = FriendsInfoModel::Get()->getFriendsInfo();
    m_list->removeAllChildren();
    m_heads.clear();

    if (friends.vecFriends.empty()) {
        // A guest is offered no invitation row, neither here nor after the last page; loginFlag5
        // decides whether the empty text shows instead.
        if (isGuest()) {
            setShown(m_emptyText, LoginModel::Get()->loginFlag5);
            return;
        }
        addInvitationRow();
        setShown(m_emptyText, false);
        return;
    }
    setShown(m_emptyText, false);
    if (m_nFriendPageStart != 0) addPagingRow(kUpRow, "Button_up", kPageUpTag);

    const int count = static_cast<int>(friends.vecFriends.size());
    for (int i = m_nFriendPageStart; i < count && i < m_nFriendPageStart + kPageSize; ++i) {
        if (!addFriendRow(friends.vecFriends[static_cast<std::size_t>(i)], i)) break;
    }
    // The total in the answer decides, not the number of friends held. With a total of 45, the
    // pages that start at 0 and 20 get a row to go on, as 20 and 40 are below 45; the page at 40
    // does not, as 60 is not.
    if (m_nFriendPageStart + kPageSize < friends.iTotalCount) {
        addPagingRow(kDownRow, "Button_down", kPageDownTag);
    } else if (!isGuest()) {
        addInvitationRow();
    }
    m_list->scrollToTop(kScrollToTopSeconds);
}

bool LobbyFriendPanel::addFriendRow(const TGameFriendInfo& friendInfo, int index) {
    const RowLook look = lookOf(friendInfo);
    Widget* row = addRow(look.layout);
    if (!row) return false;
    auto* head = row->seek<ImageView>("ImageView_8842");
    auto* points = row->seek<Text>("Label_jifen");
    auto* nick = row->seek<Text>("Label_nick");
    auto* state = row->seek<Text>("Label_state");
    // Comparing the pointers works because lookOf hands back the constant itself; a path built at
    // run time would need its text compared. The button is sought even when look.button is null,
    // since it must then be hidden.
    Widget* button = row->seek<Widget>(look.layout == kLookRow ? "Button_look" : "Button_follow");
    if (!head || !points || !nick || !state || !button) {
        // The row is already in the list by now, so an incomplete one has to be taken out again.
        row->removeFromParent();
        return false;
    }
    row->setTag(kFriendRowTag + index);
    // The head is left to the row, so that a touch on it chooses the friend.
    head->setTouchEnabled(false);
    setText(points, std::to_string(friendInfo.lPoints));
    setPlayerName(nick, friendInfo.sNickName, friendInfo.uUin, kNickHanzi);
    setText(state, look.state);
    offer(button, look.button != nullptr);
    if (look.button) wire(button, look.buttonTag + index);
    m_heads.setTabHead(friendInfo.uUin, friendInfo.sHeadUrl, false, row, head);
    m_pLastHeadImage = head;
    m_ptLastHeadPos = head->getPosition();
    return true;
}

void LobbyFriendPanel::addPagingRow(const char* layout, const char* button, int tag) {
    if (Widget* row = addRow(layout)) wire(row->seek<Widget>(button), tag);
}

void LobbyFriendPanel::addInvitationRow() {
    Widget* row = addRow(kInvitationRow);
    if (!row) return;
    wire(row->seek<Widget>("Button_invite"), kInviteButtonTag);
    wire(row->seek<Widget>("ImageView_yaoQing"), kInviteImageTag);
}

// The list is used without a null check: updateFriendsListInfo returns early when there is none,
// and any new caller must do the same.
Widget* LobbyFriendPanel::addRow(const char* layout) {
    Widget* row = loadLayout(layout);
    if (row) m_list->addChild(row);
    return row;
}

void LobbyFriendPanel::wire(Widget* control, int tag) const {
    if (!control) return;
    control->setTag(tag);
    control->setTouchEnabled(true);
    control->setTouchCallback(m_onButton);
}
