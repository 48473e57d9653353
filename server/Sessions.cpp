/*
 * Keeps one session for each logged-in link and answers the hello, login, logout and token refresh
 * commands. A login passes through a fixed chain: the link's old session goes, a failure set in
 * the controls or a refusal ends it early, and only then is an older link kicked out and the new
 * session stored. A link therefore has a session only after a login that succeeded, and logout and
 * refresh get no answer without one.
 */
#include "server/Sessions.h"

#include "net/proto/LoginProto.h"

namespace practice {
namespace {

using namespace TarenCommProto;
using namespace TarenZoneProto;

constexpr std::string_view kOpenIdStart = "player-";
constexpr std::string_view kTokenStart = "practice-";
constexpr std::size_t kMostDigits = 9;

}  // namespace

bool Sessions::handles(SvrCmdId command) {
    return command == SVRCMD_HELLO || command == SVRCMD_LOGIN || command == SVRCMD_LOGOUT ||
           command == SVRCMD_REFRESH_TOKEN;
}

// The pointer leads into the map: it stays valid while other links come and go, but not after this
// link's session is erased.
const Session* Sessions::find(Link::Id link) const {
    const auto session = m_sessions.find(link);
    return session == m_sessions.end() ? nullptr : &session->second;
}

std::optional<std::string> Sessions::accountNumber(const std::string& openId) {
    if (!openId.starts_with(kOpenIdStart)) return std::nullopt;
    const std::string number = openId.substr(kOpenIdStart.size());
    // A leading zero is refused so that each account has one spelling: "player-7" is an account,
    // "player-07" is not.
    if (number.empty() || number.size() > kMostDigits || number[0] == '0') return std::nullopt;
    for (const char digit : number) {
        if (digit < '0' || digit > '9') return std::nullopt;
    }
    return number;
}

bool Sessions::tokenFits(const std::string& openId, const std::string& token) {
    const std::optional<std::string> number = accountNumber(openId);
    // The number is tested first, since it is empty for a malformed open id. "player-12" fits
    // "practice-12" and nothing else.
    return number && token == std::string(kTokenStart) + *number;
}

void Sessions::handle(Link::Id link, const Request& request) {
    // Each body is read whole before anything is done, so that a body that does not decode changes nothing.
    switch (request.command()) {
        case SVRCMD_HELLO: {
            const auto hello = kesh::decode<TRequestHello>(request.body);
            return m_outbox.answer(
                link, SVRCMD_HELLO,
                TResponseHello{.iUnused0 = hello.iSeconds, .iUnused1 = hello.iMilliseconds});
        }
        case SVRCMD_LOGIN: {
            const auto login = kesh::decode<TRequestLogin>(request.body);
            return logIn(link, request.openId(), login.sAccessToken);
        }
        case SVRCMD_LOGOUT: {
            // The value is not used, but a body that does not decode must stop here, before the
            // session is forgotten.
            kesh::decode<TNumber>(request.body);
            if (!find(link)) return;
            m_outbox.answer(link, SVRCMD_LOGOUT, TResponseResult{.iResultID = SVR_RESULT_OK});
            return forget(link);
        }
        case SVRCMD_REFRESH_TOKEN: {
            const auto refresh = kesh::decode<TRequestRefreshToken>(request.body);
            const Session* session = find(link);
            if (!session) return;
            // The token is held against the open id stored at login, not one from the request. A
            // refused token leaves the session as it is.
            const bool fits = tokenFits(session->openId, refresh.sAccessToken);
            return m_outbox.answer(
                link, SVRCMD_REFRESH_TOKEN,
                TResponseResult{.iResultID = fits ? SVR_RESULT_OK : SVR_RESULT_LOGIN_TOKEN_REFUSED});
        }
        default: return;
    }
}

// The first reason found wins: token, then ban, then quota. Only a ban writes banEnd, so the
// caller sets it to 0 beforehand.
int32_t Sessions::refusal(const std::string& openId, const std::string& token, int32_t& banEnd) const {
    if (!tokenFits(openId, token)) return SVR_RESULT_LOGIN_TOKEN_REFUSED;
    if (const std::optional<int32_t> end = m_controls.banEnd(openId)) {
        banEnd = *end;
        return SVR_RESULT_LOGIN_BANNED;
    }
    if (m_controls.isQuotaFull()) return SVR_RESULT_LOGIN_QUOTA_FULL;
    return SVR_RESULT_OK;
}

void Sessions::logIn(Link::Id link, const std::string& openId, const std::string& token) {
    // A second login on the same link starts afresh.
    forget(link);
    // This comes before the token is checked, so even a correct login gets the failure, sent with
    // an empty body. The link's earlier session is already gone by now.
    if (const std::optional<int32_t> failure = m_controls.takeFailure(openId)) {
        return m_outbox.answer(link, Answer{SVRCMD_LOGIN, {}, *failure});
    }
    int32_t banEnd = 0;
    if (const int32_t result = refusal(openId, token, banEnd); result != SVR_RESULT_OK) {
        return m_outbox.answer(link, SVRCMD_LOGIN,
                               TResponseLogin{.iResultID = result, .iBanEndTime = banEnd});
    }

    // Kicking out waits until the login is accepted; otherwise a wrong token would cost the older
    // link its session.
    kickOut(openId, link);
    // The number is certain to be there, because refusal has already matched the token against it.
    const Account& account = m_accounts.logIn(openId, "牌友" + *accountNumber(openId));
    const Session& session = m_sessions[link] = {openId, account.uin, newSessionKey()};
    TResponseLogin answer{.iResultID = SVR_RESULT_OK,
                          .uUin = account.uin,
                          .sEncryptKey = sealSessionKey(session.key, account.uin),
                          .bLoginFlag12 = account.logins == 1};
    // Until setWhereabouts is called there is nobody to ask, and the game fields keep their
    // defaults.
    if (m_whereabouts) {
        const GameState::TUserGameState where = m_whereabouts->whereIs(account.uin);
        answer.eGameState = where.eGameState;
        answer.iReplayZoneID = where.iZoneID;
        answer.iReplayInfo2 = where.iRoomID;
        answer.iReplayInfo3 = where.iTableID;
    }
    m_outbox.answer(link, SVRCMD_LOGIN, answer);
}

void Sessions::kickOut(const std::string& openId, Link::Id newLink) {
    for (auto session = m_sessions.begin(); session != m_sessions.end(); ++session) {
        if (session->first == newLink || session->second.openId != openId) continue;
        const Link::Id older = session->first;
        m_outbox.answer(older, SVRCMD_USER_KICKED_OUT, TNotifyKickedOut{.eReason = KICK_REASON_OTHER_DEVICE});
        m_outbox.closeAfterSending(older);
        m_sessions.erase(session);
        // One older session is the most there can be, since each login removes the one before it.
        // Returning here also matters because the erase has invalidated the iterator.
        return;
    }
}

}  // namespace practice
