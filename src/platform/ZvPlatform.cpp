#include "platform/ZvPlatform.h"

#include <optional>

#include "engine/base/EngineThread.h"
#include "engine/jni/Jni.h"
#include "platform/NqMessage.h"
#include "platform/SdkJni.h"
#include "platform/SdkObjects.h"

using namespace sdkjni;

namespace {

constexpr const char* kApi = "com/marnet/pelm/api/ZvPlatform";
constexpr const char* kLoginRet = "com/marnet/pelm/api/LoginRet";
constexpr const char* kPlatformEnum = "com/marnet/pelm/consts/EPlatform";
constexpr const char* kPimSceneEnum = "com/marnet/pelm/api/ePimScene";
constexpr const char* kNoltSceneEnum = "com/marnet/pelm/api/eNoltScene";
constexpr const char* kAdTypeEnum = "com/marnet/pelm/api/eADType";
constexpr const char* kApiNameEnum = "com/marnet/pelm/pim/ApiName";
constexpr jint kCallReferences = 32;

// Made once by `init`, since a thread that Java did not start may not find the SDK's classes.
jclass g_apiClass = nullptr;
jclass g_loginRetClass = nullptr;

jclass globalClass(JNIEnv* env, const char* name) {
    const jclass local = env->FindClass(name);
    if (failed(env, name)) return nullptr;
    const auto global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    return global;
}

// One call of a static method of the SDK. What it makes in Java is freed with it.
class SdkCall {
public:
    SdkCall(JavaVM* vm, const char* name, const char* signature)
        : m_env(g_apiClass ? engine::jni::attach(vm) : nullptr),
          m_frame(m_env, kCallReferences),
          m_name(name) {
        if (!m_frame) return;
        m_id = m_env->GetStaticMethodID(g_apiClass, name, signature);
        if (failed(m_env, name)) m_id = nullptr;
    }

    explicit operator bool() const { return m_id != nullptr; }
    JNIEnv* env() const { return m_env; }

    // The arguments. Each is null when the call cannot be made, or what it stands for is null.

    jstring text(const unsigned char* value) {
        return *this && value ? engine::jni::toJava(m_env, reinterpret_cast<const char*>(value)) : nullptr;
    }
    jstring text(const std::string& value) {
        return text(reinterpret_cast<const unsigned char*>(value.c_str()));
    }

    jobject constant(const char* enumClass, int value) {
        return *this ? enumConstant(m_env, enumClass, value) : nullptr;
    }

    jbyteArray bytes(const unsigned char* data, int length) {
        if (!*this) return nullptr;
        const jsize size = data && length > 0 ? length : 0;
        const jbyteArray array = m_env->NewByteArray(size);
        if (failed(m_env, "NewByteArray")) return nullptr;
        m_env->SetByteArrayRegion(array, 0, size, reinterpret_cast<const jbyte*>(data));
        return array;
    }

    // The call, which gives the empty result when it cannot be made or throws.

    template <class... Args>
    void run(Args... args) {
        if (!*this) return;
        m_env->CallStaticVoidMethod(g_apiClass, m_id, args...);
        failed(m_env, m_name);
    }

    template <class... Args>
    bool getBool(Args... args) {
        if (!*this) return false;
        const jboolean result = m_env->CallStaticBooleanMethod(g_apiClass, m_id, args...);
        return !failed(m_env, m_name) && result != JNI_FALSE;
    }

    template <class... Args>
    std::optional<int> getInt(Args... args) {
        if (!*this) return std::nullopt;
        const jint result = m_env->CallStaticIntMethod(g_apiClass, m_id, args...);
        return failed(m_env, m_name) ? std::nullopt : std::optional<int>(result);
    }

    template <class... Args>
    jobject getObject(Args... args) {
        if (!*this) return nullptr;
        const jobject result = m_env->CallStaticObjectMethod(g_apiClass, m_id, args...);
        return failed(m_env, m_name) ? nullptr : result;
    }

    template <class... Args>
    std::string getString(Args... args) {
        return engine::jni::fromJava(m_env, static_cast<jstring>(getObject(args...)));
    }

private:
    JNIEnv* m_env;
    LocalFrame m_frame;
    const char* m_name;
    jmethodID m_id = nullptr;
};

jboolean java(bool value) {
    return value ? JNI_TRUE : JNI_FALSE;
}

const unsigned char* noText() {
    return reinterpret_cast<const unsigned char*>("");
}

}  // namespace

ZvPlatform* ZvPlatform::GetInstance() {
    static auto* instance = new ZvPlatform;
    return instance;
}

ZvPlatform::~ZvPlatform() = default;

void ZvPlatform::init(JavaVM* vm) {
    m_vm = vm;
    JNIEnv* env = engine::jni::attach(vm);
    if (!env || g_apiClass) return;
    g_apiClass = globalClass(env, kApi);
    g_loginRetClass = globalClass(env, kLoginRet);
    if (!g_apiClass) logError("the platform SDK is missing: its calls give nothing");
}

void ZvPlatform::ZvSetObserver(ZvPlatformObserver* pNotify) {
    if (!pNotify) {
        logError("pNotify is NULL in ZvSetObserver");
        return;
    }
    const engine::EngineLock lock;
    m_observer = pNotify;
    // The flag is down before the observer hears, so that it may set itself again from there.
    if (m_wakeupPending) {
        m_wakeupPending = false;
        WakeupRet wakeup = m_wakeup;
        logInfo("a wake-up that came before the observer is handed over");
        m_observer->OnWakeupNotify(wakeup);
    } else if (m_loginPending) {
        m_loginPending = false;
        loginRet_ login = m_loginRet;
        logInfo("a login result that came before the observer is handed over");
        m_observer->OnLoginNotify(login);
    }
}

void ZvPlatform::ZvSetADObserver(ZvADObserver* pADNotify) {
    if (!pADNotify) {
        logError("pADNotify is NULL in ZvSetADObserver");
        return;
    }
    const engine::EngineLock lock;
    m_adObserver = pADNotify;
}

void ZvPlatform::ZvSetSaveUpdateObserver(ZvSaveUpdateObserver* pNotify) {
    if (!pNotify) {
        logError("pNotify is NULL in ZvSetSaveUpdateObserver");
        return;
    }
    const engine::EngineLock lock;
    m_saveUpdateObserver = pNotify;
}

void ZvPlatform::setLoginRet(loginRet_& ret) {
    m_loginRet = ret;
    m_loginPending = true;
}

void ZvPlatform::setWakeup(WakeupRet& ret) {
    m_wakeup = ret;
    m_wakeupPending = true;
}

int ZvPlatform::ZvGetLoginRecord(loginRet_& ret) {
    SdkCall call(m_vm, "ZvGetLoginRecord", "(Lcom/marnet/pelm/api/LoginRet;)I");
    const jobject record = call ? newObject(call.env(), g_loginRetClass) : nullptr;
    if (!record || !call.getInt(record)) return PLATFORM_NONE;
    loginRet_ stored = loginRetFrom(call.env(), record);
    ret.flag = stored.flag;
    ret.desc = std::move(stored.desc);
    ret.platform = stored.platform;
    ret.open_id = std::move(stored.open_id);
    ret.token.insert(ret.token.end(), stored.token.begin(), stored.token.end());
    ret.user_id = std::move(stored.user_id);
    ret.pf = std::move(stored.pf);
    ret.pf_key = std::move(stored.pf_key);
    return ret.platform;
}

std::vector<NoticeInfo> ZvPlatform::ZvGetNoticeData(unsigned char* scene) {
    SdkCall call(m_vm, "ZvGetNoticeData", "(Ljava/lang/String;)Ljava/util/Vector;");
    const jobject notices = call.getObject(call.text(scene));
    return FieldReader::readList(call.env(), notices, noticeFrom);
}

void ZvPlatform::ZvLogin(_ePlatform platform) {
    SdkCall call(m_vm, "ZvLogin", "(Lcom/marnet/pelm/consts/EPlatform;)V");
    call.run(call.constant(kPlatformEnum, platform));
}

bool ZvPlatform::ZvSwitchUser(bool switchToLaunchUser) {
    return SdkCall(m_vm, "ZvSwitchUser", "(Z)Z").getBool(java(switchToLaunchUser));
}

bool ZvPlatform::ZvLogout() {
    return SdkCall(m_vm, "ZvLogout", "()Z").getBool();
}

void ZvPlatform::ZvSetPermission(int permission) {
    SdkCall(m_vm, "ZvSetPermission", "(I)V").run(static_cast<jint>(permission));
}

void ZvPlatform::ZvLoginWithLocalInfo() {
    SdkCall(m_vm, "ZvLoginWithLocalInfo", "()V").run();
}

void ZvPlatform::ZvRefreshNqToken() {
    SdkCall(m_vm, "ZvRefreshNqToken", "()V").run();
}

std::string ZvPlatform::ZvGetChannelId() {
    return SdkCall(m_vm, "ZvGetChannelId", "()Ljava/lang/String;").getString();
}

std::string ZvPlatform::ZvGetRegisterChannelId() {
    return SdkCall(m_vm, "ZvGetRegisterChannelId", "()Ljava/lang/String;").getString();
}

bool ZvPlatform::ZvIsPlatformInstalled(_ePlatform platform) {
    SdkCall call(m_vm, "ZvIsPlatformInstalled", "(Lcom/marnet/pelm/consts/EPlatform;)Z");
    return call.getBool(call.constant(kPlatformEnum, platform));
}

bool ZvPlatform::ZvIsPlatformSupportApi(_ePlatform platform) {
    SdkCall call(m_vm, "ZvIsPlatformSupportApi", "(Lcom/marnet/pelm/consts/EPlatform;)Z");
    return call.getBool(call.constant(kPlatformEnum, platform));
}

std::string ZvPlatform::ZvGetPlatformAPPVersion(_ePlatform platform) {
    SdkCall call(m_vm, "ZvGetPlatformAPPVersion", "(Lcom/marnet/pelm/consts/EPlatform;)Ljava/lang/String;");
    return call.getString(call.constant(kPlatformEnum, platform));
}

bool ZvPlatform::ZvCheckApiSupport(_ApiName api) {
    SdkCall call(m_vm, "ZvCheckApiSupport", "(Lcom/marnet/pelm/pim/ApiName;)Z");
    return call.getBool(call.constant(kApiNameEnum, api));
}

std::string ZvPlatform::ZvGetVersion() {
    return SdkCall(m_vm, "ZvGetVersion", "()Ljava/lang/String;").getString();
}

void ZvPlatform::ZvLogPlatformSDKVersion() {
    SdkCall(m_vm, "ZvLogPlatformSDKVersion", "()V").run();
}

int ZvPlatform::ZvCheckFjdInstalled() {
    return SdkCall(m_vm, "ZvCheckFjdInstalled", "()I").getInt().value_or(0);
}

std::string ZvPlatform::ZvGetPf(unsigned char* gameCustomInfo) {
    SdkCall call(m_vm, "ZvGetPf", "(Ljava/lang/String;)Ljava/lang/String;");
    return call.getString(call.text(gameCustomInfo));
}

std::string ZvPlatform::ZvGetPfKey() {
    return SdkCall(m_vm, "ZvGetPfKey", "()Ljava/lang/String;").getString();
}

void ZvPlatform::ZvOpenUrl(unsigned char* url) {
    SdkCall call(m_vm, "ZvOpenUrl", "(Ljava/lang/String;)V");
    call.run(call.text(url));
}

bool ZvPlatform::ZvOpenEvtCenter(unsigned char* url) {
    SdkCall call(m_vm, "ZvOpenEvtCenter", "(Ljava/lang/String;)Z");
    return call.getBool(call.text(url));
}

void ZvPlatform::ZvShowNotice(unsigned char* scene) {
    SdkCall call(m_vm, "ZvShowNotice", "(Ljava/lang/String;)V");
    call.run(call.text(scene));
}

void ZvPlatform::ZvHideScrollNotice() {
    SdkCall(m_vm, "ZvHideScrollNotice", "()V").run();
}

bool ZvPlatform::ZvFeedback(unsigned char* game, unsigned char* body) {
    SdkCall call(m_vm, "ZvFeedback", "(Ljava/lang/String;Ljava/lang/String;)Z");
    return call.getBool(call.text(game), call.text(body));
}

void ZvPlatform::ZvFeedback(unsigned char* body) {
    SdkCall call(m_vm, "ZvFeedback", "(Ljava/lang/String;)V");
    call.run(call.text(body));
}

void ZvPlatform::ZvEnableCrashReport(bool rdmEnable, bool mtaEnable) {
    SdkCall(m_vm, "ZvEnableCrashReport", "(ZZ)V").run(java(rdmEnable), java(mtaEnable));
}

void ZvPlatform::ZvTestSpeed(std::vector<std::string>& addresses) {
    SdkCall call(m_vm, "ZvTestSpeed", "(Ljava/util/ArrayList;)V");
    JNIEnv* env = call.env();
    const jobject list = call ? newObject(env, "java/util/ArrayList") : nullptr;
    if (!list) return;
    const jclass type = env->GetObjectClass(list);
    const jmethodID add = env->GetMethodID(type, "add", "(Ljava/lang/Object;)Z");
    env->DeleteLocalRef(type);
    if (failed(env, "add")) return;
    for (const std::string& address : addresses) {
        const jstring text = call.text(address);
        env->CallBooleanMethod(list, add, text);
        if (text) env->DeleteLocalRef(text);
        if (failed(env, "add")) return;
    }
    call.run(list);
}

void ZvPlatform::ZvReportEvent(unsigned char* name, unsigned char* body, bool isRealTime) {
    SdkCall call(m_vm, "ZvReportEvent", "(Ljava/lang/String;Ljava/lang/String;Z)V");
    call.run(call.text(name), call.text(body), java(isRealTime));
}

void ZvPlatform::ZvReportEvent(unsigned char* name, std::vector<KVPair>& values, bool isRealTime) {
    SdkCall call(m_vm, "ZvReportEvent", "(Ljava/lang/String;Ljava/util/HashMap;Z)V");
    JNIEnv* env = call.env();
    const jobject map = call ? newObject(env, "java/util/HashMap") : nullptr;
    if (!map) return;
    const jclass type = env->GetObjectClass(map);
    const jmethodID put =
        env->GetMethodID(type, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
    env->DeleteLocalRef(type);
    if (failed(env, "put")) return;
    for (const KVPair& pair : values) {
        const LocalFrame frame(env);
        if (!frame) return;
        env->CallObjectMethod(map, put, call.text(pair.key), call.text(pair.value));
        if (failed(env, "put")) return;
    }
    call.run(call.text(name), map, java(isRealTime));
}

void ZvPlatform::ZvShowAD(const _eADType& type) {
    SdkCall call(m_vm, "ZvShowAD", "(Lcom/marnet/pelm/api/eADType;)V");
    call.run(call.constant(kAdTypeEnum, type));
}

void ZvPlatform::ZvCloseAD(const _eADType& type) {
    SdkCall call(m_vm, "ZvCloseAD", "(Lcom/marnet/pelm/api/eADType;)V");
    call.run(call.constant(kAdTypeEnum, type));
}

void ZvPlatform::ZvSendToOruk(unsigned char* title, unsigned char* desc, unsigned char* mediaTagName,
                              unsigned char* thumbImgData, const int& thumbImgDataLen,
                              unsigned char* messageExt) {
    SdkCall call(m_vm, "ZvSendToOruk",
                 "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;[BILjava/lang/String;)V");
    call.run(call.text(title), call.text(desc), call.text(mediaTagName),
             call.bytes(thumbImgData, thumbImgDataLen), static_cast<jint>(thumbImgDataLen),
             call.text(messageExt));
}

void ZvPlatform::ZvSendToOrukWithUrl(const _eNoltScene& scene, unsigned char* title, unsigned char* desc,
                                     unsigned char* url, unsigned char* mediaTagName,
                                     unsigned char* thumbImgData, const int& thumbImgDataLen,
                                     unsigned char* messageExt) {
    SdkCall call(m_vm, "ZvSendToOrukWithUrl",
                 "(Lcom/marnet/pelm/api/eNoltScene;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                 "Ljava/lang/String;[BILjava/lang/String;)V");
    call.run(call.constant(kNoltSceneEnum, scene), call.text(title), call.text(desc), call.text(url),
             call.text(mediaTagName), call.bytes(thumbImgData, thumbImgDataLen),
             static_cast<jint>(thumbImgDataLen), call.text(messageExt));
}

void ZvPlatform::ZvSendToOrukWithPhoto(const _eNoltScene& scene, unsigned char* mediaTagName,
                                       unsigned char* imgData, const int& imgDataLen) {
    SdkCall call(m_vm, "ZvSendToOrukWithPhoto", "(Lcom/marnet/pelm/api/eNoltScene;Ljava/lang/String;[BI)V");
    call.run(call.constant(kNoltSceneEnum, scene), call.text(mediaTagName), call.bytes(imgData, imgDataLen),
             static_cast<jint>(imgDataLen));
}

void ZvPlatform::ZvSendToOrukWithPhoto(const _eNoltScene& scene, unsigned char* mediaTagName,
                                       unsigned char* imgData, const int& imgDataLen,
                                       unsigned char* messageExt, unsigned char* messageAction) {
    SdkCall call(
        m_vm, "ZvSendToOrukWithPhoto",
        "(Lcom/marnet/pelm/api/eNoltScene;Ljava/lang/String;[BILjava/lang/String;Ljava/lang/String;)V");
    call.run(call.constant(kNoltSceneEnum, scene), call.text(mediaTagName), call.bytes(imgData, imgDataLen),
             static_cast<jint>(imgDataLen), call.text(messageExt), call.text(messageAction));
}

void ZvPlatform::ZvSendToOrukWithMusic(const _eNoltScene& scene, unsigned char* title, unsigned char* desc,
                                       unsigned char* musicUrl, unsigned char* musicDataUrl,
                                       unsigned char* mediaTagName, unsigned char* imgData,
                                       const int& imgDataLen, unsigned char* messageExt,
                                       unsigned char* messageAction) {
    SdkCall call(m_vm, "ZvSendToOrukWithMusic",
                 "(Lcom/marnet/pelm/api/eNoltScene;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                 "Ljava/lang/String;Ljava/lang/String;[BILjava/lang/String;Ljava/lang/String;)V");
    call.run(call.constant(kNoltSceneEnum, scene), call.text(title), call.text(desc), call.text(musicUrl),
             call.text(musicDataUrl), call.text(mediaTagName), call.bytes(imgData, imgDataLen),
             static_cast<jint>(imgDataLen), call.text(messageExt), call.text(messageAction));
}

bool ZvPlatform::ZvSendToNqGameFriend(unsigned char* fopenid, unsigned char* title, unsigned char* summary,
                                      unsigned char* targetUrl, unsigned char* imgUrl,
                                      unsigned char* previewText, unsigned char* gameTag) {
    SdkCall call(m_vm, "ZvSendToNqGameFriend",
                 "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                 "Ljava/lang/String;Ljava/lang/String;)Z");
    return call.getBool(call.text(fopenid), call.text(title), call.text(summary), call.text(targetUrl),
                        call.text(imgUrl), call.text(previewText), call.text(gameTag));
}

bool ZvPlatform::ZvSendToNqGameFriend(unsigned char* fopenid, unsigned char* title, unsigned char* summary,
                                      unsigned char* targetUrl, unsigned char* imgUrl,
                                      unsigned char* previewText) {
    return ZvSendToNqGameFriend(fopenid, title, summary, targetUrl, imgUrl, previewText,
                                const_cast<unsigned char*>(noText()));
}

bool ZvPlatform::ZvSendMessageToNoltGameCenter(unsigned char* title, unsigned char* content,
                                               unsigned char* openId, NqMessageTypeInfo* message,
                                               NqMessageButton* button, unsigned char* messageExt) {
    SdkCall call(m_vm, "ZvSendMessageToNoltGameCenter",
                 "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Lcom/marnet/pelm/oruk/MsgBase;"
                 "Lcom/marnet/pelm/oruk/BtnBase;Ljava/lang/String;)Z");
    if (!call) return false;
    // Made in this call's frame, which frees them.
    const jobject javaMessage = message ? message->getJavaObject() : nullptr;
    const jobject javaButton = button ? button->getJavaObject() : nullptr;
    return call.getBool(call.text(title), call.text(content), call.text(openId), javaMessage, javaButton,
                        call.text(messageExt));
}

void ZvPlatform::ZvSendToPim(const _ePimScene& scene, unsigned char* title, unsigned char* desc,
                             unsigned char* url, unsigned char* imgUrl, const int& imgUrlLen) {
    SdkCall call(m_vm, "ZvSendToPim",
                 "(Lcom/marnet/pelm/api/ePimScene;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                 "Ljava/lang/String;I)V");
    call.run(call.constant(kPimSceneEnum, scene), call.text(title), call.text(desc), call.text(url),
             call.text(imgUrl), static_cast<jint>(imgUrlLen));
}

void ZvPlatform::ZvSendToPimWithPhoto(const _ePimScene& scene, unsigned char* imgFilePath) {
    SdkCall call(m_vm, "ZvSendToPimWithPhoto", "(Lcom/marnet/pelm/api/ePimScene;Ljava/lang/String;)V");
    call.run(call.constant(kPimSceneEnum, scene), call.text(imgFilePath));
}

void ZvPlatform::ZvSendToPimWithMusic(const _ePimScene& scene, unsigned char* title, unsigned char* desc,
                                      unsigned char* musicUrl, unsigned char* musicDataUrl,
                                      unsigned char* imgUrl) {
    SdkCall call(m_vm, "ZvSendToPimWithMusic",
                 "(Lcom/marnet/pelm/api/ePimScene;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                 "Ljava/lang/String;Ljava/lang/String;)V");
    call.run(call.constant(kPimSceneEnum, scene), call.text(title), call.text(desc), call.text(musicUrl),
             call.text(musicDataUrl), call.text(imgUrl));
}

bool ZvPlatform::ZvSendToPimGameFriend(int act, unsigned char* fopenid, unsigned char* title,
                                       unsigned char* summary, unsigned char* targetUrl,
                                       unsigned char* imgUrl, unsigned char* previewText,
                                       unsigned char* gameTag, unsigned char* extMsdInfo) {
    SdkCall call(
        m_vm, "ZvSendToPimGameFriend",
        "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
        "Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Z");
    return call.getBool(static_cast<jint>(act), call.text(fopenid), call.text(title), call.text(summary),
                        call.text(targetUrl), call.text(imgUrl), call.text(previewText), call.text(gameTag),
                        call.text(extMsdInfo));
}

bool ZvPlatform::ZvSendToPimGameFriend(int act, unsigned char* fopenid, unsigned char* title,
                                       unsigned char* summary, unsigned char* targetUrl,
                                       unsigned char* imgUrl, unsigned char* previewText,
                                       unsigned char* gameTag) {
    return ZvSendToPimGameFriend(act, fopenid, title, summary, targetUrl, imgUrl, previewText, gameTag,
                                 const_cast<unsigned char*>(noText()));
}

void ZvPlatform::ZvBindPimGroup(unsigned char* unionid, unsigned char* unionName, unsigned char* zoneid,
                                unsigned char* signature) {
    SdkCall call(m_vm, "ZvBindPimGroup",
                 "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
    call.run(call.text(unionid), call.text(unionName), call.text(zoneid), call.text(signature));
}

void ZvPlatform::ZvAddGameFriendToPim(unsigned char* fopenid, unsigned char* desc, unsigned char* message) {
    SdkCall call(m_vm, "ZvAddGameFriendToPim", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
    call.run(call.text(fopenid), call.text(desc), call.text(message));
}

void ZvPlatform::ZvJoinPimGroup(unsigned char* key) {
    SdkCall call(m_vm, "ZvJoinPimGroup", "(Ljava/lang/String;)V");
    call.run(call.text(key));
}

bool ZvPlatform::ZvQueryPimMyInfo() {
    return SdkCall(m_vm, "ZvQueryPimMyInfo", "()Z").getBool();
}

bool ZvPlatform::ZvQueryPimGameFriendsInfo() {
    return SdkCall(m_vm, "ZvQueryPimGameFriendsInfo", "()Z").getBool();
}

bool ZvPlatform::ZvQueryNqMyInfo() {
    return SdkCall(m_vm, "ZvQueryNqMyInfo", "()Z").getBool();
}

bool ZvPlatform::ZvQueryNqGameFriendsInfo() {
    return SdkCall(m_vm, "ZvQueryNqGameFriendsInfo", "()Z").getBool();
}

void ZvPlatform::ZvGetNearbyPersonInfo() {
    SdkCall(m_vm, "ZvGetNearbyPersonInfo", "()V").run();
}

bool ZvPlatform::ZvCleanLocation() {
    return SdkCall(m_vm, "ZvCleanLocation", "()Z").getBool();
}

bool ZvPlatform::ZvGetLocationInfo() {
    return SdkCall(m_vm, "ZvGetLocationInfo", "()Z").getBool();
}

void ZvPlatform::ZvStartCommonUpdate() {
    SdkCall(m_vm, "ZvStartCommonUpdate", "()V").run();
}

void ZvPlatform::ZvStartSaveUpdate() {
    SdkCall(m_vm, "ZvStartSaveUpdate", "()V").run();
}

void ZvPlatform::ZvCheckNeedUpdate() {
    SdkCall(m_vm, "ZvCheckNeedUpdate", "()V").run();
}
