/*
 * Posts messages into the game's queue and looks at what the player then sees. A message takes
 * effect only as the game runs on, so a short wait stands between each post and its check. The
 * scene name, the labels and buttons found by name, and whether the game has ended serve as
 * evidence.
 */
#include <gmock/gmock.h>

#include "core/ManageMsg.h"
#include "net/models/LoginModel.h"
#include "net/proto/LoginProto.h"
#include "support/driver/Driver.h"

namespace {

TEST(MsgHandle, TextsForThePlayerOpenAMessageOnWhateverScreenIsShown) {
    Driver game({.vmOptions = {"-Xcheck:jni"}});
    game.wait(4);
    // Gives the text of the message now on screen, or nullopt if there is none.
    const auto messageAfter = [&](MsgId id, std::string_view text = "") {
        ManageMsg::Get()->appendMsg(id, static_cast<int>(text.size()),
                                    reinterpret_cast<const unsigned char*>(text.data()));
        game.wait(0.1);
        const auto label = game.find("comm_label1");
        return label ? label->text : std::nullopt;
    };

    EXPECT_EQ(messageAfter(MSG_SHOW_TEXT, "今晚停服维护"), "今晚停服维护");
    game.tap("comm_btn1");
    EXPECT_EQ(messageAfter(MSG_NQ_NOT_INSTALLED), "您当前没有安装蓝羽，请安装后重试！");
    game.back();
    // The back key closed the last message without ending the game, and an empty text opens no new
    // one.
    EXPECT_EQ(messageAfter(MSG_SHOW_TEXT), std::nullopt);
    EXPECT_FALSE(game.hasEnded());
}

}  // namespace

namespace {

// The size is in bytes, not characters, and no terminator is counted.
void post(MsgId id, uint32_t param = 0, std::string_view text = "") {
    ManageMsg::Get()->appendMsg(id, static_cast<int>(text.size()),
                                reinterpret_cast<const unsigned char*>(text.data()), param);
}

TEST(MsgHandle, AKickOutWithTheServersTextShowsItOnTheLoginSceneAndItsButtonEndsTheGame) {
    Driver game({.vmOptions = {"-Xcheck:jni"}});
    game.wait(4);
    // The text is the data's bytes alone: what follows them in the poster's buffer is not part of it.
    const std::string buffer = "账号异常，请联系客服XYZ";
    post(MSG_KICKED_OUT, TarenZoneProto::KICK_REASON_WITH_TEXT,
         std::string_view(buffer).substr(0, buffer.size() - 3));
    game.wait(0.1);
    EXPECT_EQ(game.sceneName(), "LoginScene");
    ASSERT_TRUE(game.find("comm_label1"));
    EXPECT_EQ(game.find("comm_label1")->text, "账号异常，请联系客服");
    // Being kicked out also ends the login, not just the scene.
    EXPECT_EQ(LoginModel::Get()->getLoginStatus(), LOGIN_STATUS_NONE);
    game.tap("comm_btn1");
    game.wait(0.1);
    EXPECT_TRUE(game.hasEnded());
}

TEST(MsgHandle, AnUnknownKickReasonLeavesThePlayerWhereTheyAre) {
    Driver game({.vmOptions = {"-Xcheck:jni"}});
    game.wait(4);
    // Even with a text attached, a reason that the game does not know must not open a message.
    post(MSG_KICKED_OUT, 7, "?");
    game.wait(0.1);
    EXPECT_EQ(game.sceneName(), "LoginScene");
    EXPECT_FALSE(game.find("comm_label1"));
}

TEST(MsgHandle, AnUpdateIsOfferedOverTheLoginSceneButNotOverTheLogo) {
    Driver game({.vmOptions = {"-Xcheck:jni"}});
    // Half a second after the start the logo is still shown.
    game.wait(0.5);
    post(MSG_UPDATE_AVAILABLE);
    game.wait(0.1);
    EXPECT_FALSE(game.find("comm_btn2")) << "a prompt over the logo";
    game.wait(4);
    ASSERT_EQ(game.sceneName(), "LoginScene");
    // The offer made over the logo is not kept for later: the login scene shows a prompt only
    // after a new post.
    EXPECT_FALSE(game.find("comm_btn2"));
    post(MSG_UPDATE_AVAILABLE);
    game.wait(0.1);
    EXPECT_TRUE(game.find("comm_btn2"));
}

}  // namespace
