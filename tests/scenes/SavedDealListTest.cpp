// The list of saved deals over the files of a real data folder: whose deals it shows and in what order, the
// contract pictures of a row, keeping and deleting in edit mode, which row a button acts on, and what a
// damaged record does.

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "bridge/BaseGame.h"
#include "bridge/records/QiPuData.h"
#include "engine/io/Files.h"
#include "engine/widgets/Text.h"
#include "net/models/LoginModel.h"
#include "net/models/PlayerInfoModel.h"
#include "scenes/lobby/HuiguScene.h"
#include "scenes/lobby/PaijuRecordScene.h"
#include "support/EngineTest.h"
#include "support/TestRecord.h"
#include "ui/DialogNewScene.h"
#include "util/Utils.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Names = std::vector<std::string>;

// A deal belongs to a uin together with a platform; the same uin on another platform is another
// owner.
constexpr DealOwner kMe{4'000'000'000, 1};
// Seconds, not milliseconds. The tests shift it by whole seconds or minutes, and each time gives a
// file name of its own through nameAt().
constexpr int64_t kMorning = 1'797'728'707;

// The uin goes into both models, and the platform into the player info, so that the two describe
// the same owner. Lists that are already loaded keep their deals until they are read again.
void logInAs(DealOwner owner) {
    LoginModel::Get()->setUin(owner.uin);
    TarenCommProto::TPlayerInfo me;
    me.tUserID = {.uUin = owner.uin, .iOpenPlatType = owner.platform};
    PlayerInfoModel::Get()->setPlayerInfoData(&me);
}

/// A deal of the owner's, with the contract and the declarer given; each side's tricks tell it apart.
bool save(int64_t time, bool isAuto = true, DealOwner owner = kMe, CallByte contract = 18, int tricks = 9) {
    tagBRIDGERECORDER record = testRecord();
    // The nickname carries the number of tricks, so a deal can be recognised by its content even
    // after its file name has changed.
    record.users[1].nickname = "东家" + std::to_string(tricks);
    // Writes the record and its index entry in one call and hands back whether that worked. The
    // sides share 13 tricks: with the usual 9 for East-West, North-South gets 4.
    return BaseGame::saveBridgeVecToFile(isAuto,
                                         {.time = time,
                                          .uin = owner.uin,
                                          .platform = owner.platform,
                                          .contract = contract,
                                          .northSouthTricks = 13 - tricks,
                                          .eastWestTricks = tricks,
                                          .declarer = COMPASS_EAST,
                                          .outcome = 1},
                                         record);
}

std::string nameAt(int64_t time) {
    return SavedDeals::getQiPuSaveFileName(time);
}

// Keeps the model's own order, newest first, so callers check the order along with the content.
Names namesOf(const FupanListModel& model, bool isAuto) {
    Names names;
    const int count = isAuto ? model.getAutoSaveCount() : model.getSaveCount();
    for (int i = 0; i < count; ++i)
        names.push_back((isAuto ? model.getAutoSaveInfoAt(i) : model.getSaveInfoAt(i))->fileName);
    return names;
}

// Reads the index from disk, not from the panel's model. Its entries come sorted by name, which
// puts the oldest deal first, the reverse of the list on screen.
Names inIndex(bool isAuto) {
    Names names;
    for (const auto& entry : SavedDeals::getQiPuInfo(isAuto)) names.push_back(entry.first);
    return names;
}

// Lays the panel over a plain scene as the lobby and works it through its buttons. The helpers
// take isAuto to choose the tab: true for the deals saved automatically, false for those the
// player kept.
class SavedDealList : public EngineTest {
protected:
    explicit SavedDealList(Size frame = {1136, 640}) : EngineTest(frame) {
        // The owner must be known before a panel is opened, since the list shows the deals of the
        // player who is logged in.
        logInAs(kMe);
        lobby = engine::create<BaseScene>();
        director.replaceScene(lobby);
        runFrame();
    }

    /// Opens the list over the lobby, and lets it grow and read the deals.
    PaijuRecordScene& open(bool reopening = false) {
        PaijuRecordScene::open(*lobby, reopening);
        // The panel is found as the newest child of the lobby, so nothing may be added to the
        // lobby between the two lines.
        panel = dynamic_cast<PaijuRecordScene*>(lobby->getChildren().back().get());
        runFor(0.5);
        return *panel;
    }

    ListView* list(bool isAuto) const {
        return panel->getNodeByName<ListView>(isAuto ? "lv_replay" : "selfsave_replay");
    }
    // Rows are counted from the top of the list as it is now; after a deal is kept or deleted, an
    // index may mean another row.
    Widget* row(bool isAuto, int index) const { return list(isAuto)->getItem(index); }
    Widget* button(bool isAuto, int index, const char* name) const {
        return row(isAuto, index)->seek<Widget>(name);
    }
    // A button counts as offered only if it exists, can be seen and takes touches. A missing one
    // counts as not offered, so expecting false does not prove that it is there.
    static bool isOffered(const Widget* widget) {
        return widget && widget->isVisible() && widget->isTouchEnabled();
    }
    std::string cell(bool isAuto, int index, const char* name) const {
        return row(isAuto, index)->seek<Text>(name)->getString();
    }
    // Compares the picture in the row with the one loaded under the expected name, and needs the
    // image to be visible as well.
    bool shows(bool isAuto, int index, const char* name, const std::string& picture) const {
        auto* image = row(isAuto, index)->seek<ImageView>(name);
        return image && image->isVisible() && image->getPicture() == loadPicture(picture);
    }
    void tapOn(const char* name) { tap(panel->getNodeByName(name)); }

    // Looks at the dialogs lying on the panel, so the texts of the rows are not mixed in.
    std::vector<std::string> toasts() const {
        std::vector<std::string> texts;
        for (const auto& child : panel->getChildren()) {
            if (!dynamic_cast<DialogNewScene*>(child.get())) continue;
            forEachDrawn(*child, [&](Node& node) {
                if (auto* label = dynamic_cast<Text*>(&node); label && !label->getString().empty())
                    texts.push_back(label->getString());
            });
        }
        return texts;
    }
    // Runs a frame first, so that a change of scene asked for by the last tap can take place. Each
    // call therefore moves the game on.
    bool hasOpenedReplay() {
        runFrame();
        return dynamic_cast<HuiguScene*>(director.getRunningScene()) != nullptr;
    }

    BaseScene* lobby = nullptr;
    // Holds the panel by reference, so a test can still ask it for its model and toasts after it
    // has left the screen.
    RefPtr<PaijuRecordScene> panel;
};

TEST_F(SavedDealList, ShowsOnlyTheOwnDealsThatHaveFileAndIndexEntryNewestFirst) {
    // Saved out of order, so the expected order cannot come from the order of saving.
    for (const int64_t minute : {2, 0, 1}) ASSERT_TRUE(save(kMorning + 60 * minute));
    ASSERT_TRUE(save(kMorning + 600, true, {kMe.uin, 2}));  // the same uin on the other platform
    ASSERT_TRUE(save(kMorning + 660, true, {77, kMe.platform}));
    ASSERT_TRUE(save(kMorning + 720, false));
    // A file that the index lacks, and an entry whose file is gone.
    ASSERT_TRUE(files::write(SavedDeals::getRecordFolder(true) + nameAt(kMorning + 900), "0 "));
    // Saved in full and then robbed of its file, which leaves the bare index entry.
    ASSERT_TRUE(save(kMorning + 960));
    Utils::deleteFile(SavedDeals::getRecordPath(nameAt(kMorning + 960), true));

    FupanListModel model;
    model.reLoadAutoSaveData();
    model.reLoadSaveData();
    EXPECT_THAT(namesOf(model, true),
                ElementsAre(nameAt(kMorning + 120), nameAt(kMorning + 60), nameAt(kMorning)));
    EXPECT_THAT(namesOf(model, false), ElementsAre(nameAt(kMorning + 720)));

    const TQiJuInfo* deal = model.getAutoSaveInfo(nameAt(kMorning + 60));
    ASSERT_NE(deal, nullptr);
    // Lookup by name and lookup by position lead to the same object, not to two copies.
    EXPECT_EQ(deal, model.getAutoSaveInfoAt(1));
    EXPECT_EQ(std::tie(deal->saveTime, deal->contract, deal->northSouthTricks, deal->eastWestTricks,
                       deal->declarerCompass, deal->resultState, deal->nicks[1]),
              std::tuple(kMorning + 60, 18, 4, 9, 1, 1, "东家9"));
    // Three deals take positions 0 to 2, so 3 is the first one past the end; it and -1 both give
    // null.
    EXPECT_EQ(model.getAutoSaveInfoAt(3), nullptr);
    EXPECT_EQ(model.getAutoSaveInfoAt(-1), nullptr);
    // The name exists, but among the automatic deals; the two lists do not answer for each other.
    EXPECT_EQ(model.getSaveInfo(nameAt(kMorning)), nullptr);

    logInAs({77, kMe.platform});
    // The other player's deal was on disk all along and comes up once the list is read again under
    // that login.
    model.reLoadAutoSaveData();
    EXPECT_THAT(namesOf(model, true), ElementsAre(nameAt(kMorning + 660)));
}

TEST_F(SavedDealList, RowsShowTheContractTheDeclarerAndTheTricks) {
    struct Case {
        CallByte contract;
        const char* strain;
        const char* level;
    };
    // A contract c has level (c - 1) / 5 + 1 and strain (c - 1) % 5 + 1. For 18 that is 17 / 5 + 1
    // = 4 and 17 % 5 + 1 = 3, hearts at the four level. The level's digit is taken from the hong2
    // set for hearts and from the hei2 set for clubs and no trumps.
    constexpr Case kCases[] = {
        {15, "dingyue2_5.png", "hei2_3.png"},   // 3NT
        {18, "dingyue2_3.png", "hong2_4.png"},  // 4 hearts
        {1, "dingyue2_1.png", "hei2_1.png"},    // 1 club
        {35, "dingyue2_5.png", "hei2_7.png"},   // 7NT
    };
    for (int i = 0; i < std::ssize(kCases); ++i)
        ASSERT_TRUE(save(kMorning - i, false, kMe, kCases[i].contract));
    open();
    tapOn("Button_saveCards");
    for (int i = 0; i < std::ssize(kCases); ++i) {
        const Case& expected = kCases[i];
        SCOPED_TRACE(expected.contract);
        EXPECT_TRUE(shows(false, i, "ImageView_dingYue",
                          "bridge_common/jiaoPin_" + std::to_string(expected.contract) + ".png"));
        EXPECT_TRUE(shows(false, i, "ImageView_huase", expected.strain));
        EXPECT_TRUE(shows(false, i, "ImageView_dyNum", expected.level));
    }
    EXPECT_EQ(cell(false, 0, "Label_banker"), "东");
    EXPECT_EQ(cell(false, 0, "Label_NS_num"), "4");
    EXPECT_EQ(cell(false, 0, "Label_EW_num"), "9");
    EXPECT_EQ(cell(false, 0, "Label_time"), Utils::getTimeString(kMorning));
    // Catches a picture name put together for a row that has no file behind it.
    EXPECT_THAT(engine::files::missingResources(), IsEmpty());
}

TEST_F(SavedDealList, OpensEmptyOnItsFirstTabAndComesBackOnTheTabOfTheLastReplay) {
    open();
    EXPECT_TRUE(isOffered(list(true)));
    EXPECT_FALSE(list(false)->isVisible());
    EXPECT_TRUE(list(true)->getItems().empty());
    EXPECT_TRUE(panel->getNodeByName("Label_empty")->isVisible());
    // The first panel has to go before the second is opened, or both would lie on the lobby.
    panel->removeFromParent();

    // With the reopening flag passed below, this choice decides the tab; an ordinary opening
    // starts on the first tab.
    PlayerInfoModel::Get()->isAutoSavedListChosen = false;
    open(true);
    EXPECT_TRUE(isOffered(list(false)) && list(false)->getScaleX() == 1);
    EXPECT_FALSE(list(true)->isVisible());
    // The focused button marks the tab that is open.
    EXPECT_TRUE(panel->getNodeByName("Button_saveCards")->isFocused());
    EXPECT_FALSE(panel->getNodeByName("Button_timeSort")->isFocused());
}

TEST_F(SavedDealList, KeepingMovesTheDealToTheSecondTabUnderTheTimeOfKeeping) {
    for (int minute = 0; minute < 3; ++minute)
        ASSERT_TRUE(save(kMorning + 60 * minute, true, kMe, 18, minute));
    open();
    ASSERT_EQ(list(true)->getItems().size(), 3);
    EXPECT_TRUE(isOffered(button(true, 0, "Button_huigu")));

    tapOn("Button_edit");
    EXPECT_TRUE(isOffered(panel->getNodeByName("Button_finish")));
    EXPECT_FALSE(isOffered(panel->getNodeByName("Button_edit")));
    EXPECT_FALSE(isOffered(button(true, 0, "Button_huigu")));
    // In the list of automatic deals this button keeps the deal. Row 1 is minute 1, with a newer
    // and an older deal around it, so acting on a neighbour would show.
    tap(button(true, 1, "Button_delete1"));  // the middle one

    EXPECT_THAT(namesOf(panel->model(), true), ElementsAre(nameAt(kMorning + 120), nameAt(kMorning)));
    EXPECT_EQ(list(true)->getItems().size(), 2);
    // The deal has left the model, the index and the folder alike; any one of them left behind
    // would disagree with the rest.
    EXPECT_THAT(inIndex(true), ElementsAre(nameAt(kMorning), nameAt(kMorning + 120)));
    EXPECT_FALSE(files::exists(SavedDeals::getRecordFolder(true) + nameAt(kMorning + 60)));

    ASSERT_EQ(panel->model().getSaveCount(), 1);
    const TQiJuInfo& kept = *panel->model().getSaveInfoAt(0);
    EXPECT_NE(kept.fileName, nameAt(kMorning + 60));
    EXPECT_EQ(kept.fileName, nameAt(kept.saveTime));
    // getCurrentTime() is divided by 1000 to give seconds. Five seconds of slack cover a slow run.
    EXPECT_NEAR(kept.saveTime, Utils::getCurrentTime() / 1000, 5);
    // One trick and its nickname identify the middle deal under its new name.
    EXPECT_EQ(std::tie(kept.eastWestTricks, kept.nicks[1], kept.resultState), std::tuple(1, "东家1", 1));
    ASSERT_TRUE(QiPuData::loadDataFile(SavedDeals::getRecordPath(kept.fileName, false)));

    tapOn("Button_saveCards");
    ASSERT_EQ(list(false)->getItems().size(), 1);
    EXPECT_FALSE(isOffered(button(false, 0, "Button_huigu")));
    // A kept deal cannot be kept again, so on the second tab this button stays away even in edit
    // mode.
    EXPECT_FALSE(isOffered(button(false, 0, "Button_delete1")));
    tapOn("Button_finish");
    // Leaving edit mode must bring the replay buttons back on both tabs, not just on the one in
    // view.
    for (const bool isAuto : {true, false}) {
        EXPECT_TRUE(isOffered(button(isAuto, 0, "Button_huigu")));
        EXPECT_FALSE(isOffered(button(isAuto, 0, isAuto ? "Button_delete1" : "Button_delete2")));
    }
}

TEST_F(SavedDealList, AKeepThatCannotBeWrittenLeavesTheAutomaticCopy) {
    ASSERT_TRUE(save(kMorning));
    open();
    tapOn("Button_edit");
    // Writing past the file size limit raises SIGXFSZ, which ends the process by default. Ignored,
    // it lets the write fail with an error that the game can answer.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered, to 100 bytes, and the old one is kept. The hard limit stays
    // as it is, so the soft one may be raised again.
    const rlim_t usual = std::exchange(limit.rlim_cur, 100);  // too little for a record
    setrlimit(RLIMIT_FSIZE, &limit);
    tap(button(true, 0, "Button_delete1"));
    // Put back before any check, so that nothing written later in the run is cut off.
    limit.rlim_cur = usual;
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_THAT(toasts(), ElementsAre(PaijuRecordScene::kNotKept));
    // The automatic copy must still be in the list, in the index and on disk, and no half-made
    // entry may appear among the kept deals.
    EXPECT_THAT(namesOf(panel->model(), true), ElementsAre(nameAt(kMorning)));
    EXPECT_THAT(inIndex(true), ElementsAre(nameAt(kMorning)));
    EXPECT_THAT(inIndex(false), IsEmpty());
    EXPECT_TRUE(QiPuData::loadDataFile(SavedDeals::getRecordPath(nameAt(kMorning), true)));
}

TEST_F(SavedDealList, DeletingInEditModeRemovesTheKeptDealAndItsFile) {
    for (int minute = 0; minute < 2; ++minute) ASSERT_TRUE(save(kMorning + 60 * minute, false));
    // An automatic deal with the same time, and so the same file name, as a kept one. It must
    // outlast the deletion in the other folder.
    ASSERT_TRUE(save(kMorning));
    open();
    tapOn("Button_saveCards");
    tapOn("Button_edit");
    // Row 0 is the newer of the two, so minute 1 goes and minute 0 stays.
    tap(button(false, 0, "Button_delete2"));

    EXPECT_THAT(namesOf(panel->model(), false), ElementsAre(nameAt(kMorning)));
    EXPECT_THAT(inIndex(false), ElementsAre(nameAt(kMorning)));
    EXPECT_FALSE(files::exists(SavedDeals::getRecordFolder(false) + nameAt(kMorning + 60)));
    EXPECT_EQ(list(false)->getItems().size(), 1);
    EXPECT_EQ(panel->model().getAutoSaveCount(), 1);
}

TEST_F(SavedDealList, OpeningADealReplaysItAndRemembersItsTab) {
    ASSERT_TRUE(save(kMorning));
    // Both lists hold a deal of the same name, so the remembered flag shows which tab the replay
    // was opened from.
    ASSERT_TRUE(save(kMorning, false));
    open();
    tapOn("Button_saveCards");
    tap(button(false, 0, "Button_huigu"));
    EXPECT_TRUE(hasOpenedReplay());
    EXPECT_FALSE(PlayerInfoModel::Get()->isAutoSavedListChosen);

    // The replay has taken the lobby's place, so a new lobby is needed to open the list on. The
    // plain open() then starts on the first tab, whatever was remembered.
    director.replaceScene(lobby = engine::create<BaseScene>());
    runFrame();
    open();
    tap(button(true, 0, "Button_huigu"));
    EXPECT_TRUE(hasOpenedReplay());
    EXPECT_TRUE(PlayerInfoModel::Get()->isAutoSavedListChosen);
}

// Row and action are kept apart, so a row far down the list acts on itself and on nothing else.
TEST_F(SavedDealList, ARowsButtonActsOnItsOwnRowHoweverLongTheList) {
    constexpr int kRows = 402;
    // The entries are gathered in memory and written once after the loop, while each record gets a
    // file of its own.
    engine::ValueMap index;
    for (int i = 0; i < kRows; ++i) {
        // Each deal is a second older than the last, so row i is the deal of kMorning - i.
        const std::string name = nameAt(kMorning - i);
        ASSERT_TRUE(QiPuData::saveDataFile(SavedDeals::getRecordFolder(false) + name, testRecord()));
        index[name] = SavedDeals::getBridgeSaveValue(
            {.time = kMorning - i, .uin = kMe.uin, .platform = kMe.platform}, testRecord());
    }
    ASSERT_TRUE(SavedDeals::seveQiPuInfo(false, index));
    open();
    tapOn("Button_saveCards");
    ASSERT_EQ(list(false)->getItems().size(), kRows);

    tapOn("Button_edit");
    auto* lastDelete = button(false, kRows - 1, "Button_delete2");
    // The handler is called directly, so the row need not be scrolled into view first.
    panel->onListViewBtnEventCallBack(lastDelete, TouchEventType::Ended);
    EXPECT_EQ(panel->model().getSaveCount(), kRows - 1);
    // The first deal is still there and the last one is gone, so the deletion hit row 401 and no
    // other.
    EXPECT_EQ(panel->model().getSaveInfoAt(0)->fileName, nameAt(kMorning));
    EXPECT_EQ(panel->model().getSaveInfo(nameAt(kMorning - (kRows - 1))), nullptr);

    tapOn("Button_finish");
    // With 401 deals left, row 400 is now the last.
    auto* open400 = button(false, 400, "Button_huigu");
    panel->onListViewBtnEventCallBack(open400, TouchEventType::Ended);
    // Opening must not delete: the index still holds the 401 deals that the first action left.
    EXPECT_EQ(inIndex(false).size(), kRows - 1);
    EXPECT_TRUE(hasOpenedReplay());
}

TEST_F(SavedDealList, ADamagedRecordIsNeitherReplayedNorKept) {
    ASSERT_TRUE(save(kMorning));
    ASSERT_TRUE(save(kMorning + 60));
    const std::string damaged = SavedDeals::getRecordPath(nameAt(kMorning + 60), true);
    // The intact content is kept aside, since each round writes its damaged version over the same
    // file.
    const std::string sound = files::read(damaged).value();
    // The version, the first reserved figure, and the seat that the board is seen from.
    const std::string kSeatSeenFrom = "1 70 2 ";
    // Makes sure that the piece cut off below is exactly the prefix that is put back with another
    // seat. If the format changes, the test stops here.
    ASSERT_TRUE(sound.starts_with(kSeatSeenFrom));
    const std::vector<std::pair<const char*, std::string>> damages = {
        {"cut short", sound.substr(0, sound.size() / 2)},
        {"impossible seat", "1 70 9 " + sound.substr(kSeatSeenFrom.size())},
    };
    open();
    for (const auto& [what, content] : damages) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(files::write(damaged, content));
        // The damaged deal is the newer one and stands in row 0.
        tap(button(true, 0, "Button_huigu"));
        EXPECT_FALSE(hasOpenedReplay());
        tapOn("Button_edit");
        tap(button(true, 0, "Button_delete1"));
        // Back out of edit mode, so that the next round finds the replay button again.
        tapOn("Button_finish");
        EXPECT_THAT(toasts(), testing::Each(PaijuRecordScene::kDamagedRecord));
        EXPECT_EQ(toasts().size(), 1);  // a toast goes when the next comes
        EXPECT_THAT(namesOf(panel->model(), true), ElementsAre(nameAt(kMorning + 60), nameAt(kMorning)));
        // The refused deal keeps its place in the list, and its file is left byte for byte as it
        // was.
        EXPECT_EQ(files::read(damaged), content);
        EXPECT_THAT(inIndex(false), IsEmpty());
    }
}

}  // namespace
