#pragma once

#include "net/models/Model.h"
#include "net/proto/LoginProto.h"

enum LoginStatus : int {
    LOGIN_STATUS_NONE = 0,
    LOGIN_STATUS_LOGGING_IN = 1,
    LOGIN_STATUS_LOGGED_IN = 2,
    LOGIN_STATUS_GUEST = 3,
};

/// Who is logged in to the game server, and what the answer to the login said.
class LoginModel : public Model<LoginModel> {
public:
    LoginModel() { getLoginCount(); }

    LoginStatus getLoginStatus() const { return m_status; }
    void setLoginStatus(LoginStatus status) { m_status = status; }
    /// Through a platform, or as a guest.
    bool isLoggedIn() const { return m_status == LOGIN_STATUS_LOGGED_IN || m_status == LOGIN_STATUS_GUEST; }
    /// The platform has given a token, after which the game server's login follows; but a session that is up
    /// stays up, since the token only renews it, and "logging in" would stop the heartbeat that keeps it.
    void awaitServerLogin() {
        if (!isLoggedIn()) m_status = LOGIN_STATUS_LOGGING_IN;
    }

    /// 0 until the first login.
    uint32_t getUin() const { return m_uin; }
    void setUin(uint32_t uin) { m_uin = uin; }
    bool isMe(uint32_t uin) const { return uin == m_uin; }
    const std::string& getOpenId() const { return m_openId; }
    void setOpenId(std::string openId) { m_openId = std::move(openId); }
    /// Seconds since 1970.
    int getBanEndTime() const { return m_banEndTime; }
    void setBanEndTime(int time) { m_banEndTime = time; }

    // The game that the player left unfinished.
    bool hasGameReplay() const { return m_gameState != GameState::GAME_STATE_NONE; }
    const TarenZoneProto::TNotifyGameReplay& getGameReplay() const { return m_gameReplay; }
    GameState::E_GAME_STATE getGameState() const { return m_gameState; }
    void setGameReplay(const TarenZoneProto::TNotifyGameReplay& replay, GameState::E_GAME_STATE state);
    void clearGameReplay() { setGameReplay({}, GameState::GAME_STATE_NONE); }
    /// The contest of an unfinished game in the contest zone, or of a sign-up that the server holds: the
    /// room of that zone is the contest. -1 when the notice names none.
    int replayContestId() const;

    /// The failed attempts since the last login, read anew from the settings store.
    int getLoginCount();
    /// Stores one more than the count that was last read or stored here.
    void setLoginCount();
    /// After a successful login: the count starts again, here as in the store.
    void reSetLoginCount();

    /// Tag 12 of the login answer. The lobby clears it when it has offered the tutorial.
    bool isFirstLogin = false;
    /// Tag 5 of the login answer: whether a guest's empty friend list says that it is empty.
    bool loginFlag5 = false;
    /// The start tips have been shown in this run.
    bool areTipsShown = false;

private:
    LoginStatus m_status = LOGIN_STATUS_NONE;
    uint32_t m_uin = 0;
    std::string m_openId;
    int m_banEndTime = 0;
    TarenZoneProto::TNotifyGameReplay m_gameReplay;
    GameState::E_GAME_STATE m_gameState = GameState::GAME_STATE_NONE;
    int m_loginCount = 0;
};
