/*
 * Checks applyDeltaPatch, which builds a new file from an old one and a patch made of steps. Each
 * step adds diff bytes to old bytes, copies extra bytes and then moves the read position in the
 * old file. The fixture writes a patch into a temporary folder, applies it and catches what is
 * logged. The tests look at the output and at failures, which must return an error and leave no
 * stray files.
 */
#include "net/update/DeltaPatch.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>

#include "engine/io/Files.h"
#include "support/PatchFile.h"
#include "support/TempFolder.h"

using namespace std::string_literals;
using patch::step;
namespace files = engine::files;

namespace {

class DeltaPatchTest : public testing::Test {
protected:
    DeltaPatchTest() { files::write(oldPath, "0123456789"); }

    PatchResult apply(const std::string& patchFile) {
        // The unnamed stream closes at the end of this statement, so the patch is on disk before
        // it is applied.
        std::ofstream(patchPath) << patchFile;
        testing::internal::CaptureStderr();
        const PatchResult result = applyDeltaPatch(oldPath, newPath, patchPath);
        logged = testing::internal::GetCapturedStderr();
        return result;
    }

    long fileCount() const { return std::distance(std::filesystem::directory_iterator(folder.path()), {}); }

    TempFolder folder;
    std::string oldPath = folder.path() + "old.apk";
    std::string newPath = folder.path() + "new.apk";
    std::string patchPath = folder.path() + "patch";
    std::string logged;
    // Old bytes 012 plus 0, 0, 1 give 013, and the extra ab follows, so this patch yields 013ab.
    const std::string sound = patch::file(5, step(3, 2, 0), "\0\0\1"s, "ab");
};

TEST_F(DeltaPatchTest, AddsCopiesAndMoves) {
    // The first case, traced: 012 becomes 013, ab is copied, and the position goes from 3 to 7.
    // Then 78 is taken, and 9 - 8 leads back to 1. There 1 plus 0xFF wraps to 0, 2 stays, and c is
    // copied. Past the end of the old file the diff bytes stand as they are, hence xy in the
    // second case.
    const struct {
        std::string steps, diff, extra, expected;
    } cases[] = {
        {step(3, 2, 4) + step(2, 0, -8) + step(2, 1, 0), "\0\0\1\0\0\xFF\0"s, "abc", "013ab7802c"},
        {step(0, 0, 9) + step(0, 0, -1) + step(4, 0, 0), "\0\0xy"s, "", "89xy"},  // runs off the old file
        {step(0, 2, -99), "", "ab", "ab"},                                        // the last move is not used
        {"", "", "", ""},
    };
    for (const auto& [steps, diff, extra, expected] : cases) {
        EXPECT_EQ(apply(patch::file(expected.size(), steps, diff, extra)), PATCH_OK) << expected;
        EXPECT_EQ(files::read(newPath), expected);
    }
}

TEST_F(DeltaPatchTest, RebuildsALargeFileThatTheInstallerMayRead) {
    std::string old, diff, extra, expected;
    for (int i = 0; i < 200'000; ++i) {
        old += static_cast<char>(i % 251);
        diff += static_cast<char>(i % 241);
        extra += static_cast<char>(i % 239);
        expected += static_cast<char>(i % 251 + i % 241);
    }
    files::write(oldPath, old);
    // With this mask a file created with mode 0666 ends up as 0644, the mode checked below.
    umask(022);
    ASSERT_EQ(apply(patch::file(400'000, step(200'000, 200'000, 0), diff, extra)), PATCH_OK);
    EXPECT_TRUE(files::read(newPath) == expected + extra);
    EXPECT_EQ(std::filesystem::status(newPath).permissions(), std::filesystem::perms{0644});
}

TEST_F(DeltaPatchTest, ACorruptPatchIsReportedAndLeavesTheNewPathAlone) {
    const auto withNumber = [&](int offset, int64_t value) {
        // The header holds 8-byte numbers: the control length at offset 8, the diff length at 16
        // and the new size at 24.
        return std::string(sound).replace(offset, 8, patch::number(value));
    };
    const auto withSteps = [](const std::string& steps) { return patch::file(5, steps, "12345", "abcde"); };
    // Some cases keep the total right so that the sign alone is wrong: -1 + 1 + 5 is still 5. In
    // "negative position" the first step reads one byte and moves by -2, which ends at -1.
    const std::pair<const char*, std::string> cases[] = {
        {"another magic", "BSDIFF41" + sound.substr(8)},
        {"half a header", sound.substr(0, 31)},
        {"cut short", sound.substr(0, sound.size() - 1)},
        {"negative control length", withNumber(8, -1)},
        {"negative diff length", withNumber(16, -1)},
        {"overflowing block lengths", withNumber(16, INT32_MAX)},
        {"negative size", withNumber(24, -5)},
        {"size that would wrap to 5", withNumber(24, (1LL << 32) + 5)},
        {"huge size", patch::file(INT32_MAX, step(INT32_MAX, 0, 0), "123", "")},
        {"too few steps", withSteps(step(2, 2, 0))},
        {"too little diff", patch::file(5, step(5, 0, 0), "1234", "")},
        {"too little extra", patch::file(5, step(0, 5, 0), "", "abcd")},
        {"diff past the size", patch::file(5, step(6, 0, 0), "123456", "")},
        {"extra past the size", withSteps(step(3, 3, 0))},
        {"negative diff", withSteps(step(-1, 1, 0) + step(5, 0, 0))},
        {"negative extra", withSteps(step(1, -1, 0) + step(0, 5, 0))},
        {"overflowing lengths", withSteps(step(INT32_MAX, INT32_MAX, 0))},
        {"negative position", withSteps(step(1, 0, -2) + step(4, 0, 0))},
        {"overflowing position", withSteps(step(1, 0, INT32_MAX) + step(4, 0, 0))},
        {"steps that get nowhere", withSteps(std::string(24 * 1'100'000, '\0') + step(5, 0, 0))},
    };
    files::write(newPath, "as it was");
    for (const auto& [name, patchFile] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(apply(patchFile), PATCH_FAILED);
        EXPECT_EQ(logged, "I/apkRestore: Corrupt patch\n");
        EXPECT_EQ(files::read(newPath), "as it was");
        // These are the old file, the patch and the target; no temporary file may remain.
        EXPECT_EQ(fileCount(), 3);
    }
}

TEST_F(DeltaPatchTest, ADamagedBlockNeverGivesAWrongFile) {
    const std::string text = "the same words, and the same words, and the saaaaaaaame words again";
    const std::string whole = patch::file(text.size(), step(0, text.size(), 0), "", text);
    // The flips begin after the 32-byte header. A flip may turn out harmless, but then the output
    // must still be the right text.
    for (std::size_t bit = 32 * 8; bit < whole.size() * 8; ++bit) {
        std::string damaged = whole;
        damaged[bit / 8] ^= static_cast<char>(1 << bit % 8);
        if (apply(damaged) != PATCH_OK) continue;
        ASSERT_EQ(files::read(newPath), text) << "bit " << bit;
    }
}

TEST_F(DeltaPatchTest, FilesThatCannotBeReadOrWrittenAreReported) {
    EXPECT_EQ(applyDeltaPatch(oldPath, newPath, patchPath), PATCH_FAILED);

    newPath = folder.path() + "no/such/folder";
    EXPECT_EQ(apply(sound), PATCH_FAILED);
    EXPECT_EQ(logged, "I/apkRestore: " + newPath + "\n");

    newPath = folder.path() + "new.apk";
    EXPECT_EQ(applyDeltaPatch(folder.path() + "none", newPath, patchPath), PATCH_NO_OLD_FILE);
    const char* arguments[] = {"restoreApk", oldPath.c_str(), newPath.c_str(), patchPath.c_str()};
    EXPECT_EQ(applyDeltaPatch(3, arguments), PATCH_FAILED);
    // Just the old file and the patch: none of the failures above has left a new file.
    EXPECT_EQ(fileCount(), 2);
    EXPECT_EQ(applyDeltaPatch(4, arguments), PATCH_OK);
    EXPECT_EQ(files::read(newPath), "013ab");
}

TEST_F(DeltaPatchTest, AFullDiskLeavesNoPartOfTheNewFile) {
    // By default a write past the size limit kills the process. With the signal ignored it fails
    // with an error instead, much as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // The hard limit is kept, because an ordinary process that lowers it cannot raise it again.
    const rlimit small{.rlim_cur = 1000, .rlim_max = before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    for (const int size : {1001, 100'000}) {  // fails at the last flush, and on the way
        EXPECT_EQ(apply(patch::file(size, step(0, size, 0), "", std::string(size, 'x'))), PATCH_FAILED);
        EXPECT_EQ(fileCount(), 2);
    }
    setrlimit(RLIMIT_FSIZE, &before);
}

}  // namespace
