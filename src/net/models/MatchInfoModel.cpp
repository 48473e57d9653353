/*
 * Takes in the contest server's answers and pushes and announces them with app messages. Data that
 * is kept is stored before its message is posted, so a handler that reads the getters finds the
 * new value. A sign-up result travels as the message's parameter instead, and the begin of a
 * contest is only announced.
 */
#include "net/models/MatchInfoModel.h"

#include "core/ManageMsg.h"

using namespace TarenContestProto;

void MatchInfoModel::setContestList(const TResponseGetContestList& answer) {
    m_list = answer;
    postMsg(MSG_CONTEST_LIST_UPDATED);
}

// The argument's type alone picks this overload, which leaves the stored list untouched.
void MatchInfoModel::setContestList(const TResponseGetContestDetail& answer) {
    m_detail = answer;
    postMsg(MSG_CONTEST_DETAIL_UPDATED);
}

void MatchInfoModel::setContestRank(const TResponseGetContestRank& answer) {
    m_rank = answer;
    postMsg(MSG_CONTEST_RANK_UPDATED);
}

void MatchInfoModel::setSignup(int result) {
    postMsg(MSG_SIGNUP_RESULT, result);
}

void MatchInfoModel::setUndoSignup(const TResponseUndoSignUp& answer) {
    m_undoSignup = answer;
    postMsg(MSG_UNDO_SIGNUP_RESULT);
}

void MatchInfoModel::setSignupInfo(const TNotifySignUpInfo& push) {
    m_signupInfo = push.stSignUpInfo;
    postMsg(MSG_SIGNUP_INFO_UPDATED);
}

void MatchInfoModel::setRuKouRefreshInfo(const TResponsePollingSignStatus& answer) {
    m_signStatus = answer;
    postMsg(MSG_SIGN_NUM_REFRESHED);
}

void MatchInfoModel::setMyResultInfo(const TResponseGetMyContentResultList& answer) {
    m_myResults = answer;
    postMsg(MSG_MY_RESULT_LIST_UPDATED);
}

void MatchInfoModel::setHallRank(const TResponseGetRank& answer) {
    m_hallRank = answer;
    postMsg(MSG_HALL_RANK_UPDATED);
}

void MatchInfoModel::NotifyMatchBegin(const TNotifyContestBegin&) {
    postMsg(MSG_CONTEST_BEGIN);
}

void MatchInfoModel::NotifyGameEnd(const TNotifyContestEnd& push) {
    m_contestEnd = push;
    postMsg(MSG_CONTEST_END);
}

void MatchInfoModel::NotifyResultInfo(const TNotifyContestResultInfo& push) {
    m_lastResult = push.stRoundRecord;
    // Raised before the post, so that a handler already sees it; it stays up until
    // resetMatchInfoModel or forgetAccount.
    isResultReceived = true;
    postMsg(MSG_CONTEST_RESULT_NOTIFY);
}
