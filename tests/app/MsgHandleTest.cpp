#include <gmock/gmock.h>

#include "core/ManageMsg.h"
#include "support/driver/Driver.h"

namespace {

TEST(MsgHandle, TextsForThePlayerOpenAMessageOnWhateverScreenIsShown) {
    Driver game({.vmOptions = {"-Xcheck:jni"}});
    game.wait(4);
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
    EXPECT_EQ(messageAfter(MSG_SHOW_TEXT), std::nullopt);
    EXPECT_FALSE(game.hasEnded());
}

}  // namespace
