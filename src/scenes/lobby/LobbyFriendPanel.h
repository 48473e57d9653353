#pragma once

#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"

/// The frame of the lobby's friend list: the list, and the text that says that it is empty. The server sends
/// the friends a page at a time.
class LobbyFriendPanel {
public:
    /// Each widget may be null.
    LobbyFriendPanel(engine::ListView* list, engine::Text* emptyText);

    /// Starts again at the first page, if the player is logged in.
    void requestFirstPage();
    /// A page has come from the server.
    void onFriendsUpdated();

    int pageStart() const { return m_pageStart; }

    static constexpr int kPageSize = 20;

private:
    engine::ListView* m_list;
    engine::Text* m_emptyText;
    int m_pageStart = 0;
};
