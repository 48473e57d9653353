#pragma once

#include <string>

#include "platform/SdkRecords.h"

/// Hears the platform SDK's results. They come on the SDK's threads, under the EngineLock; a result must not
/// change a scene there, but hand that to the engine thread.
class ZvPlatformObserver {
public:
    virtual void OnLoginNotify(loginRet_& ret) = 0;
    virtual void OnShareNotify(ShareRet& ret) = 0;
    virtual void OnWakeupNotify(WakeupRet& ret) = 0;
    virtual void OnRelationNotify(RelationRet& ret) = 0;
    /// The people nearby.
    virtual void OnLocationNotify(RelationRet& ret) = 0;
    virtual void OnLocationGotNotify(LocationRet& ret) = 0;
    virtual void OnFeedbackNotify(int flag, std::string desc) = 0;
    /// The game's note to go with the SDK's crash report.
    virtual std::string OnCrashExtMessageNotify() = 0;
    virtual ~ZvPlatformObserver() = default;
};

/// Hears of the SDK's advertisements. The game shows none, and sets no such observer.
class ZvADObserver {
public:
    virtual void OnADNotify(ADRet& ret) = 0;
    virtual void OnADBackPressedNotify(ADRet& ret) = 0;
    virtual ~ZvADObserver() = default;
};

/// Hears of an update of the app through the app store. The game updates itself, and sets no such observer.
class ZvSaveUpdateObserver {
public:
    virtual void OnCheckNeedUpdateInfo(int64_t newApkSize, std::string newFeature, int64_t patchSize,
                                       int status, std::string updateDownloadUrl, int updateMethod) = 0;
    virtual void OnDownloadAppProgressChanged(int64_t receivedBytes, int64_t totalBytes) = 0;
    virtual void OnDownloadAppStateChanged(int state, int errorCode, std::string errorMessage) = 0;
    virtual void OnDownloadFjdProgressChanged(int64_t receivedBytes, int64_t totalBytes) = 0;
    virtual void OnDownloadFjdStateChanged(int state, int errorCode, std::string errorMessage) = 0;
    virtual ~ZvSaveUpdateObserver() = default;
};
