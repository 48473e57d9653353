/*
 * Fills the profile widgets from the player's record in PlayerInfoModel. setUserUserInfo is the
 * way in: it resets the head, stops at empty texts while the uin is 0, and otherwise sets the
 * nickname and points. The head picture comes later, when m_loader reports its file to
 * onNetDataLoader.
 */
#include "scenes/lobby/LobbyProfile.h"

#include "net/IAccount.h"
#include "net/models/PlayerInfoModel.h"
#include "ui/HeadPicture.h"
#include "ui/Widgets.h"
#include "util/Utils.h"

using namespace engine;

namespace {

constexpr int kNickHanzi = 5;

}  // namespace

LobbyProfile::LobbyProfile(ImageView* head, Text* nick, Text* points, ImageView* medal)
    : m_head(head), m_nick(nick), m_points(points), m_medal(medal) {}

void LobbyProfile::setUserUserInfo() {
    const TarenCommProto::TPlayerInfo& me = PlayerInfoModel::Get()->getMyInfo();
    // The default goes in first, so that it stays visible while the picture loads, or for good if
    // none is loaded.
    loadDefalutHead();
    if (me.tUserID.uUin == 0) {
        // Nothing is known of the player until the server answers.
        setText(m_nick, "");
        setText(m_points, "");
        setShown(m_medal, false);
        return;
    }
    const LoginType login = IAccount::get().getLoginType();
    // Only these two logins load a picture by its address; any other keeps the default head.
    if ((login == LOGIN_TYPE_PIM || login == LOGIN_TYPE_NQ) && !me.sHeadUrl.empty()) {
        m_loader.reload(me.sHeadUrl, this, 0);
    }
    setUserNick(me.tUserID.uUin, me.sName);
    setUserPoints(me.lPoints);
}

void LobbyProfile::setUserNick(unsigned int uin, const std::string& name) {
    setText(m_nick, name.empty() ? std::to_string(uin)
                                 : StringHelper::clipStringByHanziNumber(name, m_nick, kNickHanzi));
    setShown(m_nick, true);
}

void LobbyProfile::setUserPoints(int64_t points) {
    setText(m_points, "积分：" + std::to_string(points));
    showPicture(m_medal, "bridge_common/level_" + std::to_string(Utils::getLvIndex(points)) + ".png");
    setShown(m_medal, true);
}

void LobbyProfile::loadDefalutHead() {
    HeadPicture(m_head).showDefault();
}

void LobbyProfile::hideNick() const {
    setShown(m_nick, false);
}

void LobbyProfile::onNetDataLoader(const char* path, unsigned int) {
    // HeadPicture keeps the size that the layout gave the head, and checks that the file holds a picture.
    HeadPicture(m_head).showFile(path);
}
