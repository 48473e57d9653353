/*
 * Carries calls between the native code and the app's Java classes. Outward, each function names a
 * Java class, method and signature through java(), runs it, and replaces a missing result with a
 * default where it has one. Inward, the exported functions at the end pass Java's timer ticks and
 * network changes to the listeners, which are read and replaced under the EngineLock.
 */
#include "platform/JavaHalf.h"

#include "engine/base/EngineThread.h"
#include "engine/base/Numbers.h"
#include "engine/base/Ref.h"
#include "engine/jni/Jni.h"

JavaVM* gJavaVM = nullptr;

namespace {

constexpr const char* kGame = "com/marnet/halvo/util/GameJNI";
constexpr const char* kActivity = "com/marnet/halvo/qp/ActivityMain";
constexpr const char* kResolver = "com/marnet/halvo/xq/ActivityMain";
constexpr const char* kTimer = "com/marnet/halvo/util/QvTimer";
constexpr const char* kPlatformSdk = "com/marnet/pelm/api/ZvPlatform";

// Reads gJavaVM anew for each call, so nothing may depend on a VM set at load time. The signature
// has to agree with the Java method and with the arguments and result type that the caller uses:
// "(II)V" takes two ints and gives nothing.
engine::jni::StaticCall java(const char* className, const char* method, const char* signature) {
    return {gJavaVM, {className, method, signature}};
}

struct Listeners {
    std::function<void(unsigned int)> timer;
    std::function<void()> connectivity;
};

Listeners& listeners() {
    static auto* instance = new Listeners;  // singletons unregister while the process exits
    return *instance;
}

// Calls a copy, so that the listener may replace itself.
template <class Listener, class... Args>
void tell(Listener Listeners::*which, Args... args) {
    // Held until the listener returns, so another thread that sets a listener waits for a running
    // one to finish.
    const engine::EngineLock lock;
    const engine::CallbackScope scope;
    // A listener that was never set, or was set to an empty function, tests false, and the report
    // is dropped.
    if (const Listener listener = listeners().*which) listener(args...);
}

}  // namespace

namespace JavaHalf {

void playVideo(const std::string& file) {
    java(kGame, "playVideo", "(Ljava/lang/String;)V").run(file);
}

void disposeVideo() {
    java(kGame, "disposeVideo", "()V").run();
}

void delLoading() {
    java(kGame, "delLoading", "()V").run();
}

int GetAPNType() {
    return java(kGame, "GetAPNType", "()I").get<int>().value_or(0);
}

// Stays optional, so that a caller can tell a failed call from a width of 0.
std::optional<int> GetDeviceWidth() {
    return java(kGame, "GetDeviceWidth", "()I").get<int>();
}

std::optional<int> GetDeviceHeight() {
    return java(kGame, "GetDeviceHeight", "()I").get<int>();
}

std::string getDeviceName() {
    return java(kGame, "getDeviceName", "()Ljava/lang/String;").get<std::string>().value_or("");
}

bool isInstallApp(const std::string& package) {
    // False also stands for a call that failed, so it does not prove that the app is absent.
    return java(kGame, "isInstallApp", "(Ljava/lang/String;)Z").get<bool>(package).value_or(false);
}

void startApp(const std::string& package, const std::string& activity) {
    java(kGame, "startApp", "(Ljava/lang/String;Ljava/lang/String;)V").run(package, activity);
}

void downloadPkgByUrl(const std::string& url, bool forced) {
    java(kGame, "downloadPkgByUrl", "(Ljava/lang/String;Z)V").run(url, forced);
}

void showWebView(const std::string& page, int x, int y, int width, int height) {
    java(kGame, "showWebView", "(Ljava/lang/String;IIII)V").run(page, x, y, width, height);
}

void cleanWebView() {
    java(kGame, "cleanWebView", "()V").run();
}

void registerConnChangeBroadcast() {
    java(kActivity, "registerConnChangeBroadcast", "()V").run();
}

void unregisterConnChangeBroadcast() {
    java(kActivity, "unregisterConnChangeBroadcast", "()V").run();
}

std::string GetHostByName(const std::string& host) {
    return java(kResolver, "GetHostByName", "(Ljava/lang/String;)Ljava/lang/String;")
        .get<std::string>(host)
        .value_or("");
}

void SetTimer(int id, int milliseconds) {
    java(kTimer, "SetTimer", "(II)V").run(id, milliseconds);
}

void KillTimer(int id) {
    java(kTimer, "KillTimer", "(I)V").run(id);
}

int getChannel() {
    // The SDK gives the channel as text. A failed call goes through the same conversion, as an
    // empty text.
    return engine::leadingNumber<int>(
        java(kPlatformSdk, "ZvGetChannelId", "()Ljava/lang/String;").get<std::string>().value_or(""));
}

void setTimerListener(std::function<void(unsigned int)> listener) {
    const engine::EngineLock lock;
    listeners().timer = std::move(listener);
}

void setConnectivityListener(std::function<void()> listener) {
    const engine::EngineLock lock;
    listeners().connectivity = std::move(listener);
}

}  // namespace JavaHalf

extern "C" {

// Java binds these functions by their names, which spell out package, class and method. A rename
// on either side alone breaks the link.
JNIEXPORT jint JNICALL Java_com_marnet_halvo_qp_ActivityMain_nativeGetChannel(JNIEnv*, jobject) {
    return JavaHalf::getChannel();
}

JNIEXPORT void JNICALL Java_com_marnet_halvo_qp_ActivityMain_nativeChangeNetworkInfo(JNIEnv*, jobject, jint) {
    // The reported value is not passed on: the listener learns that the network changed, not what
    // it changed to.
    tell(&Listeners::connectivity);
}

JNIEXPORT void JNICALL Java_com_marnet_halvo_util_QvTimer_nativeOnTimer(JNIEnv*, jclass, jint id) {
    tell(&Listeners::timer, static_cast<unsigned int>(id));
}

// The Java half reports these two, and the game has no use for them.

JNIEXPORT void JNICALL Java_com_marnet_halvo_qp_ActivityMain_nativeOnVideoFinish(JNIEnv*, jobject) {}

// Even an empty function has to be exported, because Java throws UnsatisfiedLinkError when it
// calls a native method that has none.
JNIEXPORT void JNICALL Java_com_marnet_halvo_update_UpdateManager_nativeExitGameIfForceUpdate(JNIEnv*,
                                                                                              jclass) {}

}  // extern "C"
