#pragma once

#include "engine/base/Ref.h"
#include "net/proto/FriendsProto.h"
#include "ui/BaseScene.h"
#include "util/NetDataLoader.h"

/// What the two player-detail panels share: a card over a dimmed screen that any touch outside its picture
/// closes, a head, the follow buttons that the relation with the player decides, and the refresh of all of it
/// from the server's answers. The ordinary panel shows the online figures, the contest panel those of
/// contests.
class PlayerDetailPanel : public BaseScene {
public:
    using TPlayerInfo = TarenCommProto::TPlayerInfo;

    int execute(Msg* msg) override;
    void layoutAfterVisit(engine::EventCustom*) override {}
    void onBtnEventCallBack(engine::Ref* sender, engine::TouchEventType type) override;
    void onNetDataLoader(const char* path, unsigned int tag) override;
    int onKeyBackReleased() override;
    void relayoutControls() override;

    /// A player at a table. The flag is not used: the relation decides what may be done.
    bool showPlayerInfo(const TPlayerInfo* info, bool withActions = false);
    /// A row of the friend list; the rest of the record is asked for.
    bool showPlayerInfoFriend(const TarenZoneProto::TGameFriendInfo& friendInfo);
    /// Shows the figures of the record, and remembers whose they are. The flag is not used.
    bool SetPlayerInfo(const TPlayerInfo* info, bool = false);
    void SetPlayerRelationInfo(const TarenCommProto::UserRelationInfo* relation);
    void releasePanel();
    void onTouchEvent(engine::Ref* sender, engine::TouchEventType type);
    unsigned int getShowUIN() const { return m_uShowUin; }

protected:
    explicit PlayerDetailPanel(bool forContests) : m_bForContests(forContests) {}

    bool initPanel(const char* layout);
    /// An entry of the friends' ranking, shown as a friend row is.
    bool showPlayerInfoRank(const TarenZoneProto::TUserRankInfo& rank);
    /// The panel's own figures, and the widgets that show them.
    virtual void fillFigures(const TPlayerInfo& info) = 0;
    virtual const char* nickName() const = 0;

    engine::Widget* layer() const { return getNodeByName("Panel_userDetail"); }

private:
    void createUI();
    void setNick(const std::string& name, uint32_t uin, int hanziCount) const;
    void showHead(uint32_t uin, const std::string& headUrl, unsigned int tag);
    /// What a friend row and a ranking entry show before the record arrives.
    void showListed(const TarenCommProto::TUserID& id, const std::string& nick);
    void offerFollowButtons(bool follow, bool unfollow) const;
    TarenCommProto::TUserID shownPlayer() const;
    void askRelation() const;
    void refreshFromModel();

    const bool m_bForContests;
    unsigned int m_uShowUin = 0;
    std::string m_sOpenId;
    int m_nOpenPlatType = 0;
    int m_nMobilePlatType = 0;
    bool m_bFriendName = false;
    NetDataLoader m_loader;
};
