// The desktop's Java half of the platform SDK: what tests make it do, and the login that it keeps.

#include <gmock/gmock.h>

#include <functional>

#include "PlatformSdkFixture.h"

using testing::HasSubstr;
using testing::Not;

namespace {

class DesktopSdkTest : public PlatformSdkFixture {
protected:
    DesktopSdkTest() { sdk.ZvSetObserver(&observer); }

    std::string record() {
        loginRet_ found;
        const int platform = sdk.ZvGetLoginRecord(found);
        return std::to_string(platform) + " " + RecordingObserver::describe(found);
    }
};

struct ControlCase {
    const char* what;
    std::function<std::string()> run;
    std::string expected;
};

TEST_F(DesktopSdkTest, TestsCanMakeItCancelRefuseExpireLackAnAppWakeTheGameOrReportACrash) {
    const std::string noLogin = "[] no login|||";
    const std::string chatLogin = "login 0 1 player-3 [3:practice-3+ ] success|player-3|desktop|";
    const ControlCase cases[] = {
        {"a cancelled messenger login",
         [&] {
             control("answerNextLogin", "(I)V", SDK_FLAG_PIM_AUTH_CANCELLED);
             sdk.ZvLogin(PLATFORM_PIM);
             const std::string cancelled = observer.next();
             sdk.ZvLogin(PLATFORM_PIM);
             const std::string next = observer.next();
             return cancelled + ", then " + next;
         },
         "login 1001 2  " + noLogin + ", then login 0 2 player-3 [1:practice-3+ ] success|player-3|desktop|"},
        {"a refused chat-app login, which keeps nothing",
         [&] {
             sdk.ZvLogout();
             control("answerNextLogin", "(I)V", SDK_FLAG_NQ_AUTH_DENIED);
             sdk.ZvLogin(PLATFORM_NQ);
             const std::string refused = observer.next();
             return refused + ", " + record();
         },
         "login 2003 1  " + noLogin + ", 0 login 3001 0  " + noLogin},
        {"no chat app",
         [&] {
             control("setInstalled", "(IZ)V", PLATFORM_NQ, false);
             const bool installed = sdk.ZvIsPlatformInstalled(PLATFORM_NQ);
             sdk.ZvLogin(PLATFORM_NQ);
             const std::string login = observer.next();
             sdk.ZvSendToOruk(u("t"), u("d"), u("MSG_INVITE"), nullptr, 0, u("e"));
             const std::string share = observer.next();
             control("setInstalled", "(IZ)V", PLATFORM_NQ, true);
             return yes(installed) + ", " + login + ", " + share + ", " +
                    yes(sdk.ZvIsPlatformInstalled(PLATFORM_NQ));
         },
         "false, login 2002 1  " + noLogin + ", share 1 -1 not shared|e, true"},
        {"an expired chat-app token",
         [&] {
             sdk.ZvLogin(PLATFORM_NQ);
             const std::string login = observer.next();
             control("expireToken", "()V");
             const std::string expired = record();
             sdk.ZvLoginWithLocalInfo();
             const std::string local = observer.next();
             sdk.ZvRefreshNqToken();
             const std::string refreshed = observer.next();
             return expired + ", " + local + ", " + refreshed + ", " + record();
         },
         "1 login 2007 1 player-3 [] success|player-3|desktop|, login 3001 1  " + noLogin +
             ", login 2005 1 player-3 [3:practice-3+ ] success|player-3|desktop|, 1 " + chatLogin},
        {"an expired messenger login",
         [&] {
             sdk.ZvLogin(PLATFORM_PIM);
             observer.next();
             control("expireToken", "()V");
             const std::string expired = record();
             sdk.ZvRefreshNqToken();
             return expired + ", " + observer.next();
         },
         "2 login 3001 2  " + noLogin + ", login 3001 0  " + noLogin},
        {"a refused share",
         [&] {
             control("answerNextShare", "(I)V", -5);
             sdk.ZvSendToPim(PIM_SCENE_FRIEND, u("t"), u("d"), u("u"), u("i"), 1);
             return observer.next();
         },
         "share 2 -5 not shared|"},
        {"a wake-up by the chat app",
         [&] {
             control("wakeUp", "(IILjava/lang/String;Ljava/lang/String;)V", PLATFORM_NQ, SDK_FLAG_WAKEUP_3002,
                     "player-7", "桌 7");
             return observer.next();
         },
         "wakeup 3002 1 MSG_INVITE|player-7||zh_CN|CN|桌 7 []"},
        {"a wake-up by the messenger",
         [&] {
             control("wakeUp", "(IILjava/lang/String;Ljava/lang/String;)V", PLATFORM_PIM, 0, "player-3", "x");
             return observer.next();
         },
         "wakeup 0 2 MSG_INVITE|player-3||zh_CN|CN| [platformdata=x ]"},
        {"a crash",
         [&] {
             observer.crashNote = "崩溃 at 12:00";
             control("reportCrash", "()V");
             const std::string asked = observer.next();
             EXPECT_TRUE(eventually([&] { return std::filesystem::exists(outbox / "crash-1.txt"); }));
             return asked + ", " + readFile(outbox / "crash-1.txt");
         },
         "crash, a crash report\nnote: 崩溃 at 12:00\n"},
    };
    for (const ControlCase& control : cases) EXPECT_EQ(control.run(), control.expected) << control.what;
    EXPECT_TRUE(observer.cameFromOtherThreads());
}

TEST_F(DesktopSdkTest, TheLoginIsKeptWithoutItsTokenUntilTheLogout) {
    const std::filesystem::path stored = std::filesystem::path(data.path()) / "pelm/login.properties";
    sdk.ZvLogin(PLATFORM_NQ);
    observer.next();
    const std::string kept = readFile(stored);
    EXPECT_THAT(kept, HasSubstr("platform=1\n"));
    EXPECT_THAT(kept, HasSubstr("player=3\n"));
    EXPECT_THAT(kept, Not(HasSubstr("practice")));
    EXPECT_TRUE(sdk.ZvLogout());
    EXPECT_FALSE(std::filesystem::exists(stored));
}

struct StoredLogin {
    const char* file;
    std::string record;  ///< as the SDK reports it at the next start, of player 1
};

// The stored login of an earlier start, by player 5, with the same data folder.
class StoredLoginTest : public testing::TestWithParam<StoredLogin> {
protected:
    const TempFolder data;
    const bool stored = [&] {
        std::filesystem::create_directories(data.path() + "pelm");
        std::ofstream(data.path() + "pelm/login.properties") << GetParam().file;
        return true;
    }();
    RecordingObserver observer;
    const JavaDevice device{
        {.dataFolder = data.path(), .player = 1}, JavaDevice::Time::Real, {"-Xcheck:jni"}};
};

TEST_P(StoredLoginTest, IsTheRecordAtTheNextStart) {
    ZvPlatform& sdk = *ZvPlatform::GetInstance();
    sdk.ZvSetObserver(&observer);
    loginRet_ found;
    const int platform = sdk.ZvGetLoginRecord(found);
    EXPECT_EQ(std::to_string(platform) + " " + RecordingObserver::describe(found), GetParam().record);
}

INSTANTIATE_TEST_SUITE_P(
    Files, StoredLoginTest,
    testing::Values(StoredLogin{"platform=2\nplayer=5\nexpired=false\n",
                                "2 login 0 2 player-5 [1:practice-5+ ] success|player-5|desktop|"},
                    StoredLogin{"platform=1\nplayer=5\nexpired=true\n",
                                "1 login 2007 1 player-5 [] success|player-5|desktop|"},
                    StoredLogin{"platform=banana\n", "0 login 3001 0  [] no login|||"},
                    // As a write that was cut short leaves it: nothing to log in with.
                    StoredLogin{"", "0 login 3001 0  [] no login|||"},
                    StoredLogin{"#the platform login\nexpired=false\nplatform=2\n",
                                "0 login 3001 0  [] no login|||"}));

}  // namespace
