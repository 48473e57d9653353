#pragma once

#include <jni.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The platform SDK bridge's own JNI: what is missing, null or throws in Java reads as empty here, and every
// local reference made is freed again, so that a long list never runs out of them.
namespace sdkjni {

/// The tag of the bridge's lines in the log. They never hold a token, a key or an open id.
inline constexpr std::string_view kLogTag = "Ostrel  cpp";
void logInfo(std::string_view message);
void logError(std::string_view message);

/// Logs and clears a pending exception. True if there was one.
bool failed(JNIEnv* env, std::string_view during);

/// The local references made while it lives are freed with it. Nothing happens without an environment.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env, jint capacity = 16);
    ~LocalFrame();
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

    explicit operator bool() const { return m_env != nullptr; }

private:
    JNIEnv* m_env;
};

/// A new object of that class, made by its constructor of no arguments; null when it fails.
jobject newObject(JNIEnv* env, const char* className);
jobject newObject(JNIEnv* env, jclass type);

/// The number of a Java enum constant, from its "val" method; 0 for null.
int enumValue(JNIEnv* env, jobject constant);
/// The constant of that number, from the static "getEnum" of the enum's class; null when there is none.
jobject enumConstant(JNIEnv* env, const char* className, int value);

/// Reads the fields of one Java object. A null object, and a field that is missing or of another type, read
/// as the empty value.
class FieldReader {
public:
    FieldReader(JNIEnv* env, jobject object);
    ~FieldReader();
    FieldReader(const FieldReader&) = delete;
    FieldReader& operator=(const FieldReader&) = delete;

    int getInt(const char* name);
    bool getBool(const char* name);
    float getFloat(const char* name);
    double getDouble(const char* name);
    int64_t getLong(const char* name);
    std::string getText(const char* name);
    /// An enum field of that type signature, as its "val".
    int getEnum(const char* name, const char* signature);

    /// A "java.util.Vector" field, each element read by `read` in a frame of its own.
    template <class Item>
    std::vector<Item> getVector(const char* name, Item (*read)(JNIEnv*, jobject)) {
        const jobject vector = getObject(name, "Ljava/util/Vector;");
        std::vector<Item> items = readList(m_env, vector, read);
        if (vector) m_env->DeleteLocalRef(vector);
        return items;
    }

    template <class Item>
    static std::vector<Item> readList(JNIEnv* env, jobject list, Item (*read)(JNIEnv*, jobject)) {
        std::vector<Item> items;
        const int size = listSize(env, list);
        for (int i = 0; i < size; ++i) {
            const LocalFrame frame(env);
            if (!frame) return {};
            const auto element = listElement(env, list, i);
            if (!element) return {};  // the list threw: what was read may not be all of it
            items.push_back(read(env, *element));
        }
        return items;
    }

private:
    jfieldID field(const char* name, const char* signature);
    jobject getObject(const char* name, const char* signature);
    // The size of a list of the java.util.List kind; 0 for null, or when it fails.
    static int listSize(JNIEnv* env, jobject list);
    // Element i, which may be null; nothing when the list threw.
    static std::optional<jobject> listElement(JNIEnv* env, jobject list, int index);

    JNIEnv* m_env;
    jobject m_object;
    jclass m_class = nullptr;
};

}  // namespace sdkjni
