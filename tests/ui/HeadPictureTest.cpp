/*
 * Checks that a head picture is cut round, keeps its size and falls back to the default head. The
 * fixture first shows the default and samples its middle pixel; later tests compare that pixel
 * with it or with a plain red picture.
 */
#include "ui/HeadPicture.h"

#include "engine/io/Files.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr Color3B kRed{255, 0, 0};
constexpr Size kHeadSize{76, 76};

class HeadPictureTest : public EngineTest {
protected:
    HeadPictureTest() {
        image->setSize(kHeadSize);
        image->setPosition({200, 200});
        head.showDefault();
        defaultColor = middle();
    }

    Color3B middle() { return colorAt(image->getWorldBox().centre()); }

    const Bitmap red{40, 30, Color4B::of(kRed, 255)};
    ImageView* image = add<ImageView>();
    // Declared after image, which must exist before the head can be built on it.
    HeadPicture head{image};
    Color3B defaultColor;
};

TEST_F(HeadPictureTest, AnyPictureIsRoundAndOfTheLayoutsSize) {
    addPicture("red.png", red);
    head.showResource("red.png");

    EXPECT_EQ(image->getContentSize(), kHeadSize);
    EXPECT_EQ(middle(), kRed);
    // This point is about 49 units from the centre, beyond the circle's radius of 38.
    EXPECT_NE(colorAt(image->getWorldBox().origin() + Point{3, 3}), kRed);
}

TEST_F(HeadPictureTest, ANameFromTheServerReachesOnlyTheAppsResources) {
    const TempFolder elsewhere;
    const std::string path = elsewhere.path() + "private.png";
    ASSERT_TRUE(red.save(path));

    for (const std::string& name :
         {path, "../../../../../../../.." + path, std::string("nobody.png"), std::string()}) {
        head.showFile(path.c_str());
        // Proves the file is readable by path, and resets the head to red so that a leftover
        // default cannot pass.
        ASSERT_EQ(middle(), kRed);
        head.showResource(name);
        EXPECT_EQ(middle(), defaultColor) << name;
    }
}

TEST_F(HeadPictureTest, ADownloadThatIsNoPictureGivesTheDefaultHead) {
    const std::string good = files::writablePath() + "good.png";
    const std::string broken = files::writablePath() + "broken.png";
    ASSERT_TRUE(red.save(good));
    ASSERT_TRUE(files::write(broken, "<html>"));

    // The cast is needed because a bare nullptr would leave the list without a common type.
    for (const char* path : {broken.c_str(), "/no/such/file.png", static_cast<const char*>(nullptr)}) {
        head.showFile(good.c_str());
        head.showFile(path);
        EXPECT_EQ(middle(), defaultColor);
    }
}

}  // namespace
