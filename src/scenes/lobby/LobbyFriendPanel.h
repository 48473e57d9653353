#pragma once

#include <functional>
#include <vector>

#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "net/models/FriendsInfoModel.h"
#include "scenes/lobby/TabHeads.h"

/// The lobby's friend list: twenty friends a page, each with their head, points, nickname and what they are
/// doing, with a button to follow or watch those at a table; rows to turn the pages; and, after the last
/// friend, a row that invites someone new. The server sends the friends a page at a time, and the model keeps
/// those that have come, so that a page is asked for only the first time it is shown.
class LobbyFriendPanel {
public:
    /// Hears the taps on the rows' buttons, which tell by their tags what they are for.
    using ButtonHandler = std::function<void(engine::Ref* sender, engine::TouchEventType type)>;

    static constexpr int kPageSize = 20;
    /// Where a friend row's head lies.
    static constexpr engine::Point kHeadPosition{46.5f, 54.5f};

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

    int pageStart() const { return m_nFriendPageStart; }
    /// The heads of the friend rows.
    TabHeads& heads() { return m_heads; }

private:
    /// Builds the current page from the model.
    void updateFriendsListInfo();
    /// False when the row's layout lacks a widget, which ends the page.
    bool addFriendRow(const TarenZoneProto::TGameFriendInfo& friendInfo, int index);
    void addPagingRow(const char* layout, const char* button, int tag);
    void addInvitationRow();
    /// Adds a copy of the layout's root to the list; null when there is no such layout.
    engine::Widget* addRow(const char* layout);
    void wire(engine::Widget* control, int tag) const;

    engine::ListView* m_list;
    engine::Text* m_emptyText;
    ButtonHandler m_onButton;
    int m_nFriendPageStart = 0;
    bool m_isAwaitingPage = false;
    TabHeads m_heads{true, kHeadPosition};
    /// The head of the last row built, and where it lies in its row.
    engine::ImageView* m_pLastHeadImage = nullptr;
    engine::Point m_ptLastHeadPos;
};
