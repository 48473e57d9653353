// What the Java half sets off in the net layer: ticks, changes of network, and the patching of a package.

#include <gmock/gmock.h>

#include "engine/io/Files.h"
#include "engine/jni/Jni.h"
#include "net/system/CApnService.h"
#include "net/system/Timers.h"
#include "platform/JavaHalf.h"
#include "support/PatchFile.h"
#include "support/driver/Driver.h"

using namespace engine;
using testing::ElementsAre;
using testing::Pair;

namespace {

class NetEntriesTest : public testing::Test {
protected:
    Driver game{{.vmOptions = {"-Xcheck:jni"}}};
};

struct TickCounter : ITimerEventHandler {
    void OnTimer(unsigned int id) override {
        if (++ticks == lastTick) CModuleFactory::GetTimerManager().DeleteTimer(id);
    }

    int lastTick = 0;
    int ticks = 0;
};

struct ChangeLog : IApnObserver {
    ChangeLog() { GetApnServiceInstance().AddObserver(this); }
    ~ChangeLog() override { GetApnServiceInstance().RemoveObserver(this); }
    void OnNetworkChanged(ApnType from, ApnType to) override { changes.emplace_back(from, to); }

    std::vector<std::pair<int, int>> changes;
};

TEST_F(NetEntriesTest, JavaTicksReachTheHandlerOfTheirTimer) {
    ITimerManager& timers = CModuleFactory::GetTimerManager();
    TickCounter replaced, steady, brief;
    brief.lastTick = 3;
    timers.AddTimer(1, 500, &replaced);
    timers.AddTimer(1, 50, &steady);
    timers.AddTimer(1, 10, nullptr);
    timers.AddTimer(2, 100, &brief);
    JavaHalf::SetTimer(3, 50);  // nobody's
    game.wait(1);
    EXPECT_TRUE(timers.IsActiveTimer(1));
    EXPECT_FALSE(timers.IsActiveTimer(2));

    timers.RemoveAllTimer();
    game.wait(1);
    EXPECT_THAT((std::array{replaced.ticks, steady.ticks, brief.ticks}), ElementsAre(0, 20, 3));
}

TEST_F(NetEntriesTest, ChangesOfNetworkReachEveryObserverThroughTemporaryQueries) {
    GetApnServiceInstance().Startup();
    ChangeLog first, second;
    for (const int code : {2, 16, 8, 1024, -1, 8192}) {
        queryApnType();
        game.network(code);
    }
    EXPECT_THAT(first.changes, ElementsAre(Pair(1, 2), Pair(2, 1), Pair(1, 0), Pair(0, 3)));
    EXPECT_EQ(second.changes, first.changes);

    GetApnServiceInstance().Shutdown();
    game.network(8);
    EXPECT_EQ(first.changes.size(), 4u);
    EXPECT_EQ(queryApnType(), APN_TYPE_WIFI);
}

TEST_F(NetEntriesTest, ThePlatformsCodesNameANetworkAndItsCarrier) {
    const std::tuple<int, const char*, const char*> cases[] = {
        {-1, "Unreachable", "Unknown"}, {0, "Unknown", "Unknown"},    {3, "Unknown", "Unknown"},
        {4, "2G", "China Mobile"},      {512, "2G", "China Telecom"}, {2048, "Wifi", "China Unicom"},
        {16384, "3G", "China Unicom"},  {32768, "Wifi", "Unknown"}};
    CApnService service;
    service.Startup();
    for (const auto& [code, type, carrier] : cases) {
        game.network(code);
        EXPECT_EQ(service.GetApnTypeStr(), type) << code;
        EXPECT_EQ(service.GetCarrierTypeStr(), carrier) << code;
    }
}

TEST_F(NetEntriesTest, TheUpdaterRestoresAPackageAndSurvivesABadPatch) {
    JNIEnv* env = jni::attach(gJavaVM);
    const jclass updater = env->FindClass("com/halvo/update/UpdateManager");
    const jmethodID restoreApk =
        env->GetMethodID(updater, "restoreApk", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Z");
    const TempFolder folder;
    const std::string oldPath = folder.path() + "旧.apk", newPath = folder.path() + "新.apk";
    const auto restore = [&](const std::string& patchFile) {
        files::write(folder.path() + "patch", patchFile);
        const bool restored =
            env->CallBooleanMethod(env->AllocObject(updater), restoreApk, jni::toJava(env, oldPath),
                                   jni::toJava(env, newPath), jni::toJava(env, folder.path() + "patch"));
        EXPECT_FALSE(env->ExceptionCheck());
        return restored;
    };

    files::write(oldPath, "V1");
    EXPECT_FALSE(restore("not a patch"));
    EXPECT_FALSE(files::exists(newPath));
    EXPECT_TRUE(restore(patch::file(4, patch::step(2, 2, 0), {0, 1}, ".0")));
    EXPECT_EQ(files::read(newPath), "V2.0");
}

}  // namespace
