// The panel of a table's viewers, which mutes their chat; and what the table keeps of the board game.

#include <filesystem>

#include "engine/http/HttpClient.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "net/proto/TableProto.h"
#include "scenes/OnlineTable.h"
#include "support/LoopbackHttpServer.h"
#include "util/Utils.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kPanelTag = 1025;
constexpr int kBannerTag = 9527;
constexpr int kWaitingHeadTag = 100;
constexpr uint32_t kCached = 600, kFetched = 601, kMuted = 602;

// Works the panel by taps and the chat by pushed notifications. Row 0 of the list is the header,
// and rows 1 to 3 follow the order of vecViewerInfos: kCached, whose head is on disk beforehand,
// kFetched, whose head comes from the loopback server, and kMuted, who arrives already muted.
class Lookers : public OnlineTable {
protected:
    Lookers() {
        Routes::get().openPlayerPanel = [this](BaseScene&, const TPlayerInfo& player, bool withActions) {
            opened.push_back(player.sName + (withActions ? ", with actions" : ""));
        };
        const auto resources = std::filesystem::canonical("/proc/self/exe").parent_path() / "../resources";
        // copy_file throws if the target exists, so the cache must not hold this picture when a
        // test starts.
        std::filesystem::copy_file(resources / "defaultHead.png", Utils::getCachePath(cachedUrl));
        // The reply is held until fetchHeads releases it, which gives a test time to see the row
        // while its picture is on the way.
        http.reply("/fetched.png", {.body = files::read("common/panel.png").value(), .held = true});
    }

    void sitDownWithViewers(bool withViewers = true) {
        open();
        TarenZoneProto::TResponseSitDown table = fullTable();
        if (withViewers) {
            table.vecViewerInfos = {
                {.tUserID = {.uUin = kCached}, .sName = "路过的看客", .sHeadUrl = cachedUrl},
                {.tUserID = {.uUin = kFetched}, .sName = "新来的看客", .sHeadUrl = http.url("/fetched.png")},
                {.tUserID = {.uUin = kMuted}, .sName = "吵闹的看客", .bMask = true}};
        }
        answer(SVRCMD_SIT_DOWN, table);
    }

    TableScene& table() const { return dynamic_cast<TableScene&>(*scene()); }
    Widget* panel() const { return dynamic_cast<Widget*>(scene()->getChildByTag(kPanelTag)); }
    /// The header, then a row for each viewer.
    std::vector<Widget*> rows() const {
        // A closed panel gives an empty list instead of a null access, so a test may call this
        // after hideViews.
        auto* list = panel() ? panel()->seek<ListView>("lv_lookers") : nullptr;
        return list ? list->getItems() : std::vector<Widget*>{};
    }
    // Row 0 gives the mute-all button, since the header uses the same name for it. at() throws for
    // a row that is not there, as with a closed panel.
    Button* muteButton(std::size_t row) const { return rows().at(row)->seek<Button>("btn_state"); }
    static bool shows(const Button* button, const char* picture) {
        return button->isVisible() && button->getPicture() == loadPicture(picture);
    }
    static std::vector<Sprite*> heads(const Widget* row) {
        std::vector<Sprite*> found;
        for (const RefPtr<Node>& child : row->getChildren()) {
            if (auto* head = dynamic_cast<Sprite*>(child.get())) found.push_back(head);
        }
        return found;
    }
    void fetchHeads() {
        http.release();
        // The comma operator runs a frame and then yields isIdle, so the scene keeps moving while
        // the download is awaited.
        EXPECT_TRUE(eventually([this] { return runFrame(), HttpClient::isIdle(); }));
        runFrame();
    }

    void says(uint32_t speaker, const std::string& text) {
        server.push({.iType = TarenCommProto::MSG_TYPE_NOTIFY, .iCmd = SVRCMD_TALK_ON_TABLE},
                    kesh::encode(TarenZoneProto::TNotifyTalkOnTable{.lSpeakerUin = speaker, .sText = text}));
        settle();
    }
    /// The banner that shows, and the rest of them when they have had their time.
    std::vector<std::string> banners() {
        std::vector<std::string> seen;
        // Reading a banner and then letting 3.1 seconds pass gives the banners in the order they
        // show. The loop ends once none is left; one that outlasted the wait would be listed
        // twice.
        while (Node* shown = scene()->getChildByTag(kBannerTag)) {
            seen.push_back(shown->seek<Text>("label_talk")->getString());
            runFor(3.1);
        }
        return seen;
    }

    LoopbackHttpServer http;
    const std::string cachedUrl = "http://127.0.0.1:9/heads/cached.png";
    std::vector<std::string> opened;
};

TEST_F(Lookers, ThePanelListsTheViewersWithTheirHeadsAndOpensTheirCards) {
    sitDownWithViewers();
    table().showViews();
    ASSERT_TRUE(panel());
    EXPECT_FALSE(panel()->seek<Widget>("image_empty")->isVisible());
    ASSERT_EQ(rows().size(), 4);
    EXPECT_EQ(rows()[0]->seek<Text>("label_num")->getString(), "3");
    EXPECT_TRUE(shows(muteButton(0), "shut_up_all.png"));
    EXPECT_EQ(rows()[2]->seek<Text>("label_name")->getString(), "新来的看客");
    EXPECT_TRUE(shows(muteButton(1), "shut_up.png"));
    EXPECT_TRUE(shows(muteButton(3), "no_shut_up.png")) << "a muted viewer's button lets them speak again";

    const std::vector<Sprite*> cached = heads(rows()[1]);
    ASSERT_EQ(cached.size(), 1) << "a cached head shows at once";
    EXPECT_NE(cached[0]->getTag(), kWaitingHeadTag);
    // This pointer is used again after the fetch, so the head must change within the row, without
    // the list being rebuilt.
    Widget* fetching = rows()[2];
    ASSERT_EQ(heads(fetching).size(), 1);
    const Picture placeholder = heads(fetching)[0]->getPicture();
    EXPECT_EQ(heads(fetching)[0]->getTag(), kWaitingHeadTag) << "the default head waits for the picture";
    fetchHeads();
    ASSERT_EQ(heads(fetching).size(), 1);
    EXPECT_NE(heads(fetching)[0]->getTag(), kWaitingHeadTag);
    EXPECT_NE(heads(fetching)[0]->getPicture(), placeholder);
    EXPECT_EQ(heads(fetching)[0]->getPosition(), heads(rows()[1])[0]->getPosition());

    tap(rows()[2]->seek<Widget>("image_button"));
    // The bare name shows that the card was opened with withActions false; otherwise the route
    // would have added its suffix.
    EXPECT_THAT(opened, ElementsAre("新来的看客"));
}

TEST_F(Lookers, AHeadThatArrivesAfterThePanelClosedIsIgnored) {
    sitDownWithViewers();
    table().showViews();
    // The reference keeps the row alive once the panel is closed, so that its children can be
    // examined after the late picture has come.
    const RefPtr<Widget> fetching(rows().at(2));
    table().hideViews();
    EXPECT_FALSE(panel());
    fetchHeads();
    ASSERT_EQ(heads(fetching.get()).size(), 1);
    EXPECT_EQ(heads(fetching.get())[0]->getTag(), kWaitingHeadTag);

    table().showViews();
    EXPECT_NE(heads(rows().at(2))[0]->getTag(), kWaitingHeadTag) << "the picture is in the cache by now";
}

TEST_F(Lookers, WithNobodyWatchingThePanelSaysSo) {
    sitDownWithViewers(false);
    table().showViews();
    ASSERT_TRUE(panel());
    EXPECT_TRUE(panel()->seek<Widget>("image_empty")->isVisible());
    // With no viewers even the header row is left out.
    EXPECT_THAT(rows(), IsEmpty());
}

TEST_F(Lookers, AMutedViewersLinesAreDroppedAndAnUnmutedOnesShowAsABanner) {
    sitDownWithViewers();
    table().showViews();
    // Each tap flips one mark: row 1 goes from speaking to muted, row 3 from muted to speaking.
    tap(muteButton(1));
    tap(muteButton(3));
    EXPECT_TRUE(shows(muteButton(1), "no_shut_up.png"));
    EXPECT_TRUE(shows(muteButton(3), "shut_up.png"));
    says(kCached, "看我的");
    says(kMuted, "我又能说话了");
    EXPECT_THAT(banners(), ElementsAre("吵闹的看客：我又能说话了"));
}

TEST_F(Lookers, MutingAllSilencesEveryViewerUntilItIsTurnedOff) {
    sitDownWithViewers();
    table().showViews();
    // This viewer is muted singly first, to show at the end that turning mute-all off clears such
    // marks too.
    tap(muteButton(1));
    tap(muteButton(0));
    EXPECT_TRUE(shows(muteButton(0), "no_shut_up_all.png"));
    for (std::size_t row = 1; row <= 3; ++row) EXPECT_FALSE(muteButton(row)->isVisible()) << row;
    // The rows' buttons are hidden now, so the call is made directly, with null for its second
    // argument. kMuted came with bMask true, and the mark must still be true afterwards.
    table().lookers().switchMute(kMuted, nullptr);
    EXPECT_TRUE(GameInfoModel::Get()->getViewerInfo(kMuted)->bMask) << "one viewer's mark waits for mute-all";
    for (const uint32_t viewer : {kCached, kFetched, kMuted}) says(viewer, "有人吗");
    EXPECT_THAT(banners(), IsEmpty());

    table().hideViews();
    table().showViews();
    EXPECT_TRUE(shows(muteButton(0), "no_shut_up_all.png")) << "the panel remembers";
    EXPECT_FALSE(muteButton(2)->isVisible());

    tap(muteButton(0));
    EXPECT_TRUE(shows(muteButton(0), "shut_up_all.png"));
    for (std::size_t row = 1; row <= 3; ++row) EXPECT_TRUE(shows(muteButton(row), "shut_up.png")) << row;
    says(kCached, "终于");
    says(kMuted, "好");
    EXPECT_THAT(banners(), ElementsAre("路过的看客：终于", "吵闹的看客：好"))
        << "even the viewers muted one by one may speak again";
}

TEST_F(Lookers, TheBackKeyTheMenuAndATouchBesideThePanelCloseIt) {
    sitDownWithViewers();
    // Each way is tried on a freshly opened panel, and the touch on the panel's middle comes
    // first, so a close is known to come from the way under test.
    for (const auto& close : std::vector<std::function<void()>>{
             [&] { pressBack(); },
             [&] { press("Button_menu"); },
             [&] {
                 tap(panel()->seek<Widget>("panel_gamelookers_bk")->getWorldBox().origin() + Point{10, 10});
             },
         }) {
        table().showViews();
        ASSERT_TRUE(panel());
        tap(panel()->seek<Widget>("panel_gamelookers")->getWorldBox().centre());
        EXPECT_TRUE(panel()) << "a touch on the panel itself keeps it";
        close();
        EXPECT_FALSE(panel());
    }
    EXPECT_TRUE(wentTo.empty()) << "the back key closed only the panel";
}

// The board game's hooks

TEST_F(Lookers, SquaresAndTakeBacksGoByTheUsersSeat) {
    struct Case {
        SeatId seat;
        opoint shown;
        int takeBacks;
    };
    // The same calls are made from two seats. In seat 1 the square {3, 4} stays as it is and the
    // first count, 1, is the user's; in seat 0 it becomes {7, 7} and the second count, 2, applies.
    // After animationEnded both stand at 3.
    for (const Case& each : {Case{kMe, {3, 4}, 1}, Case{0, {7, 7}, 2}}) {
        open();
        TarenZoneProto::TResponseSitDown seated = fullTable();
        seated.nSeatID = each.seat;
        answer(SVRCMD_SIT_DOWN, seated);
        opoint shown;
        const opoint square{3, 4};
        table().changePoint(&shown, &square);
        EXPECT_EQ(shown, each.shown) << each.seat;
        table().playerRegretTimes(1, 2);
        EXPECT_EQ(table().regretTimes(), each.takeBacks) << each.seat;
        table().animationEnded();
        EXPECT_EQ(table().regretTimes(), 3);
    }
}

TEST_F(Lookers, TheBoardGamesDialogsCloseOnTheirAnswers) {
    constexpr const char* kOffer = "对方请求和棋";
    constexpr const char* kWaiting = "对方正考虑是否同意，请稍等...";
    struct Case {
        bool offered;  // a peer's offer is open first
        int event, result;
        const char* shown;  // what is open afterwards
    };
    // Each row is one event and its result. For 201, the second button puts up the wait, a
    // dismissal closes an open offer and the first button leaves it; for 204, the first button and
    // a timeout close the offer, but a dismissal does not.
    const Case cases[] = {
        {false, 201, DLG_RESULT_BUTTON2, kWaiting}, {true, 201, DLG_RESULT_DISMISS, ""},
        {true, 201, DLG_RESULT_BUTTON1, kOffer},    {true, 202, DLG_RESULT_BUTTON2, ""},
        {true, 202, DLG_RESULT_DISMISS, ""},        {true, 204, DLG_RESULT_BUTTON1, ""},
        {true, 205, DLG_RESULT_BUTTON2, ""},        {true, 204, DLG_RESULT_TIMEOUT, ""},
        {true, 204, DLG_RESULT_DISMISS, kOffer},
    };
    sitDownWithViewers(false);
    for (const Case& each : cases) {
        if (each.offered) table().otherPlyPeace();
        table().notifyEvent(nullptr, each.event, each.result);
        runFrame();
        // The expected text is compared by address, which works because the rows use the two
        // constants themselves. The empty text equals neither, so both dialogs must then be
        // closed.
        EXPECT_EQ(reads(kOffer), each.shown == kOffer) << each.event << " " << each.result;
        EXPECT_EQ(reads(kWaiting), each.shown == kWaiting) << each.event << " " << each.result;
        if (reads(kWaiting)) {
            table().notifyEvent(nullptr, 203, DLG_RESULT_BUTTON2);
            runFrame();
            EXPECT_TRUE(reads(kWaiting)) << "the wait ends only with its own answer";
            table().notifyEvent(nullptr, 203, DLG_RESULT_DISMISS);
            runFrame();
            EXPECT_FALSE(reads(kWaiting));
        }
        // Closes an offer that the case left open, as the third and the last do, so that the next
        // one starts with none.
        table().notifyEvent(nullptr, 204, DLG_RESULT_BUTTON1);
    }
}

TEST_F(Lookers, ATakeBackAnsweredOnTheOpponentsTimeStartsTheUsersClock) {
    sitDownWithViewers(false);
    table().regretOneMove(0, 0);
    runFrame();
    EXPECT_TRUE(reads("对方拒绝悔棋"));
    // A first argument of 0 reported a refusal; 1 grants the take-back and moves the clock to the
    // other side: to the user here, and back to the opponent after the second one.
    table().regretOneMove(1, 0);
    EXPECT_TRUE(table().isPlayerCountTime());
    table().otherPlyRegret();
    runFrame();
    EXPECT_TRUE(reads("对方请求悔棋")) << "asked on the user's time";
    table().regretOneMove(1, 0);
    runFrame();
    EXPECT_FALSE(reads("对方请求悔棋"));
    EXPECT_TRUE(table().isAICountTime());
}

TEST(TableText, ACutTextKeepsWholeCharactersAndItsSuffix) {
    struct Case {
        std::string text;
        int bytes;
        std::string suffix, cut;
    };
    const std::string twoByte = "дддддддддд";  // ten characters of two bytes
    // The suffix is paid for out of the byte limit. In the first row 7 bytes less 2 for the suffix
    // leave 5, which holds two characters of two bytes; a third would need 6. In the third row 10
    // less 3 leaves 7, room for two characters of three bytes.
    const Case cases[] = {
        {twoByte, 7, "ё", "ддё"},
        {twoByte, 20, "..", twoByte},  // it fits
        {"桥牌高手小朵朵", 10, "...", "桥牌..."},
        {"abc桥牌", 7, "", "abc桥"},  // a character that does not fit ends the cut
        {"abcdef", 4, "...", "a..."},
        {"abcdef", 2, "...", "..."},      // the suffix alone is longer than the room
        {"ab\xFF\x80", 3, "", "ab\xFF"},  // bytes that start no character count alone
    };
    for (const Case& each : cases)
        EXPECT_EQ(TableScene::strCountFix(each.text, each.bytes, each.suffix), each.cut) << each.text;
}

}  // namespace
