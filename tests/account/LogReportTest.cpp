// The log lines, the crash log that the platform SDK's crash report writes, and its upload at the next start.

#include "AccountFixture.h"
#include "core/Deployment.h"
#include "support/LoopbackHttpServer.h"
#include "util/Utils.h"

using namespace engine;
using testing::StartsWith;

namespace {

class LogReportTest : public AccountFixture {
protected:
    static std::string crashLog() { return readWhole(LogReport::getCrashLogPath()); }
    static bool hasCrashLog() { return std::filesystem::exists(LogReport::getCrashLogPath()); }
};

TEST_F(LogReportTest, TheCrashLogIsNamedByLocalTimeToTheMillisecondAndTheUin) {
    // The fixture has already let one second pass since 12:00:00, so the time part becomes 120001
    // and 045.
    Clock::advance(std::chrono::milliseconds(45));
    LoginModel::Get()->setUin(42);
    EXPECT_EQ(log.genLogFileName(), "20260101_120001045_42");

    LoginModel::Get()->setUin(0);
    // From 1 January, 67 days lead past the 31 of January and the 28 of February to 9 March. The
    // extra millisecond turns 045 into 046, and a uin of 0 is still written out.
    Clock::advance(std::chrono::hours(24 * 67) + std::chrono::milliseconds(1));
    EXPECT_EQ(log.genLogFileName(), "20260309_120001046_0");
}

TEST_F(LogReportTest, ALogLineIsDatedTaggedAndCutToFitWithoutSplittingACharacter) {
    const std::string stamp = "2026-01-01 12:00:01.000(V1.0.1.1) ";
    // The clock is not moved in this test, so one stamp serves all four lines.
    log.Log("table", "%d cards to %s", 13, "南");
    // With a tag, a comma separates it from the text. The null and the empty tag below leave out
    // both.
    log.Log(nullptr, "no tag");
    log.Log("", "%s", "");
    std::string bridges;
    // The character takes three bytes in UTF-8, so this is a text of 1200 bytes, meant to exceed
    // the limit of a line.
    for (int i = 0; i < 400; ++i) bridges += "桥";
    log.Log(nullptr, "%s", bridges.c_str());

    // Builds the longest text that may remain: 3 is the size of one more character and 1 that of
    // the line end, which counts towards the limit.
    std::string fitting;
    while (stamp.size() + fitting.size() + 3 + 1 <= LogReport::kMostLineBytes) fitting += "桥";
    EXPECT_THAT(log.getLines(), testing::ElementsAre(stamp + "table,13 cards to 南\n", stamp + "no tag\n",
                                                     stamp + "\n", stamp + fitting + "\n"));
    EXPECT_LE(log.getLines().back().size(), LogReport::kMostLineBytes);
}

TEST_F(LogReportTest, PastTwoThousandLinesTheOldestFiveHundredGo) {
    // The loop adds 2001 lines, 0 to 2000. Dropping 500 leaves 1501, and the newest makes 1502.
    for (int i = 0; i <= 2000; ++i) log.addLog("line " + std::to_string(i) + "\n");
    log.addLog("newest\n");
    ASSERT_EQ(log.getLines().size(), 1502u);
    EXPECT_EQ(log.getLines().front(), "line 500\n");
    EXPECT_EQ(log.getLines().back(), "newest\n");
}

TEST_F(LogReportTest, TheSdksCrashReportWritesTheCrashLogAndCarriesItsFirstLine) {
    ASSERT_TRUE(logIn(LOGIN_TYPE_NQ));
    // A digit, 998 letters and the line end make exactly 1000 bytes. The digit tells neighbouring
    // lines apart, so a wrong start or order would show.
    for (int i = 0; i < 100; ++i) log.addLog(std::to_string(i % 10) + std::string(998, 'x') + "\n");

    control("reportCrash", "()V");
    // The report quotes the name of the crash log, so the test waits for it before it reads either
    // file.
    ASSERT_TRUE(waitUntil([&] { return std::filesystem::exists(outbox / "crash-1.txt"); }));

    const std::string content = crashLog();
    const std::string name = content.substr(0, content.find('\n'));
    // The game's clock runs on during the login, so the two digits of the seconds and the three of
    // the milliseconds are left open. The hour and minute are fixed at 1200.
    EXPECT_THAT(
        name, testing::MatchesRegex("20260101_1200[0-9]{5}_" + std::to_string(LoginModel::Get()->getUin())));
    EXPECT_EQ(readWhole(outbox / "crash-1.txt"), "a crash report\nnote: " + name + "\n");

    // The newest 61 lines of 1000 bytes fit into 0xEFFF bytes, oldest first.
    std::string expected = name + "\nversion:V1.0.1.1\nopenid:" + account() + "\nplatform:101\n";
    for (int i = 39; i < 100; ++i) expected += std::to_string(i % 10) + std::string(998, 'x') + "\n";
    EXPECT_EQ(content, expected);
}

TEST_F(LogReportTest, TheFirstLineOfAFileWithoutALineEndIsEmpty) {
    // Filled beforehand, to show that a missing file empties the string instead of leaving it as
    // it was.
    std::string content = "left over";
    EXPECT_EQ(LogReport::getLogContent(content), "");
    EXPECT_EQ(content, "");

    ASSERT_TRUE(Utils::saveToFile("only one line", LogReport::getCrashLogPath()));
    // The name is what stands before the first line end. Without one the name is empty, but the
    // content is still given whole.
    EXPECT_EQ(LogReport::getLogContent(content), "");
    EXPECT_EQ(content, "only one line");

    ASSERT_TRUE(Utils::saveToFile("name\nversion:V1.0.1.1\n", LogReport::getCrashLogPath()));
    EXPECT_EQ(LogReport::getLogContent(content), "name");
    EXPECT_EQ(content, "name\nversion:V1.0.1.1\n");
}

// One round of the upload test: the state before it, the server's answer, and what must have been
// sent and left behind.
struct UploadCase {
    const char* what;
    int network;
    const char* content;  ///< of the crash log; null for none
    LoopbackHttpServer::Reply reply;
    const char* sentName;  ///< as it appears in the URL; null when nothing is to be sent
    bool isKept;
};

TEST_F(LogReportTest, TheCrashLogGoesOnWifiOnlyAndStaysUntilTheServerSaysOK) {
    // Any outcome but a body of exactly "OK" must leave the file for a later try. The name comes
    // from the file's first line, so a file without a line end has none to send under. In the URL
    // its bytes are escaped one by one: 桥 becomes %E6%A1%A5 and the percent sign itself %25.
    const UploadCase cases[] = {
        {"confirmed",
         kWifi,
         "20260101_120001000_42\nversion:V1.0.1.1\n",
         {.body = "OK"},
         "20260101_120001000_42",
         false},
        {"answered in lower case", kWifi, "n_1\nx\n", {.body = "ok"}, "n_1", true},
        {"refused", kWifi, "n_2\nx\n", {.status = 500, .body = ""}, "n_2", true},
        {"a first line that would change the URL",
         kWifi,
         "a b&c=d/桥#?%\nx\n",
         {.body = "OK"},
         "a%20b%26c%3Dd%2F%E6%A1%A5%23%3F%25",
         false},
        {"on a mobile network", kMobile, "n_3\nx\n", {.body = "OK"}, nullptr, true},
        {"without a network", kNoNetwork, "n_4\nx\n", {.body = "OK"}, nullptr, true},
        {"without a line end", kWifi, "name_5 without an end", {.body = "OK"}, nullptr, true},
        {"without a crash log", kWifi, nullptr, {.body = "OK"}, nullptr, false},
    };
    for (const UploadCase& test : cases) {
        SCOPED_TRACE(test.what);
        // A new server for each case, so that its list of requests holds those of this case alone.
        // The upload address has to be set again with it.
        LoopbackHttpServer logServer;
        logServer.reply("/cgi-bin/taren/uploadcgi", test.reply);
        Deployment::get().logUploadUrl = logServer.url("");
        game.network(test.network);
        // Several cases leave their file behind. Without this, the case without a crash log would
        // find the one before it.
        Utils::deleteFile(LogReport::getCrashLogPath());
        if (test.content) {
            ASSERT_TRUE(Utils::saveToFile(test.content, LogReport::getCrashLogPath()));
        }

        log.httpSendLogFile();
        // Time for the request, the answer and the deletion, and for an unwanted request to show
        // up.
        game.wait(0.5);

        const auto requests = logServer.requests();
        if (test.sentName) {
            ASSERT_EQ(requests.size(), 1u);
            EXPECT_EQ(requests[0].method, "POST");
            EXPECT_EQ(requests[0].target, std::string("/cgi-bin/taren/uploadcgi?filename=") + test.sentName);
            EXPECT_EQ(requests[0].body, test.content);
        } else {
            EXPECT_TRUE(requests.empty());
        }
        EXPECT_EQ(hasCrashLog(), test.isKept);
    }
}

TEST_F(LogReportTest, ThePracticeServerKeepsTheCrashLogOfTheLastRun) {
    ASSERT_TRUE(logIn(LOGIN_TYPE_PIM));
    control("reportCrash", "()V");
    ASSERT_TRUE(waitUntil([&] { return hasCrashLog(); }));
    std::string content;
    // Read before the upload, because the file is gone once the server has confirmed it.
    const std::string name = LogReport::getLogContent(content);
    // The platform number follows the login type: 100 here, 101 after the login by LOGIN_TYPE_NQ
    // above.
    EXPECT_THAT(content, testing::HasSubstr("\nopenid:" + account() + "\nplatform:100\n"));

    log.httpSendLogFile();
    const std::filesystem::path kept =
        std::filesystem::path(data.path()) / "practice-server/crashlogs" / (name + ".txt");
    // The game deletes its file after the server's OK, so its disappearance is the sign that the
    // server's copy can be read.
    ASSERT_TRUE(waitUntil([&] { return !hasCrashLog(); }));
    EXPECT_EQ(readWhole(kept), content);
}

}  // namespace
