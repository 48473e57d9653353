#pragma once

#include "scenes/OnlineTable.h"
#include "scenes/lobby/StartScene.h"

/// The lobby, logged in to a scripted server. Every way out of it is written down in `wentTo`, and nothing
/// else opens.
class Lobby : public OnlineTable {
protected:
    static constexpr const char* kLost = "您已断线,请检查网络设置!";
    static constexpr const char* kReconnected = "重新连接成功！";

    Lobby() {
        // Only the tests of the start-up prompts want the tips in the way.
        LoginModel::Get()->areTipsShown = true;
        Routes& routes = Routes::get();
        routes.openTable = [this](ZoneId zone) { went("table " + std::to_string(zone)); };
        routes.openContestCentre = [this](int) { went("contests"); };
        routes.resumeContestTable = [this](int) -> engine::Scene* {
            went("contest table");
            return nullptr;
        };
        routes.openSettings = [this](BaseScene&, bool) { went("settings"); };
        routes.openHelp = [this](BaseScene&) { went("help"); };
        routes.openSavedDeals = [this](BaseScene&, bool again) {
            went(again ? "saved deals again" : "saved deals");
        };
        routes.openRankList = [this](BaseScene&) { went("ranks"); };
        // The panels are plain pop-ups here, so that the lobby has something to keep and to close.
        routes.openOwnProfile = [this](BaseScene& owner, const TPlayerInfo& me) {
            owner.addChild(engine::create<BaseScene>(), kDialogZOrder);
            went("profile " + me.sName);
        };
        routes.openPlayerPanel = [this](BaseScene& owner, const TPlayerInfo& player, bool) {
            owner.addChild(engine::create<BaseScene>());
            went("player " + player.sName + " " + std::to_string(player.lPoints));
        };
        routes.openFriendPanel = [this](BaseScene& owner, const TarenZoneProto::TGameFriendInfo& friendInfo) {
            owner.addChild(engine::create<BaseScene>());
            went("player " + friendInfo.sNickName + " " + std::to_string(friendInfo.lPoints));
        };
        routes.openContestMail = [this](BaseScene&, const std::string& nick, const std::string&, uint32_t uin,
                                        const std::string&) {
            went("mail " + nick + " " + std::to_string(uin));
        };
    }

    void went(const std::string& where) {
        wentTo = where;
        ++ways;
    }

    /// A new lobby, after its entrance and the prompts that follow it.
    void openLobby(double seconds = 1.2) {
        director.replaceScene(StartScene::create());
        runFrame();
        runFor(seconds);
    }

    void logInAgain(int result, GameState::E_GAME_STATE state = GameState::GAME_STATE_NONE,
                    ZoneId zone = ZONE_ONLINE) {
        connect();
        answer(SVRCMD_LOGIN,
               TarenZoneProto::TResponseLogin{
                   .iResultID = result, .uUin = kUin, .eGameState = state, .iReplayZoneID = zone});
    }

    StartScene& lobby() const { return dynamic_cast<StartScene&>(*scene()); }
    /// The pop-ups that are plain scenes: the panels that the routes above open.
    int panels() const {
        return static_cast<int>(std::ranges::count_if(
            scene()->getChildren(), [](const auto& child) { return typeid(*child) == typeid(BaseScene); }));
    }

    int ways = 0;
};
