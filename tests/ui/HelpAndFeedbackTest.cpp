// The rules and the bidding system, and the feedback form, which posts to the practice server's forum.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/Deployment.h"
#include "engine/http/HttpClient.h"
#include "engine/io/Files.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "net/models/LoginModel.h"
#include "server/PracticeServer.h"
#include "support/EngineTest.h"
#include "support/Eventually.h"
#include "support/OwnerScreen.h"
#include "support/TestAccount.h"
#include "ui/DialogIds.h"
#include "ui/popups/FeedBackScene.h"
#include "ui/popups/HelpNewScene.h"
#include "util/Utils.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Report = OwnerScreen::Report;

// Opens one pop-up over an owner screen and hands it to each test after its first frame. The owner
// is a member initialiser, so it already stands in the scene when the constructor body runs, and
// the pop-up is told its owner before it is added.
template <class PopUp>
class PopUpTest : public EngineTest {
protected:
    explicit PopUpTest(Size frame) : EngineTest(frame) {
        owner->removesPopUps = true;
        popUp = PopUp::create();
        popUp->m_pOwnerScene = owner;
        owner->addChild(popUp, 10);
        runFrame();
    }
    // Runs after every test of the derived classes, so a resource that was asked for and not found
    // fails a test even when its own checks pass.
    ~PopUpTest() override { EXPECT_THAT(files::missingResources(), IsEmpty()); }

    Widget* widget(const char* name) const { return popUp->template getNodeByName(name); }
    void press(const char* name) { tap(widget(name)); }
    // The RefPtr below keeps the pop-up alive after its owner drops it, so a closed one can still
    // be asked and is known by having no parent.
    bool isOpen() const { return popUp->getParent() != nullptr; }

    OwnerScreen* owner = add<OwnerScreen>();
    RefPtr<PopUp> popUp;
};

// Edges that touch count as enclosed, with half a unit to spare on each side for rounding: against
// an outer x of 0, an inner x of -0.4 passes and -0.6 does not.
bool encloses(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x - 0.5f && inner.maxX() <= outer.maxX() + 0.5f && inner.y >= outer.y - 0.5f &&
           inner.maxY() <= outer.maxY() + 0.5f;
}

// Help

class HelpTest : public PopUpTest<HelpNewScene>, public testing::WithParamInterface<Size> {
protected:
    HelpTest() : PopUpTest(GetParam()) {}

    /// The pages, or the rules, that can be seen.
    std::vector<std::string> shownPages() const {
        std::vector<std::string> shown;
        for (const char* name :
             {"ScrollView_1", "ImageView_1", "ImageView_2", "ImageView_3", "ImageView_4"}) {
            if (widget(name)->isDrawn() && (name[0] == 'I' ? widget("ScrollView_2")->isDrawn() : true))
                shown.push_back(name);
        }
        return shown;
    }
    std::vector<std::string> offeredButtons() const {
        std::vector<std::string> offered;
        for (const char* name : {"Button_1", "Button_2", "Button_3", "Button_4"}) {
            if (widget(name)->isDrawn() && widget(name)->isTouchEnabled()) offered.push_back(name);
        }
        return offered;
    }
    std::vector<std::string> focused() const {
        std::vector<std::string> chosen;
        for (const char* name :
             {"Button_rule", "Button_yuedingka", "Button_1", "Button_2", "Button_3", "Button_4"}) {
            if (widget(name)->isFocused() && widget(name)->isDrawn()) chosen.push_back(name);
        }
        return chosen;
    }
    bool isAtTop(const char* view) const {
        const auto* scroll = popUp->getNodeByName<ScrollView>(view);
        // y grows upwards, so at the top the upper edge of the scrolled contents meets that of the
        // view, which lies at the view's height. Half a unit is allowed for rounding.
        return std::abs(scroll->getInnerBox().maxY() - scroll->getContentSize().height) < 0.5f;
    }
    // Dragging upwards by 200 brings a lower part of the contents into view. The two seconds
    // afterwards let any leftover movement end before a position is checked.
    void scrollDown(const char* view) {
        const Rect box = widget(view)->getWorldBox();
        drag(box.centre(), box.centre() + Point{0, 200});
        runFor(2);
    }
};

TEST_P(HelpTest, TheTabsAndThePageButtonsShowOnePageAtATimeFromItsTop) {
    EXPECT_THAT(shownPages(), ElementsAre("ScrollView_1"));
    EXPECT_THAT(offeredButtons(), IsEmpty());
    EXPECT_THAT(focused(), ElementsAre("Button_rule"));

    scrollDown("ScrollView_1");
    // An assertion, because the later check that the rules are back at their top would prove
    // nothing if this drag had not moved them.
    ASSERT_FALSE(isAtTop("ScrollView_1")) << "the rules are longer than their view";
    press("Button_yuedingka");
    EXPECT_THAT(shownPages(), ElementsAre("ImageView_1"));
    EXPECT_THAT(offeredButtons(), ElementsAre("Button_1", "Button_2", "Button_3", "Button_4"));
    EXPECT_THAT(focused(), ElementsAre("Button_yuedingka", "Button_1"));

    for (const char* page : {"Button_3", "Button_2", "Button_4"}) {
        SCOPED_TRACE(page);
        scrollDown("ScrollView_2");
        EXPECT_FALSE(isAtTop("ScrollView_2"));
        press(page);
        // page[7] is the digit after "Button_", so Button_3 must bring up ImageView_3.
        EXPECT_THAT(shownPages(), ElementsAre(std::string("ImageView_") + page[7]));
        EXPECT_THAT(focused(), ElementsAre("Button_yuedingka", page));
        EXPECT_TRUE(isAtTop("ScrollView_2"));
    }

    press("Button_rule");
    EXPECT_THAT(shownPages(), ElementsAre("ScrollView_1"));
    EXPECT_THAT(offeredButtons(), IsEmpty());
    // The rules were left scrolled down when the tab changed, so being at the top shows that
    // choosing the tab again rewinds its view.
    EXPECT_TRUE(isAtTop("ScrollView_1"));
    press("Button_yuedingka");
    EXPECT_THAT(shownPages(), ElementsAre("ImageView_1")) << "the card opens at its first page again";
}

TEST_P(HelpTest, EveryPageIsWrittenTopDownWithoutOverlapsInsideThePanel) {
    const Rect panel = widget("Panel_help")->getWorldBox();
    const Rect screen = Rect::of(director.getVisibleSize());
    EXPECT_TRUE(encloses(screen, panel));
    EXPECT_NEAR(panel.centre().x, screen.centre().x, 0.5f);
    EXPECT_NEAR(panel.centre().y, screen.centre().y, 0.5f);
    EXPECT_TRUE(encloses(widget("Panel_mengBan")->getWorldBox(), screen)) << "the dimming covers the screen";

    for (const char* page : {"Panel_rules", "ImageView_1", "ImageView_2", "ImageView_3", "ImageView_4"}) {
        SCOPED_TRACE(page);
        const Widget* sheet = widget(page);
        const Rect sheetBox = sheet->getWorldBox();
        // Without this floor a sheet that lost its paragraphs would pass, since the loop below
        // would have nothing to check.
        ASSERT_GE(sheet->getChildren().size(), 6);
        // Holds the lower edge of the paragraph before, starting with the sheet's top. On a sheet
        // whose top is at 600, a first paragraph from 560 to 590 fits and lowers the limit to 560,
        // which the next one may touch but not cross.
        float above = sheetBox.maxY();
        for (const Node* paragraph : sheet->getChildren()) {
            const Rect box = paragraph->getWorldBox();
            EXPECT_GT(box.height, 20) << static_cast<const Text*>(paragraph)->getString();
            EXPECT_LE(box.maxY(), above) << static_cast<const Text*>(paragraph)->getString();
            EXPECT_TRUE(encloses(sheetBox, box));
            above = box.y;
        }
        EXPECT_LT(sheetBox.maxY() - above, sheetBox.height) << "the sheet ends below its last paragraph";
    }
    // The rules open at their top, where the first heading shows.
    const Rect view = widget("ScrollView_1")->getWorldBox();
    const Rect first = widget("Panel_rules")->getChildren().front()->getWorldBox();
    EXPECT_TRUE(encloses(view, first));
}

TEST_P(HelpTest, CloseAndTheBackKeyReportAndTapsOutsideThePanelReachNothing) {
    // The point lies in the corner of the screen, outside the panel. The pop-up has to swallow the
    // tap: it may neither report nor let the owner underneath count it.
    tap(Point{3, 3});
    EXPECT_THAT(owner->reports, IsEmpty());
    EXPECT_EQ(owner->taps, 0);

    EXPECT_EQ(popUp->onKeyBackReleased(), 1);
    EXPECT_THAT(owner->reports, ElementsAre(Report{DLG_EVT_POPUP_BACK, -1}));
    EXPECT_FALSE(isOpen());

    // The back key has closed the first pop-up, so the close button needs a new one, set up as the
    // fixture does it. The old report is cleared to keep it out of the exact match below.
    popUp = HelpNewScene::create();
    popUp->m_pOwnerScene = owner;
    owner->addChild(popUp, 10);
    owner->reports.clear();
    runFrame();
    press("Button_close");
    EXPECT_THAT(owner->reports, ElementsAre(Report{DLG_EVT_POPUP_CLOSE, -1}));
}

// As wide as a phone gets, and as high as a tablet.
INSTANTIATE_TEST_SUITE_P(Screens, HelpTest, testing::Values(Size{1136, 640}, Size{1024, 768}));

// Feedback

namespace fs = std::filesystem;

// Reads one JSON document per line. A file that does not exist yet gives an empty list, which lets
// posted() poll before the first post arrives; a line that is not JSON throws.
std::vector<nlohmann::json> linesOf(const fs::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

class FeedbackTest : public PopUpTest<FeedBackScene> {
protected:
    // The base class has already opened the form when these settings are made, so posts reach the
    // practice server only if the form looks the address up when it sends. The port comes from the
    // running server, which is a member and therefore ready before this body.
    FeedbackTest() : PopUpTest(Size{1136, 640}) {
        Deployment::get().forumUrl = "http://127.0.0.1:" + std::to_string(server.httpPort());
        Deployment::get().refererBase = "http://127.0.0.1/feedback";
        LoginModel::Get()->setLoginStatus(LOGIN_STATUS_LOGGED_IN);
        LoginModel::Get()->setUin(10001);
    }
    // The body runs before the members are destroyed, so the client stops while the server and its
    // folder still exist. The folder is declared before the server and so outlives it.
    ~FeedbackTest() override { HttpClient::shutdown(); }

    // Pressing the field opens it for typing, and the posted text is delivered in the next frame.
    // It is added to what the field already holds.
    void type(const std::string& text) {
        press("textfield");
        director.post(TextInput{text});
        runFrame();
    }
    /// The thanks, or the request for a text, is a message that the player closes.
    void closeMessage() {
        auto* dialog = dynamic_cast<BaseScene*>(popUp->getChildren().back().get());
        ASSERT_TRUE(dialog);
        tap(dialog->getNodeByName("comm_btn1"));
        // The dialog may be gone by now, so it is only looked for, not asked.
        const auto& left = popUp->getChildren();
        EXPECT_TRUE(
            std::none_of(left.begin(), left.end(), [&](const auto& child) { return child.get() == dialog; }));
    }
    std::string fieldText() const { return popUp->getNodeByName<Text>("textfield")->getString(); }
    /// The text of the newest dialog on the form, or "" when there is none.
    std::string dialogText() const {
        for (auto child = popUp->getChildren().rbegin(); child != popUp->getChildren().rend(); ++child) {
            if (auto* dialog = dynamic_cast<BaseScene*>(child->get()))
                return dialog->getNodeByName<Text>("comm_label1")->getString();
        }
        return "";
    }
    // The outcome of the wait is dropped, so after a timeout the caller gets fewer lines than it
    // asked for and has to check the count itself.
    std::vector<nlohmann::json> posted(std::size_t count) {
        const fs::path file = fs::path(data.path()) / "feedback.jsonl";
        eventually([&] { return linesOf(file).size() >= count; });
        return linesOf(file);
    }

    TestAccount account;
    TempFolder data;
    practice::PracticeServer server{{.dataFolder = data.path()}};
};

TEST_F(FeedbackTest, AThankedPostIsSentEvenWhenTheFormClosesAtOnce) {
    // The & and = have a meaning of their own in URL-encoded data, yet the text has to arrive with
    // both as typed.
    type("叫牌提示很好用 & 希望加上计分=IMP 的说明");
    press("sendButton");
    EXPECT_EQ(dialogText(), "感谢您对朵朵桥牌的支持！");
    EXPECT_EQ(fieldText(), "");
    closeMessage();

    // Sent, thanked for, and the form destroyed, before the post has had a moment to go out.
    type("第二条");
    // The handler is called directly, so that no frames of a simulated tap come between sending
    // and removal. Both references then have to go, the owner's and the test's, for the form to be
    // destroyed.
    popUp->touchedEvent(widget("sendButton"), TouchEventType::Ended);
    EXPECT_EQ(dialogText(), "感谢您对朵朵桥牌的支持！");
    popUp->removeFromParent();
    popUp = nullptr;

    std::vector<nlohmann::json> lines = posted(2);
    ASSERT_EQ(lines.size(), 2);
    // They went side by side, so either may have come first.
    const auto isSecond = [](const nlohmann::json& line) {
        return line["text"].get<std::string>().starts_with("Pim:10001\n\nContent:\n第二条\n");
    };
    ASSERT_EQ(std::ranges::count_if(lines, isSecond), 1);

    const std::string device = Utils::getDeviceName();
    const nlohmann::json& first = isSecond(lines[0]) ? lines[1] : lines[0];
    EXPECT_EQ(first["title"], "27_V1.0.1.1_" + device);
    EXPECT_EQ(first["text"], "Pim:10001\n\nContent:\n叫牌提示很好用 & 希望加上计分=IMP 的说明\nChannel:" +
                                 std::to_string(Utils::getChannel()) +
                                 "\nGameVersion:V1.0.1.1\nPlatform:" + device + "\nGameID:27\n");
    EXPECT_EQ(first["info"], device);
    EXPECT_EQ(first["referer"], "http://127.0.0.1/feedback/27/64/0");
}

TEST_F(FeedbackTest, AnEmptyFieldIsAskedForAndSendsNothing) {
    press("sendButton");
    EXPECT_EQ(dialogText(), "请输入内容！");
    EXPECT_TRUE(HttpClient::isIdle());
    closeMessage();

    // Decoding once too often would turn the plus and the %20 into spaces. The single line in the
    // file also confirms that the empty attempt before it sent nothing.
    type("+ 和 %20 原样保留");
    press("sendButton");
    const std::vector<nlohmann::json> lines = posted(1);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_NE(lines[0]["text"].get<std::string>().find("Content:\n+ 和 %20 原样保留\n"), std::string::npos)
        << lines[0]["text"];
}

TEST_F(FeedbackTest, CloseAndTheBackgroundFirstTakeTheKeyboardAway) {
    type("一半");
    const Rect background = widget("image_bg")->getWorldBox();
    tap(background.origin() + Point{40, 40});
    EXPECT_EQ(director.getKeyboardClient(), nullptr);
    EXPECT_TRUE(isOpen());

    type("又一半");
    // While the keyboard is up, the close button only takes it away: the form reports nothing and
    // keeps its text. With the keyboard gone, the back key below does report.
    press("common_close");
    EXPECT_EQ(director.getKeyboardClient(), nullptr);
    EXPECT_THAT(owner->reports, IsEmpty());
    EXPECT_EQ(fieldText(), "一半又一半");

    EXPECT_EQ(popUp->onKeyBackReleased(), 1);
    EXPECT_THAT(owner->reports, ElementsAre(Report{DLG_EVT_POPUP_BACK, -1}));
    EXPECT_EQ(owner->taps, 0);
}

TEST_F(FeedbackTest, TheAccountLineNamesThePlatformOfALogin) {
    // The status is weighed before the type: an NQ login still under way counts as no login. A
    // completed login of type NONE gets no account line at all, so its text starts straight with
    // "Content:".
    const struct {
        LoginStatus status;
        LoginType type;
        std::string line;
    } cases[] = {
        {LOGIN_STATUS_NONE, LOGIN_TYPE_PIM, "NO Login\n\n"},
        {LOGIN_STATUS_LOGGING_IN, LOGIN_TYPE_NQ, "NO Login\n\n"},
        {LOGIN_STATUS_LOGGED_IN, LOGIN_TYPE_PIM, "Pim:10001\n\n"},
        {LOGIN_STATUS_LOGGED_IN, LOGIN_TYPE_NQ, "Nq:10001\n\n"},
        {LOGIN_STATUS_GUEST, LOGIN_TYPE_GUEST, "GUEST:10001\n\n"},
        {LOGIN_STATUS_LOGGED_IN, LOGIN_TYPE_NONE, ""},
    };
    for (const auto& each : cases) {
        LoginModel::Get()->setLoginStatus(each.status);
        account.loginType = each.type;
        EXPECT_TRUE(FeedBackScene::feedbackBody("好").starts_with(each.line + "Content:\n好\n"))
            << each.status << " " << each.type;
    }
}

}  // namespace
