/*
 * Loads the settings three ways round: with nothing set, from settings.conf, and with an
 * environment variable on top. The log on stderr is captured each time, since a rejected value
 * must be reported without being printed.
 */
#include "core/Deployment.h"

#include "engine/io/Files.h"
#include "support/EngineTest.h"

namespace {

using DeploymentTest = EngineTest;

TEST_F(DeploymentTest, TheEnvironmentWinsOverTheDataFolderAndThatOverTheDefaults) {
    testing::internal::CaptureStderr();
    const Deployment defaults = Deployment::load();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(defaults.loginHost, "127.0.0.1");
    EXPECT_EQ(defaults.loginPort, 8080);

    engine::files::write(engine::files::writablePath() + "settings.conf",
                         "LOGIN_HOST = from.file\nFORUM_URL = http://forum/?a=b \r\n"
                         "LOGIN_PORT = 70000\nRESOURCE_KEY = short-secret\nnonsense\n");
    setenv("DUODUO_LOGIN_HOST", "from.environment", 1);
    testing::internal::CaptureStderr();
    const Deployment changed = Deployment::load();
    const std::string log = testing::internal::GetCapturedStderr();
    // Removed before the checks, so that later tests do not inherit it.
    unsetenv("DUODUO_LOGIN_HOST");

    EXPECT_EQ(changed.loginHost, "from.environment");
    EXPECT_EQ(changed.forumUrl, "http://forum/?a=b");
    EXPECT_EQ(changed.loginPort, 8080);
    EXPECT_EQ(changed.resourceKey, defaults.resourceKey);
    EXPECT_THAT(log,
                testing::AllOf(testing::HasSubstr("line 4"), testing::Not(testing::HasSubstr("secret"))));
}

}  // namespace
