/*
 * Checks how deals are saved, listed, limited, loaded and deleted, on real files in a temporary
 * folder. A deal is a record file in its owner's folder plus an entry under the same name in an
 * index that all owners share, with separate folders and indexes for automatic and kept deals. The
 * fixture sets time zone, folder and account before anything is saved, because names and paths
 * follow from them. The tests then save through BaseGame, compare folder with index, and load into
 * the one record that QiPuData shares. Several break a save on purpose by limiting the size of
 * files.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <iterator>

#include "bridge/BaseGame.h"
#include "bridge/records/QiPuData.h"
#include "engine/io/Files.h"
#include "engine/io/StagedFile.h"
#include "net/models/LoginModel.h"
#include "net/models/PlayerInfoModel.h"
#include "support/TempFolder.h"
#include "support/TestRecord.h"
#include "util/Utils.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

namespace {

using Names = std::vector<std::string>;

// The number is above what a signed 32-bit integer holds, so a narrowing on the way to a path or
// an entry would show.
constexpr DealOwner kMe{4'000'000'000, 1};
constexpr DealOwner kOther{77, 0};
constexpr int64_t kMorning = 1'797'728'707;  // 2026-12-20 09:05:07 in China

// Limits on the size of a file: too low for a record, and enough for a record but not for a long index.
constexpr rlim_t kNoRecordFits = 100;
constexpr rlim_t kNoIndexFits = 2000;

// Changes the soft limit alone and returns the earlier one. The hard limit stays, which is what
// lets the caller raise the soft one again afterwards.
rlim_t setLimit(int resource, rlim_t most) {
    rlimit limit{};
    getrlimit(resource, &limit);
    const rlim_t before = std::exchange(limit.rlim_cur, most);
    setrlimit(resource, &limit);
    return before;
}

class SavedDealsTest : public testing::Test {
protected:
    SavedDealsTest() {
        // In a TZ string the sign counts west of Greenwich, so CST-8 is eight hours ahead of UTC.
        // The expected name with 09-05-07 depends on it.
        setTimeZone("CST-8");
        files::setWritablePath(m_data.path());
        // Login and player info both get kMe's account, and a folder asked for without an owner is
        // expected to be that account's.
        LoginModel::Get()->setUin(kMe.uin);
        TarenCommProto::TPlayerInfo me;
        me.tUserID = {.uUin = kMe.uin, .iOpenPlatType = kMe.platform};
        PlayerInfoModel::Get()->setPlayerInfoData(&me);
    }

    static void setTimeZone(const char* zone) {
        setenv("TZ", zone, 1);
        // The C library takes up the changed variable here; a test may switch zones halfway, and
        // the constructor sets the zone again for the next one.
        tzset();
    }
    static bool save(int64_t time, DealOwner owner = kMe, bool isAuto = true) {
        return BaseGame::saveBridgeVecToFile(
            isAuto, {.time = time, .uin = owner.uin, .platform = owner.platform}, testRecord());
    }
    /// One deal a minute from the morning on.
    static void saveMany(int count, bool isAuto = true) {
        // A failed ASSERT leaves this function but not the test that called it. With steps of 60
        // seconds each deal has a name of its own.
        for (int i = 0; i < count; ++i) ASSERT_TRUE(save(kMorning + 60 * i, kMe, isAuto));
    }
    static std::string nameAt(int64_t time) { return SavedDeals::getQiPuSaveFileName(time); }
    static Names inFolder(DealOwner owner = kMe, bool isAuto = true) {
        // The tests rely on sorted names: the front is taken as the earliest, and the list is
        // compared with the index element by element.
        return Utils::getFilesInDir(SavedDeals::getRecordFolder(isAuto, owner));
    }
    static Names inIndex(bool isAuto = true) {
        Names names;
        for (const auto& entry : SavedDeals::getQiPuInfo(isAuto)) names.push_back(entry.first);
        return names;
    }
    /// Whether a save has left a file that it was still writing.
    static bool isHalfWritten() {
        // Both places are searched, since a save can be stopped while it writes the record or
        // while it writes the index.
        Names names = inFolder();
        std::ranges::copy(Utils::getFilesInDir(Utils::getWritableDir()), std::back_inserter(names));
        return std::ranges::any_of(names, files::StagedFile::isTemporary);
    }
    static bool load(const std::string& name) {
        return QiPuData::loadDataFile(SavedDeals::getRecordPath(name, true));
    }

private:
    // The framework builds a fixture object per test, so no test sees the deals of another.
    TempFolder m_data;
};

TEST_F(SavedDealsTest, ADealGetsAFileAndAnIndexEntryAndLoadsBack) {
    tagBRIDGERECORDER record = testRecord();
    // The angle brackets and the ampersand are markup in the index file, so they must be escaped
    // on writing and restored on reading.
    record.users[0].nickname = "朵朵 <&>";
    record.users[3].headUrl = "headicon_4.png";
    // The bare values are, in order, time, single flag, account, platform, contract 18, 4 tricks
    // for north-south, 9 for east-west, the banker's seat and the result.
    ASSERT_TRUE(BaseGame::saveBridgeVecToFile(
        false, {kMorning, true, kMe.uin, kMe.platform, 18, 4, 9, COMPASS_WEST, -1}, record));

    const std::string name = "2026-12-20_09-05-07_sirelEX.che";
    EXPECT_EQ(BaseGame::getQiPuSaveFileName(kMorning), name);
    // Every value is kept as text. Players count from 1 here, so users[0] gives PLAYER1NICK and
    // users[3] gives PLAYER4HEADURL.
    const ValueMap entry = {
        {"TIME", "1797728707"},
        {"BANKEREUMSEAT", "3"},
        {"EWWIN", "9"},
        {"NSWIN", "4"},
        {"CONTRACT", "18"},
        {"ISSINGLE", "1"},
        {"MY_UIN", "4000000000"},
        {"MY_PLATFORM", "1"},
        {"RESULT_STATE", "-1"},
        {"PLAYER1NICK", "朵朵 <&>"},
        {"PLAYER2NICK", ""},
        {"PLAYER3NICK", ""},
        {"PLAYER4NICK", ""},
        {"PLAYER1HEADURL", ""},
        {"PLAYER2HEADURL", ""},
        {"PLAYER3HEADURL", ""},
        {"PLAYER4HEADURL", "headicon_4.png"},
    };
    EXPECT_EQ(readPropertyList(Utils::getWritableDir() + "fupanSaveInfo").entries, (ValueMap{{name, entry}}));
    EXPECT_EQ(BaseGame::getOneQiPuInfoWithTime(name, false), entry);
    EXPECT_THAT(BaseGame::getOneQiPuInfoWithTime(name, true), IsEmpty());

    tagBRIDGERECORDER expected = testRecord();
    // The record file brings no nicknames: the 朵朵 that was saved is not expected back, while a
    // name already in the shared record survives a good load.
    expected.users[1].nickname = QiPuData::getFupanRecord().users[1].nickname = "from before";
    ASSERT_TRUE(QiPuData::loadDataFile(Utils::getWritableDir() + "savefupan/4000000000_1/" + name));
    EXPECT_EQ(QiPuData::getFupanRecord(), expected);

    EXPECT_TRUE(BaseGame::delQiPuFileAndInfo(name, false));
    EXPECT_THAT(inFolder(kMe, false), IsEmpty());
    EXPECT_THAT(inIndex(false), IsEmpty());
}

TEST_F(SavedDealsTest, LoadingADealLeavesNoMoveOfTheChessTable) {
    saveMany(1);
    // The moves must go whether the load succeeds or not, so a present file and a missing one are
    // both tried and the result is not looked at.
    for (const std::string& name : {nameAt(kMorning), std::string("missing")}) {
        BaseGame::addMoveCmdToQiPuVec(1, 0, {1, 9}, {2, 7}, 21);
        load(name);
        EXPECT_THAT(QiPuData::qiPuVec, IsEmpty()) << name;
        EXPECT_EQ(QiPuData::qipuChessman, 0) << name;
    }
}

TEST_F(SavedDealsTest, AFailedLoadShowsNothingOfTheDealBefore) {
    saveMany(1);
    const std::string folder = SavedDeals::getRecordFolder(true);
    const std::string file = files::read(folder + nameAt(kMorning)).value();
    files::write(folder + "short", file.substr(0, 200));
    // One byte in the middle is exchanged and the length stays the same, so the size alone cannot
    // give the damage away.
    files::write(folder + "damaged", std::string(file).replace(file.size() / 2, 1, "x"));
    for (const char* name : {"short", "damaged", "missing"}) {
        ASSERT_TRUE(load(nameAt(kMorning)));
        // A good load leaves nicknames alone, so one is set here to show that a failed load clears
        // them too.
        QiPuData::getFupanRecord().users[0].nickname = "朵朵";
        EXPECT_FALSE(load(name));
        EXPECT_EQ(QiPuData::getFupanRecord(), tagBRIDGERECORDER{});
    }
}

TEST_F(SavedDealsTest, OnlyAnAccountsOwnAutomaticDealsCountTowardsTheLimit) {
    ASSERT_TRUE(save(kMorning - 1, kOther));
    saveMany(25);
    saveMany(25, false);
    ASSERT_THAT(inFolder(), SizeIs(21));
    // Of 25 deals 21 stay, so the first four went and the oldest left is the one with i = 4. The
    // other account's deal is older still, yet remains.
    EXPECT_EQ(inFolder().front(), nameAt(kMorning + 4 * 60));
    EXPECT_THAT(inIndex(), SizeIs(21 + 1));
    EXPECT_THAT(inFolder(kOther), SizeIs(1));
    EXPECT_THAT(inFolder(kMe, false), SizeIs(25));
}

TEST_F(SavedDealsTest, TheOldestDealGoesEvenWhenItsNameIsNotTheFirst) {
    ASSERT_TRUE(save(kMorning - 60));
    const std::string oldest = nameAt(kMorning - 60);
    // The oldest deal was named 09-04-07 in the first zone. The next 21 are named from 01-05-07 in
    // UTC, so it now sorts last, and removing by name would take the wrong one.
    setTimeZone("UTC0");
    saveMany(21);
    EXPECT_THAT(inFolder(), testing::AllOf(SizeIs(21), Not(Contains(oldest))));

    // This deal has the earliest time of all, but the one just saved must not be the one that
    // makes room.
    ASSERT_TRUE(save(kMorning - 3600));  // the clock was set back
    EXPECT_THAT(inFolder(), testing::AllOf(SizeIs(21), Contains(nameAt(kMorning - 3600))));
    EXPECT_EQ(inIndex(), inFolder());
}

TEST_F(SavedDealsTest, DealsOfTheSameSecondAllSurvive) {
    // The second deal moves on to the next second although its folder is empty, because the index
    // is shared and a name there must be unique. The third moves on by two.
    for (const DealOwner owner : {kMe, kOther, kMe}) ASSERT_TRUE(save(kMorning, owner));
    EXPECT_THAT(inFolder(), ElementsAre(nameAt(kMorning), nameAt(kMorning + 2)));
    EXPECT_THAT(inFolder(kOther), ElementsAre(nameAt(kMorning + 1)));
    EXPECT_THAT(inIndex(), SizeIs(3));
    EXPECT_EQ(DealOwner::of(SavedDeals::getQiPuInfo(true)[nameAt(kMorning + 1)]), kOther);
}

TEST_F(SavedDealsTest, ASaveThatFailsSaysSoAndChangesNothing) {
    // The folder is at its limit, so a further save would also remove the oldest deal. A save that
    // fails must not have done so.
    saveMany(21);
    const Names before = inFolder();
    // With the signal ignored, a write beyond the limit returns an error instead of ending the
    // process.
    std::signal(SIGXFSZ, SIG_IGN);
    for (const rlim_t size : {kNoRecordFits, kNoIndexFits}) {
        const rlim_t usual = setLimit(RLIMIT_FSIZE, size);
        const bool saved = save(kMorning + 3600);
        // The limit applies to the whole process, so it is put back before the expectation, whose
        // report may itself go to a file.
        setLimit(RLIMIT_FSIZE, usual);
        EXPECT_FALSE(saved);
    }
    tagBRIDGERECORDER impossible = testRecord();
    impossible.northSeat = 9;
    EXPECT_FALSE(BaseGame::saveBridgeVecToFile(true, {kMorning, false, kMe.uin, kMe.platform}, impossible));
    EXPECT_EQ(inFolder(), before);
    EXPECT_EQ(inIndex(), before);
}

TEST_F(SavedDealsTest, AKillInTheMiddleOfASaveLosesNoDealAndWhatItLeavesIsClearedAway) {
    saveMany(21);
    const Names before = inFolder();
    // The first size stops the save at the index, the second at the record. The repeat meets what
    // the earlier kills left behind.
    for (const rlim_t size : {kNoIndexFits, kNoRecordFits, kNoIndexFits}) {
        const auto saveUntilKilled = [=] {
            setLimit(RLIMIT_CORE, 0);
            setLimit(RLIMIT_FSIZE, size);
            // Turning the signal into SIGKILL ends the process with no destructor or clean-up code
            // run, as a crash or a power cut would.
            std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
            save(kMorning + 3600);
        };
        // The save runs in a child process, so limits and kill do not touch the test itself, while
        // the files on disk remain for it to look at.
        EXPECT_EXIT(saveUntilKilled(), testing::KilledBySignal(SIGKILL), "");
        EXPECT_TRUE(isHalfWritten()) << "the kill came in the middle of writing";
        EXPECT_EQ(inIndex(), before);
        for (const std::string& name : before) EXPECT_TRUE(load(name));
    }

    ASSERT_TRUE(save(kMorning + 3600));
    EXPECT_THAT(inIndex(), SizeIs(21));  // the files without an entry have taken no deal's place
    EXPECT_THAT(inFolder(), testing::Each(testing::EndsWith(".che")));
    EXPECT_THAT(Utils::getFilesInDir(Utils::getWritableDir()), ElementsAre("autofupan", "fupanAutoInfo"));
    // After 21 further saves folder and index match, so record files that never got an entry have
    // been removed as well.
    for (int i = 0; i < 21; ++i) ASSERT_TRUE(save(kMorning + 7200 + i));
    EXPECT_EQ(inFolder(), inIndex());
}

TEST_F(SavedDealsTest, ADamagedIndexIsPutAsideAndItsDealsFilesStay) {
    saveMany(21);
    const std::string index = Utils::getWritableDir() + "fupanAutoInfo";
    for (const char* damage : {"<plist><dict><key>first", "second"}) {
        files::write(index, damage);
        // Deleting an entry must not rewrite an index that cannot be read, so the damaged text has
        // to be there unchanged afterwards.
        SavedDeals::delQiPuInfo("any", true);
        EXPECT_EQ(files::read(index), damage);
        ASSERT_TRUE(save(kMorning));
    }
    EXPECT_EQ(files::read(index + ".damaged-0"), "<plist><dict><key>first");
    EXPECT_EQ(files::read(index + ".damaged-1"), "second");
    EXPECT_THAT(inIndex(), ElementsAre(nameAt(kMorning + 2)));
    // The 21 old files lost their entries and no longer count towards the limit. Their names are
    // still taken, so the two saves go to kMorning + 1 and + 2, giving 23 files.
    EXPECT_THAT(inFolder(), SizeIs(23));
}

TEST_F(SavedDealsTest, ANameFromTheIndexCannotLeadOutOfTheFolder) {
    ASSERT_TRUE(save(kMorning, kOther));
    const std::string theirs = nameAt(kMorning);
    // One name climbs out by a relative path, the other is a full path. The planted entry carries
    // kMe's account, so saving past the limit lets the clean-up meet it, and then it is loaded and
    // deleted by name.
    for (const std::string& name :
         {"../77_0/" + theirs, SavedDeals::getRecordFolder(true, kOther) + theirs}) {
        SavedDeals::addQiPuInfo({{"MY_UIN", "4000000000"}, {"MY_PLATFORM", "1"}}, name, true);
        saveMany(22);
        EXPECT_FALSE(load(name));
        SavedDeals::delQiPuFileAndInfo(name, true);
        EXPECT_THAT(inIndex(), Not(Contains(name)));
        EXPECT_THAT(inFolder(kOther), ElementsAre(theirs));
    }
}

TEST_F(SavedDealsTest, AGameOfChessGetsOnlyAnEntryAndTakesNoDealsPlace) {
    saveMany(1);
    ASSERT_TRUE(BaseGame::saveQiPuVecToFile(true, {.time = kMorning, .title = "单机", .moveCount = 12}));
    EXPECT_THAT(inFolder(), SizeIs(1));
    EXPECT_THAT(SavedDeals::getOneQiPuInfoWithTime(nameAt(kMorning), true), Contains(testing::Key("NSWIN")));
    // The deal holds the name of kMorning, so the game's entry goes one second later. The key has
    // to be spelled just as the index spells it.
    EXPECT_EQ(SavedDeals::getQiPuInfo(true)[nameAt(kMorning + 1)]["STEPCONUT"], "12");
}

}  // namespace
