// The platform SDK's Java half calls these with its results, on threads of its own. Each copies the Java
// object into a record first, and then hands it over under the EngineLock.

#include <jni.h>

#include <string>

#include "engine/base/EngineThread.h"
#include "engine/base/Ref.h"
#include "engine/jni/Jni.h"
#include "platform/SdkJni.h"
#include "platform/SdkObjects.h"
#include "platform/ZvPlatform.h"

using namespace sdkjni;

namespace {

// A result object that is null is no result at all: it is dropped.
bool isMissing(jobject ret, const char* entry) {
    if (ret) return false;
    logError(std::string(entry) + " was called with no result, which is dropped");
    return true;
}

// Hands the record to the observer, when there is one.
template <class Observer, class Deliver>
void tell(Observer* (ZvPlatform::*which)() const, Deliver deliver) {
    // Covers the lookup as well as the delivery. With no observer the record is lost, unlike in
    // tellOrKeep.
    const engine::EngineLock lock;
    const engine::CallbackScope scope;
    if (Observer* observer = (ZvPlatform::GetInstance()->*which)()) deliver(*observer);
}

// A login result or a wake-up that comes before the observer is kept for it.
template <class Record>
void tellOrKeep(Record& record, void (ZvPlatformObserver::*notify)(Record&),
                void (ZvPlatform::*keep)(Record&)) {
    // One lock spans the lookup and the choice between notifying and keeping. The observer gets a
    // reference to the entry's local record, which ends with the entry, so it has to copy whatever
    // it wants to hold on to.
    const engine::EngineLock lock;
    const engine::CallbackScope scope;
    ZvPlatform* platform = ZvPlatform::GetInstance();
    if (ZvPlatformObserver* observer = platform->GetObserver()) {
        (observer->*notify)(record);
    } else {
        (platform->*keep)(record);
    }
}

// Gives, for flag 0 and platform 1, "flag 0, platform 1".
std::string describe(int flag, int platform) {
    return "flag " + std::to_string(flag) + ", platform " + std::to_string(platform);
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_marnet_pelm_api_ZvPlatformObserverForSO_OnLoginNotify(JNIEnv* env, jclass,
                                                                                      jobject ret) {
    if (isMissing(ret, "OnLoginNotify")) return;
    // The conversion needs this thread's env and the local reference ret, both good only during
    // this call. Doing it before the lock also keeps the Java work from holding up the engine.
    loginRet_ login = loginRetFrom(env, ret);
    // Logs how many tokens came, and not the tokens themselves.
    logInfo("login result: " + describe(login.flag, login.platform) + ", " +
            std::to_string(login.token.size()) + " tokens");
    // The notify and keep methods have to belong to the same kind of record; a login kept here is
    // not mixed with a kept wake-up.
    tellOrKeep(login, &ZvPlatformObserver::OnLoginNotify, &ZvPlatform::setLoginRet);
}

JNIEXPORT void JNICALL Java_com_marnet_pelm_api_ZvPlatformObserverForSO_OnWakeupNotify(JNIEnv* env, jclass,
                                                                                       jobject ret) {
    if (isMissing(ret, "OnWakeupNotify")) return;
    WakeupRet wakeup = wakeupRetFrom(env, ret);
    logInfo("wake-up: " + describe(wakeup.flag, wakeup.platform));
    // Kept when there is no observer yet, since a wake-up can be what starts the game, before
    // anything has registered.
    tellOrKeep(wakeup, &ZvPlatformObserver::OnWakeupNotify, &ZvPlatform::setWakeup);
}

JNIEXPORT void JNICALL Java_com_marnet_pelm_api_ZvPlatformObserverForSO_OnShareNotify(JNIEnv* env, jclass,
                                                                                      jobject ret) {
    if (isMissing(ret, "OnShareNotify")) return;
    ShareRet share = shareRetFrom(env, ret);
    logInfo("share result: " + describe(share.flag, share.platform));
    // A share result is not kept: without an observer it ends here, with only the log line left.
    // Capturing by reference is sound because tell runs the lambda before it returns.
    tell(&ZvPlatform::GetObserver, [&](ZvPlatformObserver& observer) { observer.OnShareNotify(share); });
}

JNIEXPORT void JNICALL Java_com_marnet_pelm_api_ZvPlatformObserverForSO_OnRelationNotify(JNIEnv* env, jclass,
                                                                                         jobject ret) {
    if (isMissing(ret, "OnRelationNotify")) return;
    RelationRet relation = relationRetFrom(env, ret);
    tell(&ZvPlatform::GetObserver,
         [&](ZvPlatformObserver& observer) { observer.OnRelationNotify(relation); });
}

JNIEXPORT void JNICALL Java_com_marnet_pelm_api_ZvPlatformObserverForSO_OnLocationNotify(JNIEnv* env, jclass,
                                                                                         jobject ret) {
    if (isMissing(ret, "OnLocationNotify")) return;
    // Uses the same record type as OnRelationNotify but a conversion and a notification of its
    // own, so the observer can tell people nearby from the answer to a relation query.
    RelationRet nearby = nearbyRetFrom(env, ret);
    tell(&ZvPlatform::GetObserver, [&](ZvPlatformObserver& observer) { observer.OnLocationNotify(nearby); });
}

JNIEXPORT void JNICALL Java_com_marnet_pelm_api_ZvPlatformObserverForSO_OnLocationGotNotify(JNIEnv* env,
                                                                                            jclass,
                                                                                            jobject ret) {
    if (isMissing(ret, "OnLocationGotNotify")) return;
    // This record holds a location itself, while OnLocationNotify delivers a list in a
    // RelationRet.
    LocationRet location = locationRetFrom(env, ret);
    tell(&ZvPlatform::GetObserver,
         [&](ZvPlatformObserver& observer) { observer.OnLocationGotNotify(location); });
}

JNIEXPORT void JNICALL Java_com_marnet_pelm_api_ZvPlatformObserverForSO_OnFeedbackNotify(JNIEnv* env, jclass,
                                                                                         jint flag,
                                                                                         jstring desc) {
    // The result comes as plain arguments and not as an object, so there is nothing for isMissing
    // to test. The text is converted here, before the lock, and can be moved on because tell
    // delivers at most once.
    std::string text = engine::jni::fromJava(env, desc);
    tell(&ZvPlatform::GetObserver,
         [&](ZvPlatformObserver& observer) { observer.OnFeedbackNotify(flag, std::move(text)); });
}

// Never null, so that the SDK's report always has a note.
JNIEXPORT jstring JNICALL
Java_com_marnet_pelm_api_ZvPlatformObserverForSO_OnCrashExtMessageNotify(JNIEnv* env, jclass) {
    std::string note;
    // The one entry that brings something back from the observer. The note is copied out under the
    // lock and turned into a Java string after it; with no observer it stays empty.
    tell(&ZvPlatform::GetObserver,
         [&](ZvPlatformObserver& observer) { note = observer.OnCrashExtMessageNotify(); });
    // When the note cannot be turned into a Java string, an empty one is tried in its place.
    if (const jstring text = engine::jni::toJava(env, note)) return text;
    return engine::jni::toJava(env, "");
}

JNIEXPORT void JNICALL Java_com_marnet_pelm_api_ZvADObserverForSO_OnADNotify(JNIEnv* env, jclass,
                                                                             jobject ret) {
    if (isMissing(ret, "OnADNotify")) return;
    ADRet ad = adRetFrom(env, ret);
    // Advertisements have an observer of their own, so these results are dropped while that one is
    // unset, even if the platform observer is there.
    tell(&ZvPlatform::GetADObserver, [&](ZvADObserver& observer) { observer.OnADNotify(ad); });
}

JNIEXPORT void JNICALL Java_com_marnet_pelm_api_ZvADObserverForSO_OnADBackPressedNotify(JNIEnv* env, jclass,
                                                                                        jobject ret) {
    if (isMissing(ret, "OnADBackPressedNotify")) return;
    ADRet ad = adRetFrom(env, ret);
    // Carries the same record as OnADNotify; only the method called tells the observer that the
    // back key was pressed.
    tell(&ZvPlatform::GetADObserver, [&](ZvADObserver& observer) { observer.OnADBackPressedNotify(ad); });
}

JNIEXPORT void JNICALL
Java_com_marnet_pelm_dovapp_autoupdate_ZvSaveUpdateObserverNative_OnCheckNeedUpdateInfo(
    JNIEnv* env, jclass, jlong newApkSize, jstring newFeature, jlong patchSize, jint status,
    jstring updateDownloadUrl, jint updateMethod) {
    // Both strings become C++ copies before the lock is taken, as the Java references are of no
    // use after the call. The sizes, status and method go on as the numbers that Java gave.
    std::string feature = engine::jni::fromJava(env, newFeature);
    std::string url = engine::jni::fromJava(env, updateDownloadUrl);
    tell(&ZvPlatform::GetSaveUpdateObserver, [&](ZvSaveUpdateObserver& observer) {
        observer.OnCheckNeedUpdateInfo(newApkSize, std::move(feature), patchSize, status, std::move(url),
                                       updateMethod);
    });
}

JNIEXPORT void JNICALL
Java_com_marnet_pelm_dovapp_autoupdate_ZvSaveUpdateObserverNative_OnDownloadAppProgressChanged(
    JNIEnv*, jclass, jlong receivedBytes, jlong totalBytes) {
    // Only numbers arrive, so no JNI call is needed and env stays unnamed. The order is received
    // first, then total; both are 64-bit, and a swap would compile unnoticed.
    tell(&ZvPlatform::GetSaveUpdateObserver, [&](ZvSaveUpdateObserver& observer) {
        observer.OnDownloadAppProgressChanged(receivedBytes, totalBytes);
    });
}

JNIEXPORT void JNICALL
Java_com_marnet_pelm_dovapp_autoupdate_ZvSaveUpdateObserverNative_OnDownloadAppStateChanged(
    JNIEnv* env, jclass, jint state, jint errorCode, jstring errorMessage) {
    std::string message = engine::jni::fromJava(env, errorMessage);
    // The state and the error code are passed on without being interpreted, so their meaning is
    // left to the observer.
    tell(&ZvPlatform::GetSaveUpdateObserver, [&](ZvSaveUpdateObserver& observer) {
        observer.OnDownloadAppStateChanged(state, errorCode, std::move(message));
    });
}

JNIEXPORT void JNICALL
Java_com_marnet_pelm_dovapp_autoupdate_ZvSaveUpdateObserverNative_OnDownloadFjdProgressChanged(
    JNIEnv*, jclass, jlong receivedBytes, jlong totalBytes) {
    // Has the same arguments as OnDownloadAppProgressChanged but reports a separate download, so
    // the two must not be crossed.
    tell(&ZvPlatform::GetSaveUpdateObserver, [&](ZvSaveUpdateObserver& observer) {
        observer.OnDownloadFjdProgressChanged(receivedBytes, totalBytes);
    });
}

JNIEXPORT void JNICALL
Java_com_marnet_pelm_dovapp_autoupdate_ZvSaveUpdateObserverNative_OnDownloadFjdStateChanged(
    JNIEnv* env, jclass, jint state, jint errorCode, jstring errorMessage) {
    std::string message = engine::jni::fromJava(env, errorMessage);
    // Like the other update reports, this is not kept: a state change that comes while no observer
    // is set is not delivered later.
    tell(&ZvPlatform::GetSaveUpdateObserver, [&](ZvSaveUpdateObserver& observer) {
        observer.OnDownloadFjdStateChanged(state, errorCode, std::move(message));
    });
}

}  // extern "C"
