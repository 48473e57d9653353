#include "app/MsgHandle.h"

#include <map>

#include "net/models/LoginModel.h"
#include "net/session/MsgSDK.h"
#include "ui/DialogNewScene.h"

namespace {

using Reaction = void (*)(const Msg&);

void onNetworkLost(const Msg&) {
    LoginModel::Get()->setLoginStatus(LOGIN_STATUS_NONE);
}

void logInAgain(const Msg&) {
    LoginModel::Get()->setLoginStatus(LOGIN_STATUS_LOGGING_IN);
    if (MsgSDK::Get()->requestConnSvr() == NET_OK) MsgSDK::Get()->requestLogin();
}

void showText(const Msg& msg) {
    if (!msg.text().empty()) showMessage(std::string(msg.text()));
}

void showNqNotInstalled(const Msg&) {
    showMessage("您当前没有安装蓝羽，请安装后重试！");
}

// One row for each message that needs an answer on every screen.
const std::map<int32_t, Reaction> kReactions = {
    {MSG_NETWORK_LOST, onNetworkLost},
    {MSG_RELOGIN_REQUIRED, logInAgain},
    {MSG_SHOW_TEXT, showText},
    {MSG_NQ_NOT_INSTALLED, showNqNotInstalled},
};

}  // namespace

MsgHandle* MsgHandle::Get() {
    static MsgHandle instance;
    return &instance;
}

void MsgHandle::execute(Msg* msg) {
    if (!msg) return;
    if (const auto reaction = kReactions.find(msg->id); reaction != kReactions.end()) reaction->second(*msg);
}

std::string MsgHandle::banNotice(std::time_t banEnd) {
    std::tm end{};
    localtime_r(&banEnd, &end);
    return "您因非法游戏行为已被封号。账号将于" + std::to_string(end.tm_mon + 1) + "月" +
           std::to_string(end.tm_mday) + "日" + std::to_string(end.tm_hour) + "时" +
           std::to_string(end.tm_min) + "分解封";
}
