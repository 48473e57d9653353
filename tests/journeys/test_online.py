"""Online tables as players meet them: game processes against a practice server of their own, each driven by
what its screen shows. BIN names the folder of the programs."""
import unittest

from online import Bridge, Relay, ServerCase, together, until_all

# The bid that the first player to call makes, so that a board is played and not passed out.
OPENING = ["Button_1", "Button_Mei"]


def seated(screen):
    """The table's four names, from the bottom, once every seat is taken."""
    return screen.at_table() and all(screen.text(f"Label_nick{view}") for view in range(4))


def names(screen):
    return [screen.text(f"Label_nick{view}") for view in range(4)]


def result_of(screen):
    """What a result screen says of the board, and each side's IMP and score, own side first."""
    return {"declarer": screen.text("Label_banker"), "margin": screen.text("Label_margin"),
            "vulnerable": screen.text("Label_jukuangNum"),
            "ours": (screen.text("Label_impNum0"), screen.text("Label_scoreNum0")),
            "theirs": (screen.text("Label_impNum1"), screen.text("Label_scoreNum1")),
            "players": [screen.text(f"Label_Name{row}") for row in range(4)]}


def calls_of(screen):
    """The pictures of the calls in the bidding box, by place and size: the call history as drawn."""
    order = [node["name"] for node in screen.nodes]
    if "Panel_jiaopai" not in order or "Button_1" not in order:
        return None
    start, end = order.index("Panel_jiaopai"), order.index("Button_1")
    return [tuple(node["box"]) for node in screen.nodes[start + 1:end]
            if not node["name"] and not node.get("text")]


def board_of(screen):
    """What a player sees of the running board: own cards, the dummy's, the trick and the trick counts."""
    return {"cards": sorted(card["card"] for card in screen.cards(top=False)), "trick": screen.trick(),
            "top": sorted(card["card"] for card in screen.cards(top=True)),
            "faces": len(screen.faces()), "tricks": screen.tricks(),
            "declarer": screen.text("Label_Banker_text")}


STRAINS = ["Button_Mei", "Button_Fang", "Button_Hong", "Button_Hei", "Button_NT"]


def raise_bid(game, screen):
    """Makes the lowest bid that the box offers, so that the auction goes on round the table."""
    game.tap(next(f"Button_{level}" for level in range(1, 8) if screen.node(f"Button_{level}")["touchable"]))
    keys = game.tree()
    game.tap(next(strain for strain in STRAINS if keys.node(strain)["touchable"]))


class OnlineCase(ServerCase):
    def quick_play(self, *games):
        """Takes each game from the lobby to one table by quick play, one after the other, as friends who
        agreed to meet would, and waits until each sees the whole table."""
        together(*(game.to_lobby for game in games))
        for game in games:
            game.tap("Button_begin")
            game.until(seated)
        # Everyone sees every person at the table, in the same order around it.
        until_all(lambda: len({tuple(sorted(names(game.tree()))) for game in games}) == 1)

    def play_to_result(self, players, seconds=120):
        """Plays each game's seat by its screen until every one shows the result."""
        def play(player):
            player.game.until(lambda screen: screen.has("Button_close"), seconds, doing=player.act)
        together(*(lambda player=player: play(player) for player in players))
        return [player.game.tree() for player in players]


class Tables(OnlineCase):
    def test_four_players_at_one_table_agree_on_the_board(self):
        games = [self.game(player) for player in (1, 2, 3, 4)]
        self.quick_play(*games)
        first = names(games[0].tree())
        self.assertEqual(sorted(first), ["牌友1", "牌友2", "牌友3", "牌友4"])
        for game in games:
            own = names(game.tree())
            # Each sees the others from their own seat: the same order around the table, turned.
            turn = first.index(own[0])
            self.assertEqual(own, first[turn:] + first[:turn])
            game.tap("Button_begin")

        players = [Bridge(game, OPENING if index == 0 else ()) for index, game in enumerate(games)]
        screens = self.play_to_result(players)
        self.assertTrue(all(player.calls for player in players), "somebody never called")
        results = [result_of(screen) for screen in screens]
        for seat, result in enumerate(results):
            with self.subTest(player=seat + 1):
                for what in ("declarer", "margin", "vulnerable"):
                    self.assertEqual(result[what], results[0][what])
                self.assertTrue(result["margin"])
                partner = first.index(names(screens[seat])[0]) % 2 == first.index(first[0]) % 2
                same, other = ("ours", "theirs") if partner else ("theirs", "ours")
                self.assertEqual((result["ours"], result["theirs"]), (results[0][same], results[0][other]))
                self.assertEqual(sorted(result["players"]), sorted(first))

    def test_one_player_with_three_computers_and_then_a_game_against_the_computer(self):
        game = self.game(1)
        self.quick_play(game)
        table = names(game.tree())
        self.assertEqual(table[0], "牌友1")
        game.tap("Button_begin")
        dealt = game.until(lambda screen: len(screen.cards(top=False)) == 13 and len(screen.faces()) == 52)
        self.assertEqual(dealt.faces().count(0), 39, "another's cards are shown")
        player = Bridge(game, OPENING)
        result = result_of(self.play_to_result([player])[0])
        self.assertEqual(sorted(result["players"]), sorted(table))
        self.assertTrue(result["margin"])
        self.assertGreater(player.calls, 0)
        self.assertEqual(int(result["ours"][0]), -int(result["theirs"][0]))

        # Straight from the online table to one against the computer: a clean table with the user at the bottom.
        game.tap("Button_close")
        game.tap("Button_menu")
        game.until(lambda screen: screen.has("Btn_Back"))
        game.tap("Btn_Back")
        lobby = game.until(lambda screen: screen.scene == "StartScene" and screen.has("Button_danjichang"))
        for later in ("tipBtn2", "Button_1598"):
            if lobby.has(later):
                game.tap(later)
        game.tap("Button_danjichang")
        fresh = game.until(lambda screen: screen.scene == "SingleGameScene" and screen.has("Button_begin") and
                           screen.text("Label_nick0"))
        self.assertEqual(fresh.text("Label_nick0"), "牌友1")
        self.assertEqual(fresh.faces(), [])
        self.assertFalse(fresh.shows_result() or fresh.has("Button_close"))
        self.assertFalse(fresh.has("Button_chatBtn"), "the computer's table has no chat")
        game.tap("Button_begin")
        alone = Bridge(game, OPENING)
        game.until(lambda screen: screen.has("Button_close"), 120, doing=alone.act)
        self.assertGreater(alone.cards, 0)

    def test_auto_play_on_and_off(self):
        game = self.game(1)
        self.quick_play(game)
        game.tap("Button_begin")
        player = Bridge(game, OPENING)

        def declares_or_defends(screen):
            # The dummy may not hand over: wait for the play, in a seat of one's own.
            if screen.has("Button_close"):
                game.tap("Button_close")
                game.until(lambda later: later.has("Button_begin"))
                game.tap("Button_begin")
                return False
            return (screen.text("Label_Banker_text") and not screen.has("Panel") and not
                    screen.has("ImageView_Zhuang2") and len(screen.cards(top=False)) > 4)
        game.until(declares_or_defends, 120, doing=player.act)
        game.tap("Button_menu")
        game.until(lambda screen: screen.has("Btn_Trustee"))
        game.tap("Btn_Trustee")
        handed = game.until(lambda screen: screen.has("Button_cancelTrustee"))
        def held(screen):
            # A hand on auto-play is shown greyed.
            return len(screen.cards(top=False)) + len(screen.cards(greyed=True, top=False))
        cards = held(handed)
        # The table plays for the player: the hand shrinks with nobody touching it.
        played = game.until(lambda screen: held(screen) < cards or screen.has("Button_close"))
        self.assertFalse(played.has("Button_close"), "the board ended before a card was played for the player")
        self.assertTrue(played.has("Button_cancelTrustee"), "auto-play stopped by itself")
        game.tap("Button_cancelTrustee")
        game.until(lambda screen: not screen.has("Button_cancelTrustee"))
        # On their own again, the player is offered their turns, and plays them, until the board ends.
        player = Bridge(game)
        game.until(lambda screen: screen.has("Button_close"), 90, doing=player.act)
        self.assertGreater(player.cards, 0)


    def test_the_auction_taken_back_from_the_table_after_a_time_out(self):
        games = [self.game(player) for player in (1, 2, 3, 4)]
        self.quick_play(*games)
        for game in games:
            game.tap("Button_begin")
        late, others = games[0], games[1:]

        def others_bid(_screen=None):
            # Each of the others raises at every turn, so the auction goes on whatever the late one does.
            for game in others:
                screen = game.tree()
                if screen.is_to_call():
                    raise_bid(game, screen)
        handed = late.until(lambda screen: screen.has("ImageView_Trustee0"), 90, doing=others_bid)
        self.assertTrue(handed.has("Panel_mengBan"), "the auction ended with the time-out")
        late.tap("Button_cancelTrustee")
        late.until(lambda screen: not screen.has("ImageView_Trustee0"), 30, doing=others_bid)
        turn = late.until(lambda screen: screen.is_to_call() or not screen.has("Panel_mengBan"), 60,
                          doing=others_bid)
        self.assertTrue(turn.is_to_call(), "the auction ended before the player's turn came again")
        for name in ("Button_menu", "Button_chatBtn"):
            self.assertEqual(turn.top_at(turn.node(name))["name"], name)
        # The mask still blocks the rest of the table under the box.
        self.assertEqual(turn.top_at(turn.node("Button_User1"))["name"], "Panel_mengBan")
        raise_bid(late, turn)
        # The turn passes on without a time-out, which would have put the table in charge again.
        called = late.until(lambda screen: screen.has("Panel") or not screen.has("Panel_mengBan"), 30)
        self.assertFalse(called.has("ImageView_Trustee0"), "the table made the player's call")

    def test_a_new_table_shows_no_compass_until_its_deal(self):
        game = self.game(1)
        self.quick_play(game)
        game.tap("Button_begin")
        self.play_to_result([Bridge(game, OPENING)])
        game.tap("Button_close")
        before = game.until(lambda screen: screen.has("Button_begin"))
        self.assertTrue(before.has("location_flag_0"))
        game.tap("Button_menu")
        game.until(lambda screen: screen.has("Button_changeDesk"))
        game.tap("Button_changeDesk")
        new = game.until(lambda screen: seated(screen) and not screen.shows_text("正在换桌") and
                         screen.has("Button_begin"), 60)
        self.assertEqual([view for view in range(4) if new.has(f"location_flag_{view}")], [])
        game.tap("Button_begin")
        dealt = game.until(lambda screen: len(screen.cards(top=False)) == 13, 60)
        self.assertEqual([view for view in range(4) if dealt.has(f"location_flag_{view}")], [0, 1, 2, 3])


class ComingBack(OnlineCase):
    """Two people at a table; the first goes through a relay whose link is cut, or is killed and started again.
    The second holds the table still on their turn, so the first must find the board as they left it."""

    def setUp(self):
        super().setUp()
        self.relay = Relay(self.server.port)
        self.addCleanup(self.relay.stop)
        self.away = self.game(1, port=self.relay.port)
        self.other = self.game(2)
        self.quick_play(self.away, self.other)
        for game in (self.away, self.other):
            game.tap("Button_begin")
        self.players = {self.away: Bridge(self.away, OPENING), self.other: Bridge(self.other)}

    def play_until(self, moment, seconds=90):
        """Plays both seats until the second person is on turn at that moment."""
        def holds(screen):
            return (screen.is_to_call() or screen.is_to_play()) and moment(screen)

        def play_on(screen):
            self.players[self.away].act(self.away.tree())
            self.players[self.other].act(screen)
            # A board that ended before the moment came is followed by another.
            for game in (self.away, self.other):
                if game.tree().has("Button_close"):
                    game.tap("Button_close")
                    game.until(lambda later: later.has("Button_begin"))
                    game.tap("Button_begin")
                    self.players[game] = Bridge(game, OPENING if game is self.away else ())
        return self.other.until(holds, seconds, doing=play_on)

    def comes_back(self, break_link):
        # A slow game may still be dealing, or showing the last board's end.
        before = board_of(self.away.until(lambda screen: board_of(screen)["cards"], 30))
        calls = calls_of(self.away.tree())
        held = board_of(self.other.tree())
        break_link()
        # The link is back when the game has logged in again and the table answers.
        until_all(lambda: self.relay.links, 60)
        after = self.away.until(lambda screen: screen.at_table() and not screen.shows_text("连接") and
                                board_of(screen)["faces"] > 0, 60)
        def settled(screen):
            # The two screens come to the same trick counts, though the table may have played on meanwhile;
            # while it has not, the player's screen comes back to what it was.
            other = board_of(self.other.tree())
            return board_of(screen)["tricks"] == other["tricks"] and (other != held or board_of(screen) == before)
        after = self.away.until(settled, 30)
        if board_of(self.other.tree()) == held:
            self.assertEqual(board_of(after), before)
            if calls is not None and held["declarer"] == "":
                self.assertEqual(calls_of(after), calls)
        return after

    def test_a_link_cut_in_the_auction_in_a_trick_and_a_game_killed(self):
        with self.subTest("the auction"):
            self.play_until(lambda screen: screen.is_to_call() and len(calls_of(screen) or []) > 0)
            self.comes_back(self.relay.cut)
        with self.subTest("in the middle of a trick"):
            self.play_until(lambda screen: screen.is_to_play() and 13 > len(screen.cards(top=False)) > 6 and
                            0 < len(screen.trick()) < 4)
            self.comes_back(self.relay.cut)
        with self.subTest("killed and started again"):
            self.play_until(lambda screen: screen.is_to_play() and len(screen.cards(top=False)) > 1)

            def kill_and_start():
                self.away.kill()
                self.away.start()
            self.comes_back(kill_and_start)

    def test_a_link_cut_at_the_boards_end(self):
        self.play_to_result(list(self.players.values()))
        result = result_of(self.away.tree())
        self.relay.cut()
        until_all(lambda: self.relay.links, 60)
        # The result stays as it was. The server may have let the seat go while the link was away: then the
        # notice says so over the result and leads to the lobby; else the player goes on to another board.
        back = self.away.until(lambda screen: not screen.shows_text("连接"), 60)
        self.assertEqual(result_of(back), result)
        if back.shows_text("牌局已解散！"):
            self.away.tap("comm_btn1")
            self.away.until(lambda screen: screen.scene == "StartScene", 60)
        else:
            self.away.tap("Button_close")
            self.away.until(lambda screen: screen.has("Button_begin"), 60)


class Leaving(OnlineCase):
    def test_a_player_who_leaves_is_replaced_and_the_board_goes_on(self):
        stays, leaves = self.game(1), self.game(2)
        self.quick_play(stays, leaves)
        for game in (stays, leaves):
            game.tap("Button_begin")
        players = {stays: Bridge(stays, OPENING), leaves: Bridge(leaves)}
        leaves.until(lambda screen: screen.text("Label_Banker_text") and len(screen.faces()) < 50, 90,
                     doing=lambda screen: (players[leaves].act(screen), players[stays].act(stays.tree())))
        leaves.tap("Button_menu")
        leaves.until(lambda screen: screen.has("Btn_Back"))
        leaves.tap("Btn_Back")
        leaves.until(lambda screen: screen.has("comm_btn2"))
        leaves.tap("comm_btn2")
        leaves.until(lambda screen: screen.scene == "StartScene")
        taken = stays.until(lambda screen: "牌友2" not in names(screen) and all(names(screen)))
        self.assertEqual(taken.text("Label_nick0"), "牌友1")
        # The board goes on with a computer player in the seat, or a new one begins.
        alone = Bridge(stays)
        stays.until(lambda screen: screen.has("Button_close") or screen.has("Button_begin"), 90, doing=alone.act)


def ready_names(screen):
    """The names beside which the table shows a ready mark."""
    return sorted(screen.text(f"Label_nick{view}") for view in range(4) if screen.has(f"ImageView_Ready{view}"))


class Readiness(OnlineCase):
    def test_one_who_never_presses_begin_is_removed_and_the_other_is_dealt(self):
        idle, keen = self.game(1), self.game(2)
        self.quick_play(idle, keen)
        keen.tap("Button_begin")
        notice = idle.until(lambda screen: screen.shows_text("长时间未准备，您已被踢出！"), 60)
        self.assertFalse(notice.faces(), "the one removed was dealt")
        # A computer player takes the seat, and the one who pressed is dealt.
        keen.until(lambda screen: len(screen.cards(top=False)) == 13, 60)
        self.assertNotIn("牌友1", names(keen.tree()))
        idle.tap("comm_btn1")
        idle.until(lambda screen: screen.scene == "StartScene", 60)

    def test_after_a_board_the_marks_agree_and_the_own_figures_are_new(self):
        played, newcomer = self.game(1), self.game(2)
        self.quick_play(played)
        computers = sorted(names(played.tree())[1:])
        played.until(lambda screen: ready_names(screen) == computers, 10)
        played.tap("Button_begin")
        self.play_to_result([Bridge(played, OPENING)])
        played.tap("Button_close")
        # The computer players are ready again, on this screen as on the screen of one who sits down now.
        played.until(lambda screen: ready_names(screen) == computers and not screen.faces(), 30)
        newcomer.to_lobby()
        newcomer.tap("Button_begin")
        newcomer.until(seated)
        played.until(lambda screen: "牌友2" in names(screen))
        seen = {tuple(ready_names(game.tree())) for game in (played, newcomer)}
        self.assertEqual(len(seen), 1, f"the two screens disagree on who is ready: {seen}")
        self.assertNotIn("牌友1", seen.pop(), "the one who played is not ready until they press")

        # One's own profile at the table counts the board, as the newcomer's view of it does.
        figures = {}
        for game, view in ((played, 0), (newcomer, view_of_name(newcomer.tree(), "牌友1"))):
            game.tap(f"Button_User{view}")
            profile = game.until(lambda screen: screen.text("Label_paijuNum"), 10)
            figures[game.player] = (profile.text("Label_paijuNum"), profile.text("Label_scoreNum"))
        self.assertEqual(figures[1][0], "1")
        self.assertEqual(figures[1], figures[2])


def view_of_name(screen, name):
    return next(view for view in range(4) if screen.text(f"Label_nick{view}") == name)


class Watching(OnlineCase):
    def test_a_watcher_joins_in_the_middle_of_a_board(self):
        watcher = self.game(1)
        lobby = watcher.to_lobby()
        # A friend who plays: the row's look button, and no word of watching or a contest.
        lobby = watcher.until(lambda screen: screen.has("Button_look"))
        states = [node for node in lobby.nodes if node["name"] == "Label_state"]

        def row_state(button):
            middle = button["box"][1] + button["box"][3] / 2
            return next((node.get("text", "") for node in states
                         if abs(node["box"][1] + node["box"][3] / 2 - middle) < button["box"][3]), None)
        playing = [node for node in lobby.nodes if node["name"] == "Button_look" and row_state(node) == ""]
        self.assertTrue(playing, "no friend plays at a table")
        watcher.tap(f"{playing[0]['box'][0] + playing[0]['box'][2] / 2:.0f} "
                    f"{playing[0]['box'][1] + playing[0]['box'][3] / 2:.0f}")

        def in_play(screen):
            return screen.at_table() and screen.text("Label_Banker_text") and seated(screen)
        first = watcher.until(in_play, 90)
        self.assertFalse(first.is_to_call() or first.is_to_play(), "a watcher is offered a turn")
        seen = []

        def follow(screen):
            faces = [card for card in screen.faces() if card]
            # Nothing but the watched friend's hand, the dummy's and the trick lies open.
            self.assertLessEqual(len(faces), 13 + 13 + 4, "a hidden hand is shown")
            seen.append((screen.tricks(), len(screen.faces())))
        watcher.until(lambda screen: len({tricks for tricks, _ in seen}) >= 3 or screen.has("Button_close"),
                      90, doing=follow)
        counts = [sum(int(side.split(":")[1]) for side in tricks) for tricks, _ in seen]
        self.assertEqual(counts, sorted(counts), "the tricks went back")
        cards = [faces for _, faces in seen]
        self.assertLess(cards[-1], cards[0], "no card was played in sight")

    def test_two_watchers_of_one_friend_see_the_board_alike_also_the_one_who_came_in_its_middle(self):
        early, late = self.game(1), self.game(2)
        together(early.to_lobby, late.to_lobby)
        friend = playing_friend(early.until(lambda screen: playing_friend(screen)))
        tap_look(early, friend)
        early.until(lambda screen: screen.at_table() and seated(screen), 90)
        # The early watcher sees the next board from its deal.
        early.until(shows_board_result, 120)
        early.tap("Button_close")
        early.until(lambda screen: in_play(screen) and sum(tricks_won(screen)) >= 2, 120)

        tap_look(late, friend)
        late.until(lambda screen: screen.at_table() and seated(screen), 90)
        # Both look from the friend's seat: the same plate, compass, declarer and trick counts, the friend's
        # hand and the dummy's face up, the same trick. A screen is compared when the early one lies still.
        def agree():
            before, seen, after = early.tree(), late.tree(), early.tree()
            return watched_board(before) == watched_board(after) == watched_board(seen)
        # Within the board that the late watcher came to.
        until_all(agree, 8)
        screen = late.tree()
        for game in (early, late):
            shown = game.tree()
            self.assertTrue(shown.has("ImageView_dy"), f"player {game.player}: no contract plate")
            self.assertEqual(len([n for n in shown.nodes if n["name"].startswith("location_flag_")]), 4)
            bottom = shown.cards(top=False)
            self.assertTrue(bottom, f"player {game.player}: the friend's hand is face down")
        self.assertEqual(len(watched_board(screen)["declarer_mark"]), 1)

        # The result names the four players, and nobody left.
        results = [game.until(shows_board_result, 120) for game in (early, late)]
        for shown in results:
            players = [shown.text(f"Label_Name{row}") for row in range(4)]
            self.assertNotIn("已离开", players)
            self.assertFalse([n for n in shown.nodes if n["name"].startswith("escape_")], "a player is marked gone")
            self.assertTrue(shown.text("Label_banker"))
        self.assertEqual(result_of(results[0]), result_of(results[1]))


def playing_friend(screen):
    """The name of the first friend in the lobby's list who plays at a table that can be watched."""
    states = [node for node in screen.nodes if node["name"] == "Label_state"]
    names = [node for node in screen.nodes if node["name"] == "Label_nick"]

    def beside(button, nodes):
        middle = button["box"][1] + button["box"][3] / 2
        return next((node.get("text", "") for node in nodes
                     if abs(node["box"][1] + node["box"][3] / 2 - middle) < button["box"][3]), None)
    return next((beside(node, names) for node in screen.nodes
                 if node["name"] == "Button_look" and beside(node, states) == ""), None)


def tap_look(game, name):
    """Taps the look button in the row of that friend."""
    screen = game.until(lambda s: any(n["name"] == "Label_nick" and n.get("text") == name for n in s.nodes))
    row = next(n for n in screen.nodes if n["name"] == "Label_nick" and n.get("text") == name)
    middle = row["box"][1] + row["box"][3] / 2
    look = next(n for n in screen.nodes if n["name"] == "Button_look" and
                abs(n["box"][1] + n["box"][3] / 2 - middle) < n["box"][3])
    game.tap(f"{look['box'][0] + look['box'][2] / 2:.0f} {look['box'][1] + look['box'][3] / 2:.0f}")


def shows_board_result(screen):
    return screen.has("Button_close") and screen.has("Label_Name0")


def in_play(screen):
    return screen.at_table() and bool(screen.text("Label_Banker_text"))


def tricks_won(screen):
    return [int(side.split(":")[1]) for side in screen.tricks() if ":" in side]


def watched_board(screen):
    """What a watcher sees of the running board, down to which seat the declarer's mark is at."""
    board = board_of(screen)
    board["plate"] = screen.has("ImageView_dy")
    board["vulnerable"] = screen.text("Label_isJu")
    board["declarer_mark"] = sorted(n["name"] for n in screen.nodes if n["name"].startswith("ImageView_Zhuang"))
    board["sides"] = sorted(card["card"] for card in screen.nodes if card.get("card") and
                            not 1 / 3 < (card["box"][0] + card["box"][2] / 2) / screen.width < 2 / 3)
    return board


if __name__ == "__main__":
    unittest.main()
