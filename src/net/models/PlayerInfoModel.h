#pragma once

#include "net/models/Model.h"
#include "net/proto/FriendsProto.h"

/// The player's own record, which is also cached between runs, and the last other player who was looked up.
/// A record that holds nobody has the uin 0.
class PlayerInfoModel : public Model<PlayerInfoModel> {
public:
    using TPlayerInfo = TarenCommProto::TPlayerInfo;

    /// The logged-in player's record becomes mine and is saved; any other becomes the other player's.
    void setPlayerInfoData(const TPlayerInfo* player);
    void setPlayerRelationInfoData(const TarenZoneProto::TResponseGetRelation& answer);

    const TPlayerInfo& getMyInfo() const { return m_myInfo; }
    const TPlayerInfo& getOtherInfo() const { return m_otherInfo; }
    const TarenZoneProto::TResponseGetRelation& getUserRelationInfo() const { return m_relation; }

    void resetOtherInfo();
    /// Another account has logged in: the notes that scenes left for the last one, and the player it looked
    /// up, are forgotten. The own record is the login's to keep or clear.
    void forgetAccount();
    /// Empties both records.
    void resetPlayerInfoData();
    /// Empties the cached one too.
    void clearPlayerInfoData();
    void loadPlayerInfoData();
    void savePlayerInfoData() const;

    // What nothing uses: legacy/PlayerInfoModelSpares.cpp.

    void updateMyScore(int64_t delta);
    void updateMyRank(int) {}
    /// Stores the level if it is the account's best in the stage game.
    void updateCurrentPveLevel(int level) const;

    /// The replay has returned to the lobby, which is to show the saved deals again.
    bool reopensSavedDeals = false;
    /// The deal that was opened there was an automatically saved one, not a kept one.
    bool isAutoSavedListChosen = false;
    /// No contest's detail panel has been opened yet, so the next one starts on its notice.
    bool isFirstNotice = true;
    /// The contest table opened the contest's result, not a mail button.
    bool isResultShownAtContestEnd = true;
    bool isContestRunning = true;
    // Each result may be shared once with a friend, and once to the circle.
    bool isFriendShareAllowed = true;
    bool isCircleShareAllowed = true;

private:
    TPlayerInfo m_myInfo;
    TPlayerInfo m_otherInfo;
    TarenZoneProto::TResponseGetRelation m_relation;
};
