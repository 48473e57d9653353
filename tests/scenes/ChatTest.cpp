// The table's chat: the panel that sends a line, and the bubbles and banners that show the lines that come.

#include <set>

#include "engine/scene/Actions.h"
#include "engine/widgets/Button.h"
#include "net/models/PlayerInfoModel.h"
#include "net/proto/TableProto.h"
#include "scenes/OnlineTable.h"
#include "scenes/table/ChatDisplay.h"
#include "scenes/table/ChatScene.h"
#include "util/text/ChatStringAnalyze.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using TarenZoneProto::TNotifyTalkOnTable;
using TarenZoneProto::TRequestTalkOnTable;
using TarenZoneProto::TResponseTalkOnTable;

constexpr int kBannerTag = 9527;
constexpr uint32_t kViewer = 600;
constexpr uint32_t kMutedViewer = 601;
// Must differ from the lines that the tests send, as sent() stops reading there.
constexpr const char* kMark = "the last request";

// A full table with both its ends in the test's hands. says() plays the server and pushes a line
// to the table; type() and tap() play the user, and sent() collects what then reached the server.
// The panel's widgets are found by the tags of their layout, so the numbers in the tests must
// follow the layout.
class Chat : public OnlineTable {
protected:
    Chat() {
        Routes::get().openChat = [](BaseScene& owner) { ChatScene::showChatPanel(&owner, ""); };
    }

    // Answers the sit-down with the usual full table and two viewers, the second of them muted.
    // The table takes a viewer's name and mute from this answer, so it must come before says()
    // speaks for them.
    void sitDownWithViewers() {
        open();
        TarenZoneProto::TResponseSitDown table = fullTable();
        table.vecViewerInfos = {{.tUserID = {.uUin = kViewer}, .sName = "路过的看客"},
                                {.tUserID = {.uUin = kMutedViewer}, .sName = "吵闹的看客", .bMask = true}};
        answer(SVRCMD_SIT_DOWN, table);
    }

    // The server's side

    void says(uint32_t speaker, const std::string& text) {
        // The type makes this a notice of somebody's line. The same command pushed without it is
        // taken as the answer to the user's own send.
        server.push({.iType = TarenCommProto::MSG_TYPE_NOTIFY, .iCmd = SVRCMD_TALK_ON_TABLE},
                    kesh::encode(TNotifyTalkOnTable{.lSpeakerUin = speaker, .sText = text}));
        settle();
    }
    /// The lines that the panel has sent, up to now.
    std::vector<std::pair<std::string, std::string>> sent() {
        // Sends a mark behind the panel's own lines and reads requests until the mark turns up. An
        // empty result thus proves that nothing was sent, without waiting for a silence. What is
        // read is used up, so the next call starts after this mark.
        MsgSDK::Get()->requestTalkOnTable(kMark, "");
        std::vector<std::pair<std::string, std::string>> lines;
        for (;;) {
            const auto line = kesh::decode<TRequestTalkOnTable>(awaitRequest(SVRCMD_TALK_ON_TABLE));
            if (line.sText == kMark) return lines;
            lines.emplace_back(line.sText, line.sVoiceName);
        }
    }

    // The user's side

    void openPanel() {
        press("Button_chatBtn");
        runFor(0.3);
        ASSERT_TRUE(panel());
    }
    static ChatScene* panel() { return ChatScene::shared(); }
    // Needs an open panel.
    static TextField& field() { return *panel()->field(); }
    // The text goes to the field that has the keyboard, so a test taps the field first.
    void type(const std::string& text) {
        director.post(TextInput{text});
        runFrame();
    }
    /// The panel's widget that has the tag, which only layouts give.
    Widget* tagged(int tag) const { return panel() ? panel()->seek<Widget>(tag) : nullptr; }
    // Gives a closing panel time to slide away, then wants it gone and exactly one closing message
    // posted. takePosted() empties the list, so a test can close several panels and ask again each
    // time.
    bool isClosed() {
        runFor(0.3);
        return !panel() && std::ranges::count(takePosted(), Posted{MSG_CHAT_PANEL_CLOSED}) == 1;
    }

    Point headOf(ViewId view) const {
        return widget("ImageView_touxiang" + std::to_string(view))->getWorldPosition();
    }
    // An empty box stands both for no display and for a bubble that is not drawn, so the tests
    // read a width of 0 as "no bubble".
    static Rect bubbleAt(ViewId view) {
        const ChatDisplay* display = ChatDisplay::instance(view);
        return display && display->bubble()->isDrawn() ? display->bubble()->getWorldBox() : Rect{};
    }
    std::string banner() const {
        Node* shown = scene()->getChildByTag(kBannerTag);
        return shown ? shown->seek<Text>("label_talk")->getString() : "";
    }
};

TEST(ChatFaces, AreFoundByTheirCodesTagsAndPictures) {
    struct Case {
        const char* text;
        int id;
    };
    // A code counts only at the start of the text, and what follows it is ignored: "/oh/wx" is 53,
    // the face of "/oh", while "hi /wx" has none.
    const Case ids[] = {
        {"/wx", 0},   {"/shuai了", 36},  // "/shui" is no prefix of it
        {"/shui", 8}, {"/sh", -1},      {"/oh/wx", 53}, {"hi /wx", -1}, {"", -1},
    };
    for (const Case& each : ids) EXPECT_EQ(ChatScene::getFaceID(each.text), each.id) << each.text;
    EXPECT_EQ(ChatScene::getFaceID(nullptr), -1);

    EXPECT_EQ(ChatScene::getFaceCount(), 54);
    EXPECT_STREQ(ChatScene::getFaceImage("/wx"), "xitong_01.png");
    EXPECT_STREQ(ChatScene::getFaceImage("/oh"), "xitong_54.png");
    EXPECT_EQ(ChatScene::getFaceImage("/wxx"), nullptr) << "only a whole code has a picture";
    EXPECT_STREQ(ChatScene::getFaceStringByTag(234 + 1), "/dy") << "the tags have gaps";
    EXPECT_EQ(ChatScene::getFaceStringByTag(234), nullptr);
    EXPECT_STREQ(ChatScene::getFaceStringByTag(293), "/oh");

    // The bytes B0 A1 are one character, so a limit of 3 takes a, b and that pair, four bytes in
    // all. The literal is split because the "cd" would otherwise be read as more digits of the
    // hexadecimal escape.
    EXPECT_EQ(ChatScene::strCountFix("ab\xB0\xA1"
                                     "cd",
                                     3),
              "ab\xB0\xA1");
    EXPECT_EQ(ChatScene::strCountFix("a\xB0", 5), "a\xB0")
        << "a lead byte at the end takes nothing beyond it";
}

TEST(ChatFaces, APhrasesVoiceIsNamedForThePlayersSex) {
    EXPECT_EQ(ChatScene::phraseVoice(10), "Female_0010.mp3") << "with no record of one's own";
    PlayerInfoModel::Get()->setPlayerInfoData(nullptr);
    TarenCommProto::TPlayerInfo me{.tUserID = {.uUin = LoginModel::Get()->getUin()}, .iSex = 1};
    PlayerInfoModel::Get()->setPlayerInfoData(&me);
    // The number follows a fixed "00" and is not padded to a width: 1 gives 001, and 10 gives
    // 0010.
    EXPECT_EQ(ChatScene::phraseVoice(1), "Male_001.mp3");
    EXPECT_EQ(ChatScene::phraseVoice(10), "Male_0010.mp3");
}

TEST_F(Chat, ThePickerHoldsEveryFaceUnderItsOwnTagAndPicture) {
    sitDown();
    openPanel();
    tap(tagged(155));
    const auto* faces = dynamic_cast<ListView*>(tagged(166));
    ASSERT_TRUE(faces && faces->isDrawn());
    // Null means that the list has left the panel, not merely that it is hidden.
    EXPECT_FALSE(tagged(294)) << "the phrases make way";

    // The tags are gathered row by row, so the comparison with FACE_tag covers the order and the
    // number of the faces as well. The first child of a cell has to be its picture.
    std::vector<int> tags;
    for (Widget* row : faces->getItems()) {
        for (const RefPtr<Node>& cell : row->getChildren()) {
            tags.push_back(cell->getTag());
            const auto* picture = dynamic_cast<ImageView*>(cell->getChildren().at(0).get());
            EXPECT_TRUE(picture && !picture->getPicture().size().isEmpty()) << cell->getTag();
        }
    }
    EXPECT_TRUE(std::ranges::equal(tags, ChatScene::FACE_tag));

    // Compares the contents of the files, not their names. A file that cannot be read adds an
    // empty string, which would still count as one distinct picture, hence the second check.
    std::set<std::string> pictures;
    for (const std::string& name : ChatScene::FACE_Image) pictures.insert(files::read(name).value_or(""));
    EXPECT_EQ(pictures.size(), 54) << "no two faces are drawn alike";
    EXPECT_FALSE(pictures.contains(""));
}

TEST_F(Chat, TypedTextAndFacesAreSentFromTheFieldButBlanksAreNot) {
    sitDown();
    openPanel();
    const float shown = tagged(149)->getWorldBox().maxY();
    tap(&field());
    runFor(0.3);
    EXPECT_GT(tagged(149)->getWorldBox().maxY(), shown + 100) << "the panel rises above the keyboard";
    type("你好");

    tap(tagged(155));
    runFor(0.3);
    EXPECT_FALSE(field().hasKeyboard());
    EXPECT_EQ(tagged(149)->getWorldBox().maxY(), shown) << "and comes down with it";
    // A face enters the field as its code: these two add /se and /dk.
    tap(tagged(232));
    tap(tagged(240));
    EXPECT_EQ(field().getString(), "你好/se/dk");
    tap(tagged(157));
    EXPECT_TRUE(isClosed());
    EXPECT_THAT(sent(), ElementsAre(std::pair{"你好/se/dk", ""}));

    openPanel();
    EXPECT_EQ(field().getString(), "") << "what was sent is not kept";
    tap(tagged(157));
    EXPECT_TRUE(panel()) << "an empty field sends nothing";
    // Blanks differ from an empty field: the panel closes as it does after a send, yet nothing
    // goes out and nothing is kept.
    tap(&field());
    type("   ");
    tap(tagged(157));
    EXPECT_TRUE(isClosed());
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_EQ(GameInfoModel::Get()->getChatContent(), "");
}

TEST_F(Chat, APhraseIsSentWithItsVoiceOnATapButNotOnADrag) {
    sitDown();
    openPanel();
    const auto* phrases = dynamic_cast<ListView*>(tagged(294));
    ASSERT_TRUE(phrases && phrases->isDrawn()) << "the phrases come first";
    ASSERT_GE(phrases->getItems().size(), 8);

    const Rect list = phrases->getWorldBox();
    // Goes from near the top of the list to near its foot. The second that follows lets the list
    // come to rest before an item is tapped.
    drag({list.centre().x, list.maxY() - 10}, {list.centre().x, list.y + 10});
    runFor(1);
    EXPECT_TRUE(panel()) << "a drag scrolls the list, and sends nothing";
    const std::string text = phrases->getItem(1)->seek<Text>("Label_phrase")->getString();
    tap(phrases->getItem(1));
    EXPECT_TRUE(isClosed());
    // Items count from 0 and voices from 1, so item 1 goes with voice 2.
    EXPECT_THAT(sent(), ElementsAre(std::pair{text, std::string("Female_002.mp3")}));
}

TEST_F(Chat, TheFieldTakesFifteenCharactersAndSaysSoOnce) {
    sitDown();
    openPanel();
    tap(&field());
    // Ten characters and then eight would make 18; the field keeps 10 + 5. The limit counts
    // characters, not bytes, and running into it puts the keyboard away.
    type("一二三四五六七八九十");
    type("一二三四五六七八");
    EXPECT_EQ(field().getString(), "一二三四五六七八九十一二三四五");
    EXPECT_FALSE(field().hasKeyboard());
    EXPECT_TRUE(reads("最多发送15字"));

    tap(&field());
    type("多");
    int notices = 0;
    for (const RefPtr<Node>& child : panel()->getChildren()) notices += child->getTag() == 1024;
    EXPECT_EQ(notices, 1) << "while the first notice shows";
}

TEST_F(Chat, ClosingKeepsTheTextForTheNextPanelButNotBlanks) {
    sitDown();
    openPanel();
    tap(&field());
    type("等我一下");
    panel()->onKeyBackReleased();
    EXPECT_TRUE(isClosed());
    EXPECT_FALSE(reads("等我一下")) << "the panel has gone";

    openPanel();
    EXPECT_EQ(field().getString(), "等我一下");
    tap(&field());
    type("  ");
    tap(Point{20, 620});  // outside the panel
    EXPECT_TRUE(isClosed());
    EXPECT_EQ(GameInfoModel::Get()->getChatContent(), "等我一下  ") << "blanks after words are words";

    openPanel();
    // Put in directly, without the keyboard. The words kept from the last panel are still stored,
    // so the empty content below shows that closing on blanks clears them instead of leaving them.
    field().setString("   ");
    panel()->onKeyBackReleased();
    EXPECT_TRUE(isClosed());
    EXPECT_EQ(GameInfoModel::Get()->getChatContent(), "");
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(Chat, HidingThePanelTakesItAwayAtOnceButOnlyFromItsOwnTable) {
    sitDown();
    openPanel();
    // Drops what was posted so far, so that the exact match further down sees just the closing.
    takePosted();
    EXPECT_FALSE(ChatScene::hideChatPanel(nullptr));
    EXPECT_FALSE(ChatScene::hideChatPanel(panel()));
    EXPECT_TRUE(panel());

    // As the invitation does, before it asks.
    EXPECT_TRUE(ChatScene::hideChatPanel(scene()));
    EXPECT_FALSE(panel()) << "with no slide";
    EXPECT_THAT(takePosted(), ElementsAre(Posted{MSG_CHAT_PANEL_CLOSED}));
    EXPECT_FALSE(ChatScene::hideChatPanel(scene()));

    openPanel();
    ASSERT_TRUE(ChatScene::showChatPanel(scene(), "再来一局"));
    // Counts the scene's children, as shared() names a single panel and would not reveal a second
    // one.
    const auto panels = std::ranges::count_if(scene()->getChildren(), [](const RefPtr<Node>& child) {
        return dynamic_cast<ChatScene*>(child.get());
    });
    EXPECT_EQ(panels, 1) << "a new panel takes the place of the open one";
    EXPECT_EQ(field().getString(), "再来一局");
}

TEST_F(Chat, ASeatedPlayersLineIsABubbleBesideTheirHeadForTwoSecondsALine) {
    sitDown();
    // Seat 2 is at the left, 3 at the top, 0 at the right; the user is at the bottom.
    const std::pair<uint32_t, ViewId> speakers[] = {
        {kUin, VIEW_BOTTOM}, {502, VIEW_LEFT}, {503, VIEW_TOP}, {500, VIEW_RIGHT}};
    const Rect screen = Rect::of(director.getVisibleSize());
    for (const auto& [uin, view] : speakers) {
        says(uin, "1");
        const Rect bubble = bubbleAt(view);
        const Point head = headOf(view);
        EXPECT_EQ(bubble.width, 75) << view << ": a short line's bubble is of the least width";
        // The bubbles at the bottom and the left begin at the head and reach to the right; those
        // at the top and the right end at the head and reach to the left.
        const float side = view == VIEW_BOTTOM || view == VIEW_LEFT ? bubble.x : bubble.maxX();
        EXPECT_NEAR(side, head.x, 1) << view;
        EXPECT_TRUE(screen.contains(bubble.origin()) && screen.contains({bubble.maxX(), bubble.maxY()}))
            << view << ": nothing is cut";
    }

    const float oneLine = bubbleAt(VIEW_LEFT).height;
    const std::string twoLines = "打得真漂亮，下次还一起打牌吧/cy";
    // Makes sure that the text really wraps, or the checks of a second line would mean nothing.
    ASSERT_EQ(ChatStringAnalyze::ChatStringAnalyzeMsg(twoLines, 28, 320, false).size(), 2);
    says(502, twoLines);
    ASSERT_EQ(ChatDisplay::instance(VIEW_LEFT)->lines().size(), 2);
    EXPECT_EQ(bubbleAt(VIEW_LEFT).width, 370);
    EXPECT_EQ(bubbleAt(VIEW_LEFT).height, oneLine + 45);
    EXPECT_LE(bubbleAt(VIEW_LEFT).maxY(), screen.maxY());
    const auto displays = std::ranges::count_if(scene()->getChildren(), [](const RefPtr<Node>& child) {
        return dynamic_cast<ChatDisplay*>(child.get());
    });
    EXPECT_EQ(displays, 4) << "the new bubble took the old one's place";

    // Counted roughly from here, the bottom and right bubbles end at 2.0 seconds, the top one,
    // renewed at 1.9, at 3.9, and the left one at 4.0. The checks fall between these ends, at 3.8,
    // 3.95 and 4.05.
    runFor(1.9);
    says(503, "等等");  // a second line at the top restarts its time
    runFor(1.9);
    EXPECT_TRUE(bubbleAt(VIEW_BOTTOM).width == 0 && bubbleAt(VIEW_RIGHT).width == 0);
    EXPECT_GT(bubbleAt(VIEW_TOP).width, 0);
    EXPECT_GT(bubbleAt(VIEW_LEFT).width, 0) << "two lines stay for four seconds";
    runFor(0.15);
    EXPECT_EQ(bubbleAt(VIEW_TOP).width, 0);
    EXPECT_GT(bubbleAt(VIEW_LEFT).width, 0);
    runFor(0.1);
    EXPECT_EQ(bubbleAt(VIEW_LEFT).width, 0);

    says(502, "我先走了");
    // This comes well within the two seconds, so it is the leaving that removes the bubble, not
    // the time.
    leaves(playerAt(2));
    EXPECT_EQ(bubbleAt(VIEW_LEFT).width, 0) << "the bubble goes with the player";
}

TEST_F(Chat, AViewersLineIsABannerAcrossTheTopOneAfterAnother) {
    sitDownWithViewers();
    says(kViewer, "加油！");
    says(kViewer, "这手牌/wx");
    says(kMutedViewer, "快点出牌");
    EXPECT_EQ(banner(), "路过的看客：加油！");
    const Rect box = scene()->getChildByTag(kBannerTag)->getWorldBox();
    EXPECT_EQ(box.maxY(), director.getVisibleSize().height);
    EXPECT_NEAR(box.centre().x, director.getVisibleSize().width / 2, 1);

    runFor(3.1);
    EXPECT_EQ(banner(), "")
        << "a line with a face shows nothing from the face on, and a muted viewer nothing";

    // Two lines sent together wait for each other: the first still shows at 2.5 seconds, the
    // second at 3.1, and nothing at 6.2. The second one's time starts when it appears, not when it
    // arrives.
    says(kViewer, "第一句");
    says(kViewer, "第二句");
    runFor(2.5);
    EXPECT_EQ(banner(), "路过的看客：第一句");
    runFor(0.6);
    EXPECT_EQ(banner(), "路过的看客：第二句");
    runFor(3.1);
    EXPECT_EQ(banner(), "");
}

TEST_F(Chat, AFailedSendSaysSoAndALineThatCannotBeReadIsDropped) {
    sitDown();
    server.push({.iCmd = SVRCMD_TALK_ON_TABLE},
                kesh::encode(TResponseTalkOnTable{.iResultID = 0, .sText = "好"}));
    settle();
    EXPECT_FALSE(reads("消息发送失败!"));
    server.push({.iCmd = SVRCMD_TALK_ON_TABLE},
                kesh::encode(TResponseTalkOnTable{.iResultID = 7, .sText = "好"}));
    settle();
    EXPECT_TRUE(reads("消息发送失败!"));

    struct Case {
        const char* what;
        uint32_t param;
        std::string body;
    };
    const kesh::Bytes notice = kesh::encode(TNotifyTalkOnTable{.lSpeakerUin = 502, .sText = "好"});
    const Case cases[] = {
        {"a notice cut in its text", 0, std::string(notice.begin(), notice.end() - 4)},
        {"a notice without its text", 0, std::string(notice.begin(), notice.begin() + 2)},
        {"noise", 0, "\xff\xff\xff\xff\xff\xff"},
        {"a cut answer", kUin, "\x02"},
        {"no answer at all", kUin, ""},
        {"no notice at all", 0, ""},
    };
    for (const Case& each : cases) {
        // Posts the bytes straight to the table instead of pushing them through the server. The
        // parameter tells the two kinds apart: 0 for a notice, the user's number for the answer to
        // a send.
        postMsg(MSG_TABLE_CHAT, each.param, each.body);
        MsgDispatcher::getInstance()->dispatchMsg(0);
        runFrame();
        EXPECT_EQ(bubbleAt(VIEW_LEFT).width, 0) << each.what;
    }
    says(502, "还在");
    EXPECT_GT(bubbleAt(VIEW_LEFT).width, 0) << "the table goes on";

    // The speaker's number is signed. This one belongs to no seat and no viewer, so the line goes
    // to the banner instead of a bubble.
    const kesh::Bytes stranger = kesh::encode(TNotifyTalkOnTable{.lSpeakerUin = -5, .sText = "谁"});
    postMsg(MSG_TABLE_CHAT, 0, stranger);
    MsgDispatcher::getInstance()->dispatchMsg(0);
    runFrame();
    EXPECT_EQ(banner(), "-5：谁") << "a speaker whom the table does not know is shown by number";
}

}  // namespace
