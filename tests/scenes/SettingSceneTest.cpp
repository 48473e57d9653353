// The settings panel: the switches and what they keep, the account line, and what it reports to its owner.

#include "engine/io/Files.h"
#include "engine/io/SettingsStore.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "net/models/InviteModel.h"
#include "net/models/LoginModel.h"
#include "net/models/PlayerInfoModel.h"
#include "scenes/common/SettingScene.h"
#include "support/EngineTest.h"
#include "ui/DialogIds.h"
#include "util/sound/SoundManager.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Report = std::pair<int, int>;

// Records each notification in the order it comes, unfiltered, so a test can compare the whole
// list and also notice a report too many.
class Owner : public BaseScene {
public:
    void notifyEvent(BaseScene*, int event, int result) override { reports.emplace_back(event, result); }

    std::vector<Report> reports;
};

class SettingSceneTest : public EngineTest {
protected:
    // Runs after each test of this fixture and fails it if a resource was asked for and not found,
    // whatever the test itself was about.
    ~SettingSceneTest() override { EXPECT_THAT(files::missingResources(), IsEmpty()); }

    // Replaces a panel that is still open. The owner is set before the panel enters the scene, and
    // the reports are cleared last, so a test sees only what its own actions cause. Call logIn()
    // first if the account line matters.
    void open(bool canChangePim = true) {
        if (panel) panel->removeFromParent();
        panel = SettingScene::create(canChangePim);
        panel->m_pOwnerScene = owner;
        owner->addChild(panel, 10);
        runFor(0.5);  // it grows into view
        owner->reports.clear();
    }
    Widget* widget(const char* name) const { return panel->getNodeByName(name); }
    void press(const char* name) { tap(widget(name)); }
    bool isOn(const char* box) const { return panel->getNodeByName<CheckBox>(box)->isSelected(); }
    // The RefPtr keeps a closed panel alive, so a non-null pointer says nothing about being open.
    // Having a parent does.
    bool isOpen() const { return panel && panel->getParent(); }
    std::string nick() const { return panel->getNodeByName<Text>("Label_nick")->getString(); }

    void logIn(LoginStatus status, const std::string& name) {
        LoginModel::Get()->setLoginStatus(status);
        TarenCommProto::TPlayerInfo me;
        me.sName = name;
        PlayerInfoModel::Get()->setPlayerInfoData(&me);
    }

    Owner* owner = add<Owner>();
    RefPtr<SettingScene> panel;
};

TEST_F(SettingSceneTest, AFirstStartHasEverythingOnAtHalfVolume) {
    // The field itself starts out false; the default of true comes only from loadSettingData().
    // Code that reads it earlier gets the wrong answer.
    EXPECT_FALSE(SettingScene::vibrate) << "before the first load";
    SettingScene::loadSettingData();
    EXPECT_TRUE(SettingScene::bgSound && SettingScene::effectSound && SettingScene::vibrate);
    EXPECT_TRUE(SettingScene::showLine && SettingScene::saveData && SettingScene::consultTime);
    EXPECT_TRUE(SettingScene::bgSoundAndEffect && SettingScene::goTips);
    EXPECT_FLOAT_EQ(GetBackgoundMusicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(GetSoundEffectVolume(), 0.5f);
    EXPECT_TRUE(PlayerSettings::get().vibrate) << "the panel's settings are the player's";

    open();
    EXPECT_TRUE(isOn("CheckBox_1") && isOn("CheckBox_2") && isOn("CheckBox_3"));
    EXPECT_EQ(panel->getNodeByName<Text>("Label_banben")->getString(), "V1.0.1.1");
}

TEST_F(SettingSceneTest, EachSwitchIsKeptAtOnceAndTheOwnerHearsWhenBothSoundsAgree) {
    open();
    // The steps build on each other, starting with everything on. Effects off alone is a mixed
    // state and reports nothing; music off as well makes both agree, so ALL_SOUND_OFF follows. The
    // vibration switch repeats that report because the sounds still agree. Effects on is mixed
    // again, and music on completes ALL_SOUND_ON.
    const struct {
        const char* box;
        std::vector<Report> reports;
        float music, effects;
    } steps[] = {
        {"CheckBox_2", {}, 0.5f, 0},
        {"CheckBox_1", {{DLG_EVT_ALL_SOUND_OFF, -1}}, 0, 0},
        {"CheckBox_3", {{DLG_EVT_ALL_SOUND_OFF, -1}}, 0, 0},  // it is said after every switch
        {"CheckBox_2", {}, 0, 0.5f},
        {"CheckBox_1", {{DLG_EVT_ALL_SOUND_ON, -1}}, 0.5f, 0.5f},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.box);
        press(step.box);
        EXPECT_EQ(std::exchange(owner->reports, {}), step.reports);
        EXPECT_FLOAT_EQ(GetBackgoundMusicVolume(), step.music);
        EXPECT_FLOAT_EQ(GetSoundEffectVolume(), step.effects);
        // The fallback is true, so a key that was never written would read as on. The steps that
        // switch something off are the ones that prove it was stored.
        EXPECT_EQ(SettingsStore::getBool("bgSound", true), isOn("CheckBox_1"));
        EXPECT_EQ(SettingsStore::getBool("effectSound", true), isOn("CheckBox_2"));
        EXPECT_EQ(SettingsStore::getBool("cs_vibrate", true), isOn("CheckBox_3"));
        EXPECT_EQ(SettingScene::bgSound, isOn("CheckBox_1"));
        EXPECT_EQ(SettingScene::effectSound, isOn("CheckBox_2"));
    }
    EXPECT_FALSE(SettingScene::vibrate);

    press("CheckBox_2");
    EXPECT_TRUE(SettingScene::bgSoundAndEffect) << "a mixed state keeps the last agreement";
    // Memory is made to contradict the store, where the last press left false. Loading has to
    // overwrite the field and bring the volume to 0 as well.
    SettingScene::effectSound = true;  // as another run would load it
    SettingScene::loadSettingData();
    EXPECT_FALSE(SettingScene::effectSound);
    EXPECT_FALSE(SettingScene::vibrate);
    EXPECT_FLOAT_EQ(GetSoundEffectVolume(), 0);
    open();
    EXPECT_TRUE(isOn("CheckBox_1"));
    EXPECT_FALSE(isOn("CheckBox_2") || isOn("CheckBox_3"));
}

TEST_F(SettingSceneTest, TheAccountSwitchIsOfferedOnlyToWhoCanUseIt) {
    // A guest is offered the switch even when canChangePim is false, while a logged-in user needs
    // it to be true. In the first two states it does not help, and a status text replaces the name
    // although the model holds one.
    const struct {
        LoginStatus status;
        bool canChangePim;
        std::string nick;
        bool offered;
    } cases[] = {
        {LOGIN_STATUS_NONE, true, "未登录", false},   {LOGIN_STATUS_LOGGING_IN, true, "正在登录", false},
        {LOGIN_STATUS_LOGGED_IN, true, "小梅", true}, {LOGIN_STATUS_LOGGED_IN, false, "小梅", false},
        {LOGIN_STATUS_GUEST, false, "小梅", true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.status << " " << each.canChangePim);
        logIn(each.status, "小梅");
        open(each.canChangePim);
        EXPECT_EQ(nick(), each.nick);
        EXPECT_TRUE(widget("Label_nick")->isDrawn());
        EXPECT_EQ(widget("Button_change")->isBright(), each.offered);
        press("Button_change");
        const std::vector<Report> switched = {{0, DLG_RESULT_SWITCH_ACCOUNT}};
        // A dimmed button must also ignore the tap, so the expected list is empty there.
        EXPECT_EQ(owner->reports, each.offered ? switched : std::vector<Report>{});
    }

    // Of the 20 characters the first 15 are kept and three dots added. The box check then makes
    // sure that the shortened name ends before the button begins.
    logIn(LOGIN_STATUS_LOGGED_IN, "一二三四五六七八九十一二三四五六七八九十");
    open();
    EXPECT_EQ(nick(), "一二三四五六七八九十一二三四五...");
    EXPECT_LE(widget("Label_nick")->getWorldBox().maxX(), widget("Button_change")->getWorldBox().x);

    panel->getGameState(false);
    EXPECT_FALSE(widget("Button_change")->isDrawn()) << "as a table has it";
}

TEST_F(SettingSceneTest, TheSwitchDropsAWaitingInvitationBeforeTheOwnerLogsOut) {
    logIn(LOGIN_STATUS_LOGGED_IN, "小梅");
    // The invitation and the wake-up id are stored through separate calls, and the switch has to
    // clear both.
    InviteModel::Get()->fromString("7-1-4-2-pw-3");
    InviteModel::Get()->setWakeupOpenId("other");
    open();
    press("Button_change");
    EXPECT_THAT(owner->reports, ElementsAre(Report{0, DLG_RESULT_SWITCH_ACCOUNT}));
    EXPECT_FALSE(InviteModel::Get()->hasInviteInfo());
    EXPECT_EQ(InviteModel::Get()->getWakeupOpenId(), "");
}

TEST_F(SettingSceneTest, HelpAndFeedbackAreReportedAndCloseOrBackRemoveThePanel) {
    // The button and the background behind it must give the same report. The last three controls
    // do nothing, so a tap on the dimmed area beside the panel does not close it.
    const struct {
        const char* control;
        std::vector<Report> reports;
    } cases[] = {
        {"Button_helpIn", {{DLG_EVT_OPEN_HELP, -1}}},
        {"bangzhu_bg", {{DLG_EVT_OPEN_HELP, -1}}},
        {"Button_yiJian", {{DLG_EVT_OPEN_FEEDBACK, -1}}},
        {"yijianFanKui_bg", {{DLG_EVT_OPEN_FEEDBACK, -1}}},
        {"Button_buLuo", {}},
        {"bangzhu_bg_Copy0", {}},
        {"Panel_mengBan", {}},
    };
    open();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.control);
        press(each.control);
        EXPECT_EQ(std::exchange(owner->reports, {}), each.reports);
        EXPECT_TRUE(isOpen());
    }

    press("Button_close");
    EXPECT_FALSE(isOpen());
    open();
    EXPECT_EQ(panel->onKeyBackReleased(), 1);
    EXPECT_FALSE(isOpen());
    // The open() above has emptied the list, so this speaks for the back key alone.
    EXPECT_THAT(owner->reports, IsEmpty());

    SettingScene::m_bShow = true;
    // The field is changed without touching the switch, so nothing has stored it yet. The panel
    // has already left its parent, and dropping this last reference destroys it; that must both
    // reset m_bShow and write the settings.
    SettingScene::vibrate = false;
    panel = nullptr;
    EXPECT_FALSE(SettingScene::m_bShow);
    EXPECT_FALSE(SettingsStore::getBool("cs_vibrate", true)) << "closing saves";
}

class SettingScreens : public EngineTest, public testing::WithParamInterface<Size> {
protected:
    // The screen size has to reach the base constructor, because the engine is set up there,
    // before the test body runs.
    SettingScreens() : EngineTest(GetParam()) {}
};

TEST_P(SettingScreens, ThePanelHoldsInTheMiddleAndDimsTheRest) {
    auto* owner = add<Owner>();
    RefPtr<SettingScene> panel = SettingScene::create(true);
    owner->addChild(panel, 10);
    runFor(0.5);
    const Rect screen = Rect::of(director.getVisibleSize());
    const Rect box = panel->getNodeByName("Panel_set")->getWorldBox();
    EXPECT_NEAR(box.centre().x, screen.centre().x, 0.5f);
    EXPECT_NEAR(box.centre().y, screen.centre().y, 0.5f);
    // Two opposite corners are enough, as both boxes are upright rectangles. For the dimming the
    // test is turned round: it has to contain the screen.
    EXPECT_TRUE(screen.contains(box.origin()) && screen.contains({box.maxX(), box.maxY()}));
    const Rect dim = panel->getNodeByName("Panel_mengBan")->getWorldBox();
    EXPECT_TRUE(dim.contains(screen.origin()) && dim.contains({screen.maxX(), screen.maxY()}));
}

// The shapes run from 4:3 (960 by 720) through about 16:9 to nearly 2.17:1 (1386 by 640), so a
// layout fixed to one ratio would show.
INSTANTIATE_TEST_SUITE_P(Screens, SettingScreens,
                         testing::Values(Size{1136, 640}, Size{1280, 720}, Size{1386, 640}, Size{960, 720}));

}  // namespace
