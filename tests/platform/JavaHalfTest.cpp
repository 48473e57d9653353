#include "platform/JavaHalf.h"

#include <gmock/gmock.h>

#include <atomic>

#include "engine/base/EngineThread.h"
#include "engine/jni/Jni.h"
#include "net/system/Timers.h"
#include "support/Eventually.h"
#include "support/driver/Driver.h"

using namespace engine;
using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

// What -Xcheck:jni complains of fails the test: ctest looks for it in the output.
class JavaHalfTest : public testing::Test {
protected:
    Driver game{{.host = {.size = {1280, 720}}, .vmOptions = {"-Xcheck:jni"}}};
    JNIEnv* env = jni::attach(gJavaVM);
};

TEST_F(JavaHalfTest, EveryCallFindsItsMethod) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(JavaHalf::GetAPNType(), 8);
    EXPECT_EQ(JavaHalf::GetDeviceWidth(), 1280);
    EXPECT_EQ(JavaHalf::GetDeviceHeight(), 720);
    EXPECT_THAT(JavaHalf::getDeviceName(), testing::StartsWith("Linux"));
    EXPECT_EQ(JavaHalf::GetHostByName("localhost"), "127.0.0.1");
    EXPECT_FALSE(JavaHalf::isInstallApp("a.b"));
    JavaHalf::startApp("a.b", "蓝羽😀");
    JavaHalf::downloadPkgByUrl("http://host/app", true);
    JavaHalf::showWebView("about", 1, 2, 3, 4);
    JavaHalf::cleanWebView();
    JavaHalf::delLoading();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "I/java: isInstallApp a.b\n"
              "I/java: startApp a.b 蓝羽😀\n"
              "I/java: downloadPkgByUrl http://host/app (forced)\n"
              "I/java: showWebView about at 1,2 size 3x4\n"
              "I/java: cleanWebView\n");
}

TEST_F(JavaHalfTest, JavaFindsTheEntriesThatTheGameNeverCallsItself) {
    const jobject activity = [&] {
        jni::StaticCall current(
            gJavaVM, {"com/marnet/halvo/qp/ActivityMain", "current", "()Lcom/marnet/halvo/qp/ActivityMain;"});
        return env->NewGlobalRef(current.get<jobject>().value());
    }();
    const jint channel = env->CallIntMethod(
        activity, env->GetMethodID(env->GetObjectClass(activity), "nativeGetChannel", "()I"));
    ASSERT_FALSE(env->ExceptionCheck());
    EXPECT_EQ(channel, JavaHalf::getChannel());
    EXPECT_TRUE(jni::StaticCall(
                    gJavaVM, {"com/marnet/halvo/update/UpdateManager", "nativeExitGameIfForceUpdate", "()V"})
                    .run());
}

TEST_F(JavaHalfTest, WhatIsMissingOrThrowsGivesNoResultAndLeavesNothingPending) {
    const jni::StaticMethod failing[] = {{"no/such/Class", "parseInt", "(Ljava/lang/String;)I"},
                                         {"java/lang/Integer", "noSuchMethod", "(Ljava/lang/String;)I"},
                                         {"java/lang/Integer", "parseInt", "(Ljava/lang/String;)I"}};
    for (const jni::StaticMethod& method : failing) {
        EXPECT_EQ(jni::StaticCall(gJavaVM, method).get<int>("not a number"), std::nullopt);
        EXPECT_FALSE(env->ExceptionCheck());
    }
    const jni::StaticMethod getProperty{"java/lang/System", "getProperty",
                                        "(Ljava/lang/String;)Ljava/lang/String;"};
    EXPECT_EQ(jni::StaticCall(gJavaVM, getProperty).get<std::string>("unset"), "");
    EXPECT_EQ(jni::StaticCall(nullptr, getProperty).get<std::string>("os.name"), std::nullopt);
}

TEST_F(JavaHalfTest, StringsCrossAsRealUtf8OnAnyThreadAndLeaveNoReferences) {
    const auto code = [](const char* className, const char* method, const std::string& text) {
        return jni::StaticCall(
                   gJavaVM, {className, method, "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;"})
            .get<std::string>(text, "UTF-8");
    };
    const std::string text("桥😀\0.", 9);
    EXPECT_EQ(code("java/net/URLEncoder", "encode", text), "%E6%A1%A5%F0%9F%98%80%00.");
    EXPECT_EQ(code("java/net/URLEncoder", "encode", "a\xFF"), "a%EF%BF%BD");
    std::thread([&] {
        for (int i = 0; i < 200; ++i)
            EXPECT_EQ(code("java/net/URLDecoder", "decode", "%E6%A1%A5%F0%9F%98%80%00."), text);
        gJavaVM->DetachCurrentThread();
    }).join();
}

TEST_F(JavaHalfTest, TimersAndConnectivityFollowTheGamesClock) {
    std::map<unsigned, int> ticks;
    int changes = 0;
    JavaHalf::setTimerListener([&](unsigned id) {
        if (++ticks[id] == 3 && id == 2) JavaHalf::KillTimer(2);
    });
    JavaHalf::setConnectivityListener([&] { ++changes; });
    JavaHalf::SetTimer(1, 500);
    JavaHalf::SetTimer(1, 50);
    JavaHalf::SetTimer(2, 100);
    game.wait(5);
    game.background();
    game.wait(5);
    EXPECT_THAT(ticks, ElementsAre(std::pair(1, 200), std::pair(2, 3), std::pair(TIMER_ID_GAME_SERVER, 200),
                                   std::pair(TIMER_ID_RES_UPDATE, 200)));

    game.network(-1);
    EXPECT_EQ(JavaHalf::GetAPNType(), -1);
    JavaHalf::unregisterConnChangeBroadcast();
    game.network(8);
    EXPECT_EQ(changes, 1);
}

TEST(JavaThreads, ATickNeverRunsBesideAFrameAndAFrameMayRestartItsTimer) {
    std::atomic<bool> inFrame = false;
    std::atomic<int> ticks = 0, overlaps = 0;
    const TempFolder data;
    const JavaDevice device({.dataFolder = data.path()}, JavaDevice::Time::Real, {"-Xcheck:jni"});
    ASSERT_TRUE(Director::getInstance().launch(makeOffscreenDisplay({1136, 640})));
    JavaHalf::setTimerListener([&, engineThread = std::this_thread::get_id()](unsigned) {
        overlaps += inFrame;
        ticks += std::this_thread::get_id() != engineThread;
    });
    JavaHalf::SetTimer(7, 1);

    EXPECT_TRUE(eventually([&] {
        runOnEngineThread([&] {
            inFrame = true;
            std::this_thread::sleep_for(3ms);  // by now a tick is waiting for this frame to end
            JavaHalf::SetTimer(7, 1);
            inFrame = false;
        });
        Director::getInstance().runFrame(Director::Paint::No);
        return ticks >= 20;
    }));
    EXPECT_EQ(overlaps, 0);
}

}  // namespace
