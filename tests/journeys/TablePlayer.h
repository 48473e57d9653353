#pragma once

#include <gmock/gmock.h>

#include "support/driver/Driver.h"

/// A person at a bridge table, who knows only what the screen shows and does everything by touch.
class TablePlayer {
public:
    /// `passTime`, if given, lets game time go by in place of the game's `wait`: for a test that runs a
    /// server of its own, and must let it answer too.
    explicit TablePlayer(Driver& game, std::function<void(double seconds)> passTime = {})
        : m_game(game), m_passTime(std::move(passTime)) {}

    bool sees(const std::string& name) const { return m_game.find(name).has_value(); }
    std::string reads(const std::string& name) const {
        return m_game.find(name).value_or(SeenNode{}).text.value_or("");
    }
    bool seesText(const std::string& text) const {
        return std::ranges::any_of(m_game.nodes(), [&](const SeenNode& node) { return node.text == text; });
    }

    /// False when it has not happened within that much game time.
    bool waitUntil(const std::function<bool()>& happened, double seconds = 60) {
        for (; !happened(); seconds -= kGlance) {
            if (seconds <= 0) return false;
            pass(kGlance);
        }
        return true;
    }

    /// From the start of the game, or the login screen, to the lobby: logs in with that button, unless the
    /// game logs in by itself, and waves away the pop-ups that greet the player there.
    bool comesToLobby(const std::string& loginButton = "login_pim") {
        if (!waitUntil([&] { return sees(loginButton) || m_game.sceneName() == "StartScene"; })) return false;
        if (m_game.sceneName() == "LoginScene") m_game.tap(loginButton);
        if (!waitUntil([&] { return m_game.sceneName() == "StartScene"; })) return false;
        pass(kLobbySettles);
        for (const char* laterButton : {"tipBtn2", "Button_1598"}) {
            if (sees(laterButton)) m_game.tap(laterButton);
        }
        return sees("Button_danjichang");
    }
    /// Takes the lobby's way to the table against the computer, and waits for its start button.
    bool comesToComputerTable(const std::string& loginButton = "login_pim") {
        if (!comesToLobby(loginButton)) return false;
        m_game.tap("Button_danjichang");
        return waitUntil([&] { return m_game.sceneName() == "SingleGameScene" && sees("Button_begin"); });
    }

    /// The clock of the bidding box runs only on the player's turn.
    bool isToCall() const { return sees("Button_Pass") && sees("num_1") && !sees("Panel"); }
    bool isToPlay() const { return sees("Button_out") || sees("Button_out2"); }
    bool playsFromTop() const { return sees("Button_out2"); }

    /// The cards of the hand on turn that are not greyed, from the left.
    std::vector<SeenNode> playableCards() const { return cardsOnTurn(false); }
    std::vector<SeenNode> greyedCards() const { return cardsOnTurn(true); }

    void tap(const SeenNode& card) { m_game.tap(stripOf(card)); }
    void tapTwice(const SeenNode& card) {
        tap(card);
        tap(card);
    }
    void dragToTable(const SeenNode& card) {
        m_game.drag(stripOf(card), m_game.nodes().front().box.centre());
    }
    void playHint() {
        const std::string pair = playsFromTop() ? "2" : "";
        m_game.tap("Button_tip" + pair);
        m_game.tap("Button_out" + pair);
    }

    // The lobby's friend list.

    engine::Rect friendListBox() const { return m_game.find("ListView_mid").value().box; }
    /// The friends' names that the list shows now, scrolled or not, from the top.
    std::vector<std::string> friendNames() const {
        std::vector<std::string> names;
        for (const SeenNode& node : m_game.nodes()) {
            if (node.name == "Label_nick" && node.text && node.box.x < friendListBox().maxX())
                names.push_back(*node.text);
        }
        return names;
    }
    /// Drags the list up until the node of that name lies wholly inside it, and taps it; false when it never
    /// comes into the list.
    bool scrollToAndTap(const std::string& name) {
        const engine::Rect list = friendListBox();
        for (int i = 0; i < 30; ++i) {
            const std::optional<SeenNode> node = m_game.find(name);
            if (node && node->box.y >= list.y && node->box.y + node->box.height <= list.y + list.height) {
                m_game.tap(name);
                return true;
            }
            const float x = list.x + 40;
            m_game.drag({x, list.y + list.height - 20}, {x, list.y + 40});
            m_game.wait(0.5);
        }
        return false;
    }

private:
    static constexpr double kGlance = 0.25;
    /// The lobby slides in, and its first pop-up follows.
    static constexpr double kLobbySettles = 2;

    void pass(double seconds) { m_passTime ? m_passTime(seconds) : m_game.wait(seconds); }

    std::vector<SeenNode> cardsOnTurn(bool greyed) const {
        const float height = m_game.nodes().front().box.height;
        std::vector<SeenNode> cards = m_game.nodes();
        std::erase_if(cards, [&](const SeenNode& node) {
            const float y = node.box.centre().y / height;
            return node.card.value_or(0) == 0 || node.greyed != greyed ||
                   (playsFromTop() ? y > 0.25 : y < 0.75);
        });
        std::ranges::sort(cards, {}, [](const SeenNode& card) { return card.box.x; });
        return cards;
    }

    /// The part of a card that its neighbour does not cover.
    static engine::Point stripOf(const SeenNode& card) {
        return {card.box.x + card.box.width * 0.2f, card.box.centre().y};
    }

    Driver& m_game;
    std::function<void(double)> m_passTime;
};
