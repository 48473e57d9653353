// Showing off a board against the computer: from the result screen to the picture in the platform's outbox.

#include <filesystem>

#include "engine/graphics/Bitmap.h"
#include "engine/io/Files.h"
#include "journeys/TablePlayer.h"
#include "scenes/common/FriShareScene.h"
#include "support/Notation.h"
#include "support/PixelDifference.h"
#include "support/PresetFile.h"

namespace fs = std::filesystem;
using namespace engine;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Plays a preset board to its result, shares it from the popup and compares the picture that lands
// in the outbox with shots of the screen. The constructor already brings the player to the table,
// so a test starts with playsABoard. The temporary folder ties the parts together: the game runs
// on it, and both the shots and the shared pictures are read from below it.
class ShareJourney : public testing::Test {
protected:
    ShareJourney()
        : game({.host = {.dataFolder = data.path(), .player = 3}, .seed = 5, .vmOptions = {"-Xcheck:jni"}}) {
        // EXPECT, because a fatal ASSERT cannot be used in a constructor.
        EXPECT_TRUE(player.comesToComputerTable());
    }
    ~ShareJourney() override { EXPECT_THAT(files::missingResources(), IsEmpty()); }

    /// The computer plays the user's cards too, when their time runs out.
    bool playsABoard() {
        // The deal is written before Button_begin is tapped, so that this board is the one dealt.
        presetFile::writeDeal(
            notation::deal("AKQJT98.A2.K3.Q4 76.KQJT.QJT9.KJT 54.987.A876.A987 32.6543.542.6532"));
        game.tap("Button_begin");
        return player.waitUntil([&] { return player.sees("Button_xuanYao"); }, 600);
    }

    Bitmap shot() {
        // Every shot overwrites the same file, which is why it is decoded at once.
        const std::string file = data.path() + "shot.png";
        game.shot(file);
        return Bitmap::decode(files::read(file).value_or(""));
    }
    std::vector<fs::path> sharedPictures() const {
        std::vector<fs::path> pictures;
        // Iterating over a folder that does not exist would throw, so no outbox simply means no
        // pictures.
        if (!fs::exists(outbox)) return pictures;
        for (const auto& entry : fs::directory_iterator(outbox)) {
            if (entry.path().filename().string().starts_with("picture-")) pictures.push_back(entry.path());
        }
        return pictures;
    }
    // Null when no popup is drawn, which the test also uses to see that it has closed.
    FriShareScene* popup() const {
        FriShareScene* found = nullptr;
        forEachDrawn(*Director::getInstance().getRunningScene(), [&](Node& node) {
            if (auto* share = dynamic_cast<FriShareScene*>(&node)) found = share;
        });
        return found;
    }

    // Comes first because the outbox path and the game's options are both built from it.
    const TempFolder data;
    const fs::path outbox = fs::path(data.path()) / "pelm/outbox";
    Driver game;
    TablePlayer player{game};
};

TEST_F(ShareJourney, TheMessengerGetsAPictureWithTheFooterAndNoButtons) {
    ASSERT_TRUE(playsABoard());
    game.tap("Button_xuanYao");
    game.wait(0.5);
    ASSERT_TRUE(player.sees("btn_friend") && player.seesText("联网对战") && player.seesText("2026.1.1"))
        << "a computer game is shown off as one online";
    // The places are noted while the buttons show; they later mark where to look in the shared
    // picture.
    const Rect bar = game.find("btn_friend")->box;
    const Rect close = game.find("btn_close")->box;
    const Rect card = game.find("Panel_mid")->box;
    const Bitmap withButtons = shot();

    game.tap("btn_friend");
    ASSERT_TRUE(player.waitUntil([&] { return player.seesText("发送成功!"); }, 5));
    EXPECT_FALSE(game.find("btn_friend")->touchable);
    EXPECT_TRUE(game.find("btn_circle")->touchable);
    ASSERT_THAT(sharedPictures(), SizeIs(1));
    // Directory order is unspecified, so the first entry is only meaningful because exactly one
    // picture was just asserted.
    const fs::path sent = sharedPictures()[0];
    EXPECT_EQ(sent.extension(), ".jpg");
    const Bitmap shared = Bitmap::decode(files::read(sent).value_or(""));
    ASSERT_EQ(shared.size(), withButtons.size());

    ASSERT_TRUE(popup());
    // Puts the popup into its picture-taking look for a reference shot. It is switched back
    // afterwards, since btn_circle is tapped next.
    popup()->updateScreen(true);
    const Bitmap withFooter = shot();
    popup()->updateScreen(false);
    // Checked from both sides: where a button was, the picture must differ clearly from the screen
    // with buttons and nearly match the one with the footer. The match is not exact because JPEG
    // is lossy.
    for (const Rect& button : {bar, close}) {
        EXPECT_GT(meanDifference(shared, withButtons, button), 12) << "a button is in the picture";
        EXPECT_LT(meanDifference(shared, withFooter, button), 5) << "the footer is not";
    }
    EXPECT_LT(meanDifference(shared, withButtons, card), 5);

    // The result screen again: the friend share is used up for this result, and the circle too once sent.
    game.tap("btn_circle");
    game.wait(2.5);  // the toast goes
    EXPECT_THAT(sharedPictures(), SizeIs(2));
    game.back();
    game.wait(0.2);
    EXPECT_FALSE(popup());
    game.tap("Button_xuanYao");
    game.wait(0.5);
    // This popup was opened anew, so the used-up shares must be remembered outside the closed one.
    EXPECT_FALSE(game.find("btn_friend")->touchable || game.find("btn_circle")->touchable);
}

}  // namespace
