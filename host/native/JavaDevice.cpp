/*
 * Starts a Java VM inside this process and drives the game through static methods of Java classes.
 * The constructor first sets the engine's paths and login server, then creates the VM, binds the
 * native method and looks up the ticker, and last starts the game and passes on an invitation.
 * After that, advanceTo and setNetworkCode call into the running VM until the destructor stops the
 * game and then the VM.
 */
#include "JavaDevice.h"

#include <filesystem>

#include "Require.h"
#include "core/Deployment.h"
#include "engine/io/Files.h"
#include "engine/jni/Jni.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr const char* kDevice = "com/marnet/halvo/desktop/Device";
constexpr const char* kTicker = "com/marnet/halvo/desktop/Ticker";
constexpr const char* kSdkControl = "com/marnet/pelm/desktop/SdkControl";
/// The platform whose app hands over an invitation as it stands: the chat app, as its message ext.
constexpr int kChatApp = 1;

// A small VM that starts fast, leaves signals and standard output to us, and writes no files.
constexpr const char* kVmOptions[] = {"-XX:+UseSerialGC", "-XX:TieredStopAtLevel=1",     "-Xmx32m", "-Xrs",
                                      "-XX:-UsePerfData", "-XX:+DisplayVMOutputToStderr"};

// Programs lie one folder below the build's root.
std::string builtFile(const char* name) {
    // The link is resolved to the program's real path, so the working directory does not matter. A
    // program at /build/host/game finds its files under /build.
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / name;
}

void JNICALL setCover(JNIEnv* env, jclass, jstring picture) {
    Director::getInstance().setCover(jni::fromJava(env, picture));
}

void prepareEngine(const HostOptions& options) {
    files::setSearchPaths({builtFile("resources")});
    files::setWritablePath(options.dataFolder);
    // Host and port are replaced together, and without a host on the command line both keep their
    // settings.
    if (!options.serverHost.empty()) {
        Deployment::get().loginHost = options.serverHost;
        Deployment::get().loginPort = options.serverPort;
    }
}

}  // namespace

JavaDevice::JavaDevice(const HostOptions& options, Time time, std::vector<std::string> vmOptions) {
    prepareEngine(options);
    vmOptions.push_back("-Dduoduo.data=" + options.dataFolder);  // where the platform SDK keeps its login
    startVm(std::move(vmOptions));

    // The signature stands for a string, three ints and a boolean, so the arguments of run below
    // must keep that order and those types.
    jni::StaticCall start(m_vm, {kDevice, "start", "(Ljava/lang/String;IIIZ)V"});
    require(static_cast<bool>(start), "The Java half is missing. Build the game again.");
    JNIEnv* env = start.env();
    // The fields of JNINativeMethod are plain char pointers, hence the casts.
    const JNINativeMethod cover{const_cast<char*>("setCover"), const_cast<char*>("(Ljava/lang/String;)V"),
                                reinterpret_cast<void*>(setCover)};
    // Binding comes before start runs, because Java code that calls an unbound native method gets
    // an UnsatisfiedLinkError.
    env->RegisterNatives(env->FindClass(kDevice), &cover, 1);
    // FindClass gives a local reference, which does not last. The global one stays valid for later
    // frames and keeps the class loaded, which the method ID depends on.
    m_ticker = static_cast<jclass>(env->NewGlobalRef(env->FindClass(kTicker)));
    m_advanceTo = env->GetStaticMethodID(m_ticker, "advanceTo", "(J)V");

    require(start.run(builtFile("lib/libduoduo.so"), static_cast<int>(options.size.width),
                      static_cast<int>(options.size.height), options.player, time == Time::Real),
            "The Java half could not load the game.");
    // As if the player had opened a friend's invitation in the chat app, as their own account.
    if (!options.invitation.empty()) {
        const std::string account = "player-" + std::to_string(options.player);
        require(jni::StaticCall(m_vm, {kSdkControl, "wakeUp", "(IILjava/lang/String;Ljava/lang/String;)V"})
                    .run(kChatApp, 0, account, options.invitation),
                "The invitation could not be handed to the game.");
    }
}

JavaDevice::~JavaDevice() {
    // The Java half is stopped while there is still a VM to call into.
    jni::StaticCall(m_vm, {kDevice, "stop", "()V"}).run();
    m_vm->DestroyJavaVM();
}

void JavaDevice::advanceTo(Clock::Duration time) {
    JNIEnv* env = jni::attach(m_vm);
    env->CallStaticVoidMethod(m_ticker, m_advanceTo, static_cast<jlong>(time.count()));
    // A Java exception stays pending after the call, and most JNI functions must not be called
    // until it is cleared.
    jni::clearException(env, "advanceTo");
}

void JavaDevice::setNetworkCode(int code) {
    jni::StaticCall(m_vm, {kDevice, "setNetworkCode", "(I)V"}).run(code);
}

void JavaDevice::startVm(std::vector<std::string> vmOptions) {
    vmOptions.insert(vmOptions.end(), std::begin(kVmOptions), std::end(kVmOptions));
    vmOptions.push_back("-Djava.class.path=" + builtFile("lib/java-half.jar"));
    std::vector<JavaVMOption> list;
    list.reserve(vmOptions.size());
    // The list holds bare pointers into the strings, so vmOptions must not change from here until
    // the VM is created.
    for (std::string& option : vmOptions) list.push_back({option.data(), nullptr});

    // JNI_FALSE means that an option the VM does not know makes its creation fail instead of being
    // skipped.
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(list.size()), list.data(), JNI_FALSE};
    void* env = nullptr;
    require(JNI_CreateJavaVM(&m_vm, &env, &arguments) == JNI_OK, "The Java VM did not start.");
}
