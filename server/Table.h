#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "net/proto/GameState.h"
#include "net/proto/PlayProto.h"
#include "net/proto/TableProto.h"
#include "rules/Board.h"
#include "rules/Deck.h"
#include "rules/ZoneId.h"
#include "rules/messages/Codec.h"
#include "rules/messages/OnlineMessages.h"
#include "server/Envelope.h"
#include "server/Link.h"

namespace practice {

/// What a board, or leaving one, does to a player's record.
enum class Outcome { None, Win, Loss, Draw, Escape };

/// What a table needs from the server around it: a way to reach players, their records, and their accounts.
class TableHost {
public:
    virtual ~TableHost() = default;
    /// Goes to the player's link, if they have one; computer players have none.
    virtual void send(uint32_t uin, Answer answer) = 0;
    /// The player's public record, without seat or status.
    virtual TarenCommProto::TPlayerInfo profile(uint32_t uin) const = 0;
    /// Changes a person's account after a board.
    virtual void record(uint32_t uin, Outcome outcome, int64_t points) = 0;
};

/// One table of the practice server: four seats, its viewers, and a Board that they play board after board.
///
/// People, computer players and residents (computer-played players with profiles) sit together. The table
/// keeps the time on whatever clock `step` is given, plays for computer seats and for people on auto-play,
/// and tells each player what happened in the table game messages, showing nobody cards they may not see.
/// Requests that do not fit the seat, the turn or the rules are dropped without an answer.
class Table {
public:
    struct Place {
        ZoneId zone = ZONE_ONLINE;
        int room = 1;
        int table = 1;
        bool operator==(const Place&) const = default;
    };

    enum class SeatKind { Empty, Person, Computer, Resident };

    struct Seat {
        SeatKind kind = SeatKind::Empty;
        uint32_t uin = 0;
        bool ready = false;
        bool autoPlay = false;  ///< a person's seat that the table plays
        bool present = true;    ///< a person's link is up
    };

    // The clock of a table, in the game's time.

    /// From the first person's sitting down to the computer players' taking the free seats.
    static constexpr Millis kFillDelay{3'000};
    /// At a friend's table, friends have this long to come before the computer players do.
    static constexpr Millis kFriendFillDelay{30'000};
    /// A computer player's first call, while the cards are dealt on screen.
    static constexpr Millis kFirstCallDelay{6'000};
    /// A computer player's, or auto-play's, thinking time.
    static constexpr Millis kComputerDelay{1'000};
    /// A person's turn; when it runs out the table plays for them from then on.
    static constexpr Millis kTurnLimit{15'000};
    /// After a trick, so that everyone sees its four cards.
    static constexpr Millis kTrickPause{2'000};
    /// After the last card, before the result.
    static constexpr Millis kResultDelay{2'000};
    /// Between boards at tables where nobody presses ready: friends' tables and the residents' own.
    static constexpr Millis kNextBoardDelay{8'000};
    /// After a board everyone is unready, as the game shows; then those who do not press (computer players,
    /// residents, and people where nobody presses) are ready again after this long, and the table hears it.
    static constexpr Millis kReadyAgainDelay{2'000};
    /// How long a person may stay unready, between boards at a table where people press 开始, while another
    /// person there is ready and waits for them. Then the table removes them, and a computer player comes.
    static constexpr Millis kReadyLimit{30'000};
    /// At a contest table, from the seating to the first deal, while the game shows that the contest begins.
    static constexpr Millis kContestFirstDeal{3'000};

    /// A contest round is this many boards, from board 1, with the usual dealers and vulnerability.
    static constexpr int kContestBoards = 16;
    /// The board of every round on which the computer players only pass, so that a person who passes too
    /// sees it passed out. Its hands are flat and weak, so that passing is sound bridge.
    static constexpr int kQuietBoard = 3;

    /// What leaving in the middle of a board costs, and what it gives each person who stays.
    static constexpr int kEscapePenalty = 30;
    static constexpr int kEscapeCompensation = 10;
    /// The reason of the removal of a person who stayed unready too long, as the game tells it.
    static constexpr int32_t kRemovedNotReady = 0;
    /// Viewer seat numbers start here.
    static constexpr int kFirstViewerSeat = 100;
    static constexpr std::size_t kMostViewers = 20;

    /// Where a contest table's round stands.
    struct ContestRound {
        int contestId = 0;
        int boardsDone = 0;
        /// Each seat's adjusted scores, summed over the round's boards.
        std::array<int, kSeatCount> totals{};
        bool over = false;
        /// A person left before the last board; `leaver` is who.
        bool endedEarly = false;
        uint32_t leaver = 0;
        /// The residents' own table starts a new round after each, and nobody's figures change.
        bool repeats = false;
    };

    Table(TableHost& host, Place place, std::string password, const RandomSource& random, Millis now);

    const Place& place() const { return m_place; }
    const std::string& password() const { return m_password; }
    bool isRunning() const { return m_board.state() != TableState::Idle; }
    const std::optional<ContestRound>& contest() const { return m_contest; }
    const Board& board() const { return m_board; }
    const Seat& seat(SeatId seat) const { return m_seats.at(seat); }

    std::optional<SeatId> seatOf(uint32_t uin) const;
    bool isViewer(uint32_t uin) const;
    bool hasPerson() const;
    bool hasResident() const;
    /// A seat for a newcomer: a free one, or between boards one that a computer player holds.
    std::optional<SeatId> seatForNewcomer() const;
    bool hasRoomForViewer() const { return m_viewers.size() < kMostViewers; }

    /// Where the player is, for the friend list and the login.
    GameState::TUserGameState whereIs(uint32_t uin) const;

    // Coming and going. Each tells the others at the table.

    /// Seats a person at `seat`, which `seatForNewcomer` gave; a computer player there gives way.
    void seatPerson(uint32_t uin, SeatId seat);
    void seatResident(uint32_t uin);
    /// Fills the table with computer players, which play board after board without waiting for anyone.
    void playOnItsOwn();
    /// Makes an empty table a contest table. Persons seated at it are ready at once, and its seats are not
    /// offered to anyone else.
    void playContest(int contestId, bool repeats);
    /// Fills the free seats of a contest table with computer players and deals board 1 a moment later.
    void startContest();
    /// Fills every free seat with a computer player.
    void fillWithComputers();
    /// A viewer who follows `watched` sees that player's hand as the player does, whenever they sit here.
    void addViewer(uint32_t uin, uint32_t watched = 0);
    /// A person who stands up in the middle of a board escapes; a viewer only goes. At a contest table
    /// a person's leaving ends the round for everyone.
    void leave(uint32_t uin);
    /// A person's link is gone. Between boards they leave; during one the table plays for them. A contest
    /// table plays for them whenever it is, until the round ends.
    void linkLost(uint32_t uin);
    /// A person whose link was lost is back, and plays for themselves again.
    void comeBack(uint32_t uin);

    /// The sit-down answer for a player at this table.
    TarenZoneProto::TResponseSitDown sitDownAnswer(uint32_t uin, TarenZoneProto::E_SIT_MODE mode) const;
    /// What a player needs to catch up with the table: the running board for a person, all that can be seen
    /// for a viewer, who gets it once for each time they join.
    void sendState(uint32_t uin);

    // Requests.

    /// False, with nothing done, for one who is not seated or while a board runs.
    bool ready(uint32_t uin);
    /// A table game message from a player at the table.
    void request(uint32_t uin, GameBytesView message);
    void talk(uint32_t uin, const std::string& text, const std::string& voice);

    /// Runs what is due by `now`, each at the time it was due.
    void step(Millis now);

private:
    struct Viewer {
        uint32_t uin = 0;
        int seat = kFirstViewerSeat;
        bool stateSent = false;
        uint32_t watched = 0;  ///< the friend whom they follow here, or 0
    };

    TarenCommProto::TPlayerInfo recordOf(SeatId seat) const;
    TarenCommProto::TPlayerInfo viewerRecord(const Viewer& viewer) const;
    TarenCommProto::E_PLAYER_STATUS statusOf(const Seat& seat) const;
    std::vector<uint32_t> everyone() const;
    bool isComputerPlayed(SeatId seat) const;
    bool hasEmptySeat() const;

    // Telling the table.
    void sendGame(uint32_t uin, const GameBytes& bytes);
    template <class Message>
    void tellAll(const Message& message);
    void tellRoom(TarenPlayProto::E_ROOM_EVENT type, int seat, const kesh::Bytes& payload, uint32_t except);
    void announceSeated(SeatId seat, uint32_t except);
    void announceLeft(int seat, uint32_t uin);
    void announceReady(SeatId seat, uint32_t except);
    void sendReplay(uint32_t uin, SeatId seat);
    void sendWatcher(const Viewer& viewer);
    /// Which seats the table plays for, as a player who comes into the board learns it.
    void sendAutoPlayMarks(uint32_t uin);
    /// The calls, the finished tricks, the contract and the header of the running board.
    HistoryMsg history() const;
    /// The seat of the friend whom the viewer follows, if they sit at the table.
    std::optional<SeatId> watchedSeat(const Viewer& viewer) const;
    /// Tells the viewers of a contest table that its round is over, and lets them go.
    void endRoundForViewers();

    // The board.
    void startWhenReady();
    bool canDeal() const;
    void deal();
    Deal quietDeal();
    int contestBoardNumber() const;
    void call(SeatId seat, CallByte call, uint8_t extra);
    void play(SeatId seat, CardByte card);
    void switchAutoPlay(SeatId seat, bool on);
    void awaitTurn(Millis pause, Millis computerDelay = kComputerDelay);
    void onTurnDue();
    void finishBoard();
    void afterBoard();
    void afterContestBoard();
    void escape(SeatId seat);
    void seatComputer(SeatId seat);
    uint32_t freeComputerUin() const;

    // Seats that wait: to be filled, or for a person to press 开始.
    /// Whether people here press 开始 before each board; elsewhere they sit ready.
    bool peoplePress() const;
    /// A table that goes on playing without people: it fills the seats that they leave.
    bool keepsPlaying() const { return hasPerson() || m_playsOnItsOwn; }
    void fillLater();
    void readyAgain();
    /// Starts or stops each person's clock for pressing 开始, as the others' readiness now stands.
    void watchReadiness();
    void removeUnready(SeatId seat);

    TableHost& m_host;
    Place m_place;
    std::string m_password;
    RandomSource m_random;
    Deck m_deck;
    Board m_board;
    std::array<Seat, kSeatCount> m_seats;
    std::vector<Viewer> m_viewers;
    int m_nextViewerSeat = kFirstViewerSeat;
    bool m_playsOnItsOwn = false;
    std::optional<ContestRound> m_contest;

    Millis m_now;
    std::optional<Millis> m_fillDue;
    std::optional<Millis> m_dealDue;
    std::optional<Millis> m_turnDue;
    std::optional<Millis> m_readyAgainDue;
    /// By seat: when a person who keeps another waiting is removed.
    std::array<std::optional<Millis>, kSeatCount> m_readyBy{};
};

}  // namespace practice
