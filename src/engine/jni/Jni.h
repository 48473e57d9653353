#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

/// Calls into Java that cannot go wrong: what is missing or throws is logged, and gives no result.
namespace engine::jni {

/// The calling thread's environment; the thread is attached if need be. Null without a VM.
JNIEnv* attach(JavaVM* vm);

/// Logs and clears a pending exception. True if there was one.
bool clearException(JNIEnv* env, std::string_view during);

// Strings cross as UTF-16, since the "UTF" of JNI's own functions mangles emoji and NUL. Null is "".
std::string fromJava(JNIEnv* env, jstring text);
jstring toJava(JNIEnv* env, std::string_view text);

struct StaticMethod {
    const char* className;
    const char* name;
    const char* signature;
};

/// One call of a static method. The local references made while it lives are freed with it.
class StaticCall {
public:
    StaticCall(JavaVM* vm, const StaticMethod& method);
    ~StaticCall();
    StaticCall(const StaticCall&) = delete;
    StaticCall& operator=(const StaticCall&) = delete;

    /// False when there is no VM, no such class or no such method.
    explicit operator bool() const { return m_id != nullptr; }
    JNIEnv* env() const { return m_env; }

    /// Calls a method that returns nothing; true if it ran to its end.
    template <class... Args>
    bool run(const Args&... args) {
        if (!*this) return false;
        m_env->CallStaticVoidMethod(m_class, m_id, argument(args)...);
        return !threw();
    }

    /// Calls a method that returns an int, a bool, a std::string, or a jobject, which is valid while this
    /// lives.
    template <class Result, class... Args>
    std::optional<Result> get(const Args&... args) {
        if (!*this) return std::nullopt;
        if constexpr (std::is_same_v<Result, int>) {
            return unlessThrown<int>(m_env->CallStaticIntMethod(m_class, m_id, argument(args)...));
        } else if constexpr (std::is_same_v<Result, bool>) {
            return unlessThrown<bool>(m_env->CallStaticBooleanMethod(m_class, m_id, argument(args)...) !=
                                      JNI_FALSE);
        } else if constexpr (std::is_same_v<Result, jobject>) {
            return unlessThrown(m_env->CallStaticObjectMethod(m_class, m_id, argument(args)...));
        } else {
            const auto text = get<jobject>(args...);
            return text ? std::optional(fromJava(m_env, static_cast<jstring>(*text))) : std::nullopt;
        }
    }

private:
    // Texts become Java strings (a null pointer, null); numbers and Java objects pass as they are.
    template <class T>
    auto argument(const T& value) {
        if constexpr (std::is_convertible_v<T, const char*>) {
            const char* text = value;
            return text ? toJava(m_env, text) : nullptr;
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            return toJava(m_env, value);
        } else {
            return value;
        }
    }

    template <class T>
    std::optional<T> unlessThrown(T result) {
        return threw() ? std::nullopt : std::optional(result);
    }

    bool threw() { return clearException(m_env, m_name); }

    JNIEnv* m_env;
    const char* m_name;
    jclass m_class = nullptr;
    jmethodID m_id = nullptr;
};

}  // namespace engine::jni
