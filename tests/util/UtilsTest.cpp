/*
 * Checks the parts of Utils that turn numbers and strings into what players see: ages, levels,
 * picture addresses, dates and round head pictures. Most tests run a table of cases placed on both
 * sides of a mark, so that a limit moved by one is noticed. Time comes from a clock the test sets
 * itself. Only the head pictures need the engine, since their colours are read from the drawn
 * scene.
 */
#include "util/Utils.h"

#include "engine/scene/Sprite.h"
#include "support/EngineTest.h"
#include "util/legacy/VIPHelper.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

TEST(Utils, AnAgeIsToldInItsLargestUnit) {
    constexpr int64_t kNow = 1'800'000'000, kHour = 3600, kDay = 24 * kHour;
    // The extra 999 ms must show in the milliseconds but not disturb the ages, which are told in
    // whole seconds.
    Clock::takeOver(Clock::WallTime(std::chrono::seconds(kNow) + 999ms));
    EXPECT_EQ(Utils::getCurrentTime(), kNow * 1000 + 999);

    // Hours run up to 25 and days up to 8: an age of 89,999 seconds is still 24 hours, and one
    // second more is a day. A time in the future counts as no age at all.
    const std::pair<int64_t, const char*> cases[] = {
        {-5, "0秒前"},           {59, "59秒前"},          {60, "1分钟前"},
        {kHour - 1, "59分钟前"}, {kHour, "1小时前"},      {25 * kHour - 1, "24小时前"},
        {25 * kHour, "1天前"},   {8 * kDay - 1, "7天前"}, {8 * kDay, "一周前"},
    };
    for (const auto& [age, text] : cases) EXPECT_EQ(Utils::getTimeString(kNow - age), text);
    // Subtracting this from the present would overflow, yet it has to count as very old.
    EXPECT_EQ(Utils::getTimeString(INT64_MIN), "一周前");
}

TEST(Utils, LevelsChangeAtTheirMarks) {
    const struct {
        // Three functions share this signature, so one table can serve them all.
        int (*levelOf)(int64_t, std::string&);
        int64_t points;
        int level;
        std::string title;
    } cases[] = {
        {Utils::getLvIndex, INT64_MIN, 1, "梅花初级大师"},
        {Utils::getLvIndex, 10, 1, "梅花初级大师"},
        {Utils::getLvIndex, 11, 2, "方块初级大师"},
        {Utils::getLvIndex, 100'000, 12, "四星国家大师"},
        {Utils::getLvIndex, 100'001, 13, "五星终身大师"},
        {Utils::getMatchLevel, -1, 1, "无级牌手"},
        {Utils::getMatchLevel, 7'599, 6, "朵朵高手"},
        {Utils::getMatchLevel, 7'600, 13, "朵朵大师"},
        {Utils::loadLevel, 1'099, 1, "草民"},
        {Utils::loadLevel, 1'999, 9, "刺史"},
        {Utils::loadLevel, 2'600, 13, "霸王"},
    };
    for (const auto& each : cases) {
        // The title is added to what the string already holds.
        std::string title = "称号：";
        EXPECT_EQ(each.levelOf(each.points, title), each.level) << each.points;
        EXPECT_EQ(title, "称号：" + each.title);
    }

    // The bar stays between 5 and 95 percent. It starts again at 10 points, although getLvIndex
    // still puts 10 in the first level.
    const std::pair<int64_t, int> bars[] = {{-1, 5},  {0, 5},       {9, 90},       {10, 5},        {15, 50},
                                            {30, 33}, {99'999, 95}, {170'000, 70}, {INT64_MAX, 95}};
    for (const auto& [points, percent] : bars) EXPECT_EQ(Utils::getLvPercent(points), percent) << points;

    std::string best;
    // The calls add to the same string in turn.
    for (const auto& [level, rank] : {std::pair{5, 3}, {25, 0}, {0, 0}})
        Utils::loadBarrier(level, rank, best);
    EXPECT_EQ(best, "山顶赛第3名最佳-第20关暂无战绩");
}

TEST(Utils, AHeadUrlAsksForTheWantedSize) {
    // The flag asks for 100 when true and for 132 when false. Sizes 40 and 46 are replaced along
    // with what follows them, while 96 with true and 0 with false get the wanted size added
    // behind.
    const std::tuple<const char*, bool, const char*> cases[] = {
        {"", true, ""},
        {"h/40?v=/40", true, "h/100"},
        {"h/100?v", true, "h/100?v"},
        {"h/96", true, "h/96/100"},
        {"h/46", false, "h/132"},
        {"h/96", false, "h/96"},
        {"h/132", false, "h/132"},
        {"h/0", false, "h/0/132"},
    };
    for (const auto& [url, big, wanted] : cases) EXPECT_EQ(Utils::formatHeaderUrl(url, big), wanted);
}

TEST(Utils, StringsAreSplitAndReplaced) {
    std::vector<std::string> parts = {"kept"};
    // Either character separates, empty parts are dropped, and the results join those already in
    // the vector.
    Utils::splitString(parts, ",a;;朵,b", ",;");
    Utils::splitString(parts, "ignored", nullptr);
    EXPECT_THAT(parts, testing::ElementsAre("kept", "a", "朵", "b"));

    // The rest after eight parts is wanted. The empty part between the double slashes is not
    // counted.
    EXPECT_EQ(Utils::splitFindOpenidString("1/2/3/4/5/6/7//8/id/rest", "/"), "id/rest");
    EXPECT_EQ(Utils::splitFindOpenidString("1/2/3/4/5/6/7/8/", "/"), "");

    std::string text = "a-a";
    // The replacement contains the text searched for, so it must not be searched again.
    Utils::stringReplaceAll(text, "a", "aa");
    Utils::stringReplaceAll(text, "", "x");
    EXPECT_EQ(text, "aa-aa");
    EXPECT_EQ(Utils::calcCharCount("a朵😀"), 3);
}

TEST(Utils, TheVersionTheCalendarAndMemberships) {
    EXPECT_EQ(Utils::getVersionNumber(), 1011);

    std::tm noon{.tm_hour = 12, .tm_mday = 4, .tm_mon = 0, .tm_year = 126};
    const std::tm date = Utils::getTimeData(std::mktime(&noon));
    // The result differs from a usual std::tm: the year is given in full, January is 1 and Sunday
    // is 7 instead of 0.
    EXPECT_EQ(std::tuple(date.tm_year, date.tm_mon, date.tm_mday, date.tm_wday), std::tuple(2026, 1, 4, 7));

    EXPECT_FALSE(VIPHelper(1 << 20 | 1 << 22).isVip());
    EXPECT_TRUE(VIPHelper(1 << 23).isVip());
    EXPECT_TRUE(VIPHelper(1 << 7 | 1 << 22).isLuxury());
    EXPECT_FALSE(VIPHelper(1 << 7 | 1 << 22).isExpandVip());
}

using HeadSpriteTest = EngineTest;

TEST_F(HeadSpriteTest, IsRoundAndASmallOneIsScaledUp) {
    constexpr Point kCentre{300, 300};
    constexpr Color3B kRed{255, 0, 0};
    // Read before any head is drawn, to compare with later.
    const Color3B backdrop = colorAt(kCentre);
    const auto red = [&](int width, int height) {
        return create<Sprite>(Picture(Bitmap(width, height, Color4B::of(kRed))));
    };
    // Below 80 a picture is scaled up to a square of that side. A null or empty one gives the
    // default head of 100.
    const struct {
        RefPtr<Sprite> picture;
        float side;
        bool isDefault;
    } cases[] = {{red(40, 50), 80, false},
                 {red(90, 90), 90, false},
                 {nullptr, 100, true},
                 {create<Sprite>(Picture{}), 100, true}};
    for (const auto& [picture, side, isDefault] : cases) {
        Sprite* head = Utils::getHeadSprite(picture);
        ASSERT_TRUE(head);
        head->setPosition(kCentre);
        scene()->addChild(head);
        EXPECT_EQ(head->getWorldBox().size(), (Size{side, side}));
        // The circle's radius is half the side. At side 80 this point is 36 from the centre,
        // inside the 40; the one tested below is 33.6 along both axes, about 47.5 away, inside the
        // square but outside the circle.
        const Color3B nearTheEdge = colorAt(kCentre + Point{0.45f * side, 0});
        EXPECT_NE(nearTheEdge, backdrop);
        EXPECT_EQ(nearTheEdge != kRed, isDefault);
        EXPECT_EQ(colorAt(kCentre + Point{0.42f * side, 0.42f * side}), backdrop);
        // Otherwise this head would lie behind the next one and spoil its backdrop.
        head->removeFromParent();
    }
}

}  // namespace
