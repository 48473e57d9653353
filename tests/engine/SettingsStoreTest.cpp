/*
 * Checks what the settings store keeps in memory, when it writes to disk and how it recovers from
 * a failed write or an unreadable file. The store is static, so its state would carry over from
 * test to test; the fixture points it at a new temporary folder each time. Tests then go through
 * restart() or look at the file itself.
 */
#include "engine/io/SettingsStore.h"

#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "engine/io/Files.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

class SettingsStoreTest : public testing::Test {
protected:
    SettingsStoreTest() { files::setWritablePath(home.path()); }

    /// Makes the store forget what it holds, as a new process would, by a visit to another folder.
    void restart() {
        const TempFolder elsewhere;
        files::setWritablePath(elsewhere.path());
        // The fallback coming back proves that nothing from the home folder is still held.
        EXPECT_EQ(SettingsStore::getInt("count", -1), -1);
        files::setWritablePath(home.path());
    }

    // Declared before the path, which is built from it.
    const TempFolder home;
    const std::string path = home.path() + SettingsStore::kFileName;
};

TEST_F(SettingsStoreTest, ValuesOutliveARestartAndFallbacksFillTheGaps) {
    SettingsStore::setBool("music", false);
    SettingsStore::setInt("count", 0);
    SettingsStore::setFloat("volume", 33.3f);
    // A control character and a lone lead byte of UTF-8 cannot stand in XML as they are, yet must
    // return byte for byte. The missing flush matters too: leaving the folder has to save what is
    // pending.
    SettingsStore::setString("nickname", "朵\x01\xE6");
    SettingsStore::setString("blank", "");
    restart();

    EXPECT_FALSE(SettingsStore::getBool("music", true));
    EXPECT_EQ(SettingsStore::getInt("count", 7), 0);
    EXPECT_EQ(SettingsStore::getFloat("volume", 50), 33.3f);
    EXPECT_EQ(SettingsStore::getString("nickname"), "朵\x01\xE6");
    EXPECT_EQ(SettingsStore::getString("blank", "fallback"), "");
    EXPECT_TRUE(SettingsStore::getBool("unset", true));
    EXPECT_EQ(SettingsStore::getFloat("unset", 50), 50);
}

TEST_F(SettingsStoreTest, OnlyAFlushAfterARealChangeTouchesTheDisk) {
    SettingsStore::setInt("count", 1);
    EXPECT_FALSE(files::exists(path));
    SettingsStore::flush();
    // With the file gone, its return shows that a flush has written.
    EXPECT_TRUE(std::filesystem::remove(path));

    SettingsStore::setInt("count", 1);
    SettingsStore::flush();
    EXPECT_FALSE(files::exists(path));

    SettingsStore::setInt("count", 2);
    SettingsStore::flush();
    EXPECT_TRUE(files::exists(path));
}

TEST_F(SettingsStoreTest, AFailedWriteIsTriedAgainLaterButNotEveryFrame) {
    Clock::takeOver({});
    SettingsStore::setInt("count", 1);
    files::removeFolder(home.path());
    SettingsStore::flush();
    // The folder is back, so a write at 1 s could succeed; only the wait after the failure holds
    // it off. The value stays readable meanwhile.
    files::createFolder(home.path());

    Clock::advance(1s);
    SettingsStore::flush();
    EXPECT_FALSE(files::exists(path));
    EXPECT_EQ(SettingsStore::getInt("count"), 1);

    Clock::advance(1min);
    SettingsStore::flush();
    EXPECT_TRUE(files::exists(path));
}

TEST_F(SettingsStoreTest, EachDamagedFileIsSetAside) {
    // restart() leaves a sound file behind, which the second round overwrites with new damage. The
    // second copy gets a name of its own, so the first is kept.
    for (const char* damage : {"<plist><dict><key>first", "second"}) {
        files::write(path, damage);
        EXPECT_EQ(SettingsStore::getInt("count", 7), 7);
        SettingsStore::setInt("count", 1);
        restart();
    }
    EXPECT_EQ(SettingsStore::getInt("count"), 1);
    EXPECT_EQ(files::read(path + ".damaged"), "<plist><dict><key>first");
    EXPECT_EQ(files::read(path + ".damaged-2"), "second");
}

}  // namespace
}  // namespace engine
