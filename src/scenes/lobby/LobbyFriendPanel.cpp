#include "scenes/lobby/LobbyFriendPanel.h"

#include "net/models/LoginModel.h"
#include "net/proto/FriendsProto.h"
#include "net/session/MsgSDK.h"
#include "ui/Widgets.h"

using namespace engine;

namespace {

constexpr int kEmptyTextSize = 28;
constexpr Color3B kEmptyTextColour{255, 233, 210};

}  // namespace

LobbyFriendPanel::LobbyFriendPanel(ListView* list, Text* emptyText) : m_list(list), m_emptyText(emptyText) {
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

void LobbyFriendPanel::requestFirstPage() {
    if (!LoginModel::Get()->isLoggedIn()) return;
    m_pageStart = 0;
    MsgSDK::Get()->requestGetFriends(TarenZoneProto::FRIENDS_TYPE_ALL, kPageSize, m_pageStart);
}

void LobbyFriendPanel::onFriendsUpdated() {
    setShown(m_emptyText, false);
}
