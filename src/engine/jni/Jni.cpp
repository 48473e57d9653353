#include "engine/jni/Jni.h"

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"

namespace engine::jni {
namespace {

constexpr jint kLocalReferences = 32;

std::string describe(JNIEnv* env, jthrowable thrown) {
    const jclass type = env->GetObjectClass(thrown);
    const jobject text =
        env->CallObjectMethod(thrown, env->GetMethodID(type, "toString", "()Ljava/lang/String;"));
    env->DeleteLocalRef(type);
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return "an exception";
    }
    std::string description = fromJava(env, static_cast<jstring>(text));
    env->DeleteLocalRef(text);
    return description;
}

}  // namespace

JNIEnv* attach(JavaVM* vm) {
    void* env = nullptr;
    if (vm && vm->GetEnv(&env, JNI_VERSION_1_6) == JNI_EDETACHED)
        vm->AttachCurrentThreadAsDaemon(&env, nullptr);
    return static_cast<JNIEnv*>(env);
}

bool clearException(JNIEnv* env, std::string_view during) {
    if (!env->ExceptionCheck()) return false;
    const jthrowable thrown = env->ExceptionOccurred();
    env->ExceptionClear();
    logError("Java call ", during, " failed: ", describe(env, thrown));
    env->DeleteLocalRef(thrown);
    return true;
}

std::string fromJava(JNIEnv* env, jstring text) {
    if (!text) return "";
    std::u16string units(env->GetStringLength(text), u'\0');
    env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
    return toUtf8(units);
}

jstring toJava(JNIEnv* env, std::string_view text) {
    const std::u16string units = toUtf16(text);
    const jstring made =
        env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
    return clearException(env, "NewString") ? nullptr : made;
}

StaticCall::StaticCall(JavaVM* vm, const StaticMethod& method) : m_env(attach(vm)), m_name(method.name) {
    if (!m_env) return;
    if (m_env->PushLocalFrame(kLocalReferences) != JNI_OK) {
        threw();
        m_env = nullptr;
        return;
    }
    m_class = m_env->FindClass(method.className);
    if (threw()) return;
    m_id = m_env->GetStaticMethodID(m_class, method.name, method.signature);
    threw();
}

StaticCall::~StaticCall() {
    if (m_env) m_env->PopLocalFrame(nullptr);
}

}  // namespace engine::jni
