#pragma once

#include <string>

#include "net/IAccount.h"
#include "platform/ZvPlatformObserver.h"

/// An older form of the relation result, which the SDK no longer sends.
struct PelmRelationRet;

/// The game's observer of the platform SDK, and its login driver. It turns every login result of the SDK
/// into the connection and login to the game server, refreshes the chat app's token, decides what an
/// invitation that woke the app does, and sends invitations and shares. It reaches the SDK through
/// `ZvPlatform`, the game server through `MsgSDK`, and the scenes through app messages and the common dialog.
///
/// The SDK's results run on the SDK's threads, under the EngineLock; dialogs and scene changes are handed
/// to the engine thread.
class ManagePelm : public ZvPlatformObserver, public IAccount {
public:
    /// What the saved wake-up's flag holds when there is none.
    static constexpr int kNoWakeup = -1;

    static ManagePelm& Get();

    LoginType getLoginType() const override { return m_loginType; }
    void setLoginType(int type) { m_loginType = static_cast<LoginType>(type); }
    /// The platform of the last wake-up that named another account than the one logged in.
    int getWakeupPlatform() const { return m_wakeupPlatform; }
    /// The wake-up that came before the login, kept for when the game server has accepted it.
    const WakeupRet& getSavedWakeup() const { return m_savedWakeup; }

    // Logging in and out

    /// Logs in silently with the login that the SDK has stored; false when none was started.
    bool autoPELMLogin() override;
    /// Has the player log in through the platform of the login type; false without a network.
    bool clickPimAuth() override;
    /// Asks the SDK for a fresh token of the chat app; false when it cannot be asked.
    bool autoRefreshNqToken();
    void processWakeupAfterLoginResponse() override;
    /// 0 without a network, when the SDK is not called.
    int Logout() override;

    // The device and the platforms

    std::string getChannelId() const override;
    std::string getStoredOpenId() const override;
    bool isCanOpenNq() const override;
    bool isCanOpenPim() const override;
    void OpenUrl(const char* url);

    // Invitations and shares; the results come as MSG_SHARE_RESULT

    void shareOrukPimSceneSession(const std::string& invitation, const std::string& title,
                                  const std::string& description) override;
    /// A picture file to the messenger: to its feed when `circle` is 1, else to a friend.
    void shareInfoSendToPim(int circle, unsigned char* path);
    /// A picture to the chat app: to its circle when `circle` is 1, else to a friend.
    void shareInfoSendToOruk(int circle, unsigned char* mediaTag, unsigned char* bytes, const int& length,
                             unsigned char* messageExt, unsigned char* messageAction);

    // What nothing calls: legacy/ManagePelmSpares.cpp

    void shareInfoSendToPim(int scene, unsigned char* title, unsigned char* desc, unsigned char* url,
                            unsigned char* imgUrl, const int& len);
    void shareInfoSendToPimWithPhoto(int scene, unsigned char* title, unsigned char* desc, unsigned char* url,
                                     unsigned char* imgUrl, const int& len);
    void shareInfoSendToNqFriend(unsigned char* fopenid, unsigned char* title, unsigned char* summary,
                                 unsigned char* targetUrl, unsigned char* imgUrl, unsigned char* previewText);
    void shareInfoSendToPimFriend(int act, unsigned char* fopenid, unsigned char* title,
                                  unsigned char* summary, unsigned char* targetUrl, unsigned char* imgUrl,
                                  unsigned char* previewText, unsigned char* gameTag);
    void queryGameFriendsInfo();
    void OnRelationNotify(PelmRelationRet&) {}

    // What the SDK reports

    void OnLoginNotify(loginRet_& ret) override;
    void OnShareNotify(ShareRet& ret) override;
    void OnWakeupNotify(WakeupRet& ret) override;
    void OnRelationNotify(RelationRet&) override {}
    void OnLocationNotify(RelationRet&) override {}
    void OnLocationGotNotify(LocationRet&) override {}
    void OnFeedbackNotify(int, std::string) override {}
    /// Writes the crash log, and gives its first line for the SDK's crash report.
    std::string OnCrashExtMessageNotify() override;

private:
    ManagePelm() = default;

    /// Connects to the game server with the token, and logs in, or sends the token as a refresh when
    /// `mayRefresh` and the game server has already accepted the login.
    void connect(const std::string& openId, const TokenRet& token, bool mayRefresh);
    /// The invitation to a table that came with a wake-up while logged in.
    void followInvitation();

    LoginType m_loginType = LOGIN_TYPE_NONE;
    int m_wakeupPlatform = PLATFORM_NONE;
    WakeupRet m_savedWakeup{.flag = kNoWakeup};
};
