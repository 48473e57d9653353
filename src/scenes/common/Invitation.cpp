/*
 * Checks that the chosen app can be opened before sharing; the texts given back are literals, so
 * nobody frees them.
 */
#include "scenes/common/Invitation.h"

#include "net/IAccount.h"
#include "net/models/GameInfoModel.h"

const char* shareInvitation(bool byPim) {
    IAccount& account = IAccount::get();
    if (byPim && !account.isCanOpenPim()) return "未安装Pim";
    if (!byPim && !account.isCanOpenNq()) return "未安装蓝羽";
    account.shareOrukPimSceneSession(GameInfoModel::Get()->genInviteJoinString(), "", "");
    return nullptr;
}
