// The platform SDK's native API against the desktop's Java half of it, under -Xcheck:jni.

#include <gmock/gmock.h>

#include <functional>

#include "PlatformSdkFixture.h"
#include "platform/NqMessage.h"

using namespace engine;
using testing::HasSubstr;
using testing::Not;

namespace {

// The tests call the native wrappers while the desktop's Java half runs behind them, and turn each
// outcome into text: the return value, the line the observer heard, the file left in the outbox
// and the lines Java logged. Results that come later arrive on another thread, and the test waits
// for them through the observer. The big table shares one SDK from start to end, so its cases
// build on the login, the file numbers and the notices left by those before. Further tests make
// Java methods throw or return null, pass long lists, and call the SDK with no Java at all.
class PlatformSdkTest : public PlatformSdkFixture {
protected:
    // The fixture's members are built before this body runs, so the Java half is up and sdk is
    // bound by then. Nothing is waiting yet, so setting the observer delivers no result.
    PlatformSdkTest() { sdk.ZvSetObserver(&observer); }
};

// The lines that Java logged follow the result of run, each on a new line. A case that returns an
// empty text therefore expects the log line alone.
struct WrapperCase {
    const char* call;
    std::function<std::string()> run;  ///< what it gives, and what the SDK reports
    std::string expected;
};

TEST_F(PlatformSdkTest, EveryWrapperReachesItsJavaMethod) {
    // Writes all fields of each notice with bars between them, then its pictures in parentheses.
    // No notices give "[]".
    const auto notices = [&](const char* scene) {
        std::string text;
        for (const NoticeInfo& notice : sdk.ZvGetNoticeData(u(scene))) {
            text += notice.msg_id + "|" + notice.open_id + "|" + notice.url + "|" +
                    std::to_string(notice.type) + "|" + notice.scene + "|" + notice.start_time + "|" +
                    notice.end_time + "|" + std::to_string(notice.content_type) + "|" + notice.content_url +
                    "|" + notice.title + "|" + notice.content;
            for (const PicInfo& picture : notice.pics)
                text +=
                    " (" + std::to_string(picture.screenDir) + " " + picture.picUrl + picture.picHash + ")";
        }
        return "[" + text + "]";
    };
    // Starts from a fresh record on every use, so nothing from an earlier case can show through.
    // The platform that the call returns comes first, then the record it filled.
    const auto record = [&] {
        loginRet_ found;
        const int platform = sdk.ZvGetLoginRecord(found);
        return std::to_string(platform) + " " + RecordingObserver::describe(found);
    };
    unsigned char icon[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A};
    // The data starts the way a JPEG does. Seven bytes go in, and the case that sends them expects
    // a .jpg of 7 bytes in the outbox.
    unsigned char photo[] = {0xFF, 0xD8, 0xFF, 0xE0, 1, 2, 3};
    const std::string photoFile = data.path() + "shot.png";
    // The stream is a temporary, so the file is closed and complete at the end of this statement,
    // well before the case that shares it by path.
    std::ofstream(photoFile, std::ios::binary).write(reinterpret_cast<const char*>(icon), sizeof icon);
    // The second address has a character outside ASCII, so the list also checks how text is
    // converted on its way to Java.
    std::vector<std::string> addresses{"10.0.0.1:80", "桥.example:8080"};
    std::vector<KVPair> values{{"zone", "100"}};
    TypeInfoText text;
    TypeInfoLink link("https://example.org/icon.png", "https://example.org/");
    // The two sizes are logged in the opposite order: 320, 480 is shown as 480x320, and the
    // video's 90, 160 as 160x90.
    TypeInfoImage image("https://example.org/deal.png", 320, 480);
    TypeInfoVideo video("https://example.org/cover.png", 90, 160, "https://example.org/deal.mp4");
    ButtonApp openGame("打开", "table=7");
    ButtonWebview openPage("看看", "https://example.org/rules");
    ButtonRankView openRanks("排名", "周榜", "进入游戏", "rank=week");
    // The two logins differ in their token's type: platform 1 gives a token of type 3 and platform
    // 2 one of type 1. The rest of the record is the same.
    const std::string chatLogin = "player-3 [3:practice-3+ ] success|player-3|desktop|";
    const std::string messengerLogin = "player-3 [1:practice-3+ ] success|player-3|desktop|";
    const std::string noLogin = "login 3001 0  [] no login|||";
    const auto written = [](const std::string& file) {
        // Cuts at the last dash, so that a kind with a dash in it stays whole:
        // "friend-message-1.txt" gives "friend-message written to
        // DATA/pelm/outbox/friend-message-1.txt". The leading newline joins it to the result
        // before it.
        return "\npelm: " + file.substr(0, file.rfind('-')) + " written to DATA/pelm/outbox/" + file;
    };

    const WrapperCase cases[] = {
        {"ZvGetLoginRecord, none stored", record, "0 " + noLogin},
        {"ZvSetPermission",
         [&] {
             sdk.ZvSetPermission(SDK_PERMISSION_MASK);
             // Setting the permission is not logged by itself, so the version line is asked for as
             // well, and shows the mask that arrived.
             sdk.ZvLogPlatformSDKVersion();
             return "";
         },
         "pelm: SDK 1.0 desktop, permission ffffff"},
        {"ZvLogin(PLATFORM_NQ)",
         [&] {
             // The call returns before the login is done. next() gives the observer's line once
             // the timer's thread has delivered it.
             sdk.ZvLogin(PLATFORM_NQ);
             return observer.next();
         },
         "login 0 1 " + chatLogin + "\npelm: login through platform 1: flag 0"},
        {"ZvGetLoginRecord", record, "1 login 0 1 " + chatLogin},
        {"ZvRefreshNqToken",
         [&] {
             // A refresh is heard as a login too, with the same player and token, and only its
             // flag, 2005, tells it from a new one.
             sdk.ZvRefreshNqToken();
             return observer.next();
         },
         "login 2005 1 " + chatLogin + "\npelm: login through platform 1: flag 2005"},
        {"ZvLogin(PLATFORM_PIM)",
         [&] {
             sdk.ZvLogin(PLATFORM_PIM);
             return observer.next();
         },
         "login 0 2 " + messengerLogin + "\npelm: login through platform 2: flag 0"},
        {"ZvLoginWithLocalInfo",
         [&] {
             // No platform is passed here. The login through platform 2 in the case before is what
             // gets repeated, so the two cases must stay in this order.
             sdk.ZvLoginWithLocalInfo();
             return observer.next();
         },
         "login 0 2 " + messengerLogin + "\npelm: login through platform 2: flag 0"},
        {"ZvSwitchUser", [&] { return yes(sdk.ZvSwitchUser(true)); }, "false"},
        {"ZvLogout",
         [&] {
             // The result is kept in a variable because the operands of + have no fixed order of
             // evaluation, and the record must be read after the logout. Other cases below split
             // their calls for the same reason.
             const bool done = sdk.ZvLogout();
             return yes(done) + " " + record();
         },
         "true 0 " + noLogin},
        {"ZvGetChannelId", [&] { return sdk.ZvGetChannelId(); }, "0"},
        {"ZvGetRegisterChannelId", [&] { return sdk.ZvGetRegisterChannelId(); }, "0"},
        {"ZvIsPlatformInstalled",
         [&] {
             const bool chatApp = sdk.ZvIsPlatformInstalled(PLATFORM_NQ);
             return yes(chatApp) + yes(sdk.ZvIsPlatformInstalled(PLATFORM_NONE));
         },
         "truefalse"},
        {"ZvIsPlatformSupportApi", [&] { return yes(sdk.ZvIsPlatformSupportApi(PLATFORM_PIM)); }, "true"},
        {"ZvGetPlatformAPPVersion",
         [&] {
             // 7 is not one of the platforms that the other cases use, and its version comes back
             // as an empty text.
             const std::string known = sdk.ZvGetPlatformAPPVersion(PLATFORM_PIM);
             return known + "|" + sdk.ZvGetPlatformAPPVersion(_ePlatform(7));
         },
         "1.0 desktop|"},
        {"ZvCheckApiSupport", [&] { return yes(sdk.ZvCheckApiSupport(API_NAME_GROUP)); }, "true"},
        {"ZvGetVersion", [&] { return sdk.ZvGetVersion(); }, "1.0 desktop"},
        {"ZvCheckFjdInstalled", [&] { return std::to_string(sdk.ZvCheckFjdInstalled()); }, "0"},
        {"ZvGetPf",
         [&] {
             // The emoji lies outside the Basic Multilingual Plane: four bytes in UTF-8, a
             // surrogate pair in Java, and something else again in JNI's modified UTF-8. It must
             // survive the way there and back. A null leaves off the dash and the suffix as well.
             const std::string custom = sdk.ZvGetPf(u("桥😀"));
             return custom + "|" + sdk.ZvGetPf(nullptr);
         },
         "desktop-桥😀|desktop"},
        {"ZvGetPfKey", [&] { return sdk.ZvGetPfKey(); }, ""},
        {"ZvOpenUrl",
         [&] {
             sdk.ZvOpenUrl(u("https://example.org/桥"));
             // The page is written before the call returns, so it can be read without a wait. The
             // file ends in a newline, which is why the expected text has an empty line before the
             // log line.
             return readFile(outbox / "page-1.txt");
         },
         "https://example.org/桥\n\npelm: openUrl https://example.org/桥" + written("page-1.txt")},
        {"ZvOpenEvtCenter", [&] { return yes(sdk.ZvOpenEvtCenter(nullptr)); },
         "true\npelm: openEvtCenter null"},
        {"ZvShowNotice",
         [&] {
             sdk.ZvShowNotice(u("1"));
             return "";
         },
         "pelm: showNotice 1"},
        {"ZvHideScrollNotice",
         [&] {
             sdk.ZvHideScrollNotice();
             return "";
         },
         "pelm: hideScrollNotice"},
        {"ZvGetNoticeData", [&] { return notices("1"); }, "[]"},
        {"ZvFeedback(game, body)",
         [&] {
             // This overload answers with a bool and is not heard by the observer. The file holds
             // the two texts on a line each.
             const bool sent = sdk.ZvFeedback(u("bridge"), u("太慢"));
             return yes(sent) + " " + readFile(outbox / "feedback-1.txt");
         },
         "true bridge\n太慢\n" + written("feedback-1.txt")},
        {"ZvFeedback(body)",
         [&] {
             // The overload with a body alone reports through the observer instead. Its file is
             // number 2, because both overloads count on in the same series.
             sdk.ZvFeedback(u("ok"));
             return observer.next();
         },
         "feedback 0 feedback received" + written("feedback-2.txt")},
        {"ZvEnableCrashReport",
         [&] {
             sdk.ZvEnableCrashReport(true, false);
             return "";
         },
         "pelm: crash reports true false"},
        {"ZvTestSpeed",
         [&] {
             sdk.ZvTestSpeed(addresses);
             return "";
         },
         "pelm: testSpeed [10.0.0.1:80, 桥.example:8080]"},
        {"ZvReportEvent(name, body)",
         [&] {
             sdk.ZvReportEvent(u("begin"), u("body"), true);
             return "";
         },
         "pelm: event begin body"},
        {"ZvReportEvent(name, values)",
         [&] {
             // The pairs reach Java as a map, as the braces in the logged text show.
             sdk.ZvReportEvent(u("end"), values, false);
             return "";
         },
         "pelm: event end {zone=100}"},
        {"ZvShowAD",
         [&] {
             // The log shows the name of the Java constant, so a number matched to the wrong
             // constant would be seen.
             sdk.ZvShowAD(AD_TYPE_PAUSE);
             return "";
         },
         "pelm: showAD PAUSE"},
        {"ZvCloseAD",
         [&] {
             sdk.ZvCloseAD(AD_TYPE_STOP);
             return "";
         },
         "pelm: closeAD STOP"},
        {"ZvSendToOruk",
         [&] {
             sdk.ZvSendToOruk(u("游戏邀请"), u("来吧"), u("MSG_INVITE"), icon, sizeof icon, u("table=7"));
             // Waiting for the share result first makes sure that the invitation has been written
             // when it is read. The icon is passed with its length, and the file reports the same
             // 6 bytes.
             const std::string result = observer.next();
             return result + "\n" + readFile(outbox / "invitation-1.txt");
         },
         "share 1 0 shared|table=7\ntitle: 游戏邀请\ndesc: 来吧\ntag: MSG_INVITE\next: table=7\nicon: 6 "
         "bytes\n" +
             written("invitation-1.txt")},
        {"ZvSendToOrukWithUrl",
         [&] {
             sdk.ZvSendToOrukWithUrl(NOLT_SCENE_CIRCLE, u("t"), u("d"), u("https://example.org/"), u("tag"),
                                     icon, sizeof icon, u("e"));
             return observer.next();
         },
         "share 1 0 shared|e" + written("link-1.txt")},
        {"ZvSendToOrukWithPhoto",
         [&] {
             // Neither an extra text nor an action is given in this overload, so the share's last
             // field is empty.
             sdk.ZvSendToOrukWithPhoto(NOLT_SCENE_FRIEND, u("MSG_SHARE"), photo, sizeof photo);
             const std::string result = observer.next();
             return result + " " + std::to_string(readFile(outbox / "picture-1.jpg").size()) + " bytes";
         },
         "share 1 0 shared| 7 bytes" + written("picture-1.jpg")},
        {"ZvSendToOrukWithPhoto, with an action",
         [&] {
             // The same data with an extra text, which comes back in the result. The picture is
             // number 2 of the .jpg files.
             sdk.ZvSendToOrukWithPhoto(NOLT_SCENE_CIRCLE, u("MSG_SHARE"), photo, sizeof photo, u("e"),
                                       u(kNoltCircleAction));
             return observer.next();
         },
         "share 1 0 shared|e" + written("picture-2.jpg")},
        {"ZvSendToOrukWithMusic",
         [&] {
             // A null picture with length 0 is accepted, and the music is shared without one.
             sdk.ZvSendToOrukWithMusic(NOLT_SCENE_FRIEND, u("t"), u("d"), u("m"), u("md"), u("tag"), nullptr,
                                       0, u("e"), u("a"));
             return observer.next();
         },
         "share 1 0 shared|e" + written("music-1.txt")},
        {"ZvSendToNqGameFriend",
         [&] {
             const bool sent = sdk.ZvSendToNqGameFriend(u("player-4"), u("t"), u("s"), u("url"), u("img"),
                                                        u("p"), u("tag"));
             const std::string result = observer.next();
             // Twelve characters are just the file's first entry, "to: player-4".
             return yes(sent) + " " + result + " " + readFile(outbox / "friend-message-1.txt").substr(0, 12);
         },
         "true share 1 0 shared| to: player-4" + written("friend-message-1.txt")},
        {"ZvSendToNqGameFriend, with no game tag",
         [&] {
             // The game tag is left to its default, which has to reach Java as an empty text: the
             // file's last tag entry has nothing after the colon.
             const bool sent =
                 sdk.ZvSendToNqGameFriend(u("player-4"), u("t"), u("s"), u("url"), u("img"), u("p"));
             const std::string result = observer.next();
             const std::string file = readFile(outbox / "friend-message-2.txt");
             return yes(sent) + " " + result + " " + file.substr(file.rfind("tag"));
         },
         "true share 1 0 shared| tag: \n" + written("friend-message-2.txt")},
        {"ZvSendMessageToNoltGameCenter",
         [&] {
             std::string sent;
             // Covers each kind of message and of button, then a missing button and a missing
             // message. Without a button the message still goes out and gives true. Without a
             // message the call gives false, although Java was reached and logged "none". The
             // order of the pairs is the order of the log lines.
             for (const auto& [message, button] :
                  std::initializer_list<std::pair<NqMessageTypeInfo*, NqMessageButton*>>{
                      {&text, &openPage},
                      {&link, &openGame},
                      {&image, &openRanks},
                      {&video, nullptr},
                      {nullptr, &openGame}})
                 sent += yes(sdk.ZvSendMessageToNoltGameCenter(u("t"), u("c"), u("player-4"), message, button,
                                                               u("e"))) +
                         " ";
             return sent;
         },
         "true true true true false \n"
         "pelm: game centre message t: text, button 看看 opens https://example.org/rules\n"
         "pelm: game centre message t: link https://example.org/ icon https://example.org/icon.png, button "
         "打开 "
         "opens the game with table=7\n"
         "pelm: game centre message t: image https://example.org/deal.png 480x320, button 排名 opens the "
         "rank "
         "list 周榜 with the button 进入游戏 and rank=week\n"
         "pelm: game centre message t: video https://example.org/deal.mp4 over image "
         "https://example.org/cover.png 160x90, no button\n"
         "pelm: game centre message t: none, button 打开 opens the game with table=7"},
        {"ZvSendToPim",
         [&] {
             // Any bytes will do as the icon here: the four letters of the text are passed with
             // their count. The file is invitation 2, as both platforms share the series.
             sdk.ZvSendToPim(PIM_SCENE_FRIEND, u("t"), u("d"), u("https://example.org/"), u("icon"), 4);
             return observer.next();
         },
         "share 2 0 shared|" + written("invitation-2.txt")},
        {"ZvSendToPimWithPhoto",
         [&] {
             // This wrapper takes the path of a file and not its bytes. Characters 1 to 3 of the
             // copy are the letters PNG, after the first byte 0x89. The .png files are numbered
             // apart from the .jpg ones, so this is picture 1 again.
             sdk.ZvSendToPimWithPhoto(PIM_SCENE_CIRCLE, u(photoFile.c_str()));
             const std::string result = observer.next();
             return result + " " + readFile(outbox / "picture-1.png").substr(1, 3);
         },
         "share 2 0 shared| PNG" + written("picture-1.png")},
        {"ZvSendToPimWithPhoto, of no file",
         [&] {
             // A file that cannot be found still yields a share result, with flag -1, so a game
             // waiting for an answer gets one.
             sdk.ZvSendToPimWithPhoto(PIM_SCENE_FRIEND, u("/no/such.png"));
             return observer.next();
         },
         "share 2 -1 not shared|\npelm: no picture to share at /no/such.png"},
        {"ZvSendToPimWithMusic",
         [&] {
             sdk.ZvSendToPimWithMusic(PIM_SCENE_FRIEND, u("t"), u("d"), u("m"), u("md"), u("img"));
             return observer.next();
         },
         "share 2 0 shared|" + written("music-2.txt")},
        {"ZvSendToPimGameFriend",
         [&] {
             const bool sent = sdk.ZvSendToPimGameFriend(1, u("player-4"), u("t"), u("s"), u("url"), u("img"),
                                                         u("p"), u("tag"), u("ext"));
             const std::string result = observer.next();
             const std::string file = readFile(outbox / "friend-message-3.txt");
             return yes(sent) + " " + result + " " + file.substr(file.rfind("ext:"));
         },
         "true share 2 0 shared| ext: ext\n" + written("friend-message-3.txt")},
        {"ZvSendToPimGameFriend, with no ext",
         [&] {
             // With ext left out, the friend message has an empty ext entry, like the missing tag
             // in the other platform's case.
             const bool sent = sdk.ZvSendToPimGameFriend(1, u("player-4"), u("t"), u("s"), u("url"), u("img"),
                                                         u("p"), u("tag"));
             const std::string result = observer.next();
             const std::string file = readFile(outbox / "friend-message-4.txt");
             return yes(sent) + " " + result + " " + file.substr(file.rfind("ext:"));
         },
         "true share 2 0 shared| ext: \n" + written("friend-message-4.txt")},
        {"ZvBindPimGroup",
         [&] {
             sdk.ZvBindPimGroup(u("1"), u("桥友会"), u("2"), u("sig"));
             return "";
         },
         "pelm: bindPimGroup 桥友会"},
        {"ZvAddGameFriendToPim",
         [&] {
             sdk.ZvAddGameFriendToPim(u("player-4"), u("hi"), u("m"));
             return "";
         },
         "pelm: addGameFriendToPim hi"},
        {"ZvJoinPimGroup",
         [&] {
             sdk.ZvJoinPimGroup(u("key"));
             return "";
         },
         "pelm: joinPimGroup"},
        {"ZvQueryPimMyInfo",
         [&] {
             // The bool says only that the query was taken on; the person follows through the
             // observer. The player's own record has 0 as its friend mark, and the friends'
             // queries below show 1.
             const bool asked = sdk.ZvQueryPimMyInfo();
             return yes(asked) + " " + observer.next();
         },
         "true relation 0 found [player 3|player-3|||||||0|0|zh_CN|CN| ]"},
        {"ZvQueryPimGameFriendsInfo",
         [&] {
             const bool asked = sdk.ZvQueryPimGameFriendsInfo();
             return yes(asked) + " " + observer.next();
         },
         "true relation 0 found [player 4|player-4|||||||1|0|zh_CN|CN| ]"},
        {"ZvQueryNqMyInfo",
         [&] {
             const bool asked = sdk.ZvQueryNqMyInfo();
             return yes(asked) + " " + observer.next();
         },
         "true relation 0 found [player 3|player-3|||||||0|0|zh_CN|CN| ]"},
        {"ZvQueryNqGameFriendsInfo",
         [&] {
             const bool asked = sdk.ZvQueryNqGameFriendsInfo();
             return yes(asked) + " " + observer.next();
         },
         "true relation 0 found [player 4|player-4|||||||1|0|zh_CN|CN| ]"},
        {"ZvGetNearbyPersonInfo",
         [&] {
             // Nothing is returned here, so the observer is the only source. A nearby person comes
             // with a distance, 12, but with language and country empty.
             sdk.ZvGetNearbyPersonInfo();
             return observer.next();
         },
         "nearby 0 found [player 4|player-4|||||||1|12||| ]"},
        {"ZvCleanLocation", [&] { return yes(sdk.ZvCleanLocation()); }, "true"},
        {"ZvGetLocationInfo",
         [&] {
             const bool asked = sdk.ZvGetLocationInfo();
             return yes(asked) + " " + observer.next();
         },
         "true location 0 located 116.39 39.91"},
        {"ZvStartCommonUpdate",
         [&] {
             // On the desktop the three update calls end in the same log line, and no observer
             // hears of them.
             sdk.ZvStartCommonUpdate();
             return "";
         },
         "pelm: no app store to update from"},
        {"ZvStartSaveUpdate",
         [&] {
             sdk.ZvStartSaveUpdate();
             return "";
         },
         "pelm: no app store to update from"},
        {"ZvCheckNeedUpdate",
         [&] {
             sdk.ZvCheckNeedUpdate();
             return "";
         },
         "pelm: no app store to update from"},
        {"ZvGetNoticeData, a notice given",
         [&] {
             // This case comes last, as a notice given earlier would also turn up in the case that
             // expects "[]". It is filed under scene 1, so asking for scene 2 first gives nothing.
             control("giveNotice", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", "1", "公告",
                     "今晚比赛");
             const std::string elsewhere = notices("2");
             return elsewhere + notices("1");
         },
         "[][1|||0|1|||0||公告|今晚比赛 (0 notice-1.png)]"},
    };
    // Each case also shows what the Java half logged during it; the bridge's own lines come from other
    // threads.
    std::string log;
    for (const WrapperCase& wrapper : cases) {
        // Each case has a capture of its own, so a log line can only count for the call that was
        // running when it came.
        testing::internal::CaptureStderr();
        std::string seen = wrapper.run();
        const std::string logged = testing::internal::GetCapturedStderr();
        std::istringstream lines(logged);
        // Keeps the lines from Java and drops their eight-character prefix: "I/java: pelm:
        // showNotice 1" becomes "pelm: showNotice 1". The temporary data folder becomes DATA/, as
        // its path can differ from run to run.
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with("I/java: ")) seen += (seen.empty() ? "" : "\n") + inData(line.substr(8));
        EXPECT_EQ(seen, wrapper.expected) << wrapper.call;
        log += logged;
    }
    // A Java call that throws is logged as failed and gives an empty result, which some cases also
    // expect as their proper answer. The log tells the two apart.
    EXPECT_THAT(log, Not(HasSubstr("failed"))) << log;
    EXPECT_THAT(log, Not(HasSubstr("WARNING"))) << log;
    EXPECT_TRUE(observer.cameFromOtherThreads());
    // Each result must have been fetched by the case that caused it. A line left over here means
    // that a wrapper reported more than its case expected.
    EXPECT_THAT(observer.lines(), testing::IsEmpty());
}

struct FaultCase {
    const char* method;
    const char* how;  ///< what the SDK's Java method is made to do
    std::function<std::string()> call;
    std::string expected;
};

// A Java method that throws and one that returns null must look alike to the game: an empty text,
// false, 0 or an empty list.
TEST_F(PlatformSdkTest, WhatThrowsOrGivesNullInJavaGivesTheEmptyResult) {
    JNIEnv* env = jni::attach(gJavaVM);
    const auto notices = [&] { return std::to_string(sdk.ZvGetNoticeData(u("1")).size()) + " notices"; };
    const FaultCase cases[] = {
        {"ZvGetChannelId", "null", [&] { return sdk.ZvGetChannelId(); }, ""},
        {"ZvGetChannelId", "throw", [&] { return sdk.ZvGetChannelId(); }, ""},
        {"ZvIsPlatformInstalled", "throw", [&] { return yes(sdk.ZvIsPlatformInstalled(PLATFORM_NQ)); },
         "false"},
        {"ZvGetNoticeData", "null", notices, "0 notices"},
        {"ZvGetNoticeData", "throw", notices, "0 notices"},
        {"ZvGetLoginRecord", "null",
         [&] {
             // The caller's record is not cleared when there is nothing to copy: the token put in
             // beforehand is still there, while the platform returned is 0.
             loginRet_ record;
             record.token.push_back({TOKEN_TYPE_NQ, "kept", 0});
             const int platform = sdk.ZvGetLoginRecord(record);
             return std::to_string(platform) + " " + RecordingObserver::describe(record);
         },
         "0 login 0 0  [3:kept ] |||"},
        {"ZvGetLoginRecord", "throw",
         [&] {
             loginRet_ record;
             record.open_id = "untouched";
             const int platform = sdk.ZvGetLoginRecord(record);
             return std::to_string(platform) + " " + RecordingObserver::describe(record);
         },
         "0 login 0 0 untouched [] |||"},
        {"ZvLogin", "throw",
         [&] {
             // The first login is the one that throws, and it is not reported to the observer. The
             // second is answered as usual, so the only line heard is that of platform 2.
             sdk.ZvLogin(PLATFORM_NQ);
             sdk.ZvLogin(PLATFORM_PIM);
             return observer.next();
         },
         "login 0 2 player-3 [1:practice-3+ ] success|player-3|desktop|"},
    };
    for (const FaultCase& fault : cases) {
        // The fault is set before the capture begins and lasts for one call of the named method,
        // so it must be set again for every case.
        control("misbehave", "(Ljava/lang/String;Ljava/lang/String;)V", fault.method, fault.how);
        testing::internal::CaptureStderr();
        const std::string seen = fault.call();
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(seen, fault.expected) << fault.method << " " << fault.how;
        // An exception left pending would spoil the next JNI call on this thread, as most JNI
        // functions must not be called with one outstanding.
        EXPECT_FALSE(env->ExceptionCheck());
        // The comparison goes through string_view to compare the characters and not the pointers.
        // Only a throw has to be logged; a null is a quiet, ordinary answer.
        if (fault.how == std::string_view("throw")) {
            EXPECT_THAT(log, HasSubstr(std::string("Java call ") + fault.method + " failed")) << fault.method;
        }
    }
    // The next calls are answered as ever, and a notice's null texts arrive empty.
    EXPECT_EQ(sdk.ZvGetChannelId(), "0");
    // The casts give the null arguments the type of a text. The parameters of control are deduced,
    // and a bare nullptr would arrive as a type of its own.
    control("giveNotice", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", "1",
            static_cast<const char*>(nullptr), static_cast<const char*>(nullptr));
    const std::vector<NoticeInfo> given = sdk.ZvGetNoticeData(u("1"));
    ASSERT_EQ(given.size(), 1u);
    // Joining the three texts checks them at once: the sum is empty only if each of them is. The
    // url was not passed at all.
    EXPECT_EQ(given[0].title + given[0].content + given[0].url, "");
}

TEST_F(PlatformSdkTest, LongListsLeaveNoLocalReferencesBehind) {
    // Each address needs one Java string and each pair two, so 300 of them make 300 and 600
    // references if none are released in the loop.
    constexpr int kMany = 300;
    std::vector<std::string> addresses(kMany, "10.0.0.1");
    std::vector<KVPair> values;
    for (int i = 0; i < kMany; ++i) values.push_back({"k" + std::to_string(i), "v"});
    // The notices are made before the capture starts, so the log that is searched covers the three
    // wrappers alone.
    for (int i = 0; i < kMany; ++i)
        control("giveNotice", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", "1", "t", "c");
    testing::internal::CaptureStderr();
    sdk.ZvTestSpeed(addresses);
    sdk.ZvReportEvent(u("e"), values, false);
    const std::vector<NoticeInfo> notices = sdk.ZvGetNoticeData(u("1"));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(notices.size(), kMany);
    // The pictures are numbered from 1, so notice-300.png belongs to the last of the 300 notices
    // and shows that order and end of the list are right. at() throws if that notice came without
    // a picture.
    EXPECT_EQ(notices.back().pics.at(0).picUrl, "notice-300.png");
    EXPECT_THAT(log, HasSubstr("testSpeed [10.0.0.1, 10.0.0.1"));
    // The keys run from k0 to k299, so the last pair got through as well.
    EXPECT_THAT(log, HasSubstr("k299=v"));
    EXPECT_THAT(log, Not(HasSubstr("WARNING"))) << log;
}

TEST(PlatformRecords, OnlyTheTwoPlatformsGiveALoginType) {
    // A login type is not a platform, though both are plain numbers: LOGIN_TYPE_NQ passed as a
    // platform gives LOGIN_TYPE_NONE, and so do 3 and -1, which lie on either side of the known
    // values.
    const std::pair<int, LoginType> cases[] = {
        {PLATFORM_NQ, LOGIN_TYPE_NQ}, {PLATFORM_PIM, LOGIN_TYPE_PIM}, {PLATFORM_NONE, LOGIN_TYPE_NONE},
        {3, LOGIN_TYPE_NONE},         {-1, LOGIN_TYPE_NONE},          {LOGIN_TYPE_NQ, LOGIN_TYPE_NONE}};
    for (const auto& [platform, type] : cases) EXPECT_EQ(loginTypeOf(platform), type) << platform;
}

TEST(PlatformWithoutSdk, EveryCallGivesTheEmptyResult) {
    ZvPlatform& sdk = *ZvPlatform::GetInstance();
    // The instance is shared by all tests in the program, so one that ran earlier may have left it
    // bound to a Java machine. This test uses no fixture and starts none of its own.
    sdk.init(nullptr);
    loginRet_ record;
    record.open_id = "untouched";
    EXPECT_EQ(sdk.ZvGetLoginRecord(record), PLATFORM_NONE);
    // The record is left as the caller had it, the same as when Java throws.
    EXPECT_EQ(record.open_id, "untouched");
    EXPECT_THAT(sdk.ZvGetNoticeData(u("1")), testing::IsEmpty());
    EXPECT_EQ(sdk.ZvGetChannelId(), "");
    EXPECT_FALSE(sdk.ZvIsPlatformInstalled(PLATFORM_NQ));
    EXPECT_FALSE(sdk.ZvQueryNqMyInfo());
    EXPECT_EQ(sdk.ZvCheckFjdInstalled(), 0);
    // Login, sharing and the speed test return nothing to compare, so for them the test is that
    // they come back without a Java machine. The null texts of the share must not matter either.
    sdk.ZvLogin(PLATFORM_NQ);
    unsigned char picture[] = {1, 2};
    sdk.ZvSendToOrukWithPhoto(NOLT_SCENE_CIRCLE, u("MSG_SHARE"), picture, sizeof picture, nullptr, nullptr);
    std::vector<std::string> addresses{"10.0.0.1"};
    sdk.ZvTestSpeed(addresses);
    TypeInfoLink link("icon", "url");
    ButtonApp button("打开", "e");
    // Without Java there is no object to build for a message, so it gives null, and sending it
    // together with a button is refused with false.
    EXPECT_EQ(link.getJavaObject(), nullptr);
    EXPECT_FALSE(sdk.ZvSendMessageToNoltGameCenter(u("t"), u("c"), u("o"), &link, &button, u("e")));
}

}  // namespace
