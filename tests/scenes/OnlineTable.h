/*
 * Drives the online table from both ends. deal, bid and play move the referee's board and, when
 * told, send the matching announcements; settle then waits, dispatches and draws, so a test can
 * look at the widgets as soon as the call returns. press acts for the user, and the await
 * functions read the requests that the game sends in return. The board, calls, tricks and trick
 * record the same play and must stay in step, so change them through deal, bid and play, in that
 * order, after a table is open.
 */
#pragma once

#include "bridge/cards/KfzTile.h"
#include "engine/io/Files.h"
#include "net/models/GameInfoModel.h"
#include "rules/ComputerPlayer.h"
#include "rules/messages/Announce.h"
#include "rules/messages/Requests.h"
#include "scenes/table/SingleGameScene.h"
#include "support/Notation.h"
#include "support/SessionTest.h"
#include "ui/MsgDispatcher.h"
#include "ui/Routes.h"

/// The ordinary table scene, logged in to a scripted server that referees a real board. The user has seat 1,
/// so that no seat has the number of its view. Seat 0 is North, and deals.
class OnlineTable : public SessionTest {
protected:
    using TPlayerInfo = TarenCommProto::TPlayerInfo;
    static constexpr SeatId kMe = 1;

    OnlineTable() {
        // Both routes only note where the game wanted to go, and no other scene is opened. They
        // are in place before logIn runs.
        Routes::get().openLobby = [this] { wentTo = "lobby"; };
        Routes::get().openLogin = [this](const std::string& reason) { wentTo = "login " + reason; };
        logIn();
    }

    void open(ZoneId zone = ZONE_ONLINE) {
        BaseGame::zoneID = zone;
        director.replaceScene(SingleGameScene::create());
        runFrame();
    }

    // The server's side

    static TPlayerInfo playerAt(SeatId seat) {
        constexpr const char* kNames[] = {"阿北", "小梅", "阿南", "阿西"};
        // The user keeps the id that logged in; the others get 500 plus the seat, such as 503 for
        // seat 3.
        return {
            .tUserID = {.uUin = seat == kMe ? kUin : 500u + seat}, .sName = kNames[seat], .nSeatID = seat};
    }
    static TarenZoneProto::TResponseSitDown fullTable() {
        return {.nAreaID = ZONE_ONLINE,
                .nSeatID = kMe,
                .vecPlayerInfos = {playerAt(0), playerAt(1), playerAt(2), playerAt(3)}};
    }

    /// Lets the game take and show all that the server has sent.
    void settle() {
        awaitSent();
        // The second round takes up what the first one left for a later dispatch or frame.
        for (int frame = 0; frame < 2; ++frame) {
            MsgDispatcher::getInstance()->dispatchMsg(0);
            runFrame();
        }
    }
    void answer(SvrCmdId cmd, const kesh::Structure auto& body) {
        server.push(cmd, body);
        settle();
    }
    void post(MsgId id, int param = 0) {
        postMsg(id, param);
        MsgDispatcher::getInstance()->dispatchMsg(0);
        runFrame();
    }
    void say(const auto&... messages) {
        // Each message travels in an event of its own, in the order given, and the table is
        // settled once after the last, so it can meet them together.
        const auto push = [this](const GameBytes& bytes) {
            server.push(SVRCMD_GAME_EVENT,
                        TarenPlayProto::TGameEvent{.vecGameMsg = {bytes.begin(), bytes.end()}});
        };
        (push(encodeGameMsg(messages)), ...);
        settle();
    }
    void roomEvent(TarenPlayProto::E_ROOM_EVENT event, SeatId seat, const kesh::Structure auto& notice) {
        answer(SVRCMD_ROOM_EVENT, TarenPlayProto::TRoomEvent{.nEventType = event,
                                                             .nSeatID = static_cast<int16_t>(seat),
                                                             .vecPayload = kesh::encode(notice)});
    }
    void joins(const TPlayerInfo& player) {
        roomEvent(TarenPlayProto::ROOM_EVENT_JOINED, player.nSeatID,
                  TarenPlayProto::TNotifyPlayerAdd{.stPlayerInfo = player});
    }
    void leaves(const TPlayerInfo& player) {
        roomEvent(TarenPlayProto::ROOM_EVENT_LEFT, player.nSeatID,
                  TarenPlayProto::TNotifySeat{.tUserID = player.tUserID});
    }

    /// The next request with that command; others are passed over.
    kesh::Bytes awaitRequest(SvrCmdId cmd) {
        // Requests with other commands are used up here, so a test has to wait for requests in the
        // order in which they were sent.
        for (;;) {
            const TarenCommProto::TPackage package = server.awaitPackage();
            if (package.stMsg.stHead.iCmd == cmd) return bodyOf(package);
        }
    }
    template <class Request>
    Request awaitGameRequest() {
        for (;;) {
            const kesh::Bytes bytes =
                kesh::decode<TarenPlayProto::TRequestPlay>(awaitRequest(SVRCMD_PLAY)).vecGameMsg;
            if (auto request = decodeGameMsg<Request>(GameBytes(bytes.begin(), bytes.end()))) return *request;
        }
    }

    void sitDown() {
        open();
        answer(SVRCMD_SIT_DOWN, fullTable());
    }

    // The board. With `told` false these happen behind the user's back.

    void deal(bool told = true) {
        // The hands are the same each time. The records are cleared along with the board, since
        // tests compare them with what the game shows and saves.
        board.reset();
        board.deal(hands);
        calls.clear();
        tricks.clear();
        trick = tagBRIDGERECORDER::kNoTrick;
        if (told) say(announceBoard(board), announceDeal(board, kMe));
    }
    void bid(std::string_view auction, bool told = true) {
        for (const std::string& call : notation::words(auction)) {
            calls.push_back(notation::call(call));
            // The referee has to accept the call; a failed ASSERT_TRUE ends bid but not the test
            // that called it.
            ASSERT_TRUE(board.call(board.seatOnTurn(), calls.back()));
            if (told) say(announceLastCall(board));
        }
        // The contract is told only if the auction led to play; a board passed out has none.
        if (told && board.state() == TableState::Play) say(announceContract(board)), runFor(1);
    }
    void play(int cards, bool told = true) {
        while (cards-- > 0) {
            // Has to be worked out before the card is recorded, since that sets trick.leader and
            // the lead would no longer look like one.
            const bool isOpeningLead = tricks.empty() && !isSeat(trick.leader);
            ASSERT_TRUE(board.play(board.seatOnTurn(), chooseCard(board)));
            const OutCardMsg played = announceLastCard(board);
            trick.cards[played.seat] = played.cards[0];
            trick.leader = played.leader;
            trick.winner = played.winner;
            // A winner ends the trick: it moves to tricks and an empty one takes its place, so
            // trick.leader is a seat only while a trick is open.
            if (isSeat(trick.winner)) tricks.push_back(std::exchange(trick, tagBRIDGERECORDER::kNoTrick));

            if (told && isOpeningLead) say(announceDummy(board, kNoSeat));
            if (told) say(played);
        }
        runFor(2);
    }

    // The user's side

    template <class T>
    std::vector<T*> drawn() const {
        std::vector<T*> nodes;
        engine::forEachDrawn(*scene(), [&](engine::Node& node) {
            if (auto* match = dynamic_cast<T*>(&node)) nodes.push_back(match);
        });
        return nodes;
    }
    /// The top-most one that can be seen.
    engine::Widget* widget(std::string_view name) const {
        engine::Widget* found = nullptr;
        // Later matches replace earlier ones, so the last one drawn wins, which is the one on top.
        for (engine::Widget* each : drawn<engine::Widget>()) found = each->getName() == name ? each : found;
        return found;
    }
    bool offers(std::string_view name) const { return widget(name) && widget(name)->isTouchEnabled(); }
    void press(std::string_view name) {
        ASSERT_TRUE(widget(name)) << name;
        tap(widget(name));
    }
    /// The table's own answer to the back key.
    void pressBack() { dynamic_cast<BaseScene&>(*scene()).onKeyBackReleased(); }
    /// The back key as the game routes it: to the pop-ups first.
    void backKey() {
        dynamic_cast<BaseScene&>(*scene()).routeBackKey();
        runFrame();
    }
    bool reads(std::string_view text) const {
        // Only the end has to match, so a label may carry text in front; NS:1 is not found in a
        // label that reads NS:11.
        return std::ranges::any_of(drawn<engine::Text>(),
                                   [&](engine::Text* label) { return label->getString().ends_with(text); });
    }
    /// The cards that lie face up anywhere, or only those of the bottom hand that may be played.
    CardList faces(bool playableOnly = false) const {
        CardList cards;
        for (KfzTileBase* card : drawn<KfzTileBase>()) {
            // The bottom hand lies below a y of 50, and its cards that may not be played are
            // masked. Backs have the value kNoCard and are left out in both cases.
            const bool isPlayable = card->getWorldBox().y < 50 && !card->isMask();
            if (card->getValue() != kNoCard && (isPlayable || !playableOnly))
                cards.push_back(card->getValue());
        }
        std::ranges::sort(cards);
        return cards;
    }

    const Deal hands = notation::deal("AKQJT98.A2.K3.Q4 76.KQJT.QJT9.KJT 54.987.A876.A987 32.6543.542.6532");
    Board board;
    std::vector<CallByte> calls;
    std::vector<tagTRICKINFO> tricks;
    tagTRICKINFO trick;
    std::string wentTo;
};
