#pragma once

#include "net/proto/CommProto.h"
#include "ui/BaseScene.h"
#include "util/NetDataLoader.h"

/// The player's own profile, opened from the avatar in the lobby, with a page for online play and one for
/// contests, chosen by two tabs.
class MyInfoScene : public BaseScene {
public:
    /// Null when the layout cannot be loaded.
    static MyInfoScene* create();

    bool init() override;
    int execute(Msg* msg) override;
    void layoutAfterVisit(engine::EventCustom*) override {}
    void onBtnEventCallBack(engine::Ref* sender, engine::TouchEventType type) override;
    void onNetDataLoader(const char* path, unsigned int tag) override;
    int onKeyBackReleased() override;

    /// Fills both pages from the record, which is the player's own.
    void setDetailInfo(const TarenCommProto::TPlayerInfo* info);
    void releasePanel();
    void onTouchEvent(engine::Ref*, engine::TouchEventType) {}
    /// Always 0: the own profile is never taken for another player's.
    unsigned int getShowUIN() const { return m_uShowUin; }

private:
    void createUI();
    void showPage(bool online) const;
    void fillOnline(const TarenCommProto::TPlayerInfo& info) const;
    void fillContests(const TarenCommProto::TPlayerInfo& info) const;

    unsigned int m_uShowUin = 0;
    NetDataLoader m_loader;
};
