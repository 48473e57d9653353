"""Two players who meet through the friends of the lobby: one joins a friend's table and sends an invitation
from it, the other arrives by that invitation; they talk in bubbles, and the second follows the first from
the profile at the table. BIN names the folder of the programs."""
import re
import time
import unittest
from pathlib import Path

from online import GLANCE, ServerCase

PHRASE = "你好，很高兴和你打牌！"
TYPED = "一起加油"


def centre(node):
    x, y, width, height = node["box"]
    return x + width / 2, y + height / 2


def inside(node, box):
    x, y = centre(node)
    return box[0] <= x <= box[0] + box[2] and box[1] <= y <= box[1] + box[3]


def listed(screen, name):
    """The nodes of that name that lie inside the lobby's friend list, from the top."""
    rows = screen.node("ListView_mid")
    return [node for node in screen.nodes if rows and node["name"] == name and inside(node, rows["box"])]


def friend_names(screen):
    return [node.get("text", "") for node in listed(screen, "Label_nick")]


def view_of(screen, name):
    """The place at the table of the player whose name begins so; None when nobody there is called so."""
    for view in range(4):
        shown = screen.text(f"Label_nick{view}").rstrip(".")
        if shown and name.startswith(shown):
            return view
    return None


def bubble(screen, text):
    """The text node of a chat bubble that reads so."""
    bubbles = [node for node in screen.nodes if node["name"] == "Panel_bubble"]
    return next((node for node in screen.nodes if node.get("text") == text and
                 any(inside(node, shown["box"]) for shown in bubbles)), None)


def nearest_head(screen, node):
    """The place at the table whose head lies nearest to the node."""
    x, y = centre(node)

    def distance(view):
        head_x, head_y = centre(screen.node(f"ImageView_touxiang{view}"))
        return (head_x - x) ** 2 + (head_y - y) ** 2
    return min((view for view in range(4) if screen.has(f"ImageView_touxiang{view}")), key=distance)


def invitation_in(folder):
    """The invitation text that the chat app was given, from the outbox of the SDK in the data folder."""
    for shared in sorted(Path(folder, "pelm", "outbox").glob("invitation-*.txt")):
        found = re.search(r"^ext: (.+)$", shared.read_text(encoding="utf-8"), re.MULTILINE)
        if found:
            return found.group(1)
    return None


class Friends(ServerCase):
    @staticmethod
    def to_lobby(game, login):
        """Logs in with that button unless the game does so itself, and waves away what greets the player."""
        screen = game.until(lambda s: s.has(login) or s.scene == "StartScene")
        if screen.scene == "LoginScene":
            game.tap(login)
        game.until(lambda s: s.scene == "StartScene" and friend_names(s))
        Friends.wave_away_greetings(game)

    @staticmethod
    def wave_away_greetings(game):
        """The lobby greets a player a moment after it has come in: the tutorial at the first login, the tips."""
        deadline = time.monotonic() + 2
        while time.monotonic() < deadline:
            screen = game.tree()
            for later in ("tipBtn2", "Button_1598"):
                if screen.has(later):
                    game.tap(later)
                    return
            time.sleep(GLANCE)

    @staticmethod
    def say(game, *taps, typed=None):
        """Opens the chat panel and sends what the taps choose, after typing `typed` if given. A tap is a node's
        name, or a function that finds the point to tap on the screen."""
        game.tap("Button_chatBtn")
        game.until(lambda s: s.has("Button_send"))
        if typed is not None:
            game.tap("TextField_chat")
            game.do(f"type {typed}")
        for tap in taps:
            game.tap(tap(game.tree()) if callable(tap) else tap)
        game.until(lambda s: not s.has("Button_send"))

    def assert_bubble_beside(self, game, text, speaker):
        """Waits for the bubble of that text beside the speaker's head, and gives its text node."""
        screen = game.until(lambda s: bubble(s, text) is not None, seconds=20)
        found = bubble(screen, text)
        self.assertEqual(nearest_head(screen, found), view_of(screen, speaker),
                         f"player {game.player} sees {text!r} beside another head")
        return found

    def test_an_invited_friend_comes_to_the_table_talks_there_and_follows_the_inviter(self):
        inviter = self.game(1)
        self.to_lobby(inviter, "login_nq")
        # The first friend who waits for a board: 加入 seats the player at that table.
        screen = inviter.tree()
        join = next(node for node in listed(screen, "Button_follow") if node.get("text") == "加入")
        host = next(node["text"] for node in listed(screen, "Label_nick")
                    if abs(centre(node)[1] - centre(join)[1]) < 40)
        inviter.tap("{:.0f} {:.0f}".format(*centre(join)))
        inviter.until(lambda s: s.at_table() and view_of(s, host) is not None and s.has("Button_invite"))

        inviter.tap("Button_invite")
        inviter.until(lambda s: s.shows_text("去邀请好友一起玩吧!"))
        # The question stays while the computer players take the free seats.
        screen = inviter.until(lambda s: all(s.text(f"Label_nick{view}") for view in range(4)))
        self.assertTrue(screen.shows_text("去邀请好友一起玩吧!"))
        inviter.tap("comm_btn2")
        deadline = time.monotonic() + 20
        while not invitation_in(inviter.folder):
            self.assertLess(time.monotonic(), deadline, "nothing was shared")
            time.sleep(GLANCE)
        text = invitation_in(inviter.folder)
        self.assertRegex(text, r"^\d+-\d+-1-\d+-[^-]*-\d+$")

        friend = self.game(2, options=("--invite", text))
        screen = friend.until(lambda s: s.has("login_nq") or s.scene != "LoginScene" and s.scene != "LogoScene")
        if screen.has("login_nq"):
            friend.tap("login_nq")
        screen = friend.until(lambda s: s.at_table() and view_of(s, "牌友1") is not None, seconds=60)
        self.assertIsNotNone(view_of(screen, host), "the invitation leads to the inviter's table")
        self.assertEqual(screen.text("Label_nick0"), "牌友2", "the friend sits, in a computer player's seat")
        inviter.until(lambda s: view_of(s, "牌友2") is not None)

        # A fixed phrase, and then typed Chinese with a face, each beside its speaker on both screens.
        def first_phrase(screen):
            return "{:.0f} {:.0f}".format(*centre(next(
                node for node in screen.nodes if node["name"] == "Label_phrase" and node.get("text") == PHRASE)))
        self.say(inviter, first_phrase)
        for game in (inviter, friend):
            self.assert_bubble_beside(game, PHRASE, "牌友1")

        def first_face(screen):
            field = screen.node("TextField_chat")["box"]
            face = next(node for node in screen.nodes
                        if node.get("touchable") and not node["name"] and node["box"][1] > field[1] + field[3]
                        and node["box"][2] == node["box"][3])
            return "{:.0f} {:.0f}".format(*centre(face))
        self.say(friend, "Button_faces", first_face, "Button_send", typed=TYPED)
        for game in (friend, inviter):
            line = self.assert_bubble_beside(game, TYPED, "牌友2")
            # The face follows the words on the same line, as a picture and not as its code.
            self.assertGreater(line["box"][2], line["box"][3] * len(TYPED) * 0.6 + line["box"][3] * 0.6)
            self.assertFalse(game.tree().shows_text("/"))

        # The friend follows the inviter from the head at the table.
        screen = friend.tree()
        friend.tap(f"Button_User{view_of(screen, '牌友1')}")
        friend.until(lambda s: s.has("Button_2") and s.text("Label_nick").startswith("牌友1"))
        friend.tap("Button_2")
        friend.until(lambda s: s.has("Button_1") and not s.has("Button_2"))
        friend.tap("10 10")
        friend.until(lambda s: not s.has("Panel_midBg"))

        # Back in the lobby, the followed account heads the friend list; unfollowing it there turns the
        # button back.
        friend.tap("Button_menu")
        friend.tap("Btn_Back")
        friend.until(lambda s: s.scene == "StartScene" and friend_names(s))
        self.wave_away_greetings(friend)
        screen = friend.until(lambda s: friend_names(s)[:1] == ["牌友1"])
        friend.tap("{:.0f} {:.0f}".format(*centre(listed(screen, "ImageView_8842")[0])))
        friend.until(lambda s: s.has("Button_1"))
        friend.tap("Button_1")
        friend.until(lambda s: s.has("Button_2") and not s.has("Button_1"))


if __name__ == "__main__":
    unittest.main()
