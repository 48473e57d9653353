/*
 * Downloads pictures from a loopback server in two ways: through a loader owned by whoever shows
 * them, and through one shared queue that runs four tasks at a time. Both store a picture in the
 * same folder under the MD5 of its address and report to a viewer, which records the tags. Replies
 * marked as held wait until the server releases them, which lets the tests cancel, destroy or add
 * while requests are under way.
 */
#include "engine/io/Files.h"
#include "support/EngineTest.h"
#include "support/Eventually.h"
#include "support/LoopbackHttpServer.h"
#include "util/DownloadManger.h"
#include "util/Md5.h"
#include "util/NetDataLoader.h"
#include "util/TestBmp.h"
#include "util/Utils.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

/// Stands for a scene that shows pictures.
struct Viewer : NetDataLoaderDelegate, DownloadRespHandler {
    void onNetDataLoader(const char* path, unsigned int tag) override { onDownloadFinish(tag, path); }
    void onDownloadFinish(unsigned int tag, const char* path) override {
        tags.push_back(tag);
        lastPath = path;
        // The action is taken out before it runs, so it happens once only and may itself set off
        // further calls to this viewer.
        if (const auto action = std::exchange(whenCalled, {})) action();
    }

    NetDataLoader loader;
    std::vector<unsigned> tags;
    std::string lastPath;
    std::function<void()> whenCalled;
};

class DownloadTest : public EngineTest {
protected:
    DownloadTest() {
        server.reply("/head", {.body = bmp});
        server.reply("/held", {.body = bmp, .held = true});
        server.reply("/gif", {.body = "GIF89a..."});
        server.reply("/empty", {});
    }
    // The queue is shared by the whole process. Destroying it here, before the viewer goes, keeps
    // tasks from reaching a dead handler or the next test.
    ~DownloadTest() override { DownloadManger::destroyDownloadManger(); }

    static DownloadManger& queue() { return *DownloadManger::sharedDownloadManger(); }
    RefPtr<DownloadRequestInfo> enqueue(unsigned tag, const std::string& path, DownloadRespHandler* handler) {
        const auto task = makeRef<DownloadRequestInfo>(tag, server.url(path), handler);
        queue().addTask(task);
        return task;
    }

    // Runs a frame before each look at the condition, so that answers can be delivered while the
    // test waits.
    void runUntil(const std::function<bool()>& condition) {
        EXPECT_TRUE(eventually([&] {
            runFrame();
            return condition();
        }));
    }
    void finishAll() {
        server.release();
        runUntil(HttpClient::isIdle);
    }

    const std::string bmp = bmpOf(Bitmap(12, 12));
    LoopbackHttpServer server;
    const std::string head = server.url("/head");
    Viewer viewer;
};

TEST_F(DownloadTest, APictureIsFetchedOnceUnlessItIsReloadedOrItsFileIsBroken) {
    // The tag is above the range of a signed int and must come back unchanged.
    viewer.loader.load(head, &viewer, 3'000'000'000);
    finishAll();
    EXPECT_THAT(viewer.tags, ElementsAre(3'000'000'000));
    EXPECT_EQ(viewer.lastPath, Utils::getWritableDir("file") + MD5Run(head));
    // The server sent a BMP, so the picture was converted before it was stored.
    EXPECT_TRUE(Utils::isJpg(files::read(viewer.lastPath).value()));

    viewer.tags.clear();
    viewer.loader.load(head, nullptr, 0);
    viewer.loader.load(head, &viewer, 1);
    EXPECT_TRUE(HttpClient::isIdle());
    // The stored picture is reported at once and the fresh one when it arrives, so tag 2 appears
    // twice by the end. The three requests are the first load, this reload and the repair of the
    // broken file.
    viewer.loader.reload(head, &viewer, 2);
    EXPECT_THAT(viewer.tags, ElementsAre(1, 2));
    finishAll();

    files::write(viewer.lastPath, "broken");
    viewer.loader.load(head, &viewer, 3);
    finishAll();
    EXPECT_THAT(viewer.tags, ElementsAre(1, 2, 2, 3));
    EXPECT_EQ(server.requests().size(), 3);
}

TEST_F(DownloadTest, WhatFailsOrIsNotAllowedCachesNothingAndHoldsNoPlace) {
    const std::string local = files::writablePath() + "private.bmp";
    files::write(local, bmp);
    server.reply("/to-file", {.status = 302, .location = "file://" + local});
    server.reply("/huge", {.body = bmp + std::string(kMaxPictureBytes, '\0')});
    server.reply("/cut", {.body = bmp + bmp + bmp, .cutShort = true});
    server.reply("/error", {.status = 500, .body = bmp});

    for (const std::string& url :
         {"file://" + local, local, std::string(), server.url("/to-file"), server.url("/huge"),
          server.url("/cut"), server.url("/error"), server.url("/empty")}) {
        // Each address goes through both the loader and the queue. That is more failures than the
        // queue has places, so /moved could not finish below if a failed task kept its own.
        viewer.loader.load(url, &viewer, 0);
        queue().addTask(makeRef<DownloadRequestInfo>(0, url, &viewer));
    }
    server.reply("/moved", {.status = 302, .location = head});
    enqueue(1, "/moved", &viewer);
    finishAll();
    EXPECT_THAT(viewer.tags, ElementsAre(1));
    // The redirect is followed, but the picture is filed under the address that was asked for, not
    // the one it led to.
    EXPECT_THAT(Utils::getFilesInDir(Utils::getWritableDir("file")),
                ElementsAre(MD5Run(server.url("/moved"))));
}

TEST_F(DownloadTest, AnAnswerThatIsNoPictureReachesALoadersDelegateButNoHandler) {
    // Starts like a JPEG but cannot be decoded, so a look at the first bytes alone would let it
    // through.
    server.reply("/broken", {.body = "\xFF\xD8 and no more"});
    viewer.loader.load(server.url("/gif"), &viewer, 1);
    enqueue(2, "/gif", &viewer);
    enqueue(3, "/broken", &viewer);
    finishAll();
    EXPECT_THAT(viewer.tags, ElementsAre(1));
    EXPECT_THAT(Utils::getFilesInDir(Utils::getWritableDir("file")), IsEmpty());
}

TEST_F(DownloadTest, FourRunAtOnceAndTheNextStartsWhenOneEnds) {
    const auto running = enqueue(1, "/held", &viewer);
    enqueue(2, "/held", &viewer);
    enqueue(3, "/held", nullptr);
    enqueue(4, "/head", &viewer);
    const auto pending = enqueue(5, "/held?fifth", &viewer);
    const auto last = enqueue(6, "/head?sixth", &viewer);
    // Adding a running task, a waiting one or null again must change nothing, or there would be
    // more than five requests and repeated tags.
    for (DownloadRequestInfo* again : {running.get(), pending.get(), {}}) queue().addTask(again);

    // Tasks 1 to 4 fill the places. Only /head is answered, and its end lets the fifth start,
    // which is held in turn, so the sixth is still waiting when it is cancelled.
    runUntil([&] { return server.requests().size() == 5; });
    EXPECT_THAT(viewer.tags, ElementsAre(4));
    queue().cancelTask(last);
    finishAll();
    EXPECT_THAT(viewer.tags, UnorderedElementsAre(1, 2, 4, 5));
    EXPECT_EQ(server.requests().size(), 5) << "the sixth never started";
}

TEST_F(DownloadTest, CancellingFreesThePlacesAtOnce) {
    Viewer other;
    for (unsigned tag = 1; tag <= 6; ++tag) enqueue(tag, "/held", &other);
    enqueue(7, "/head", &viewer);
    // Cancelling by handler drops the four running tasks and the two waiting ones. The held
    // replies are never released here, so task 7 can only run in a place freed by this call.
    queue().cancelTask(&other);
    runUntil(HttpClient::isIdle);
    EXPECT_THAT(viewer.tags, ElementsAre(7));
    EXPECT_THAT(other.tags, IsEmpty());
}

TEST_F(DownloadTest, WhatIsDestroyedDropsItsOwnRequestsAndNoOthers) {
    bool posted = false;
    const HttpCall post =
        HttpClient::send({.method = HttpMethod::Post, .url = server.url("/held")},
                         [&](const HttpResponse& response) { posted = response.succeeded(); });
    viewer.loader.load(server.url("/held"), &viewer, 1);

    for (unsigned tag = 10; tag < 16; ++tag) enqueue(tag, "/held", &viewer);
    DownloadManger::destroyDownloadManger();

    auto leaving = std::make_unique<Viewer>();
    // The loader belongs to the leaving viewer but reports to the one that stays, so tag 20 is
    // dropped because its loader dies. The tasks queued next are dropped because their handler
    // does.
    leaving->loader.load(server.url("/held"), &viewer, 20);
    for (unsigned tag = 21; tag < 27; ++tag) enqueue(tag, "/held?leaving", leaving.get());
    // Waits behind the leaving viewer's tasks and must still get its turn once they are gone.
    enqueue(2, "/held", &viewer);
    leaving.reset();

    finishAll();
    EXPECT_TRUE(posted);
    EXPECT_THAT(viewer.tags, UnorderedElementsAre(1, 2));
    EXPECT_FALSE(files::exists(Utils::getCachePath(server.url("/held?leaving"))));
}

TEST_F(DownloadTest, ACallbackMayDestroyItsLoaderEvenInsideReload) {
    for (const auto start : {&NetDataLoader::load, &NetDataLoader::reload}) {
        auto loader = std::make_unique<NetDataLoader>();
        viewer.tags.clear();
        // In the first round the picture has to be fetched. In the second it is stored, so the
        // loader is destroyed by a callback made while reload() is still running, and must not
        // report again.
        viewer.whenCalled = [&] { loader.reset(); };
        loader->load(server.url("/held"), &viewer, 0);
        std::invoke(start, loader.get(), head, &viewer, 1);
        runUntil(HttpClient::isIdle);
        EXPECT_THAT(viewer.tags, ElementsAre(1));
    }
}

TEST_F(DownloadTest, AHandlerMayAddCancelAndDestroyTheQueue) {
    const std::function<void()> clearings[] = {[&] { queue().cancelTask(&viewer); },
                                               DownloadManger::destroyDownloadManger};
    for (const auto& clear : clearings) {
        viewer.tags.clear();
        // Called for tag 1 while other tasks run and wait. What was added before the clearing is
        // dropped with them, and what is added afterwards still runs, even when the queue was
        // destroyed inside its own callback and has to be made anew.
        viewer.whenCalled = [&] {
            enqueue(0, "/head", &viewer);
            clear();
            enqueue(2, "/head", &viewer);
        };
        enqueue(1, "/head", &viewer);
        for (int i = 0; i < 5; ++i) enqueue(0, "/held", &viewer);
        runUntil(HttpClient::isIdle);
        EXPECT_THAT(viewer.tags, ElementsAre(1, 2));
    }
}

}  // namespace
