// The HTTP side: head pictures, crash logs and feedback.

#include <httplib.h>

#include <filesystem>
#include <fstream>

#include "engine/graphics/Bitmap.h"
#include "net/models/PlayerInfoModel.h"
#include "server/ServerTest.h"
#include "util/NetDataLoader.h"
#include "util/Utils.h"

namespace {

namespace fs = std::filesystem;
using ServerHttpTest = ServerTest;

std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// Stands for a scene that shows a head.
struct Viewer : NetDataLoaderDelegate {
    void onNetDataLoader(const char* shown, unsigned int) override { path = shown; }

    NetDataLoader loader;
    std::string path;
};

TEST_F(ServerHttpTest, TheHeadOfAProfileIsAPictureOfThePlayersOwn) {
    ASSERT_EQ(logIn(3), SVR_RESULT_OK);
    ASSERT_TRUE(awaitMsg(MSG_PLAYER_INFO_UPDATED));
    const std::string url = PlayerInfoModel::Get()->getMyInfo().sHeadUrl;

    // The game's own loader takes it into its cache as a picture.
    Viewer viewer;
    viewer.loader.load(url, &viewer, 0);
    ASSERT_TRUE(eventually([&] { return runFrame(), !viewer.path.empty(); }));
    EXPECT_TRUE(Utils::isFileExist(viewer.path, true));

    const std::string base = "http://127.0.0.1:" + std::to_string(server->httpPort());
    ASSERT_TRUE(url.starts_with(base)) << url;
    httplib::Client http("127.0.0.1", server->httpPort());
    const auto mine = http.Get(url.substr(base.size()));
    const auto another = http.Get("/head/10002.png");
    ASSERT_TRUE(mine && another);
    const engine::Bitmap picture = engine::Bitmap::decode(mine->body);
    ASSERT_FALSE(picture.isEmpty());
    EXPECT_NE(engine::Bitmap::decode(another->body).at(1, 1), picture.at(1, 1));

    for (const char* path : {"/head/x.png", "/head/99999999999.png", "/head/../accounts.json"}) {
        const auto none = http.Get(path);
        ASSERT_TRUE(none) << path;
        EXPECT_EQ(none->status, 404) << path;
    }
}

TEST_F(ServerHttpTest, ACrashLogIsKeptUnderASafeNameOnly) {
    httplib::Client http("127.0.0.1", server->httpPort());
    const std::string log = "20150307_090502045_42\nversion:V1.0.1.1\nopenid:player-1\nplatform:100\n";
    const auto kept = http.Post("/cgi-bin/taren/uploadcgi?filename=20150307_090502045_42", log, "text/plain");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->body, "OK");
    EXPECT_EQ(contentOf(data.path() + "crashlogs/20150307_090502045_42.txt"), log);

    for (const char* name : {"..%2Faccounts", "a%2Fb", "", "x.txt", "%2Ftmp%2Fx"}) {
        const auto refused =
            http.Post(std::string("/cgi-bin/taren/uploadcgi?filename=") + name, log, "text/plain");
        ASSERT_TRUE(refused) << name;
        EXPECT_NE(refused->body, "OK") << name;
    }
    std::size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(data.path())) {
        files += entry.is_regular_file() && entry.path().filename() != "server.lock";
    }
    EXPECT_EQ(files, 1);
}

TEST_F(ServerHttpTest, FeedbackIsKeptAsItWasPosted) {
    httplib::Client http("127.0.0.1", server->httpPort());
    const httplib::Headers headers = {{"referer", "http://127.0.0.1/feedback/27/64/0"}};
    const httplib::Params form = {{"json", "1"},
                                  {"fid", "1157"},
                                  {"moodtag", "0"},
                                  {"yk", "1"},
                                  {"title", "27_V1.0.1.1_desk"},
                                  {"text", "Pim:10001\n\nContent:\n牌好 & 叫=对\n"},
                                  {"info", "desk"},
                                  {"lock", "0"}};
    for (int i = 0; i < 2; ++i) {
        const auto answer = http.Post("/cgi-bin/addpost", headers, form);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 200);
    }
    const std::string kept = contentOf(data.path() + "feedback.jsonl");
    const std::string line = kept.substr(0, kept.find('\n') + 1);
    EXPECT_EQ(kept, line + line);
    EXPECT_NE(line.find(R"("text":"Pim:10001\n\nContent:\n牌好 & 叫=对\n")"), std::string::npos) << line;
    EXPECT_NE(line.find(R"("referer":"http://127.0.0.1/feedback/27/64/0")"), std::string::npos) << line;
}

}  // namespace
