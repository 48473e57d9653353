// The platform SDK's results, as its Java half hands them to the game: what each entry copies out of the
// Java object, on which thread, and what waits for an observer.

#include <gmock/gmock.h>

#include <functional>
#include <thread>

#include "PlatformSdkFixture.h"
#include "engine/base/EngineThread.h"
#include "platform/SdkJni.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The cases play the part of the SDK's Java half. They build its result objects field by field,
// hand them to the static native methods on a thread made for the purpose, and compare what the
// recording observer heard with a line of text. One fixture registers the observer before each
// test, so results go straight through. The other leaves it out, so that results come in first and
// show which of them are kept for a later observer. Java references made along the way are local
// to the thread that made them and end with its frame.
extern "C" JNIEXPORT void JNICALL Java_com_marnet_pelm_api_ZvPlatformObserverForSO_OnLoginNotify(JNIEnv*,
                                                                                                 jclass,
                                                                                                 jobject);

namespace {

constexpr const char* kObserver = "com/marnet/pelm/api/ZvPlatformObserverForSO";
// Enough for the objects that a case builds.
constexpr jint kTestReferences = 512;

/// A Java object of the SDK's, filled field by field as its Java half would.
class JavaObject {
public:
    // m_class is read from m_object, so the fields must stay declared in this order: env, object,
    // class. Both references are local, which ties the builder to the thread of this env and to
    // the frame open at the time.
    JavaObject(JNIEnv* env, const char* className)
        : m_env(env), m_object(sdkjni::newObject(env, className)), m_class(env->GetObjectClass(m_object)) {}

    // The setters return the builder so that calls can be chained. Each passes the JNI type letter
    // of the Java field, and a field declared with another type is not found.
    JavaObject& setInt(const char* name, int value) {
        m_env->SetIntField(m_object, field(name, "I"), value);
        return *this;
    }
    JavaObject& setLong(const char* name, int64_t value) {
        m_env->SetLongField(m_object, field(name, "J"), value);
        return *this;
    }
    JavaObject& setBool(const char* name, bool value) {
        m_env->SetBooleanField(m_object, field(name, "Z"), value ? JNI_TRUE : JNI_FALSE);
        return *this;
    }
    JavaObject& setFloat(const char* name, float value) {
        m_env->SetFloatField(m_object, field(name, "F"), value);
        return *this;
    }
    JavaObject& setDouble(const char* name, double value) {
        m_env->SetDoubleField(m_object, field(name, "D"), value);
        return *this;
    }
    /// Null stays null.
    JavaObject& setText(const char* name, const char* text) {
        // A null text is stored as a Java null and not as an empty string, which lets a case tell
        // apart what an entry makes of the two.
        m_env->SetObjectField(m_object, field(name, "Ljava/lang/String;"),
                              text ? jni::toJava(m_env, text) : nullptr);
        return *this;
    }
    JavaObject& setObject(const char* name, const char* signature, jobject value) {
        m_env->SetObjectField(m_object, field(name, signature), value);
        return *this;
    }
    /// A java.util.Vector of the elements, which may be null.
    JavaObject& setVector(const char* name, std::initializer_list<jobject> elements) {
        // The elements go in through Vector.add, in the order given. A Vector takes null elements,
        // so a list can have a gap in it.
        const jobject vector = sdkjni::newObject(m_env, "java/util/Vector");
        const jmethodID add =
            m_env->GetMethodID(m_env->GetObjectClass(vector), "add", "(Ljava/lang/Object;)Z");
        for (const jobject element : elements) {
            m_env->CallBooleanMethod(vector, add, element);
            EXPECT_FALSE(m_env->ExceptionCheck());
        }
        return setObject(name, "Ljava/util/Vector;", vector);
    }

    // The reference outlives the builder, so a helper can return a temporary builder as a jobject.
    // Arguments for callEntry need an explicit cast, because its parameters are deduced and then
    // go through C varargs, where the builder itself would be passed instead of the reference.
    operator jobject() const { return m_object; }

private:
    // GetFieldID matches both name and signature. On a mismatch it returns null and leaves a
    // NoSuchFieldError pending, so the expectation prints the name that was not found.
    jfieldID field(const char* name, const char* signature) {
        const jfieldID id = m_env->GetFieldID(m_class, name, signature);
        EXPECT_NE(id, nullptr) << name;
        return id;
    }

    JNIEnv* m_env;
    jobject m_object;
    jclass m_class;
};

/// Runs the calls on a new thread that Java knows as one of its own, and ends it.
void onThreadOfItsOwn(const std::function<void(JNIEnv*)>& calls) {
    // The lambda may capture by reference because join() keeps the caller here until the thread
    // ends. An assertion that fails inside leaves only the lambda, not the test.
    std::thread([&] {
        JNIEnv* env = jni::attach(gJavaVM);
        // All local references made by the calls belong to this frame and go when it is popped.
        // Nothing built inside may be used after the function returns.
        ASSERT_EQ(env->PushLocalFrame(kTestReferences), JNI_OK);
        calls(env);
        EXPECT_FALSE(env->ExceptionCheck());
        env->PopLocalFrame(nullptr);
        // A native thread that was attached must be detached before it exits, and the env is not
        // valid after that.
        gJavaVM->DetachCurrentThread();
    }).join();
}

/// Calls a static native method of the SDK's as its Java half does; the result, if any, is a Java string.
template <class... Args>
std::string callEntry(JNIEnv* env, const char* className, const char* entry, const char* signature,
                      Args... args) {
    const jclass type = env->FindClass(className);
    const jmethodID method = env->GetStaticMethodID(type, entry, signature);
    // The last letter of the signature picks the JNI call: "(JJ)V" is void, while
    // "()Ljava/lang/String;" ends in a semicolon and is called for an object. A void entry gives
    // an empty text.
    if (std::string_view(signature).ends_with("V")) {
        env->CallStaticVoidMethod(type, method, args...);
        EXPECT_FALSE(env->ExceptionCheck());
        return "";
    }
    const auto text = static_cast<jstring>(env->CallStaticObjectMethod(type, method, args...));
    EXPECT_FALSE(env->ExceptionCheck());
    // The quotes tell an empty Java string, shown as a pair of quotes, from a null reference,
    // shown as the bare word null.
    return text ? "\"" + jni::fromJava(env, text) + "\"" : "null";
}

jobject token(JNIEnv* env, int type, const char* value, int64_t expiration) {
    return JavaObject(env, "com/marnet/pelm/api/TokenRet")
        .setInt("type", type)
        .setText("value", value)
        .setLong("expiration", expiration);
}

jobject pair(JNIEnv* env, const char* key, const char* value) {
    return JavaObject(env, "com/marnet/pelm/api/KVPair").setText("key", key).setText("value", value);
}

// The texts differ from one another, so a field copied into the wrong place changes the expected
// line.
jobject person(JNIEnv* env, const char* name, float distance) {
    return JavaObject(env, "com/marnet/pelm/api/PersonInfo")
        .setText("nickName", name)
        .setText("openId", "o")
        .setText("gender", "g")
        .setText("pictureSmall", "s")
        .setText("pictureMiddle", "m")
        .setText("pictureLarge", "l")
        .setText("province", "p")
        .setText("city", "c")
        .setBool("isFriend", true)
        .setFloat("distance", distance)
        .setText("lang", "zh")
        .setText("country", "CN")
        .setText("gpsCity", "gc");
}

// The distances show that fractions are cut off towards zero and not rounded: 12.9 is heard as 12
// and -0.5 as 0. The null at the end is heard as a blank person, so the list keeps its length of
// three.
jobject relation(JNIEnv* env) {
    return JavaObject(env, "com/marnet/pelm/api/RelationRet")
        .setInt("flag", 1)
        .setText("desc", "d")
        .setVector("persons", {person(env, "甲", 12.9f), person(env, "乙", -0.5f), nullptr});
}

// The scene is a Java enum constant, which has to arrive as its native number: the expected lines
// show 2 for AD_TYPE_STOP.
jobject adResult(JNIEnv* env) {
    return JavaObject(env, "com/marnet/pelm/api/ADRet")
        .setText("viewTag", "v")
        .setObject("scene", "Lcom/marnet/pelm/api/eADType;",
                   sdkjni::enumConstant(env, "com/marnet/pelm/api/eADType", AD_TYPE_STOP));
}

// The expected text begins with what the entry returned, if that is not empty, followed by the
// observer's lines in order, all joined with "|".
struct EntryCase {
    const char* entry;
    std::function<std::string(JNIEnv*)> call;  ///< what Java gets back, if anything
    std::string expected;                      ///< that, and what the observer heard
};

// One observer takes all three roles, so results, ad events and update events land in a single
// list, and no result has to wait.
class PlatformEntriesTest : public PlatformSdkFixture {
protected:
    void SetUp() override {
        sdk.ZvSetObserver(&observer);
        sdk.ZvSetADObserver(&observer);
        sdk.ZvSetSaveUpdateObserver(&observer);
    }
};

TEST_F(PlatformEntriesTest, EachEntryCopiesItsWholeRecordOnAThreadOfItsOwn) {
    const auto login = [](JNIEnv* env) { return JavaObject(env, "com/marnet/pelm/api/LoginRet"); };
    const char* const loginSignature = "(Lcom/marnet/pelm/api/LoginRet;)V";
    const char* const update = "com/marnet/pelm/dovapp/autoupdate/ZvSaveUpdateObserverNative";
    const EntryCase cases[] = {
        {"OnLoginNotify",
         [&](JNIEnv* env) {
             // The mark after a token shows whether it has an expiration: 5 and 7 give "1:a+" and
             // "3:c+", while 0 gives "2:b" without the plus.
             return callEntry(
                 env, kObserver, "OnLoginNotify", loginSignature,
                 static_cast<jobject>(login(env)
                                          .setInt("flag", 2005)
                                          .setText("desc", "好")
                                          .setInt("platform", 1)
                                          .setText("open_id", "o")
                                          .setVector("token", {token(env, 1, "a", 5), token(env, 2, "b", 0),
                                                               token(env, 3, "c", 7)})
                                          .setText("user_id", "u")
                                          .setText("pf", "pf")
                                          .setText("pf_key", "k")));
         },
         "login 2005 1 o [1:a+ 2:b 3:c+ ] 好|u|pf|k"},
        {"OnLoginNotify, no tokens",
         [&](JNIEnv* env) {
             // The token field is left as the Java constructor made it, and desc and open_id are
             // not set either. The observer still gets the record, with an empty list and empty
             // texts.
             return callEntry(env, kObserver, "OnLoginNotify", loginSignature,
                              static_cast<jobject>(login(env).setInt("flag", 2003).setInt("platform", 1)));
         },
         "login 2003 1  [] |||"},
        {"OnLoginNotify, null texts and a null token",
         [&](JNIEnv* env) {
             // A null element becomes a blank token, "0:", and is not skipped. A null value
             // becomes an empty text while type 3 and expiration 1 are kept, which reads "3:+".
             return callEntry(
                 env, kObserver, "OnLoginNotify", loginSignature,
                 static_cast<jobject>(login(env).setVector("token", {nullptr, token(env, 3, nullptr, 1)})));
         },
         "login 0 0  [0: 3:+ ] |||"},
        {"OnLoginNotify, a null vector",
         [&](JNIEnv* env) {
             // Here the Vector itself is null, which must read the same as an empty one and must
             // not keep the login from the observer.
             return callEntry(
                 env, kObserver, "OnLoginNotify", loginSignature,
                 static_cast<jobject>(login(env).setObject("token", "Ljava/util/Vector;", nullptr)));
         },
         "login 0 0  [] |||"},
        {"OnLoginNotify, an object of another make",
         [&](JNIEnv* env) {
             // The exported function is called directly, past the Java method and its declared
             // parameter type. None of the login's fields exist on a plain Object, yet an empty
             // login is delivered and no exception stays pending. A null object, in the next case,
             // differs: the observer hears nothing.
             Java_com_marnet_pelm_api_ZvPlatformObserverForSO_OnLoginNotify(
                 env, nullptr, sdkjni::newObject(env, "java/lang/Object"));
             return "";
         },
         "login 0 0  [] |||"},
        {"OnLoginNotify, null",
         [&](JNIEnv* env) { return callEntry(env, kObserver, "OnLoginNotify", loginSignature, nullptr); },
         ""},
        {"OnWakeupNotify",
         [&](JNIEnv* env) {
             // The pairs of extInfo arrive in the Vector's order, with keys and values kept
             // together.
             return callEntry(
                 env, kObserver, "OnWakeupNotify", "(Lcom/marnet/pelm/api/WakeupRet;)V",
                 static_cast<jobject>(
                     JavaObject(env, "com/marnet/pelm/api/WakeupRet")
                         .setInt("flag", 3004)
                         .setInt("platform", 2)
                         .setText("media_tag_name", "tag")
                         .setText("open_id", "o")
                         .setText("desc", "d")
                         .setText("lang", "zh")
                         .setText("country", "CN")
                         .setText("messageExt", "m")
                         .setVector("extInfo", {pair(env, "a", "1"), pair(env, "platformdata", "x")})));
         },
         "wakeup 3004 2 tag|o|d|zh|CN|m [a=1 platformdata=x ]"},
        {"OnShareNotify",
         [&](JNIEnv* env) {
             return callEntry(env, kObserver, "OnShareNotify", "(Lcom/marnet/pelm/api/ShareRet;)V",
                              static_cast<jobject>(JavaObject(env, "com/marnet/pelm/api/ShareRet")
                                                       .setInt("platform", 1)
                                                       .setInt("flag", 0)
                                                       .setText("desc", "d")
                                                       .setText("extInfo", "e")));
         },
         "share 1 0 d|e"},
        {"OnRelationNotify",
         [&](JNIEnv* env) {
             return callEntry(env, kObserver, "OnRelationNotify", "(Lcom/marnet/pelm/api/RelationRet;)V",
                              relation(env));
         },
         "relation 1 d [甲|o|g|s|m|l|p|c|1|12|zh|CN|gc 乙|o|g|s|m|l|p|c|1|0|zh|CN|gc ||||||||0|0||| ]"},
        {"OnLocationNotify",
         [&](JNIEnv* env) {
             // The object is the same as in the case before, but a nearby person is heard without
             // lang, country and gpsCity: the line has "1|12|||" where the relation has
             // "1|12|zh|CN|gc".
             return callEntry(env, kObserver, "OnLocationNotify", "(Lcom/marnet/pelm/api/RelationRet;)V",
                              relation(env));
         },
         "nearby 1 d [甲|o|g|s|m|l|p|c|1|12||| 乙|o|g|s|m|l|p|c|1|0||| ||||||||0|0||| ]"},
        {"OnLocationGotNotify",
         [&](JNIEnv* env) {
             // The observer hears longitude before latitude. The two values differ in sign and
             // size, so a swap would show, and both are exact in binary and print without
             // rounding.
             return callEntry(env, kObserver, "OnLocationGotNotify", "(Lcom/marnet/pelm/api/LocationRet;)V",
                              static_cast<jobject>(JavaObject(env, "com/marnet/pelm/api/LocationRet")
                                                       .setInt("flag", 2)
                                                       .setText("desc", "d")
                                                       .setDouble("longitude", -0.25)
                                                       .setDouble("latitude", 60.5)));
         },
         "location 2 d -0.25 60.5"},
        {"OnFeedbackNotify",
         [&](JNIEnv* env) {
             // Two calls make up this case, so two lines are heard and joined with "|". The null
             // message of the first arrives as an empty text after the 3.
             callEntry(env, kObserver, "OnFeedbackNotify", "(ILjava/lang/String;)V", 3, nullptr);
             return callEntry(env, kObserver, "OnFeedbackNotify", "(ILjava/lang/String;)V", 0,
                              static_cast<jobject>(jni::toJava(env, "收到")));
         },
         "feedback 3 |feedback 0 收到"},
        {"OnCrashExtMessageNotify",
         [&](JNIEnv* env) {
             // This entry gives something back to Java. The observer's note returns as a Java
             // string, quoted by callEntry, and the observer's own line for the call follows it.
             return callEntry(env, kObserver, "OnCrashExtMessageNotify", "()Ljava/lang/String;");
         },
         "\"a note\"|crash"},
        {"OnADNotify",
         [&](JNIEnv* env) {
             // The ad entries belong to a Java class of their own and are heard by the observer
             // set with ZvSetADObserver.
             return callEntry(env, "com/marnet/pelm/api/ZvADObserverForSO", "OnADNotify",
                              "(Lcom/marnet/pelm/api/ADRet;)V", adResult(env));
         },
         "ad v 2"},
        {"OnADBackPressedNotify",
         [&](JNIEnv* env) {
             return callEntry(env, "com/marnet/pelm/api/ZvADObserverForSO", "OnADBackPressedNotify",
                              "(Lcom/marnet/pelm/api/ADRet;)V", adResult(env));
         },
         "ad back v 2"},
        {"OnCheckNeedUpdateInfo",
         [&](JNIEnv* env) {
             // Varargs are not converted to the Java parameter types, so each J needs a real
             // jlong; a plain int would be read at the wrong width. 5000000000 does not fit in 32
             // bits, which would expose a narrowed copy. The null text leaves two spaces between 1
             // and 2.
             return callEntry(env, update, "OnCheckNeedUpdateInfo",
                              "(JLjava/lang/String;JILjava/lang/String;I)V", jlong{5000000000},
                              static_cast<jobject>(jni::toJava(env, "新")), jlong{7}, 1, nullptr, 2);
         },
         "update 5000000000 新 7 1  2"},
        {"OnDownloadAppProgressChanged",
         [&](JNIEnv* env) {
             return callEntry(env, update, "OnDownloadAppProgressChanged", "(JJ)V", jlong{3}, jlong{4});
         },
         "app progress 3/4"},
        {"OnDownloadAppStateChanged",
         [&](JNIEnv* env) {
             return callEntry(env, update, "OnDownloadAppStateChanged", "(IILjava/lang/String;)V", 1, 2,
                              static_cast<jobject>(jni::toJava(env, "e")));
         },
         "app state 1 2 e"},
        {"OnDownloadFjdProgressChanged",
         [&](JNIEnv* env) {
             // The app and store entries share their signatures, so each gets numbers of its own,
             // and a call that ended up at the wrong observer method would not match.
             return callEntry(env, update, "OnDownloadFjdProgressChanged", "(JJ)V", jlong{5}, jlong{6});
         },
         "store progress 5/6"},
        {"OnDownloadFjdStateChanged",
         [&](JNIEnv* env) {
             return callEntry(env, update, "OnDownloadFjdStateChanged", "(IILjava/lang/String;)V", 3, 4,
                              nullptr);
         },
         "store state 3 4 "},
    };
    for (const EntryCase& entry : cases) {
        std::string seen;
        // The thread has been joined by the time take() runs, so whatever the entry told the
        // observer on that thread is in the list. Each case gets a new thread and therefore a new
        // attachment.
        onThreadOfItsOwn([&](JNIEnv* env) { seen = entry.call(env); });
        for (const std::string& line : observer.take()) seen += (seen.empty() ? "" : "|") + line;
        EXPECT_EQ(seen, entry.expected) << entry.entry;
    }
    // This is asked once for the whole table, after the last case.
    EXPECT_TRUE(observer.cameFromOtherThreads());
}

using PendingResultsTest = PlatformSdkFixture;

TEST_F(PendingResultsTest, OnlyALoginAndAWakeUpWaitForTheObserverAndTheWakeUpGoesFirst) {
    const char* const loginSignature = "(Lcom/marnet/pelm/api/LoginRet;)V";
    std::string note;
    onThreadOfItsOwn([&](JNIEnv* env) {
        // The second login replaces the first while both wait: flag 1001 is never heard, and only
        // flag 0 comes out below.
        for (const int flag : {1001, 0}) {
            callEntry(env, kObserver, "OnLoginNotify", loginSignature,
                      static_cast<jobject>(JavaObject(env, "com/marnet/pelm/api/LoginRet")
                                               .setInt("flag", flag)
                                               .setInt("platform", 2)
                                               .setText("open_id", "o")));
        }
        callEntry(env, kObserver, "OnWakeupNotify", "(Lcom/marnet/pelm/api/WakeupRet;)V",
                  static_cast<jobject>(JavaObject(env, "com/marnet/pelm/api/WakeupRet")
                                           .setInt("platform", 1)
                                           .setText("messageExt", "m")));
        // A share and a feedback that find no observer are dropped; no line of theirs appears in
        // any of the takes below.
        callEntry(env, kObserver, "OnShareNotify", "(Lcom/marnet/pelm/api/ShareRet;)V",
                  static_cast<jobject>(JavaObject(env, "com/marnet/pelm/api/ShareRet")));
        callEntry(env, kObserver, "OnFeedbackNotify", "(ILjava/lang/String;)V", 0, nullptr);
        // The crash entry has to answer Java at once, so without an observer it returns an empty
        // string.
        note = callEntry(env, kObserver, "OnCrashExtMessageNotify", "()Ljava/lang/String;");
    });
    EXPECT_EQ(note, "\"\"");  // never null
    // Reading the stored login does not use it up, as it is still delivered further down.
    EXPECT_EQ(RecordingObserver::describe(sdk.getLoginRet()), "login 0 2 o [] |||");

    testing::internal::CaptureStderr();
    // Setting a null observer is reported in the log and must leave the waiting results alone: the
    // next real observer still gets the wake-up.
    sdk.ZvSetObserver(nullptr);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("pNotify is NULL"));
    // Each call hands over at most one waiting result, even to an observer that is already set:
    // first the wake-up, then the login, then nothing. A game that sets its observer once hears
    // only the first of the two.
    sdk.ZvSetObserver(&observer);
    EXPECT_THAT(observer.take(), ElementsAre("wakeup 0 1 |||||m []"));
    sdk.ZvSetObserver(&observer);
    EXPECT_THAT(observer.take(), ElementsAre("login 0 2 o [] |||"));
    sdk.ZvSetObserver(&observer);
    EXPECT_THAT(observer.take(), IsEmpty());
}

TEST_F(PendingResultsTest, TheSdksOwnLoginBeforeAnyObserverIsHandedToTheFirst) {
    sdk.ZvLogin(PLATFORM_NQ);
    EXPECT_TRUE(eventually([&] {
        // The result is stored from the SDK's timer thread, so the record is read under the
        // engine's lock. The lock lasts for one poll and is released before the next.
        const EngineLock lock;
        return !sdk.getLoginRet().open_id.empty();
    }));
    // The stored login is delivered inside this call, so take() needs no wait.
    sdk.ZvSetObserver(&observer);
    EXPECT_THAT(observer.take(),
                ElementsAre("login 0 1 player-3 [3:practice-3+ ] success|player-3|desktop|"));
}

TEST_F(PlatformEntriesTest, LongListsLeaveNoLocalReferencesBehind) {
    // Each person carries 11 texts, so 300 of them make 3300 strings, far beyond the 512
    // references of the thread's frame. An entry that held on to them all while copying could not
    // stay within it.
    constexpr int kMany = 300;
    testing::internal::CaptureStderr();
    onThreadOfItsOwn([&](JNIEnv* env) {
        const jobject ret = JavaObject(env, "com/marnet/pelm/api/RelationRet");
        const jobject persons = sdkjni::newObject(env, "java/util/Vector");
        const jmethodID add = env->GetMethodID(env->GetObjectClass(persons), "add", "(Ljava/lang/Object;)Z");
        for (int i = 0; i < kMany; ++i) {
            // The test's own references must not cause the warning it looks for. One person takes
            // an object, its class and 11 strings, which fits in 32; the Vector keeps the person
            // alive after the pop.
            env->PushLocalFrame(32);
            env->CallBooleanMethod(persons, add, person(env, "甲", static_cast<float>(i)));
            ASSERT_FALSE(env->ExceptionCheck());
            env->PopLocalFrame(nullptr);
        }
        // The field is set by hand because setVector takes an initializer list, which cannot hold
        // a list built in a loop.
        env->SetObjectField(ret, env->GetFieldID(env->GetObjectClass(ret), "persons", "Ljava/util/Vector;"),
                            persons);
        callEntry(env, kObserver, "OnRelationNotify", "(Lcom/marnet/pelm/api/RelationRet;)V", ret);
        callEntry(env, kObserver, "OnLocationNotify", "(Lcom/marnet/pelm/api/RelationRet;)V", ret);
    });
    const std::string log = testing::internal::GetCapturedStderr();
    // WARNING is the word with which -Xcheck:jni reports too many local references, among other
    // misuse of JNI.
    EXPECT_THAT(log, Not(HasSubstr("WARNING"))) << log;
    const std::deque<std::string> lines = observer.take();
    ASSERT_EQ(lines.size(), 2u);
    // Distances run from 0 to 299, so finding 299 proves that the copy reached the last person.
    // The text stops at the bar after it, where the relation and the nearby form part ways.
    for (const std::string& line : lines) EXPECT_THAT(line, HasSubstr("甲|o|g|s|m|l|p|c|1|299|"));
}

}  // namespace
