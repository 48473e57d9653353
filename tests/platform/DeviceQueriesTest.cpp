#include <gmock/gmock.h>

#include "platform/JavaHalf.h"
#include "support/driver/Driver.h"
#include "util/Utils.h"

namespace {

TEST(DeviceQueries, ComeFromJavaAndKeepWhatTheyHadWhenItIsSilent) {
    const Driver game({.host = {.size = {1280, 720}}});
    float width = 1, height = 1;
    Utils::getCurDeviceWindowSize(width, height);
    EXPECT_EQ(Utils::getCurDeviceDpi(), 2);
    const std::string name = Utils::getDeviceName();
    EXPECT_NE(name, "");

    testing::internal::CaptureStderr();
    for (const char* url : {"", static_cast<const char*>(nullptr), "http://host/app"})
        Utils::updateGameApp(url, true);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "I/java: downloadPkgByUrl http://host/app (forced)\n");

    JavaVM* const vm = std::exchange(gJavaVM, nullptr);
    Utils::getCurDeviceWindowSize(width, height);
    EXPECT_EQ(std::pair(width, height), std::pair(1280.f, 720.f));
    EXPECT_EQ(Utils::getCurDeviceDpi(), 0);
    EXPECT_EQ(Utils::getDeviceName(), name);
    gJavaVM = vm;
}

}  // namespace
