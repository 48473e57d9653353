/*
 * Turns messages and buttons into the Java objects that the platform SDK takes. Each getJavaObject
 * names a Java class, chains one setter call for each field it passes on, and ends with take().
 * The builder remembers the first failure and then yields null, so a half-filled object does not
 * get out.
 */
#include "platform/NqMessage.h"

#include "engine/jni/Jni.h"
#include "platform/SdkJni.h"
#include "platform/ZvPlatform.h"

using namespace sdkjni;

namespace {

// Makes one object and calls its setters; any that is missing or throws spoils the whole.
class JavaObjectBuilder {
public:
    explicit JavaObjectBuilder(const char* className)
        : m_env(engine::jni::attach(ZvPlatform::GetInstance()->getVm())),
          m_object(newObject(m_env, className)) {
        if (m_object) m_class = m_env->GetObjectClass(m_object);
    }

    // Frees what the builder still holds. After a successful take() that is the class reference
    // alone; a spoilt object is released here too.
    ~JavaObjectBuilder() {
        if (m_class) m_env->DeleteLocalRef(m_class);
        if (m_object) m_env->DeleteLocalRef(m_object);
    }

    JavaObjectBuilder& set(const char* setter, const std::string& text) {
        const jmethodID id = method(setter, "(Ljava/lang/String;)V");
        if (!id) return *this;
        const jstring value = engine::jni::toJava(m_env, text);
        m_env->CallVoidMethod(m_object, id, value);
        // The reference goes at once, before the outcome is checked; JNI allows DeleteLocalRef
        // while an exception is pending.
        if (value) m_env->DeleteLocalRef(value);
        m_spoilt |= failed(m_env, setter);
        return *this;
    }

    JavaObjectBuilder& set(const char* setter, int value) {
        const jmethodID id = method(setter, "(I)V");
        if (!id) return *this;
        m_env->CallVoidMethod(m_object, id, static_cast<jint>(value));
        m_spoilt |= failed(m_env, setter);
        return *this;
    }

    /// The object, or null; the caller's frame owns it.
    jobject take() {
        if (!m_object || m_spoilt) return nullptr;
        // Emptying m_object keeps the destructor from deleting the reference that the caller now
        // has.
        return std::exchange(m_object, nullptr);
    }

private:
    jmethodID method(const char* name, const char* signature) {
        // Once something has failed, no further setter is looked up or called; the rest of the
        // chain runs through without effect.
        if (!m_class || m_spoilt) return nullptr;
        const jmethodID id = m_env->GetMethodID(m_class, name, signature);
        m_spoilt |= failed(m_env, name);
        return m_spoilt ? nullptr : id;
    }

    // Has to stay declared before m_object: members are initialised in this order, and newObject
    // needs the environment.
    JNIEnv* m_env;
    jobject m_object;
    jclass m_class = nullptr;
    bool m_spoilt = false;
};

}  // namespace

jobject TypeInfoText::getJavaObject() {
    return JavaObjectBuilder("com/marnet/pelm/oruk/MsgText").take();
}

jobject TypeInfoLink::getJavaObject() {
    return JavaObjectBuilder("com/marnet/pelm/oruk/MsgLink")
        .set("setmIconUrl", m_iconUrl)
        .set("setmUrl", m_url)
        .take();
}

jobject TypeInfoImage::getJavaObject() {
    // The C++ type of each field picks the overload of set and with it the signature, so m_height
    // needs a Java setter that takes an int, not a String.
    return JavaObjectBuilder("com/marnet/pelm/oruk/MsgImage")
        .set("setmPicUrl", m_picUrl)
        .set("setmHeight", m_height)
        .set("setmWidth", m_width)
        .take();
}

jobject TypeInfoVideo::getJavaObject() {
    return JavaObjectBuilder("com/marnet/pelm/oruk/MsgVideo")
        .set("setmPicUrl", m_picUrl)
        .set("setmMediaUrl", m_mediaUrl)
        .set("setmHeight", m_height)
        .set("setmWidth", m_width)
        .take();
}

jobject ButtonApp::getJavaObject() {
    return JavaObjectBuilder("com/marnet/pelm/oruk/BtnApp")
        .set("setmName", m_text)
        .set("setmMessageExt", m_messageExt)
        .take();
}

jobject ButtonWebview::getJavaObject() {
    return JavaObjectBuilder("com/marnet/pelm/oruk/BtnWeb")
        .set("setmName", m_text)
        .set("setmUrl", m_url)
        .take();
}

jobject ButtonRankView::getJavaObject() {
    // If setmTitle were missing, setmName would already have run, the two setters after it would
    // be skipped, and the result would be null.
    return JavaObjectBuilder("com/marnet/pelm/oruk/BtnRank")
        .set("setmName", m_text)
        .set("setmTitle", m_title)
        .set("setmRankViewButtonName", m_rankViewButtonName)
        .set("setmMessageExt", m_messageExt)
        .take();
}
