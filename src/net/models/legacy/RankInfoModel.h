#pragma once

#include "core/ManageMsg.h"
#include "net/models/Model.h"
#include "net/proto/ContestProto.h"

/// An older home of the hall ranking, which MatchInfoModel now holds.
class RankInfoModel : public Model<RankInfoModel> {
public:
    void setRankList(const TarenContestProto::TResponseGetRank& answer) {
        m_ranking = answer;
        postMsg(MSG_HALL_RANK_UPDATED);
    }
    const TarenContestProto::TResponseGetRank& getRankList() const { return m_ranking; }

private:
    TarenContestProto::TResponseGetRank m_ranking;
};
