/*
 * Checks how names are resolved against the search paths and that a failed write leaves the old
 * file intact. The second test lowers a limit of the whole process and has to restore it before it
 * checks anything.
 */
#include "engine/io/Files.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "support/TempFolder.h"

namespace engine {
namespace {

TEST(Files, NamesResolveInSearchOrderAndCannotLeaveTheSearchPaths) {
    const TempFolder root;
    const std::string update = root.path() + "update/", installed = root.path() + "installed/";
    ASSERT_TRUE(files::createFolder(update) && files::createFolder(installed));
    files::write(update + "a", "new");
    files::write(installed + "a", "old");
    files::write(installed + "b", "only");
    files::write(root.path() + "secret", "outside");
    files::setSearchPaths({update, installed});

    EXPECT_EQ(files::read("a"), "new");
    EXPECT_EQ(files::read("b"), "only");
    // An absolute path is read as it stands, outside the search paths, while readResource() must
    // not climb out of them.
    EXPECT_EQ(files::read(root.path() + "secret"), "outside");
    EXPECT_EQ(files::read(""), std::nullopt);
    EXPECT_EQ(files::readResource("../secret"), std::nullopt);
    EXPECT_THAT(files::missingResources(), testing::Contains("../secret"));
}

TEST(Files, AWriteThatRunsOutOfRoomKeepsTheOldContent) {
    const TempFolder root;
    const std::string path = root.path() + "saved";
    ASSERT_TRUE(files::write(path, "precious"));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{100, usual.rlim_max};
    // Passing the limit raises SIGXFSZ, which would end the process; ignored, it lets the write
    // fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool written = files::write(path, std::string(1000, 'x'));
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(written);
    EXPECT_EQ(files::read(path), "precious");
    // One entry: no partial file is left beside the old one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root.path()), {}), 1);
}

}  // namespace
}  // namespace engine
