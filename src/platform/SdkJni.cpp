#include "platform/SdkJni.h"

#include "engine/base/Log.h"
#include "engine/jni/Jni.h"

namespace sdkjni {

void logInfo(std::string_view message) {
    engine::writeLog(engine::LogLevel::Info, kLogTag, message);
}

void logError(std::string_view message) {
    engine::writeLog(engine::LogLevel::Error, kLogTag, message);
}

bool failed(JNIEnv* env, std::string_view during) {
    return engine::jni::clearException(env, during);
}

LocalFrame::LocalFrame(JNIEnv* env, jint capacity) : m_env(env) {
    if (m_env && m_env->PushLocalFrame(capacity) != JNI_OK) {
        failed(m_env, "PushLocalFrame");
        m_env = nullptr;
    }
}

LocalFrame::~LocalFrame() {
    if (m_env) m_env->PopLocalFrame(nullptr);
}

jobject newObject(JNIEnv* env, jclass type) {
    if (!env || !type) return nullptr;
    const jmethodID constructor = env->GetMethodID(type, "<init>", "()V");
    if (failed(env, "<init>")) return nullptr;
    const jobject made = env->NewObject(type, constructor);
    return failed(env, "<init>") ? nullptr : made;
}

jobject newObject(JNIEnv* env, const char* className) {
    if (!env) return nullptr;
    const jclass type = env->FindClass(className);
    if (failed(env, className)) return nullptr;
    const jobject made = newObject(env, type);
    env->DeleteLocalRef(type);
    return made;
}

namespace {

/// What an int method of the object that takes nothing gives; 0 when it cannot be called or throws.
int callIntMethod(JNIEnv* env, jobject object, const char* method) {
    if (!env || !object) return 0;
    const jclass type = env->GetObjectClass(object);
    const jmethodID id = env->GetMethodID(type, method, "()I");
    env->DeleteLocalRef(type);
    if (failed(env, method)) return 0;
    const jint value = env->CallIntMethod(object, id);
    return failed(env, method) ? 0 : value;
}

}  // namespace

int enumValue(JNIEnv* env, jobject constant) {
    return callIntMethod(env, constant, "val");
}

jobject enumConstant(JNIEnv* env, const char* className, int value) {
    if (!env) return nullptr;
    const jclass type = env->FindClass(className);
    if (failed(env, className)) return nullptr;
    const std::string signature = std::string("(I)L") + className + ";";
    const jmethodID getEnum = env->GetStaticMethodID(type, "getEnum", signature.c_str());
    jobject constant = nullptr;
    if (!failed(env, "getEnum")) {
        constant = env->CallStaticObjectMethod(type, getEnum, static_cast<jint>(value));
        if (failed(env, "getEnum")) constant = nullptr;
    }
    env->DeleteLocalRef(type);
    return constant;
}

FieldReader::FieldReader(JNIEnv* env, jobject object) : m_env(env), m_object(object) {
    if (m_env && m_object) m_class = m_env->GetObjectClass(m_object);
}

FieldReader::~FieldReader() {
    if (m_class) m_env->DeleteLocalRef(m_class);
}

jfieldID FieldReader::field(const char* name, const char* signature) {
    if (!m_class) return nullptr;
    const jfieldID id = m_env->GetFieldID(m_class, name, signature);
    return failed(m_env, name) ? nullptr : id;
}

int FieldReader::getInt(const char* name) {
    const jfieldID id = field(name, "I");
    return id ? m_env->GetIntField(m_object, id) : 0;
}

bool FieldReader::getBool(const char* name) {
    const jfieldID id = field(name, "Z");
    return id && m_env->GetBooleanField(m_object, id) != JNI_FALSE;
}

float FieldReader::getFloat(const char* name) {
    const jfieldID id = field(name, "F");
    return id ? m_env->GetFloatField(m_object, id) : 0;
}

double FieldReader::getDouble(const char* name) {
    const jfieldID id = field(name, "D");
    return id ? m_env->GetDoubleField(m_object, id) : 0;
}

int64_t FieldReader::getLong(const char* name) {
    const jfieldID id = field(name, "J");
    return id ? m_env->GetLongField(m_object, id) : 0;
}

jobject FieldReader::getObject(const char* name, const char* signature) {
    const jfieldID id = field(name, signature);
    return id ? m_env->GetObjectField(m_object, id) : nullptr;
}

std::string FieldReader::getText(const char* name) {
    const jobject text = getObject(name, "Ljava/lang/String;");
    if (!text) return "";
    std::string copy = engine::jni::fromJava(m_env, static_cast<jstring>(text));
    m_env->DeleteLocalRef(text);
    return copy;
}

int FieldReader::getEnum(const char* name, const char* signature) {
    const jobject constant = getObject(name, signature);
    const int value = enumValue(m_env, constant);
    if (constant) m_env->DeleteLocalRef(constant);
    return value;
}

int FieldReader::listSize(JNIEnv* env, jobject list) {
    return callIntMethod(env, list, "size");
}

std::optional<jobject> FieldReader::listElement(JNIEnv* env, jobject list, int index) {
    const jclass type = env->GetObjectClass(list);
    const jmethodID get = env->GetMethodID(type, "get", "(I)Ljava/lang/Object;");
    env->DeleteLocalRef(type);
    if (failed(env, "get")) return std::nullopt;
    const jobject element = env->CallObjectMethod(list, get, static_cast<jint>(index));
    if (failed(env, "get")) return std::nullopt;
    return element;
}

}  // namespace sdkjni
