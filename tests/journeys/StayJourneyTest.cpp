// A player who stays a long while without a word, against the practice server: in the lobby, watching a
// friend's board or waiting at a friend's table. The chat app's token is refreshed every half hour meanwhile,
// and the player must notice nothing of it; a messenger login, which is never refreshed, stays the same.

#include <set>

#include "engine/io/Files.h"
#include "journeys/TablePlayer.h"
#include "net/models/LoginModel.h"

namespace {

using testing::IsEmpty;

/// Past two refreshes of the chat app's token, which come every half hour.
constexpr int kMinutesOfStay = 65;

enum class Place { Lobby, Watching, Waiting };

struct Case {
    const char* loginButton;
    Place place;
};

std::ostream& operator<<(std::ostream& out, const Case& each) {
    constexpr const char* kPlaces[] = {"lobby", "watching", "waiting"};
    return out << each.loginButton << " in the " << kPlaces[static_cast<int>(each.place)];
}

class Stay : public testing::TestWithParam<Case> {
protected:
    Stay() : game({.host = {.size = {1136, 640}, .player = 7}, .seed = 5, .vmOptions = {"-Xcheck:jni"}}) {}
    ~Stay() override { EXPECT_THAT(engine::files::missingResources(), IsEmpty()); }

    std::vector<std::string> listedNames() const { return player.friendNames(); }

    bool friendsHaveCome() {
        return player.waitUntil([&] { return game.sceneName() == "StartScene" && !listedNames().empty(); },
                                20);
    }

    /// The first row's button of that name in the friend list, once the list has settled at its top.
    std::optional<SeenNode> firstRowButton(const std::string& name) {
        game.wait(1.5);
        const std::vector<SeenNode> seen = game.nodes();
        const auto found = std::ranges::find(seen, name, &SeenNode::name);
        return found == seen.end() ? std::nullopt : std::optional(*found);
    }

    void turnToTheNextPage() {
        ASSERT_TRUE(player.scrollToAndTap("Button_down"))
            << "the button for the next page never came into the list";
    }

    /// The cards that lie face up on the screen.
    std::set<std::pair<int, int>> cardsInSight() const {
        std::set<std::pair<int, int>> cards;
        for (const SeenNode& node : game.nodes()) {
            if (node.card.value_or(0) != 0) cards.emplace(*node.card, static_cast<int>(node.box.x));
        }
        return cards;
    }

    /// Goes to the place from the lobby, by the first friend's row that leads there.
    void goesTo(Place place) {
        if (place == Place::Lobby) return;
        ASSERT_TRUE(friendsHaveCome());
        const std::optional<SeenNode> button =
            firstRowButton(place == Place::Watching ? "Button_look" : "Button_follow");
        ASSERT_TRUE(button);
        game.tap(button->box.centre());
        ASSERT_TRUE(player.waitUntil([&] { return game.sceneName() == "SingleGameScene"; }, 5));
        if (place == Place::Watching) {
            ASSERT_TRUE(player.waitUntil([&] { return !cardsInSight().empty(); }, 30)) << "no board to watch";
        } else {
            ASSERT_TRUE(player.waitUntil([&] { return player.sees("Button_begin"); }, 5));
        }
    }

    /// Stays there without a touch, glancing at the screen every minute: no notice may come.
    void staysIdle() {
        for (int minute = 1; minute <= kMinutesOfStay; ++minute) {
            game.wait(60);
            ASSERT_FALSE(player.sees("comm_label1"))
                << "after " << minute << " minutes: " << player.reads("comm_label1");
        }
    }

    Driver game;
    TablePlayer player{game};
};

TEST_P(Stay, ThePlayerIsStillOnAndAnsweredAfterAnHourWithoutAWord) {
    const Case& each = GetParam();
    ASSERT_TRUE(player.comesToLobby(each.loginButton));
    goesTo(each.place);
    staysIdle();
    EXPECT_EQ(LoginModel::Get()->getLoginStatus(), LOGIN_STATUS_LOGGED_IN);

    if (each.place == Place::Watching) {
        const auto before = cardsInSight();
        EXPECT_TRUE(player.waitUntil([&] { return cardsInSight() != before; }, 30))
            << "the board stands still";
    }
    if (each.place == Place::Waiting) {
        EXPECT_TRUE(player.sees("Button_begin")) << "the seat was lost";
    }
    if (each.place != Place::Lobby) {
        game.back();
        ASSERT_TRUE(player.comesToLobby(each.loginButton));
    }

    // The lobby asks for the first page of friends as it opens, and for the second at the tap.
    ASSERT_TRUE(friendsHaveCome());
    const std::vector<std::string> firstPage = listedNames();
    turnToTheNextPage();
    EXPECT_TRUE(player.waitUntil([&] { return !listedNames().empty() && listedNames() != firstPage; }, 20))
        << "the second page of friends never came";
    EXPECT_FALSE(player.sees("comm_label1")) << player.reads("comm_label1");
}

constexpr Case kCases[] = {
    {"login_nq", Place::Lobby},  {"login_nq", Place::Watching},  {"login_nq", Place::Waiting},
    {"login_pim", Place::Lobby}, {"login_pim", Place::Watching},
};

std::string nameOf(const testing::TestParamInfo<Case>& info) {
    constexpr const char* kPlaceNames[] = {"Lobby", "Watching", "Waiting"};
    const std::string login = std::string(info.param.loginButton) == "login_nq" ? "ChatApp" : "Messenger";
    return login + kPlaceNames[static_cast<int>(info.param.place)];
}

INSTANTIATE_TEST_SUITE_P(Logins, Stay, testing::ValuesIn(kCases), nameOf);

}  // namespace
