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

void LobbyProfile::show() {
    const TarenCommProto::TPlayerInfo& me = PlayerInfoModel::Get()->getMyInfo();
    const bool isKnown = me.tUserID.uUin != 0;
    const LoginType login = IAccount::get().getLoginType();
    HeadPicture(m_head).showDefault();
    if (isKnown && (login == LOGIN_TYPE_PIM || login == LOGIN_TYPE_NQ) && !me.sHeadUrl.empty()) {
        m_loader.reload(me.sHeadUrl, this, 0);
    }

    if (!isKnown) {
        setText(m_nick, "");
    } else if (me.sName.empty()) {
        setText(m_nick, std::to_string(me.tUserID.uUin));
    } else {
        setText(m_nick, StringHelper::clipStringByHanziNumber(me.sName, m_nick, kNickHanzi));
    }
    setShown(m_nick, true);
    setText(m_points, isKnown ? "积分：" + std::to_string(me.lPoints) : "");
    if (isKnown)
        showPicture(m_medal, "bridge_common/level_" + std::to_string(Utils::getLvIndex(me.lPoints)) + ".png");
    setShown(m_medal, isKnown);
}

void LobbyProfile::hideNick() const {
    setShown(m_nick, false);
}

void LobbyProfile::onNetDataLoader(const char* path, unsigned int) {
    // HeadPicture keeps the size that the layout gave the head, and checks that the file holds a picture.
    HeadPicture(m_head).showFile(path);
}
