#pragma once

#include "net/models/Model.h"
#include "net/proto/ContestProto.h"

/// Contests and rankings. Each setter keeps the whole answer, its result included, and posts its message.
class MatchInfoModel : public Model<MatchInfoModel> {
public:
    void setContestList(const TarenContestProto::TResponseGetContestList& answer);
    void setContestList(const TarenContestProto::TResponseGetContestDetail& answer);
    void setContestRank(const TarenContestProto::TResponseGetContestRank& answer);
    /// Not kept: the result is the message's parameter.
    void setSignup(int result);
    void setUndoSignup(const TarenContestProto::TResponseUndoSignUp& answer);
    void setSignupInfo(const TarenContestProto::TNotifySignUpInfo& push);
    void setRuKouRefreshInfo(const TarenContestProto::TResponsePollingSignStatus& answer);
    void setMyResultInfo(const TarenContestProto::TResponseGetMyContentResultList& answer);
    void setHallRank(const TarenContestProto::TResponseGetRank& answer);
    /// Not kept.
    void NotifyMatchBegin(const TarenContestProto::TNotifyContestBegin& push);
    void NotifyGameEnd(const TarenContestProto::TNotifyContestEnd& push);
    void NotifyResultInfo(const TarenContestProto::TNotifyContestResultInfo& push);

    const auto& getList() const { return m_list; }
    const auto& getDetail() const { return m_detail; }
    const auto& getRank() const { return m_rank; }
    const auto& getUndoSignupInfo() const { return m_undoSignup; }
    const auto& getSignupInfo() const { return m_signupInfo; }
    const auto& getRuKouRefreshInfo() const { return m_signStatus; }
    const auto& getMyResultInfo() const { return m_myResults; }
    const auto& getHallRank() const { return m_hallRank; }
    const auto& getNotifyGameEnd() const { return m_contestEnd; }
    const auto& getNotifyResultInfo() const { return m_lastResult; }

    void resetMatchInfoModel() { isResultReceived = false; }
    /// Another account has logged in: nothing of the last one's contests, its unread result above all, is
    /// left to show as this one's.
    void forgetAccount() { *this = {}; }

    /// A contest's result has come and has not been looked at, so the mail buttons show.
    bool isResultReceived = false;
    /// The contest centre is to sign the player up for the contest that they have just played.
    bool signsUpForNextRound = false;

private:
    TarenContestProto::TResponseGetContestList m_list;
    TarenContestProto::TResponseGetContestDetail m_detail;
    TarenContestProto::TResponseGetContestRank m_rank;
    TarenContestProto::TResponseUndoSignUp m_undoSignup;
    TarenContestProto::TContestSignUpInfo m_signupInfo;
    TarenContestProto::TResponsePollingSignStatus m_signStatus;
    TarenContestProto::TResponseGetMyContentResultList m_myResults;
    TarenContestProto::TResponseGetRank m_hallRank;
    TarenContestProto::TNotifyContestEnd m_contestEnd;
    TarenContestProto::TContestRoundRecord m_lastResult;
};
