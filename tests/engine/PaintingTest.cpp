/*
 * Draws small scenes and compares pixels, often with a picture of four coloured quarters, in which
 * one point is enough to tell a turn from a mirroring. In the scene y goes up, while the rows of a
 * bitmap go down, so the first row shows at the largest y. Further tests compare draw lists to
 * find changed areas, hold a frame painted in part against the same frame painted whole, and
 * measure text and its line breaks. A change to a node shows in a frame run after it.
 */
#include "engine/graphics/Display.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

constexpr Color3B kBlack{0, 0, 0}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite;

MATCHER_P(IsAbout, color, "") {
    // The three channels may differ by 12 in total, which leaves room for filtering, rounding and
    // the loss of a JPEG.
    return std::abs(arg.r - color.r) + std::abs(arg.g - color.g) + std::abs(arg.b - color.b) <= 12;
}

// Red and green over blue and white.
Bitmap quarters(int side) {
    Bitmap pixels(side, side);
    const Color3B colors[] = {kRed, kGreen, kBlue, kWhite};
    for (int y = 0; y < side; ++y) {
        // Integer division gives 0 or 1 for the half, and the row counts double. With side 80,
        // (50, 10) gives 0 * 2 + 1, green. Folding the factors into 4 * y / side would give rows 0
        // to 3 and leave the array.
        for (int x = 0; x < side; ++x) pixels.at(x, y) = Color4B::of(colors[2 * y / side * 2 + 2 * x / side]);
    }
    return pixels;
}

class PaintingTest : public EngineTest {
protected:
    explicit PaintingTest(Showing showing = Showing::Whole) : EngineTest({200, 200}, showing) {
        addPicture("quarters.png", quarters(80));
    }

    Sprite* addCentred(const Picture& picture) {
        auto* sprite = add<Sprite>(picture);
        // An 80 by 80 picture then covers 60 to 140 on both axes, and its quarters meet at (100,
        // 100).
        sprite->setPosition({100, 100});
        return sprite;
    }
};

TEST_F(PaintingTest, ASpriteIsTurnedMirroredSlantedAndTintedAsAsked) {
    struct Case {
        const char* name;
        std::function<void(Sprite&)> change;
        Point at;
        Color3B expected;
    };
    const Point topLeft{85, 115};
    // A clockwise quarter turn brings the lower left quarter, blue, to the upper left. An eighth
    // of a turn leaves the red quarter pointing straight up, hence the point 45 above the centre.
    // The slant raises a pixel by its distance to the right: (30, 30) from the centre goes to (30,
    // 60), which the upright picture does not reach. The tint multiplies, so it is tried on the
    // white quarter; half faded, 255 * 128 / 255 gives 128 over black.
    const Case cases[] = {
        {"plain", [](Sprite&) {}, topLeft, kRed},
        {"a quarter turn clockwise", [](Sprite& s) { s.setRotation(90); }, topLeft, kBlue},
        {"a half turn", [](Sprite& s) { s.setRotation(180); }, topLeft, kWhite},
        {"an eighth of a turn", [](Sprite& s) { s.setRotation(45); }, {100, 145}, kRed},
        {"mirrored", [](Sprite& s) { s.setScale(-1, 1); }, topLeft, kGreen},
        {"mirrored and turned", [](Sprite& s) { s.setScale(-1, 1), s.setRotation(45); }, {100, 145}, kGreen},
        {"slanted", [](Sprite& s) { s.setSkewY(45); }, {130, 160}, kGreen},
        {"small", [](Sprite& s) { s.setScale(0.2f); }, {96, 104}, kRed},
        {"tinted", [](Sprite& s) { s.setColor(kGreen); }, {115, 85}, kGreen},
        {"half faded", [](Sprite& s) { s.setOpacity(128); }, topLeft, {128, 0, 0}},
        {"cut",
         [](Sprite& s) {
             // The cut counts from the upper left of the picture, so y = 40 begins the lower half.
             s.setPicture(s.getPicture().cut({0, 40, 40, 40}));
         },
         {100, 100},
         kBlue},
    };
    for (const Case& c : cases) {
        scene()->removeAllChildren();
        c.change(*addCentred(loadPicture("quarters.png")));
        EXPECT_THAT(colorAt(c.at), IsAbout(c.expected)) << c.name;
    }
}

TEST_F(PaintingTest, SheetsMasksSlicesClippingAndTheFinerPicture) {
    // The entry gives x, y, width and height within the picture, here the upper right quarter.
    ASSERT_TRUE(
        writePropertyList(files::writablePath() + "sheet.plist", {{"green", ValueList{40, 0, 40, 40}}}));
    ASSERT_TRUE(addSpriteSheet("quarters.png", files::writablePath() + "sheet.plist"));
    // Stretched over the picture, the two pixels let its left half through and hide the right
    // half.
    Bitmap leftHalf(2, 1);
    leftHalf.at(0, 0) = {};
    Sprite* sprite = addCentred(loadPicture("green").masked(Picture(leftHalf)));
    EXPECT_THAT(colorAt({84, 100}), IsAbout(kGreen));
    EXPECT_THAT(colorAt({116, 100}), IsAbout(kBlack));

    addPicture("dot.png", Bitmap(20, 20, Color4B::of(kRed)));
    addPicture("dot@2x.png", Bitmap(40, 40, Color4B::of(kBlue)));
    sprite->setPicture(loadPicture("dot.png"));
    EXPECT_THAT(colorAt({100, 100}), IsAbout(kRed));
    // Drawn larger than its 20 pixels, the sprite must switch to the file with twice the
    // resolution, while its size in the scene stays the same. The colours differ to show which
    // file was used.
    sprite->setScale(1.5f);
    EXPECT_THAT(colorAt({100, 100}), IsAbout(kBlue));
    EXPECT_EQ(sprite->getContentSize(), (Size{20, 20}));

    Bitmap framed(30, 30, Color4B::of(kRed));
    // Fills the 10 by 10 square in the middle: i = 37 sets column 17, row 13.
    for (int i = 0; i < 100; ++i) framed.at(10 + i % 10, 10 + i / 10) = Color4B::of(kGreen);
    auto* bar = add<LoadingBar>();
    bar->setPicture(Picture(framed));
    bar->setSliceBorder(10);
    bar->setSize({200, 60});
    bar->setPosition({100, 30});
    bar->setPercent(50);
    // The border stays 10 wide while the middle stretches, so x = 5 is red and x = 15 already
    // green. Half of 200 ends at 100, which leaves 105 empty.
    EXPECT_THAT(colorAt({5, 30}), IsAbout(kRed));
    EXPECT_THAT(colorAt({15, 30}), IsAbout(kGreen));
    EXPECT_THAT(colorAt({105, 30}), IsAbout(kBlack));
}

TEST_F(PaintingTest, AMissingOrBrokenPictureIsReportedAndDrawsNothing) {
    addResource("text.png", "not a picture at all, though long enough for a header");
    addResource("cut.png", files::read("quarters.png")->substr(0, 40));
    for (const char* name : {"absent.png", "text.png", "cut.png", "../quarters.png"}) {
        addCentred(loadPicture(name));
        EXPECT_EQ(colorAt({100, 100}), kBlack);
        EXPECT_THAT(files::missingResources(), testing::Contains(name));
    }
}

TEST_F(PaintingTest, AFrameInWhichNothingChangedIsNotPainted) {
    Sprite* hidden = addCentred(loadPicture("quarters.png"));
    hidden->setVisible(false);
    // Goes on while the sprite is hidden, and must not cause a paint until it is shown.
    hidden->runAction(act::forever(act::rotateBy(1, 360)));
    auto* label = add<Text>("墩数");
    const auto paintsInTenFrames = [&] {
        const auto before = display->paintCount();
        for (int frame = 0; frame < 10; ++frame) {
            Clock::advance(Clock::kFrame);
            director.runFrame();
        }
        return display->paintCount() - before;
    };
    // The first frame brings the new label, and the other nine change nothing.
    EXPECT_EQ(paintsInTenFrames(), 1);
    label->setString("other");
    label->setString("墩数");
    EXPECT_EQ(paintsInTenFrames(), 0) << "the same text is the same cached picture";
    hidden->setVisible(true);
    EXPECT_EQ(paintsInTenFrames(), 10);
}

// Red squares at these places of a world of 200 by 200.
DrawList squaresAt(std::initializer_list<Point> places) {
    DrawList list{{200, 200}, {}};
    Painter painter(list);
    painter.fill({0, 0, 200, 200}, Color4B::of(kBlue));
    for (const Point at : places) painter.fill({at.x, at.y, 10, 10}, Color4B::of(kRed));
    // Comes last, so that an added square shifts its place in the list; the comparison must cope
    // with that.
    painter.fill({0, 180, 200, 20}, Color4B::of(kWhite));
    return list;
}

TEST_F(PaintingTest, TheChangedAreasAreTheBoxesOfTheQuadsThatDiffer) {
    const DrawList two = squaresAt({{10, 10}, {100, 100}});
    DrawList recoloured = two;
    recoloured.quads.front().color = Color4B::of(kGreen);
    struct Case {
        const char* name;
        DrawList before, after;
        std::vector<Rect> expected;
    };
    // A move covers the old box and the new one: 100 to 110 and 105 to 115 join into a box 15
    // wide, while moves far apart keep boxes of their own. In the last two cases the frames differ
    // and the list is still empty, so an empty list must not be read as "nothing changed".
    const Case cases[] = {
        {"one of two moves", two, squaresAt({{10, 10}, {105, 100}}), {{100, 100, 15, 10}}},
        {"both move, far apart",
         two,
         squaresAt({{20, 10}, {100, 90}}),
         {{10, 10, 20, 10}, {100, 90, 10, 20}}},
        {"one comes, and the quads after it shift",
         two,
         squaresAt({{10, 10}, {50, 50}, {100, 100}}),
         {{50, 50, 10, 10}}},
        {"the world of another size", two, {{300, 200}, two.quads}, {}},
        {"most of the world", two, recoloured, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(changedAreas(c.before, c.after), c.expected) << c.name;
}

// On a kept frame, as a GL window shows it, and in place, as a window's surface does: there what the screen
// shows is only what the boxes that the canvas showed brought it.
class PaintingInPartTest : public PaintingTest, public testing::WithParamInterface<Showing> {
protected:
    // GetParam() is static, so it may be called before the base that declares it is constructed.
    PaintingInPartTest() : PaintingTest(GetParam()) {}
};

TEST_P(PaintingInPartTest, AFramePaintedInPartHasThePixelsOfTheWholeFrame) {
    // Scaled by 20, it covers the whole world, so a repainted box has to bring back the background
    // as well.
    auto* background = add<Sprite>(Picture(Bitmap(10, 10, Color4B::of({90, 120, 60}))));
    background->setPosition({100, 100});
    background->setScale(20);
    Sprite* turned = addCentred(loadPicture("quarters.png"));
    turned->setRotation(30);
    turned->setScale(0.7f);
    auto* clock = add<Text>("0:29", TextStyle{{"sans", 18}, kWhite});
    clock->setPosition({40, 180});
    auto* ticker = add<Text>("叫牌中.", TextStyle{{"sans", 18}, kWhite});
    ticker->setPosition({120, 180});
    Sprite* moving = add<Sprite>(loadPicture("quarters.png"));
    moving->setPosition({60, 70});
    moving->setScale(0.45f);
    moving->setOpacity(160);
    // Puts a first frame on the screen for the changes to build on.
    director.runFrame();

    // The changes pile up in this order: each starts from the scene and the pixels that the one
    // before it left.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"the ticker grows", [&] { ticker->setString("叫牌中.."); }},
        {"the clock steps", [&] { clock->setString("0:28"); }},
        {"two quads far apart change in one frame",
         [&] {
             clock->setString("0:27");
             moving->setOpacity(200);
         }},
        {"a quad moves by a fraction of a pixel, over another",
         [&] {
             moving->setPosition({93.4f, 81.7f});
         }},
        {"two quads trade places back to front", [&] { moving->setZOrder(-1), background->setZOrder(-2); }},
        {"a quad comes", [&] { addCentred(loadPicture("quarters.png"))->setScale(0.3f); }},
        {"a quad goes", [&] { turned->removeFromParent(); }},
        {"the painted textures are lost, and two frames follow",
         [&] {
             // The frame run here is not counted, as `paints` is read after the change. The frame
             // after it is the one compared, and it must not rely on pixels that were lost.
             display->targetsReset();
             clock->setString("0:26");
             director.runFrame();
             ticker->setString("叫牌中...");
         }},
    };
    for (const auto& [name, change] : changes) {
        change();
        const auto paints = display->paintCount();
        director.runFrame();
        ASSERT_EQ(display->paintCount(), paints + 1) << name;
        // Takes what the screen shows before the scene is painted whole for comparison.
        const Bitmap inPart = display->shownFrame(), whole = director.snapshot();
        ASSERT_EQ(inPart.size(), whole.size()) << name;
        int differing = 0;
        for (int y = 0; y < whole.height(); ++y) {
            // Adds 1 for a pixel that differs at all. The tolerance used elsewhere could hide a
            // seam at the edge of a repainted box.
            for (int x = 0; x < whole.width(); ++x) differing += inPart.at(x, y) != whole.at(x, y);
        }
        EXPECT_EQ(differing, 0) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Painting, PaintingInPartTest, testing::Values(Showing::Whole, Showing::InPlace),
                         [](const testing::TestParamInfo<Showing>& showing) {
                             return showing.param == Showing::Whole ? "OnAKeptFrame" : "InPlace";
                         });

TEST_F(PaintingTest, ACaptureShowsTheSceneAsItWasAndIsReportedInALaterFrame) {
    Sprite* sprite = addCentred(loadPicture("quarters.png"));
    std::string file;
    director.captureScreen(
        "share.jpg", [&](bool saved, const std::string& path) { file = saved ? path : "failed"; },
        Rect{100, 100, 40, 40});
    // Hidden after the request but before the frame in which the callback comes, so the capture
    // must not show this change.
    sprite->setVisible(false);
    EXPECT_EQ(file, "");
    runFrame();

    ASSERT_EQ(file, files::writablePath() + "share.jpg");
    const std::string bytes = files::read(file).value_or("");
    // A JPEG starts with these two bytes.
    EXPECT_TRUE(bytes.starts_with("\xFF\xD8"));
    const Bitmap shot = Bitmap::decode(bytes);
    ASSERT_EQ(shot.size(), (Size{40, 40}));
    // The captured area reaches up and right from the centre of the sprite, so it lies in the
    // green quarter.
    EXPECT_THAT(shot.at(20, 20).rgb(), IsAbout(kGreen));
}

TEST_F(PaintingTest, TextIsMeasuredByRenderingAndDrawnInItsColour) {
    const Font font{"微软雅黑", 28};
    EXPECT_EQ(font.widthOf(""), 0);
    // Each of these characters is as wide as the font size: 4 * 28 = 112.
    EXPECT_EQ(font.widthOf("朵朵桥牌"), 4 * 28);
    EXPECT_LT(font.widthOf("iiii"), font.widthOf("WWWW"));
    // The first two bytes begin a character of three, and 0xFF does not occur in UTF-8. Such text
    // must still be measured.
    EXPECT_GT(font.widthOf("\xE6\x9C broken \xFF"), 0);

    add<Text>("■", TextStyle{{"sans", 60}, kRed})->setPosition({100, 100});
    // Far wider than the world, yet it must not keep the square from being drawn.
    add<Text>(std::string(20000, 'W'));
    EXPECT_THAT(colorAt({100, 100}), IsAbout(kRed));
}

TEST_F(PaintingTest, LinesBreakWhereAReaderExpects) {
    // Three characters of 20 fit in 60, but a comma must not begin a line nor an opening bracket
    // end one, so two remain. A space or line feed at the break counts towards the line it ends. A
    // word wider than the line is split. At least one character is taken even if none fits, so
    // that a caller gets ahead, and a width of 0 means no limit.
    const std::tuple<std::u32string_view, float, std::size_t> cases[] = {
        {U"一二三四五", 60, 3}, {U"一二三，四", 60, 2}, {U"一二（三）", 60, 2}, {U"一\n二", 60, 2},
        {U"go bridge", 60, 3},  {U"一二三", 5, 1},      {U"一二三四五", 0, 5},  {U"WWWWWWWW", 40, 2},
    };
    for (const auto& [text, width, expected] : cases) {
        EXPECT_EQ(charactersOnLine(text, {"sans", 20}, width), expected) << testing::PrintToString(text);
    }
}

}  // namespace
}  // namespace engine
