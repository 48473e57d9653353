#pragma once

#include <jni.h>

#include <string>
#include <vector>

#include "platform/SdkRecords.h"
#include "platform/ZvPlatformObserver.h"

class NqMessageTypeInfo;
class NqMessageButton;

/// The native face of the platform SDK, whose Java half offers it as static methods. Each method here calls
/// the one of the same name. A Java exception, a missing method or a null result gives the empty result,
/// and the call leaves no local reference behind. Texts are UTF-8; a null text is a null Java string.
///
/// It also keeps the observer of the SDK's results, and the login and wake-up that came before there was one.
class ZvPlatform {
public:
    /// Made on first use, and never destroyed. Any thread may call it.
    static ZvPlatform* GetInstance();
    virtual ~ZvPlatform();

    /// At the library's start, before any other call, on a thread that Java called from.
    void init(JavaVM* vm);
    JavaVM* getVm() const { return m_vm; }

    /// Also hands over what waited for an observer: the wake-up first, and the login in the next call.
    void ZvSetObserver(ZvPlatformObserver* pNotify);
    void ZvSetADObserver(ZvADObserver* pADNotify);
    void ZvSetSaveUpdateObserver(ZvSaveUpdateObserver* pNotify);
    ZvPlatformObserver* GetObserver() const { return m_observer; }
    ZvADObserver* GetADObserver() const { return m_adObserver; }
    ZvSaveUpdateObserver* GetSaveUpdateObserver() const { return m_saveUpdateObserver; }

    /// Keep a result until an observer is set; a second one replaces the first.
    void setLoginRet(loginRet_& ret);
    void setWakeup(WakeupRet& ret);
    const loginRet_& getLoginRet() const { return m_loginRet; }
    const WakeupRet& getWakeup() const { return m_wakeup; }

    /// Fills the record with the stored login (its tokens appended) and gives its platform: 0 for none.
    int ZvGetLoginRecord(loginRet_& ret);
    std::vector<NoticeInfo> ZvGetNoticeData(unsigned char* scene);

    // Logging in. The results come through the observer's OnLoginNotify.
    void ZvLogin(_ePlatform platform);
    bool ZvSwitchUser(bool switchToLaunchUser);
    bool ZvLogout();
    void ZvSetPermission(int permission);
    void ZvLoginWithLocalInfo();
    void ZvRefreshNqToken();

    // The device and the platforms.
    std::string ZvGetChannelId();
    std::string ZvGetRegisterChannelId();
    bool ZvIsPlatformInstalled(_ePlatform platform);
    bool ZvIsPlatformSupportApi(_ePlatform platform);
    std::string ZvGetPlatformAPPVersion(_ePlatform platform);
    bool ZvCheckApiSupport(_ApiName api);
    std::string ZvGetVersion();
    /// Writes the SDK's version to the log.
    void ZvLogPlatformSDKVersion();
    int ZvCheckFjdInstalled();
    std::string ZvGetPf(unsigned char* gameCustomInfo);
    std::string ZvGetPfKey();

    // Pages, notices, feedback and reports.
    void ZvOpenUrl(unsigned char* url);
    bool ZvOpenEvtCenter(unsigned char* url);
    void ZvShowNotice(unsigned char* scene);
    void ZvHideScrollNotice();
    bool ZvFeedback(unsigned char* game, unsigned char* body);
    /// Answered through OnFeedbackNotify.
    void ZvFeedback(unsigned char* body);
    void ZvEnableCrashReport(bool rdmEnable, bool mtaEnable);
    void ZvTestSpeed(std::vector<std::string>& addresses);
    void ZvReportEvent(unsigned char* name, unsigned char* body, bool isRealTime);
    void ZvReportEvent(unsigned char* name, std::vector<KVPair>& values, bool isRealTime);
    void ZvShowAD(const _eADType& type);
    void ZvCloseAD(const _eADType& type);

    // Shares to the chat app. The results come through OnShareNotify.
    void ZvSendToOruk(unsigned char* title, unsigned char* desc, unsigned char* mediaTagName,
                      unsigned char* thumbImgData, const int& thumbImgDataLen, unsigned char* messageExt);
    void ZvSendToOrukWithUrl(const _eNoltScene& scene, unsigned char* title, unsigned char* desc,
                             unsigned char* url, unsigned char* mediaTagName, unsigned char* thumbImgData,
                             const int& thumbImgDataLen, unsigned char* messageExt);
    void ZvSendToOrukWithPhoto(const _eNoltScene& scene, unsigned char* mediaTagName, unsigned char* imgData,
                               const int& imgDataLen);
    void ZvSendToOrukWithPhoto(const _eNoltScene& scene, unsigned char* mediaTagName, unsigned char* imgData,
                               const int& imgDataLen, unsigned char* messageExt,
                               unsigned char* messageAction);
    void ZvSendToOrukWithMusic(const _eNoltScene& scene, unsigned char* title, unsigned char* desc,
                               unsigned char* musicUrl, unsigned char* musicDataUrl,
                               unsigned char* mediaTagName, unsigned char* imgData, const int& imgDataLen,
                               unsigned char* messageExt, unsigned char* messageAction);
    bool ZvSendToNqGameFriend(unsigned char* fopenid, unsigned char* title, unsigned char* summary,
                              unsigned char* targetUrl, unsigned char* imgUrl, unsigned char* previewText,
                              unsigned char* gameTag);
    /// With an empty game tag.
    bool ZvSendToNqGameFriend(unsigned char* fopenid, unsigned char* title, unsigned char* summary,
                              unsigned char* targetUrl, unsigned char* imgUrl, unsigned char* previewText);
    bool ZvSendMessageToNoltGameCenter(unsigned char* title, unsigned char* content, unsigned char* openId,
                                       NqMessageTypeInfo* message, NqMessageButton* button,
                                       unsigned char* messageExt);

    // Shares to the messenger. The results come through OnShareNotify.
    void ZvSendToPim(const _ePimScene& scene, unsigned char* title, unsigned char* desc, unsigned char* url,
                     unsigned char* imgUrl, const int& imgUrlLen);
    void ZvSendToPimWithPhoto(const _ePimScene& scene, unsigned char* imgFilePath);
    void ZvSendToPimWithMusic(const _ePimScene& scene, unsigned char* title, unsigned char* desc,
                              unsigned char* musicUrl, unsigned char* musicDataUrl, unsigned char* imgUrl);
    bool ZvSendToPimGameFriend(int act, unsigned char* fopenid, unsigned char* title, unsigned char* summary,
                               unsigned char* targetUrl, unsigned char* imgUrl, unsigned char* previewText,
                               unsigned char* gameTag, unsigned char* extMsdInfo);
    /// With an empty last text.
    bool ZvSendToPimGameFriend(int act, unsigned char* fopenid, unsigned char* title, unsigned char* summary,
                               unsigned char* targetUrl, unsigned char* imgUrl, unsigned char* previewText,
                               unsigned char* gameTag);
    void ZvBindPimGroup(unsigned char* unionid, unsigned char* unionName, unsigned char* zoneid,
                        unsigned char* signature);
    void ZvAddGameFriendToPim(unsigned char* fopenid, unsigned char* desc, unsigned char* message);
    void ZvJoinPimGroup(unsigned char* key);

    // Friends and places. The results come through OnRelationNotify, OnLocationNotify and
    // OnLocationGotNotify.
    bool ZvQueryPimMyInfo();
    bool ZvQueryPimGameFriendsInfo();
    bool ZvQueryNqMyInfo();
    bool ZvQueryNqGameFriendsInfo();
    void ZvGetNearbyPersonInfo();
    bool ZvCleanLocation();
    bool ZvGetLocationInfo();

    // Updates through the app store.
    void ZvStartCommonUpdate();
    void ZvStartSaveUpdate();
    void ZvCheckNeedUpdate();

private:
    ZvPlatform() = default;

    ZvPlatformObserver* m_observer = nullptr;
    ZvADObserver* m_adObserver = nullptr;
    JavaVM* m_vm = nullptr;
    WakeupRet m_wakeup;
    loginRet_ m_loginRet;
    bool m_wakeupPending = false;
    bool m_loginPending = false;
    ZvSaveUpdateObserver* m_saveUpdateObserver = nullptr;
};
