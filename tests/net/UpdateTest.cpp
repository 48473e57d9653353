#include "engine/http/HttpClient.h"
#include "engine/io/Files.h"
#include "net/models/CommConfigInfoModel.h"
#include "net/update/CUpdateGameHelper.h"
#include "net/update/ResUpdateManager.h"
#include "support/LoopbackHttpServer.h"
#include "support/SessionTest.h"
#include "support/ZipArchive.h"

using namespace engine;
using namespace TarenZoneProto;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::string element(const std::string& name, const std::string& content) {
    return "<" + name + ">" + content + "</" + name + ">\n";
}

std::string description(const std::string& app, const std::string& config = "") {
    return element("KRO", element("xqUpdateInfoAndroid", app) + element("xqCommConfigInfo", config));
}

std::string versions(const std::string& oldest, const std::string& newest) {
    return element("MiniVersion", oldest) + element("CurrVersion", newest);
}

class UpdateTest : public SessionTest {
protected:
    UpdateTest() { addResource("Version.txt", "5\n"); }

    static TResponseResource answer(const std::string& xml, const std::string& md5 = "digest") {
        return {.sFileName = "UpdateGame.xml", .sContent = xml, .sMd5 = md5};
    }

    /// Gives the game a description, and waits for the download that it may start.
    void describe(const std::string& xml) {
        helper.onResourceAnswer(answer(xml));
        ASSERT_TRUE(eventually([&] { return runFrame(), HttpClient::isIdle(); }));
    }

    /// Fetches over the link, as a start does, and gives the digest that was asked with.
    std::string fetch(const TResponseResource& reply) {
        ResUpdateManager::Get()->stopReqResource();
        ResUpdateManager::Get()->startReqResource();
        EXPECT_EQ(ResUpdateManager::Get()->startReqResource(), NET_IN_PROGRESS);
        const TarenCommProto::TPackage request = accept();
        EXPECT_EQ(std::tie(request.stMsg.stHead.iCmd, request.iVersion, request.iFlags, request.uUin,
                           request.iLoginChannel, request.sChannelID),
                  std::tuple(SVRCMD_RESOURCE, 1011, 0, 0u, 0, "2002"));
        server.sendFrame("not a package");
        server.push(SVRCMD_RESOURCE, reply);
        // It is ready to start again once the answer has come.
        EXPECT_TRUE(eventually([] { return poll(), ResUpdateManager::Get()->startReqResource() == NET_OK; }));
        return kesh::decode<TRequestResource>(request.stMsg.vecBody).sMd5;
    }

    std::string offer(const std::string& appVersion, const std::string& version, const std::string& path) {
        return element("ResUpdateVersion" + appVersion, version) +
               element("ResUpdateUrl" + appVersion, web.url(path));
    }

    CUpdateGameHelper& helper = *CUpdateGameHelper::Get();
    LoopbackHttpServer web;
    const std::string archive = Utils::getWritableDir() + "ResUpdate.zip";
    const std::string folder = Utils::getWritableDir() + "Resources/";
};

TEST_F(UpdateTest, TheDescriptionIsFetchedOnceAndThenReadFromTheCache) {
    const TResponseResource unchanged{.iResultID = SVR_RESULT_RES_UNCHANGED, .sFileName = "UpdateGame.xml"};
    EXPECT_EQ(fetch(unchanged), "");
    EXPECT_EQ(helper.getUpdateInfo(), nullptr);

    EXPECT_EQ(fetch(answer(description(versions("1.0.0.5", "1.0.1.3")))), "");
    EXPECT_EQ(fetch(unchanged), "digest");
    EXPECT_EQ(takePosted(), (PostedMsgs{{MSG_UPDATE_AVAILABLE, 0}, {MSG_UPDATE_AVAILABLE, 0}}));
    EXPECT_TRUE(helper.getisLoadingXmlFinished());

    // A description that could not be kept leaves no digest to claim that it was.
    fetch(answer("", "other"));
    EXPECT_EQ(CUpdateGameHelper::getCachedMd5(), "");
}

TEST_F(UpdateTest, TheSessionsLinkBringsTheDescriptionToo) {
    logIn();
    server.push(SVRCMD_RESOURCE, answer(description(versions("1.0.1.2", "1.0.1.2"))));
    server.push(SVRCMD_RESOURCE, TResponseResource{.sFileName = "../other.xml", .sContent = "<KRO/>"});
    EXPECT_EQ(deliver(), (PostedMsgs{{MSG_UPDATE_AVAILABLE, 1}}));
    EXPECT_EQ(helper.getUpdateInfo()->miniVersion, "1.0.1.2");
}

TEST_F(UpdateTest, TheVersionsDecideWhetherTheAppMustOrMayUpdate) {
    enum Update { None, Optional, Forced };
    // The app is 1.0.1.1.
    const std::pair<std::string, Update> cases[] = {
        {versions("1.0.1.2", "1.0.1.2"), Forced},
        {versions("1.0.1.1", "1.0.1.1"), None},
        {versions("1.0.0.5", "1.0.1.10"), Optional},
        {versions("1.0.0.5", "1.0.0.9") + element("MustVersion", "1.0.0.6||1.0.1.1"), Forced},
        {versions("1.0.0.5", "1.0.0.9") + element("MustVersion", "1.0.1.11"), None},
        {versions("9.0.1", "9.0.1"), None},
        {versions("1.0.1", "0.0.0.0.1"), Optional},
    };
    for (const auto& [app, update] : cases) {
        describe(description(app));
        EXPECT_EQ(helper.getisDecidingUpdate(), update != None) << app;
        EXPECT_EQ(helper.getisForceUpdate(), update == Forced) << app;
        EXPECT_EQ(takePosted(), PostedMsgs(update != None, {MSG_UPDATE_AVAILABLE, update == Forced})) << app;
    }

    // The last decision stands when a description is incomplete, broken, or has no root.
    for (const std::string& xml :
         {description(element("MiniVersion", "9.0.0.0")), element("xqUpdateInfoAndroid", ""),
          "<KRO><xqUpdateInfoAndroid>" + versions("9.0.0.0", "9.0.0.0")}) {
        describe(xml);
        EXPECT_TRUE(helper.getisDecidingUpdate() && !helper.getisForceUpdate()) << xml;
        EXPECT_THAT(takePosted(), IsEmpty());
    }
}

TEST_F(UpdateTest, TheDescriptionTellsWhereTheAppIs) {
    const std::string app = element("UpdateURL", "http://a/?x&amp;y") + element("UpdateURL9", "http://9/") +
                            element("PatchURLV1.0.1.1", "http://p/") +
                            element("MustUpdateComment", "请\n更新");
    describe(description(app, element("UpdateURL", "http://misplaced/") + element("heatMinLevel", "30")));
    EXPECT_EQ(helper.getUpdateUrl(), "http://a/?x&y");
    EXPECT_THAT(helper.getUpdateInfo()->patchVersions, ElementsAre("V1.0.1.1"));
    EXPECT_THAT(helper.getUpdateInfo()->patchUrls, ElementsAre("http://p/"));
    EXPECT_EQ(helper.getUpdateInfo()->mustUpdateComment, "请\n更新");
    EXPECT_EQ(CommConfigInfoModel::Get()->checkHeatLevel(30), 0);

    describe(description(element("UpdateURL2002", "http://2002/") + app));
    EXPECT_EQ(helper.getUpdateUrl(), "http://2002/");
}

TEST_F(UpdateTest, ANewerResourcePackageIsDownloadedAndUnpackedAtTheNextStart) {
    const TempFolder site;
    writeZipArchive(site.path() + "6.zip",
                    {{"Version.txt", "6"}, {"tips.conf", "出牌"}, {"art/a.txt", "plain"}});
    web.reply("/6.zip", {.body = *files::read(site.path() + "6.zip")});
    files::createFolder(folder);
    files::write(folder + "stale.txt", "stale");

    describe(description(versions("2.0.0.0", "2.0.0.0"), offer("", "6", "/while-forced")));
    const std::string current = versions("1.0.0.1", "1.0.0.1");
    describe(description(current, offer("", "5", "/no-newer")));
    describe(description(current, offer("", "6", "/missing")));
    const std::string newer =
        description(current, offer("", "7", "/for-all") + offer("V1.0.1.1", "6", "/6.zip"));
    helper.onResourceAnswer(answer(newer));
    describe(newer);  // while the download is under way
    describe(newer);  // while the archive waits
    EXPECT_THAT(web.requests(), ElementsAre(testing::Field(&LoopbackHttpServer::Request::target, "/missing"),
                                            testing::Field(&LoopbackHttpServer::Request::target, "/6.zip")));

    helper.checkResZipUpdate();
    EXPECT_FALSE(files::exists(archive));
    EXPECT_THAT(Utils::getFilesInDir(folder), ElementsAre("Version.txt", "art", "tips.conf"));
    EXPECT_EQ(files::read(folder + "art/a.txt"), "plain");
    EXPECT_NE(files::read(folder + "tips.conf"), "出牌");
    EXPECT_FALSE(helper.isResNeedUpdate("6"));

    helper.checkResZipUpdate();
    std::vector<char> tips;
    EXPECT_TRUE(Utils::getResConfContent("tips.conf", tips));
    EXPECT_EQ(std::string(tips.begin(), tips.end()), "出牌");
}

TEST_F(UpdateTest, APackageIsKeptOnlyIfItIsWholeAndTheAppHasNotCaughtUp) {
    // The app's own resources are version 5.
    const std::pair<ZipEntries, bool> cases[] = {
        {{{"Version.txt", "6"}}, true},
        {{{"Version.txt", "5"}}, false},
        {{{"Version.txt", "unknown"}}, true},
        {{{"other.txt", "6"}}, false},
        {{{"Version.txt", "6"}, {"../outside.txt", "6"}}, false},
    };
    for (const auto& [entries, kept] : cases) {
        writeZipArchive(archive, entries);
        helper.checkResZipUpdate();
        EXPECT_EQ(std::filesystem::exists(folder), kept) << testing::PrintToString(entries);
        EXPECT_FALSE(files::exists(archive));
    }
}

}  // namespace
