/*
 * Drives a CBaseProtocolHandlerImp over a real loopback connection, with LoopbackPeer as the
 * server. The fixture hands itself to the link as its event receiver, and logs events by name and
 * payloads by content. Both also pass through react, so a test can close or reconnect the link
 * from inside a callback. The tests supply the timer themselves: a step that waits for the link
 * calls OnTimer through tick or tickUntil, and loss reports are measured in such ticks.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "net/tcp/CBaseProtocolHandlerImp.h"
#include "net/tcp/Dns.h"
#include "support/Eventually.h"
#include "support/LoopbackPeer.h"

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Bytes in which a shift or a loss shows.
std::string pattern(std::size_t size, int start = 0) {
    std::string bytes(size, '\0');
    // The run repeats after 251 bytes, which divides no power of two: at offset 4096 the value is
    // 80, not 0, so a block lost at a buffer boundary shows. Different starts tell frames of equal
    // length apart.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((start + i) % 251);
    return bytes;
}

// Plays the owner of a link, and the server at its other end.
class LinkTest : public testing::Test, private IProtocolEvent {
protected:
    LinkTest() { link.Initialize(this); }

    NetResult startConnect() { return link.ConnectToServer(peer.address(), {peer.port()}); }

    void connect() {
        startConnect();
        finishConnect();
    }

    void finishConnect() {
        // A failed ASSERT leaves just this helper, and the calling test runs on.
        ASSERT_TRUE(tickUntil([&] { return link.IsConnValid(); }));
        // The system completes the handshake for a listening socket, so the link can be valid
        // before the peer accepts. Clearing drops "connected" from the log, but payloads stay, so
        // tests that connect repeatedly clear those themselves.
        peer.accept();
        events.clear();
    }

    // Each try ticks first and asks afterwards, so the condition sees what that tick brought.
    bool tickUntil(const std::function<bool()>& condition) {
        return eventually([&] {
            link.OnTimer();
            return condition();
        });
    }

    // The count is the total since payloads was last cleared, not the number of new ones.
    bool receive(std::size_t count) {
        return tickUntil([&] { return payloads.size() >= count; });
    }

    void tick(int count) {
        while (count--) link.OnTimer();
    }

    // Which of the next ticks, counted from 1, report the link as lost.
    std::vector<int> reportsIn(int ticks) {
        // Uses up the event log: it is cleared before each tick, and afterwards holds the events
        // of the last tick alone.
        std::vector<int> reports;
        for (int number = 1; number <= ticks; ++number) {
            events.clear();
            link.OnTimer();
            if (std::ranges::count(events, "lost")) reports.push_back(number);
        }
        return reports;
    }

    // The link's descriptor: the only socket whose peer has that port.
    int linkSocket() const {
        // The peer's own end of the connection is not mistaken for the link's, because its remote
        // port is the link's. Descriptors that are no connected socket make getpeername fail and
        // are passed over. The range covers the limit set in the high descriptor test.
        for (int descriptor = 0; descriptor < 2 * FD_SETSIZE; ++descriptor) {
            sockaddr_in remote{};
            socklen_t size = sizeof remote;
            if (getpeername(descriptor, reinterpret_cast<sockaddr*>(&remote), &size) == 0 &&
                ntohs(remote.sin_port) == peer.port())
                return descriptor;
        }
        return -1;
    }

    LoopbackPeer peer;
    CBaseProtocolHandlerImp link;
    std::vector<std::string> events;
    std::vector<std::string> payloads;
    /// Runs inside each callback, with the event's name or the payload.
    std::function<void(std::string_view)> react = [](std::string_view) {};

private:
    void note(const std::string& event) {
        // Logged before the reaction runs, so events that the reaction causes stand after the one
        // that caused them.
        events.push_back(event);
        react(event);
    }
    void OnConnConnected(bool ok, int code) override { note(ok && code == 0 ? "connected" : "failed"); }
    void OnConnDisConnect() override { note("lost"); }
    void OnReleaseConn() override { note("released"); }
    void OnNetworkChanged(ApnType from, ApnType to) override {
        note("network " + std::to_string(from) + " to " + std::to_string(to));
    }
    void OnRecvData(std::string_view payload) override {
        // The reaction comes before the copy, the reverse of note. It may close the link, and the
        // view is read again afterwards.
        react(payload);
        payloads.emplace_back(payload);  // still valid, whatever the reaction did
    }
};

TEST_F(LinkTest, ConnectsOnATickAndCarriesFramesBothWays) {
    EXPECT_TRUE(link.IsConnClosed());
    EXPECT_FALSE(link.SendPackage("too early"));
    // Sends from inside the callback, so the link has to be usable by the time it reports the
    // connection.
    react = [&](std::string_view event) {
        if (event == "connected") link.SendPackage("hello");
    };
    ASSERT_EQ(link.ConnectToServer(sdk_dns("localhost"), {peer.port()}), NET_IN_PROGRESS);
    EXPECT_TRUE(link.IsConnConnecting());
    EXPECT_THAT(events, IsEmpty());

    ASSERT_TRUE(tickUntil([&] { return link.IsConnValid(); }));
    EXPECT_THAT(events, ElementsAre("connected"));
    EXPECT_EQ(link.GetConnectIP(), peer.address());
    EXPECT_EQ(link.GetConnectPort(), peer.port());
    peer.accept();
    EXPECT_EQ(peer.awaitFrame(), "hello");
    // The two length bytes, high byte first, count themselves: 2 + 4 letters = 6. The s suffix
    // keeps the leading zero byte in the string.
    peer.send("\0\6back"s);
    ASSERT_TRUE(receive(1));
    EXPECT_THAT(payloads, ElementsAre("back"));

    // Asked to connect again, it only says that it is connected.
    EXPECT_EQ(startConnect(), NET_OK);
    // No tick lies between the call and this check, so the second report comes from within
    // ConnectToServer.
    EXPECT_THAT(events, ElementsAre("connected", "connected"));
    EXPECT_FALSE(peer.hasWaitingClient());

    link.Close();
    EXPECT_TRUE(eventually([&] { return peer.clientHasLeft(); }));
    // A close that the owner asked for is not a loss. After Shutup the first report would come at
    // tick 41.
    EXPECT_THAT(reportsIn(300), IsEmpty());
}

TEST_F(LinkTest, ARefusedConnectIsRetriedUntilTheServerListens) {
    peer.refuse();
    ASSERT_EQ(startConnect(), NET_IN_PROGRESS);
    // Refusals stay inside the link: it neither reports a failure nor leaves the connecting state.
    tick(300);
    EXPECT_TRUE(link.IsConnConnecting());
    EXPECT_THAT(events, IsEmpty());
    peer.listen();
    finishConnect();
}

TEST_F(LinkTest, AConnectThatCannotStartLeavesTheLinkShut) {
    EXPECT_EQ(sdk_dns(""), 0u);
    EXPECT_EQ(link.ConnectToServer(sdk_dns("224.0.0.1"), {80}), NET_CONNECT_ERROR);  // multicast
    // The failed start counts as a shut link, with its first report at the same tick as after
    // Shutup.
    EXPECT_THAT(reportsIn(100), ElementsAre(41));
}

TEST_F(LinkTest, JoinedFramesComeInOneTickAndSplitOnesWhenWhole) {
    connect();
    const std::string last = peer.frame("three");
    // The frame of "three" has 2 + 5 = 7 bytes. Its first byte, half of the length, travels with
    // the two whole frames, and the other six follow singly.
    peer.send(peer.frame("one") + peer.frame("2") + last[0]);
    ASSERT_TRUE(receive(1));
    for (const char byte : last.substr(1)) {
        // The ticks come before the next byte is sent, so the link meets the frame at every length
        // from one to six bytes and must hold it back each time.
        tick(2);
        EXPECT_THAT(payloads, ElementsAre("one", "2"));
        peer.send({&byte, 1});
    }
    ASSERT_TRUE(receive(3));
    EXPECT_THAT(payloads, ElementsAre("one", "2", "three"));
}

TEST_F(LinkTest, FramesOfEveryLengthPassAndALongerPayloadIsRefused) {
    connect();
    EXPECT_FALSE(link.SendPackage(""));
    EXPECT_FALSE(link.SendPackage(pattern(65'534)));
    // With the two length bytes these make 3, 256, 32,767, 32,768 and 65,535. At 256 the low byte
    // is zero, at 32,768 the top bit is set for the first time, and 65,535 is the most that two
    // bytes can hold. A payload of 65,534 would need 65,536.
    for (const std::size_t size : {1, 254, 32'765, 32'766, 65'533}) {
        SCOPED_TRACE(size);
        payloads.clear();
        peer.sendFrame(pattern(size));
        ASSERT_TRUE(receive(1));
        EXPECT_TRUE(payloads == std::vector{pattern(size)});

        ASSERT_TRUE(link.SendPackage(pattern(size)));
        std::vector<std::string> sent;
        // The assignment inside the condition keeps the frames of the try that succeeded. Ticking
        // goes on meanwhile, since a long frame may leave a tail for the ticks to send.
        ASSERT_TRUE(tickUntil([&] { return !(sent = peer.takeFrames()).empty(); }));
        EXPECT_TRUE(sent == payloads);
    }
}

TEST_F(LinkTest, ABurstLargerThanTheReceiveBufferIsDelivered) {
    connect();
    const int room = 200'000;  // so that one tick finds more than it can hold
    setsockopt(linkSocket(), SOL_SOCKET, SO_RCVBUF, &room, sizeof room);
    std::vector<std::string> burst;
    // Three frames of 60,000 bytes and 27 of 3,000 make 261,000 bytes of payload. Each starts its
    // pattern at its own index, so a swap of two frames would show.
    for (int i = 0; i < 30; ++i) peer.sendFrame(burst.emplace_back(pattern(i % 10 ? 3'000 : 60'000, i)));
    ASSERT_TRUE(receive(burst.size()));
    EXPECT_TRUE(payloads == burst);
    EXPECT_TRUE(link.IsConnValid());
}

TEST_F(LinkTest, AFrameWithNoRoomForAPayloadShutsTheLink) {
    // The length includes its own two bytes: 0 and 1 are less than that, and 2 leaves nothing for
    // a payload. The frame in front is still delivered, the one behind is not.
    for (const char length : {0, 1, 2}) {
        connect();
        payloads.clear();
        peer.send(peer.frame("before") + '\0' + length + peer.frame("after"));
        ASSERT_TRUE(tickUntil([&] { return link.IsConnShutup(); }));
        EXPECT_THAT(payloads, ElementsAre("before"));
        EXPECT_THAT(events, ElementsAre("released"));
    }
}

TEST_F(LinkTest, AnUnsentTailGoesOutOnTheTicksAndAFrameThatMeetsOneEndsTheLink) {
    const int room = 4096;  // at both ends, so that the system takes only a part of a long frame
    peer.limitUnread(room);
    connect();
    // Needs the link's socket, so it can't be set before the connect as the peer's limit is.
    setsockopt(linkSocket(), SOL_SOCKET, SO_SNDBUF, &room, sizeof room);

    const std::string payload = pattern(65'000);
    // True here means accepted, not sent: the link keeps what the system did not take, and the
    // ticks below send it.
    ASSERT_TRUE(link.SendPackage(payload));
    std::vector<std::string> sent;
    ASSERT_TRUE(tickUntil([&] { return !(sent = peer.takeFrames()).empty(); }));
    EXPECT_TRUE(sent == std::vector{payload});

    ASSERT_TRUE(link.SendPackage(payload));
    // No tick has run since the long frame, so its tail is still waiting. The link does not queue
    // a second frame behind it, but refuses and shuts.
    EXPECT_FALSE(link.SendPackage("too soon"));
    EXPECT_TRUE(link.IsConnShutup());

    connect();
    link.SendPackage("no old tail comes before this");
    EXPECT_EQ(peer.awaitFrame(), "no old tail comes before this");
}

TEST_F(LinkTest, APeersCloseShowsOnlyWhenASendFailsAndRaisesNoSignal) {
    // By default this signal ends the process, so a send that raised it would kill the test run
    // instead of returning false.
    std::signal(SIGPIPE, SIG_DFL);
    connect();
    peer.close();
    EXPECT_THAT(reportsIn(300), IsEmpty());
    EXPECT_TRUE(link.IsConnValid());

    // The first send after the peer's close can still succeed, as the system learns of the closed
    // end from the reply. No ticks run here, so the failing send itself shuts the link.
    EXPECT_TRUE(eventually([&] { return !link.SendPackage("anyone there?"); }));
    EXPECT_TRUE(link.IsConnShutup());
    EXPECT_THAT(events, ElementsAre("released"));
}

TEST_F(LinkTest, AResetShutsTheLinkAfterTheLastWordsAreDelivered) {
    connect();
    peer.sendFrame("goodbye");
    peer.reset();
    // The first tick comes after both the frame and the reset were issued. The link may find them
    // together, and has to hand over the data before it acts on the error.
    ASSERT_TRUE(tickUntil([&] { return link.IsConnShutup(); }));
    EXPECT_THAT(payloads, ElementsAre("goodbye"));
    EXPECT_THAT(events, ElementsAre("released"));
}

TEST_F(LinkTest, AShutLinkIsReportedOnceAndThenOnEveryTickUntilItConnects) {
    for (int round = 0; round < 2; ++round) {
        connect();
        link.Shutup();
        // The first report comes at tick 41, the second 201 ticks later at 242, and from there
        // each tick brings one. The second round gives the same numbers, so a new connection
        // starts the count again.
        EXPECT_THAT(reportsIn(244), ElementsAre(41, 242, 243, 244));
    }
    link.Close();
    EXPECT_THAT(reportsIn(5), IsEmpty());
}

TEST_F(LinkTest, NothingOfAnOldConnectionReachesTheNext) {
    const std::function<void()> endings[] = {[&] { link.Close(); }, [&] { link.Shutup(); }};
    for (const auto& end : endings) {
        connect();
        payloads.clear();
        react = [&](std::string_view event) {
            // Event names arrive here too, and so does the later "fresh"; without this guard each
            // would end the connection again.
            if (event != "move") return;
            end();
            startConnect();
        };
        // Neither the rest of the bytes nor the error behind them belongs to the new connection.
        peer.send(peer.frame("move") + peer.frame("stale") + peer.frame("half a frame").substr(0, 5));
        peer.reset();
        ASSERT_TRUE(receive(1));
        // The callback has already closed and reconnected within the tick that read "move". Acting
        // on the old reset afterwards would have shut the new attempt.
        EXPECT_TRUE(link.IsConnConnecting());

        finishConnect();
        peer.sendFrame("fresh");
        ASSERT_TRUE(receive(2));
        EXPECT_THAT(payloads, ElementsAre("move", "fresh"));
        // A link still connected would answer the next round's connect with a mere "connected".
        link.Close();
    }
}

TEST_F(LinkTest, TheOwnerMayShutAndReconnectWhileItHearsOfAShut) {
    connect();
    react = [&](std::string_view event) {
        if (event != "released") return;
        // The link is already shut, so this must not report again: a second "released" would call
        // this reaction anew, without end.
        link.Shutup();
        startConnect();
    };
    peer.reset();
    ASSERT_TRUE(tickUntil([&] { return events.size() >= 2; }));
    EXPECT_THAT(events, ElementsAre("released", "connected"));
    EXPECT_TRUE(link.IsConnValid());
}

TEST_F(LinkTest, TheSocketMayBeAHighDescriptorIsNotInheritedAndDoesNotLinger) {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = 2 * FD_SETSIZE;
    if (setrlimit(RLIMIT_NOFILE, &files) != 0) GTEST_SKIP() << "too few descriptors are allowed";
    // New descriptors take the lowest free number. With FD_SETSIZE copies held open, the link's
    // socket gets a number that no longer fits into the fd_set of select.
    std::vector<int> fillers;
    while (fillers.size() < FD_SETSIZE) fillers.push_back(dup(STDERR_FILENO));

    connect();
    peer.sendFrame("high");
    EXPECT_TRUE(receive(1));
    EXPECT_GE(linkSocket(), FD_SETSIZE);
    EXPECT_EQ(fcntl(linkSocket(), F_GETFD), FD_CLOEXEC);
    // Starts as switched on, so a getsockopt that fails can't pass for a socket that does not
    // linger.
    linger lingering{.l_onoff = 1};
    socklen_t size = sizeof lingering;
    getsockopt(linkSocket(), SOL_SOCKET, SO_LINGER, &lingering, &size);
    EXPECT_EQ(lingering.l_onoff, 0);
    // The checks above are EXPECTs, so a failure there still gets here and frees the descriptors.
    for (const int filler : fillers) close(filler);
}

TEST_F(LinkTest, PassesOnNetworkChangesAndFallsSilentOnceUninitialised) {
    connect();
    GetApnServiceInstance().OnApnChanged(APN_TYPE_WIFI, APN_TYPE_UNREACHABLE);
    link.Unitialize();
    GetApnServiceInstance().OnApnChanged(APN_TYPE_UNREACHABLE, APN_TYPE_2G);
    link.Shutup();
    link.OnTimer();
    // Both parts must be false: nothing can be sent, yet the link counts as shut, not closed.
    EXPECT_FALSE(link.SendPackage("late") || link.IsConnClosed());
    EXPECT_THAT(events, ElementsAre("network 1 to 0"));
    EXPECT_TRUE(eventually([&] { return peer.clientHasLeft(); }));
}

TEST_F(LinkTest, AllLinksShareOneSequence) {
    CBaseProtocolHandlerImp other;
    // The exact values need a sequence that still stands at its start. The 2 from the other link
    // shows that the counter is common to both.
    EXPECT_EQ(link.GetNextSequenceID(), 1);
    EXPECT_EQ(other.GetNextSequenceID(), 2);
    EXPECT_EQ(link.GetNextSequenceID(), 3);
}

}  // namespace
