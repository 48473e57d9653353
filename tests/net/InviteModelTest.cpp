#include <gtest/gtest.h>

#include "core/Deployment.h"
#include "net/models/GameInfoModel.h"
#include "net/models/InviteModel.h"
#include "net/models/LoginModel.h"
#include "support/TestAccount.h"

// Numbers too large stop at the limit of their type: 65540 becomes INT16_MAX, where wrapping would
// give a believable 4. A missing platform does not keep an invitation from leading to a game, but
// a missing room or table does.
TEST(InviteModel, ReadsEachFieldFromItsPlace) {
    const struct {
        std::string_view text;
        Invitation read;
        bool leadsToGame;
    } cases[] = {
        {"4000000000-1-4-2-secret-7", {4'000'000'000, 1, 4, 2, "secret", 7}, true},
        {"11-0-4-0--7", {11, 0, 4, 0, "", 7}, true},
        {"11--1-4-2-secret-7-more", {11, -1, 4, 2, "secret", 7}, true},
        {"11-1-4-2-secret--1", {11, 1, 4, 2, "secret", -1}, false},
        {"11-1", {11, 1, -1, -1, "last", -1}, false},
        {"11-1-0-0-secret-0", {11, 1, 0, 0, "secret", 0}, false},
        {"x-1-4-2-secret-7", {0, 1, 4, 2, "secret", 7}, false},
        {"11-99999999999-65540-2-secret-65543", {11, INT32_MAX, INT16_MAX, 2, "secret", INT16_MAX}, true},
        {"-", {0, -1, -1, -1, "last", -1}, false},
        // An empty number is missing, and the fields after it stay in their places.
        {"5--4-3-pw-2", {5, -1, 4, 3, "pw", 2}, true},
        {"5-1-4--pw-2", {5, 1, 4, -1, "pw", 2}, false},
        // A text with a part to spare for each sign holds negative numbers.
        {"11--1--1--1-pw--1", {11, -1, -1, -1, "pw", -1}, false},
        {"11--1-4-2--7", {11, -1, 4, 2, "", 7}, true},
        {"11-1-4-2---1", {11, 1, 4, 2, "", -1}, false},
    };
    for (const auto& [text, read, leadsToGame] : cases) {
        InviteModel model;
        // This earlier text shows what a short one resets: numbers go back to -1 and the uin to 0,
        // while the password stays "last".
        model.fromString("9-9-9-9-last-9");
        model.fromString(text);
        EXPECT_EQ(model.getInviteInfo(), read) << text;
        EXPECT_EQ(model.hasInviteToGame(), leadsToGame) << text;
    }
}

TEST(InviteModel, ReadsBackWhatATableWrites) {
    // -1 puts a sign next to the separators, the hardest text to read back, above all with an
    // empty password.
    for (const int platform : {-1, 0, 1}) {
        for (const int16_t place : {-1, 0, 4}) {
            for (const std::string password : {"", "pw"}) {
                const Invitation written{7, platform, place, place, password, place};
                InviteModel model;
                model.fromString(InviteModel::genInviteInfo(7, platform, place, place, password, place));
                EXPECT_EQ(model.getInviteInfo(), written)
                    << InviteModel::genInviteInfo(7, platform, place, place, password, place);
            }
        }
    }
}

TEST(InviteModel, TakesTheTextFromWhereEachPlatformPutsIt) {
    InviteModel model;
    WakeupRet wakeup{.open_id = "abc",
                     .messageExt = "11-0-4-2-secret-7",
                     .extInfo = {{"other", "13-1"}, {"platformdata", "12-1-4-2-secret-7"}}};
    model.parseInviteInfo(wakeup);
    EXPECT_EQ(model.getWakeupOpenId(), "abc");
    EXPECT_FALSE(model.hasInviteInfo());

    wakeup.platform = PLATFORM_NQ;
    // The text is taken out of the wake-up as it is read, so messageExt is empty afterwards.
    model.parseInviteInfo(wakeup);
    model.parseInviteInfo(wakeup);  // now without a text, which leaves the invitation
    EXPECT_EQ(model.getInviteInfo().uin, 11u);
    EXPECT_EQ(wakeup.messageExt, "");

    // For this platform the text comes from the "platformdata" entry; the one under "other" is
    // passed over.
    wakeup.platform = PLATFORM_PIM;
    model.parseInviteInfo(wakeup);
    EXPECT_EQ(model.getInviteInfo().uin, 12u);
    EXPECT_EQ(model.getWakeupPlatform(), PLATFORM_PIM);
    EXPECT_TRUE(model.hasInviteInfo());

    model.clearWakeupInviteInfo();
    model.parseInviteInfo(wakeup);  // a replayed wake-up does not invite again
    EXPECT_FALSE(model.hasInviteInfo());
}

TEST(InviteModel, TheTableWritesItsInvitationWithTheDeploymentsPassword) {
    TestAccount account;
    LoginModel::Get()->setUin(4'000'000'000);
    Deployment::get().tablePassword = "secret";
    TarenZoneProto::TResponseSitDown answer;
    answer.nAreaID = 4;
    answer.nRoomID = 2;
    answer.nTableID = 7;
    // The answer's own password must not get into the text.
    answer.sPassword = "not this one";
    GameInfoModel table;
    table.onResponseSitDown(answer);

    const std::pair<LoginType, std::string> cases[] = {
        {LOGIN_TYPE_NQ, "4000000000-0-4-2-secret-7"},
        {LOGIN_TYPE_PIM, "4000000000-1-4-2-secret-7"},
        {LOGIN_TYPE_GUEST, "4000000000--1-4-2-secret-7"},
    };
    for (const auto& [login, text] : cases) {
        account.loginType = login;
        EXPECT_EQ(table.genInviteJoinString(), text);
    }
}
