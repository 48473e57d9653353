#pragma once

#include "net/proto/FriendsProto.h"
#include "ui/BaseScene.h"
#include "util/NetDataLoader.h"

/// Another player's card with the older rank, and the buttons to follow, unfollow, block and unblock them,
/// which the relation with that player chooses.
class otherPlayerInfoScene : public BaseScene {
public:
    using TPlayerInfo = TarenCommProto::TPlayerInfo;

    /// Null when the layout cannot be loaded.
    static otherPlayerInfoScene* create();

    bool init() override;
    int execute(Msg* msg) override;
    void layoutAfterVisit(engine::EventCustom*) override {}
    void onBtnEventCallBack(engine::Ref* sender, engine::TouchEventType type) override;
    void onNetDataLoader(const char* path, unsigned int tag) override;

    bool SetPlayerInfo(const TPlayerInfo* info);
    bool showPlayerInfo(const TPlayerInfo* info);
    bool showPlayerInfoFriend(const TarenZoneProto::TGameFriendInfo& friendInfo);
    bool showPlayerInfoRank(const TarenZoneProto::TUserRankInfo& rank);
    void SetPlayerRelationInfo(const TarenCommProto::UserRelationInfo* relation);
    void releasePanel();
    void onTouchEvent(engine::Ref* sender, engine::TouchEventType type);
    unsigned int getShowUIN() const { return m_uShowUin; }

private:
    void createUI();
    bool showListed(const TarenCommProto::TUserID& id, const std::string& nick, const std::string& headUrl);
    void showHead(const std::string& headUrl);
    void close();
    TarenCommProto::TUserID shownPlayer() const;

    unsigned int m_uShowUin = 0;
    std::string m_sOpenId;
    int m_nOpenPlatType = 0;
    int m_nMobilePlatType = 0;
    NetDataLoader m_loader;
};
