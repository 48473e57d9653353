"""Contests and the rank list as players meet them: game processes against a practice server of their own, each
driven by what its screen shows. BIN names the folder of the programs."""
import re
import time
import unittest

from online import PACE, Bridge, Game, Relay, ServerCase, together, until_all

BOARDS = 16
# The practice server lists its contests by date: the one that is over, the running one, the one to come.
RUNNING = 1
# The board of every round that nobody opens.
QUIET_BOARD = 3
PASSED_OUT = "无人叫牌,本局结束!"
# The boards on which the player is away, or the first after each on which they are to play: a cut link that
# the table itself takes up again, a lost link answered with a new login, and a kill of the game.
CUT_FROM = 5
LOGIN_FROM = 8
KILL_FROM = 11
LOST = "您已断线,请检查网络设置！"
UNSEEN = "断线期间已完成"
# How long the server waits, in its time, for others to sign up after the first.
GATHER_SECONDS = 15


def centre(box):
    x, y, width, height = box
    return f"{x + width / 2:.0f} {y + height / 2:.0f}"


def board_number(screen):
    """The board that the contest table counts, from its "N/16"."""
    found = re.fullmatch(r"(\d+)/16", screen.text("Label_paiJuNum"))
    return int(found.group(1)) if found else None


def score_rows(screen):
    """The rows of the cumulative score list: number, score text and what the row says of the contract."""
    rows = []
    for node in screen.nodes:
        if node["name"] == "Label_mingCi" and node.get("text", "").endswith("."):
            rows.append({"number": node["text"]})
        elif rows and node["name"] in ("Label_score", "Label_isWin", "Label_isJu"):
            rows[-1][node["name"]] = node.get("text", "")
    return rows


class ContestCase(ServerCase):
    def open_contest(self, game, index=RUNNING):
        """From the lobby to the detail panel of a contest, through the contest centre."""
        game.to_lobby()
        game.tap("Button_match")
        tiles = game.until(lambda screen: screen.scene == "MatchCenterScene" and
                           len([node for node in screen.nodes if node["name"] == "btn_info"]) >= 2, 30)
        buttons = sorted((node for node in tiles.nodes if node["name"] == "btn_info"), key=lambda n: n["box"][0])
        game.tap(centre(buttons[index]["box"]))
        return game.until(lambda screen: screen.has("btn_close") and
                          (screen.has("btn_signup") or screen.has("Button_canSai")), 30)

    def sign_up(self, game):
        screen = game.tree()
        game.tap("btn_signup" if screen.has("btn_signup") else "Button_canSai")
        return game.until(lambda later: later.has("btn_signup_cancle") or later.has("Button_quXiao") or
                          later.scene == "MatchGameScene", 30)

    def at_contest_table(self, game, seconds=90):
        return game.until(lambda screen: screen.scene == "MatchGameScene" and
                          all(screen.text(f"Label_nick{view}") for view in range(4)), seconds)

    def seat_together(self, *games):
        """Signs the games up for the running contest together, and waits until each sits at its table."""
        for step in (self.open_contest, self.sign_up, self.at_contest_table):
            together(*(lambda game=game: step(game) for game in games))

    @staticmethod
    def leave_early(game):
        """Leaves the contest table by the menu, answering its question, for the lobby."""
        game.tap("Button_menu")
        game.until(lambda screen: screen.has("Btn_Back"))
        game.tap("Btn_Back")
        game.until(lambda screen: screen.shows_text("中途退出会受到惩罚哦！确定退出？"))
        game.tap("comm_btn2")
        game.greeted()


class WholeRound(ContestCase):
    """One player and three computer players through a whole round, away from it three times on the way, and on
    to the next round."""

    def test_sign_up_sixteen_boards_the_result_and_the_next_round(self):
        relay = Relay(self.server.port)
        self.addCleanup(relay.stop)
        game = self.game(1, port=relay.port)
        self.open_contest(game)
        self.sign_up(game)
        self.at_contest_table(game)

        player = Bridge(game)
        scores = {}
        passed_out = set()
        away = {}  # how the player was away, and the board then
        checked = {"done": False}

        def play(screen):
            number = board_number(screen)
            if screen.has("Label_score") and screen.shows_contest_line() and number:
                scores.setdefault(number, screen.text("Label_score"))
            if screen.shows_text(PASSED_OUT) and number:
                passed_out.add(number)
            # At the player's first turn from each of those boards on: on a slow machine the table may play a
            # turn first.
            if number and screen.is_to_play():
                for how, board in (("cut", CUT_FROM), ("login", LOGIN_FROM), ("kill", KILL_FROM)):
                    if number >= board and how not in away:
                        away[how] = number
                        self.come_back(game, relay, how, number)
                        return
            between_boards = screen.has("Label_score") or screen.shows_text(PASSED_OUT)
            if number == BOARDS and not checked["done"] and not between_boards and screen.faces():
                checked["done"] = True
                self.check_score_list(game, scores, passed_out, away["kill"])
                return
            # A turn missed while looking elsewhere hands the seat to the table; take it back.
            if (screen.node("Button_cancelTrustee") or {}).get("touchable"):
                game.tap("Button_cancelTrustee")
                return
            player.act(screen)

        result = game.until(lambda screen: screen.has("mingCi") and screen.has("Button_next"), 60 * 8, doing=play)
        self.assertEqual(set(away), {"cut", "login", "kill"}, "the player was not away each way")
        self.assertTrue(checked["done"], "the score list was never looked at")
        self.assertEqual(passed_out, {QUIET_BOARD})
        self.assertRegex(result.text("mingCi"), r"第\d名")

        # On to the next round: the centre opens the contest again and signs the player up once more, and the
        # contest seats them at a table of its next round.
        game.tap("Button_next")
        again = game.until(lambda screen: screen.scene == "MatchGameScene" or
                           (screen.scene == "MatchCenterScene" and
                            (screen.has("btn_signup_cancle") or screen.has("Button_quXiao"))), 30)
        if again.scene == "MatchCenterScene":
            # The first detail since the kill opens on the notice, which shows the sign-up by its count-down.
            self.assertTrue(any(re.fullmatch(r"\(\d+\)", text) for text in again.texts()), again.texts())
        next_round = self.at_contest_table(game, 60)
        self.assertIn(board_number(next_round), (0, 1))
        self.assertIn("牌友1", {next_round.text(f"Label_nick{view}") for view in range(4)})

    def come_back(self, game, relay, how, number):
        """Takes the player away from the table in the middle of the board, and back to it."""
        if how == "cut":
            relay.cut()
            until_all(lambda: relay.links, 60)
        elif how == "login":
            # The network stays away until the player has given up on it and gone back to the login.
            game.do("network -1")
            relay.cut()
            lost = game.until(lambda screen: screen.shows_text(LOST) and screen.has("comm_btn1"), 60)
            self.assertEqual(lost.scene, "MatchGameScene")
            game.tap("comm_btn1")
            game.until(lambda screen: screen.scene == "LoginScene" and screen.has("login_pim"), 30)
            game.do("network 8")
            game.tap("login_pim")
        else:
            game.kill()
            game.start()
        game.until(lambda back: back.scene == "MatchGameScene" and not back.shows_text("连接") and
                   (board_number(back) or 0) >= number, 60)

    def check_score_list(self, game, scores, passed_out, killed_at):
        """Each row has its board's number. The table that the kill left knows nothing of the boards before it,
        and says so; it may have missed the board of the kill as well, when that ended while it was away."""
        game.tap("Button_saiShiDF")
        shown = game.until(lambda screen: len(score_rows(screen)) >= BOARDS - 1, 10)
        rows = score_rows(shown)
        self.assertEqual([row["number"] for row in rows], [f"{n}." for n in range(1, BOARDS)])
        for number, row in enumerate(rows, start=1):
            with self.subTest(board=number):
                if number < killed_at or (number == killed_at and row.get("Label_isJu") == UNSEEN):
                    self.assertEqual(row.get("Label_isJu"), UNSEEN)
                    self.assertNotIn("Label_score", row)
                elif number in passed_out:
                    self.assertEqual(row.get("Label_isJu"), "无人叫牌，本局结束！")
                    self.assertNotIn("Label_score", row)
                else:
                    self.assertEqual(f"{row['Label_score']}分", scores[number])
                    self.assertEqual(row["Label_isWin"], "胜" if row["Label_score"] != "0" else "负")
        game.tap("Button_close")
        game.until(lambda screen: not score_rows(screen), 10)


class EarlyEnd(ContestCase):
    def test_a_player_who_leaves_ends_the_table_and_both_hear_of_it(self):
        stays, leaves = self.game(1), self.game(2)
        self.seat_together(stays, leaves)
        names = {stays.tree().text(f"Label_nick{view}") for view in range(4)}
        self.assertTrue({"牌友1", "牌友2"} <= names, "the two who signed up sit at different tables")

        self.leave_early(leaves)

        # The one who stays: the table ends, and the result says that somebody left.
        ended = stays.until(lambda screen: screen.has("Label_wanChengNum"), 60)
        self.assertRegex(ended.text("Label_wanChengNum"), r"^\d+$")
        stays.tap("Button_close")
        stays.until(lambda screen: screen.scene == "StartScene", 30)

        # The one who left finds the result in the mail.
        mail = leaves.until(lambda screen: screen.has("Button_email"), 60)
        leaves.tap(centre(mail.node("Button_email")["box"]))
        leaves.until(lambda screen: screen.has("Label_wanChengNum"), 30)
        leaves.tap("Button_close")
        lobby = leaves.until(lambda screen: screen.scene == "StartScene" and not screen.has("Label_wanChengNum"))
        self.assertFalse(lobby.has("Button_email"), "the mail stays after it was read")


class EarlyEndMailAtATable(ContestCase):
    def test_the_mail_read_during_a_quick_play_board_asks_before_leaving_it(self):
        stays, leaves = self.game(1), self.game(2)
        self.seat_together(stays, leaves)
        self.leave_early(leaves)
        leaves.until(lambda screen: screen.has("Button_email"), 60)

        # The one who left sits down at a quick play table with the result unread, and begins a board.
        leaves.tap("Button_begin")
        table = leaves.until(lambda screen: screen.at_table() and screen.has("Button_begin") and
                             all(screen.text(f"Label_nick{view}") for view in range(4)), 60)
        leaves.tap("Button_begin")
        board = leaves.until(lambda screen: len(screen.cards()) + len(screen.cards(greyed=True)) == 13, 60)
        self.assertTrue(board.has("Button_email"), [node["name"] for node in table.nodes])

        leaves.tap(centre(board.node("Button_email")["box"]))
        leaves.until(lambda screen: screen.has("Label_wanChengNum"), 30)
        leaves.tap("Button_close")
        asked = leaves.until(lambda screen: screen.shows_text("强退加倍扣分，确定要强退吗？") or
                             screen.scene != "SingleGameScene", 30)
        self.assertEqual(asked.scene, "SingleGameScene", "the board was left without a question")

        # Staying, the player plays on at the same table.
        leaves.tap("comm_btn1")
        player = Bridge(leaves)
        leaves.until(lambda screen: player.calls >= 1 or player.cards >= 1, 120, doing=player.act)
        self.assertEqual(leaves.tree().scene, "SingleGameScene")


class AccountSwitch(ContestCase):
    def test_the_next_account_on_one_data_folder_finds_no_mail_of_the_last(self):
        first = self.game(1)
        first.to_lobby()
        first.close()
        # The data folder keeps the first account's login; the platform would log in the second.
        shared = Game(self.server, 2, first.folder)
        self.addCleanup(shared.kill)
        other = self.game(3)
        self.seat_together(shared, other)
        self.leave_early(shared)
        waiting = shared.until(lambda screen: screen.has("Button_email"), 60)
        self.assertEqual(waiting.text("Label_playerNick"), "牌友1")

        shared.tap("Button_shezhi")
        shared.until(lambda screen: screen.has("Button_change"))
        shared.tap("Button_change")
        shared.until(lambda screen: screen.has("login_pim"))
        shared.tap("login_pim")
        lobby = shared.greeted()
        lobby = shared.until(lambda screen: screen.text("Label_playerNick") == "牌友2", 30)
        self.assertFalse(lobby.has("Button_email"), "the second account is shown the first one's result")


class Withdrawal(ContestCase):
    def test_withdrawing_by_the_button_and_by_closing_the_panel(self):
        game = self.game(1)
        self.open_contest(game)
        self.sign_up(game)
        game.tap("btn_signup_cancle")
        game.until(lambda screen: screen.has("btn_signup") and not screen.has("btn_signup_cancle"), 30)

        self.sign_up(game)
        game.tap("btn_close")
        game.until(lambda screen: screen.has("Button_cancel"), 10)
        game.tap("Button_cancel")
        game.until(lambda screen: not screen.has("Button_cancel") and screen.has("btn_signup_cancle"), 10)
        game.tap("btn_close")
        game.until(lambda screen: screen.has("Button_sure"), 10)
        game.tap("Button_sure")
        closed = game.until(lambda screen: not screen.has("btn_close"), 10)
        self.assertEqual(closed.scene, "MatchCenterScene")
        # Nobody is seated for a contest after they have withdrawn.
        time.sleep(GATHER_SECONDS / PACE + 1)
        self.assertEqual(game.tree().scene, "MatchCenterScene")


class HeldSignUp(ContestCase):
    def test_a_game_killed_just_after_signing_up_is_brought_to_the_contest_table(self):
        game = self.game(1)
        self.open_contest(game)
        self.sign_up(game)
        # Started again while the server still gathers the round: it holds the sign-up, and seats the player
        # when the round begins.
        game.kill()
        game.start()
        table = self.at_contest_table(game, 60)
        self.assertIn("牌友1", {table.text(f"Label_nick{view}") for view in range(4)})
        self.assertIn(board_number(table), (0, 1))


class RankList(ServerCase):
    def test_all_six_tabs_fill_their_lists(self):
        game = self.game(1)
        game.to_lobby()
        game.tap("Button_paihangbang")
        panel = game.until(lambda screen: len([n for n in screen.nodes if n["name"] == "Button_single"]) >= 6, 30)
        tabs = sorted((n for n in panel.nodes if n["name"] == "Button_single"), key=lambda n: n["box"][0])
        captions = [n.get("text", "") for n in panel.nodes if n["name"] == "btnName"]
        self.assertEqual(len(tabs), 6, captions)
        for index in range(6):
            with self.subTest(tab=index):
                screen = game.tree()
                tab = sorted((n for n in screen.nodes if n["name"] == "Button_single"),
                             key=lambda n: n["box"][0])[index]
                game.tap(centre(tab["box"]))
                filled = game.until(lambda later: later.has(f"ListView_{index}") and
                                    "第1名" in [n.get("text") for n in later.nodes if n["name"] == "Label_mingCi"],
                                    30)
                self.assertTrue(filled.text("Label_nick"))


if __name__ == "__main__":
    unittest.main()
