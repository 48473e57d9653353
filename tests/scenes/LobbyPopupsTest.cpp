/*
 * Opens the lobby's pop-ups over a running lobby and works their controls as a player would. The
 * fixture opens the lobby first, show() lays a pop-up above it and runs a frame, and describe()
 * hands CUpdateGameHelper a description as though it had been downloaded. The tests then press
 * controls by name, tap bare points or use the back key. What came of it is read from the texts on
 * screen, from wentTo, from the director and from the update helper, which is shared state and is
 * filled before the prompt that reads it.
 */
#include "net/update/CUpdateGameHelper.h"
#include "scenes/Lobby.h"
#include "scenes/lobby/PauseServiceNoticeBoardScene.h"
#include "scenes/lobby/PveMapTipsLayout.h"
#include "scenes/lobby/UpdateScene.h"
#include "scenes/lobby/XinshouTankuangScene.h"

namespace {

std::string element(const std::string& name, const std::string& text) {
    return "<" + name + ">" + text + "</" + name + ">";
}

/// The pop-ups over a lobby.
class LobbyPopups : public Lobby {
protected:
    LobbyPopups() { openLobby(); }

    // The text goes between the tags unescaped, so it must be markup already, as element() makes
    // it.
    static void describe(const std::string& app) {
        CUpdateGameHelper::Get()->onResourceAnswer(
            {.sFileName = "UpdateGame.xml",
             .sContent = element("KRO", element("xqUpdateInfoAndroid", app)),
             .sMd5 = "digest"});
    }
    template <class PopUp>
    PopUp* show(PopUp* popUp) {
        // ASSERT_TRUE cannot stand in a function that returns a value, so a null pop-up is
        // reported here and the next line guards against it.
        EXPECT_TRUE(popUp);
        if (popUp) scene()->addChild(popUp, 100);
        runFrame();
        return popUp;
    }
};

TEST_F(LobbyPopups, AForcedUpdateOffersOnlyUpdatingAndQuitting) {
    show(UpdateScene::create(true));
    EXPECT_TRUE(reads("您的版本过久，请立即更新"));
    EXPECT_FALSE(widget("comm_close"));
    // The back key is no way round a forced update: the prompt must still be there.
    backKey();
    EXPECT_TRUE(widget("comm_btn2"));
    press("comm_btn2");  // without a description there is nothing to fetch, and the prompt stays
    EXPECT_TRUE(widget("comm_btn2"));
    EXPECT_FALSE(director.hasEnded());
    press("comm_btn1");
    EXPECT_TRUE(director.hasEnded());
}

TEST_F(LobbyPopups, AnOptionalUpdateMayBePutOff) {
    describe(element("NormalUpdateComment", "新版本增加了赛事回放。"));
    for (const char* control : {"comm_btn1", "comm_close", ""}) {
        // Every way out clears this flag, so it is raised anew for each round. The empty string
        // ends at once, so *control is zero and the back key is used.
        CUpdateGameHelper::Get()->setisDecidingUpdate(true);
        show(UpdateScene::create(false));
        EXPECT_TRUE(reads("新版本增加了赛事回放。"));
        *control ? press(control) : backKey();
        EXPECT_FALSE(reads("新版本增加了赛事回放。")) << control;
        EXPECT_FALSE(CUpdateGameHelper::Get()->getisDecidingUpdate());
    }
    EXPECT_FALSE(director.hasEnded());
}

TEST_F(LobbyPopups, AnAppWithAPatchIsSentThePatch) {
    EXPECT_EQ(UpdateScene::addressFor("V1.0.1.1"), "");
    describe(element("UpdateURL", "https://example.org/app.apk") +
             element("UpdateURL2002", "https://example.org/app-2002.apk") +
             element("PatchURLV1.0.1.0", "https://example.org/0.patch") +
             element("PatchURLV1.0.1.1", "https://example.org/1.patch"));
    EXPECT_EQ(UpdateScene::addressFor("V1.0.1.1"), "https://example.org/1.patch");
    EXPECT_EQ(UpdateScene::addressFor("V1.0.1.0"), "https://example.org/0.patch");
    // Any other version gets the whole app, for the channel that it came through.
    EXPECT_EQ(UpdateScene::addressFor("V1.0.0.9"), "https://example.org/app-2002.apk");
}

/// Each control of the notice, or the back key for "".
class PausedService : public LobbyPopups, public testing::WithParamInterface<const char*> {};

TEST_P(PausedService, EndsTheAppWhateverIsTouched) {
    auto* notice = show(PauseServiceNoticeBoardScene::create("停服", "服务器维护中，预计两小时后恢复。"));
    EXPECT_TRUE(reads("服务器维护中，预计两小时后恢复。"));
    // Only the message is shown; the title given to create() is not.
    EXPECT_FALSE(reads("停服"));
    EXPECT_FALSE(director.hasEnded());
    const std::string control = GetParam();
    if (control.empty()) {
        backKey();
    } else if (control == "comm_bg2") {
        tap({5, 5});  // the dim, beside the panel
    } else {
        tap(notice->getNodeByName(control.c_str()));
    }
    EXPECT_TRUE(director.hasEnded());
}

INSTANTIATE_TEST_SUITE_P(By, PausedService, testing::Values("comm_btn1", "comm_bg2", ""));

TEST_F(LobbyPopups, AfterTheTutorialTheBeginnerIsOfferedAGameOnline) {
    // A kind that the pop-up does not know gives null rather than an empty panel.
    EXPECT_FALSE(XinshouTankuangScene::create(103));
    auto* popUp = show(XinshouTankuangScene::create(BEGINNER_POPUP_AFTER_TUTORIAL));
    // The mask takes the touches around the panel.
    tap({5, 5});
    EXPECT_TRUE(widget("tipBtn4"));
    press("Button_begin");
    EXPECT_EQ(wentTo, "");
    press("tipBtn4");
    EXPECT_EQ(wentTo, "table 1");
    EXPECT_EQ(BaseGame::zoneID, ZONE_ONLINE);
    EXPECT_EQ(kesh::decode<TarenZoneProto::TRequestSitDown>(awaitRequest(SVRCMD_SIT_DOWN)).nAreaID,
              ZONE_ONLINE);

    // The first pop-up has to go, or its tipBtn4 would still be found after the second one closes.
    popUp->removeFromParent();
    show(XinshouTankuangScene::create(BEGINNER_POPUP_AFTER_TUTORIAL));
    press("tipBtn3");
    EXPECT_FALSE(widget("tipBtn4"));
}

TEST_F(LobbyPopups, TheLevelTipGoesAtItsButtonOrWhenItsTimeIsUp) {
    // The reference keeps the tip alive once it has left the scene, so that its parent can still
    // be asked for.
    engine::RefPtr<PveMapTipsLayout> tip = PveMapTipsLayout::create();
    ASSERT_TRUE(tip);
    scene()->addChild(tip, 100);
    runFrame();
    EXPECT_TRUE(reads("通过前面的关卡后，才能进入这一关。"));
    ASSERT_TRUE(offers("close"));
    // It lies over the whole screen, so the lobby beneath cannot be touched.
    press("Button_begin");
    EXPECT_EQ(wentTo, "");
    press("close");
    EXPECT_FALSE(tip->getParent());
    EXPECT_FALSE(widget("close"));

    tip = PveMapTipsLayout::create();
    scene()->addChild(tip, 100);
    // The closing is timed here, not by create(). After 1.9 s the tip still stands; 0.2 s more
    // makes 2.1 s, which is past the 2.0 s set.
    tip->scheduleOnce(&PveMapTipsLayout::autoCloseTip, 2.0f);
    runFor(1.9);
    EXPECT_TRUE(tip->getParent());
    runFor(0.2);
    EXPECT_FALSE(tip->getParent());
}

}  // namespace
