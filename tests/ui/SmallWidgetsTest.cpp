/*
 * Drives small widgets on a bare scene by frames and touches: a loading spinner, a count-down,
 * one-shot effects, a ranking display and a list that reports pulls. Most checks compare
 * positions, animation frames or texts after a stretch of simulated time. The show and delete
 * functions are tried with null parents, repeated calls and parents that are gone, because they
 * keep track of an instance between calls.
 */
#include <climits>
#include <set>

#include "engine/io/Files.h"
#include "engine/widgets/Text.h"
#include "support/EngineTest.h"
#include "ui/Loading.h"
#include "ui/TimeNumCountDown.h"
#include "ui/legacy/ListViewEx.h"
#include "ui/legacy/PaiMing.h"
#include "util/Utils.h"

using namespace engine;

namespace {

class SmallWidgetsTest : public EngineTest {
protected:
    ~SmallWidgetsTest() override { EXPECT_THAT(files::missingResources(), testing::IsEmpty()); }

    // Two hundred units square, with three items as large.
    ListViewEx* addList(ListView::Direction direction) {
        auto* list = add<ListViewEx>();
        list->setSize({200, 200});
        list->setPosition({400, 200});
        list->setDirection(direction);
        for (int i = 0; i < 3; ++i) {
            auto* item = create<Panel>();
            item->setSize({200, 200});
            list->addChild(item);
        }
        return list;
    }

    // The centre of the list that addList() makes, which spans 400 to 600 across and 200 to 400
    // up.
    const Point middle{500, 300};
};

TEST_F(SmallWidgetsTest, TheSpinnerKeepsTurningUntilItIsRemoved) {
    EXPECT_EQ(Loading::showLoading(nullptr, middle), nullptr);
    Loading* spinner = Loading::showLoading(scene(), middle);
    EXPECT_EQ(spinner->getWorldBox(), (Rect{450, 250, 100, 100}));
    runFor(10);
    const float angle = spinner->seek("tail")->getRotation();
    runFor(0.1);
    EXPECT_NE(spinner->seek("tail")->getRotation(), angle);

    Loading::delLoading(spinner);
    // The first call sets the caller's pointer to null, so this one meets a null pointer and must
    // do nothing.
    Loading::delLoading(spinner);
    EXPECT_EQ(spinner, nullptr);
    EXPECT_THAT(scene()->getChildren(), testing::IsEmpty());
}

TEST_F(SmallWidgetsTest, TheCountDownShowsTheLastSecondsNineAtMostAndStaysAtZero) {
    auto* clock = add<TimeNumCountDown>();
    const auto frame = [&] { return clock->seek<Armature>("daojishi")->getCurrentFrame(); };
    // The animation has 30 frames to a second and starts at nine, so the first frame is (9 -
    // seconds) * 30: five seconds start at 120. More than nine is held at frame 0 and less than
    // zero at 270, even at the limits of int.
    for (const auto& [seconds, first] :
         {std::pair{0, 270}, {9, 0}, {10, 0}, {INT_MAX, 0}, {INT_MIN, 270}, {5, 120}}) {
        clock->startCountDown(seconds);
        EXPECT_EQ(frame(), first) << seconds;
    }
    EXPECT_EQ(clock->getChildren().size(), 1u);
    runFor(4);
    // Four seconds on from frame 120 is 120 + 4 * 30 = 240. The next four would lead past the end,
    // where the clock stays at 270 and still counts as running until it is stopped.
    EXPECT_NEAR(frame(), 240, 0.01);
    runFor(4);
    EXPECT_EQ(frame(), 270);
    EXPECT_TRUE(clock->isCountDowning());
    clock->stopCountDown();
    EXPECT_FALSE(clock->isCountDowning());
}

TEST_F(SmallWidgetsTest, AnEffectReplacesItsLastInstanceEvenWhenThatOnesParentIsGone) {
    for (const auto& [show, remove] : {std::pair{&JieSuanSF::showJieSuanSF, &JieSuanSF::delJieSuanSF},
                                       {&JieSuanStar::showJieSuanStar, &JieSuanStar::delJieSuanStar},
                                       {&QiZhi::showQiZhi, &QiZhi::delQiZhi},
                                       {&Zhan::showZhan, &Zhan::delZhan}}) {
        // Nothing else owns this parent, so the effect's last instance has lost it by the time the
        // next is shown. The null parent further down must neither show an effect nor take away
        // the one on the scene.
        show(create<Node>(), middle);
        runFrame();
        show(scene(), middle);
        show(scene(), middle);
        show(nullptr, middle);
        EXPECT_EQ(scene()->getChildren().size(), 1u);
        remove();
        EXPECT_THAT(scene()->getChildren(), testing::IsEmpty());
    }
}

TEST_F(SmallWidgetsTest, TheRankingShowsBothPlayersThenTheNewRankAndThenTellsItsDelegate) {
    struct : PaiMingDelegate {
        // Deletes the ranking from inside its own callback, so the ranking must not rely on still
        // being in the scene after telling its delegate.
        void onPaiMingFinished(PaiMing*) override { ++finishes, PaiMing::delPaiMing(); }
        int finishes = 0;
    } delegate;
    const Bitmap head(7, 7);
    ASSERT_TRUE(head.save(Utils::getWritableDir("file") + "head.png"));
    // Puts the picture where the cache looks for the first address, so that head shows at once.
    // The second address has no file and falls back to the default head.
    std::filesystem::rename(Utils::getWritableDir("file") + "head.png",
                            Utils::getCachePath("http://heads/1"));

    PaiMing::showPaiMing(scene(), &delegate, middle, 3, "http://heads/1", "小梅", "1280分", 4,
                         "http://heads/2", "名字特别长的牌友", "1275分");
    const auto textOn = [&](const char* bone, const char* label) {
        const auto* text = scene()->seek(bone)->seek<Text>(label);
        return text ? text->getString() : "";
    };
    EXPECT_EQ(scene()->seek<ImageView>("image_head")->getPicture().size(), (Size{7, 7}));
    EXPECT_EQ(scene()->seek<ImageView>("image_other_head")->getPicture(), loadPicture("defaultHead.png"));
    EXPECT_EQ(textOn("self", "label_name") + textOn("self", "label_content"), "小梅1280分");
    EXPECT_THAT(textOn("other", "label_name"), testing::EndsWith("..."));
    // A label that is missing reads as "", so the joined text is "4" only if one of the two places
    // shows the old rank and the other shows nothing.
    EXPECT_EQ(textOn("other", "label_num") + textOn("num", "label_num"), "4");

    runFor(2);
    EXPECT_EQ(textOn("num", "label_num"), "3");
    EXPECT_EQ(delegate.finishes, 0);
    runFor(2);
    EXPECT_EQ(delegate.finishes, 1);
    EXPECT_THAT(scene()->getChildren(), testing::IsEmpty());
}

TEST_F(SmallWidgetsTest, AListTellsOfPullsPastItsTopAndBottomOnly) {
    using enum ScrollviewEventTypeEx;
    ListViewEx* list = addList(ListView::Direction::Vertical);
    std::set<ScrollviewEventTypeEx> pulls;
    list->addEventListenerScrollViewEx([&](Ref*, ScrollviewEventTypeEx type, float distance) {
        EXPECT_TRUE(list->isPulled());
        EXPECT_GT(distance, 0);
        pulls.insert(type);
    });
    // Returns the kinds of pull seen during one drag and empties the set for the next. A set is
    // used because one drag may report the same kind many times.
    const auto pullsOfDrag = [&](float up) {
        drag(middle, middle + Point{0, up});
        runFor(1);
        return std::exchange(pulls, {});
    };
    // Three items of 200 in a view of 200 leave 400 to scroll. Pulling down at the top goes past
    // it at once; the first 300 upwards stay inside, and the second 300 find only 100 left.
    EXPECT_THAT(pullsOfDrag(-100), testing::ElementsAre(PulledPastTop));
    EXPECT_THAT(pullsOfDrag(300), testing::IsEmpty());
    EXPECT_THAT(pullsOfDrag(300), testing::ElementsAre(PulledPastBottom));
    EXPECT_FALSE(list->isPulled());
}

TEST_F(SmallWidgetsTest, ALevelListStopsAtItsEdges) {
    ListViewEx* list = addList(ListView::Direction::Horizontal);
    std::vector<ScrollviewEventType> events;
    list->setScrollCallback([&](Ref*, ScrollviewEventType type) { events.push_back(type); });
    touch(TouchPhase::Began, middle);
    // 480 is more than the 400 there are to scroll, yet the last item ends up exactly in the view:
    // this direction has no pull past the edge. The move back overshoots the other end in the same
    // way.
    touch(TouchPhase::Moved, middle - Point{480, 0});
    EXPECT_EQ(list->getLastItem()->getWorldBox(), list->getWorldBox());
    touch(TouchPhase::Moved, middle + Point{100, 0});
    EXPECT_EQ(list->getFirstItem()->getWorldBox(), list->getWorldBox());
    EXPECT_THAT(events,
                testing::ElementsAre(ScrollviewEventType::ReachedRight, ScrollviewEventType::ReachedLeft));
}

}  // namespace
