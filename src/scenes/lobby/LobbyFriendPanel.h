#pragma once

#include <functional>
#include <vector>

#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "net/models/FriendsInfoModel.h"
#include "util/DownloadManger.h"

/// The lobby's friend list: twenty friends a page, each with their head, points, nickname and what they are
/// doing, with a button to follow or watch those at a table; rows to turn the pages; and, after the last
/// friend, a row that invites someone new. The server sends the friends a page at a time, and the model keeps
/// those that have come, so that a page is asked for only the first time it is shown.
class LobbyFriendPanel : public DownloadRespHandler {
public:
    /// Hears the taps on the rows' buttons, which tell by their tags what they are for.
    using ButtonHandler = std::function<void(engine::Ref* sender, engine::TouchEventType type)>;

    static constexpr int kPageSize = 20;

    // The tags of the rows and of their controls.

    /// A friend's row: this and the friend's place in the model's list.
    static constexpr int kFriendRowTag = 1000;
    static constexpr int kPageUpTag = 0;
    static constexpr int kPageDownTag = 1;
    static constexpr int kInviteButtonTag = 6;
    static constexpr int kInviteImageTag = 7;
    /// A friend's follow and watch buttons: these and the friend's place. The ranges are as wide as the
    /// longest list, so that no button of one kind is taken for the other, nor for another friend's.
    static constexpr int kFollowTag = 100'000;
    static constexpr int kWatchTag = 200'000;
    static_assert(FriendsInfoModel::kMaxFriends <= kWatchTag - kFollowTag);

    /// The friend whose follow or watch button has the tag; -1 for any other tag.
    static int friendOfButton(int tag);
    /// The friend of a row; -1 for the rows that show none.
    static int friendOfRow(int tag);

    /// Each widget may be null.
    LobbyFriendPanel(engine::ListView* list, engine::Text* emptyText, ButtonHandler onButton);
    ~LobbyFriendPanel() override;
    LobbyFriendPanel(const LobbyFriendPanel&) = delete;
    LobbyFriendPanel& operator=(const LobbyFriendPanel&) = delete;

    /// Starts again at the first page, if the player is logged in.
    void requestFirstPage();
    /// A page has come from the server: shows the current page from the model.
    void onFriendsUpdated();
    void pageUp();
    /// Shows the next page, from the model if it has come already; else asks the server for it.
    void pageDown();
    /// No page has come since `pageDown` asked for one: the list stays at the page that it shows.
    void onPageOverdue();
    bool isAwaitingPage() const { return m_isAwaitingPage; }

    int pageStart() const { return m_pageStart; }
    void onDownloadFinish(unsigned int uin, const char* path) override;

private:
    struct HeadRequest {
        engine::RefPtr<DownloadRequestInfo> task;
        engine::RefPtr<engine::ImageView> image;
    };

    /// Builds the current page from the model.
    void updateFriendsListInfo();
    /// False when the row's layout lacks a widget, which ends the page.
    bool addFriendRow(const TarenZoneProto::TGameFriendInfo& friendInfo, int index);
    void addPagingRow(const char* layout, const char* button, int tag);
    void addInvitationRow();
    /// Adds a copy of the layout's root to the list; null when there is no such layout.
    engine::Widget* addRow(const char* layout);
    void wire(engine::Widget* control, int tag) const;
    void setTabHead(uint32_t uin, const std::string& url, engine::ImageView* image);
    /// Forgets the heads that are on their way. Their downloads still finish, unheard.
    void clearHeadRequests();

    engine::ListView* m_list;
    engine::Text* m_emptyText;
    ButtonHandler m_onButton;
    int m_pageStart = 0;
    bool m_isAwaitingPage = false;
    std::vector<HeadRequest> m_headRequests;
};
