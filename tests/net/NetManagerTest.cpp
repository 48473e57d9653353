// The parts of the TCP layer that a link leaves unused.

#include <gmock/gmock.h>

#include <sstream>

#include "net/tcp/CNetManagerImp.h"
#include "net/tcp/legacy/SdkNet.h"
#include "support/LoopbackPeer.h"

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Registers itself as the manager's handler. Received bytes and "disconnected" go into one list,
// so that a test can check their order against each other.
class NetManagerTest : public testing::Test, private INetEvent {
protected:
    NetManagerTest() {
        manager.Initialize();
        manager.AddEventHandler(this);
    }

    // Needs a connection that is still free, since the null returned once all are lent would be
    // dereferenced. The connect returns NET_OK before the peer accepts, because the system
    // completes the handshake. The cast gives access to the socket, which deliver has to watch.
    CTCPConn& connect(bool raw) {
        ITCPConnection* connection = manager.GetFreeConnection(raw);
        connection->Initialize(peer.address(), {peer.port()});
        EXPECT_EQ(connection->ConnectToServer(), NET_OK);
        peer.accept();
        return static_cast<CTCPConn&>(*connection);
    }

    // Sends the bytes, and has the manager read them.
    void deliver(CTCPConn& connection, const std::string& bytes) {
        peer.send(bytes);
        // Waits until the bytes have arrived, because the single Update that follows does not wait
        // for them.
        pollfd readable{.fd = connection.socket().watch().fd, .events = POLLIN};
        ASSERT_TRUE(waitForSockets({&readable, 1}, 15s));
        manager.Update(0us);
    }

    LoopbackPeer peer;
    CNetManagerImp manager;
    std::vector<std::string> received;

private:
    void OnConnConnected(ITCPConnection*, bool, int) override {}
    void OnConnDisConnect(ITCPConnection*) override { received.emplace_back("disconnected"); }
    void OnReleaseConn(ITCPConnection*) override {}
    void OnReceveData(ITCPConnection*, std::string_view bytes) override { received.emplace_back(bytes); }
};

TEST_F(NetManagerTest, LendsFourFramedConnectionsAndEightRawOnes) {
    for (const auto& [raw, count] : {std::pair(false, 4u), std::pair(true, 8u)}) {
        std::set<ITCPConnection*> lent;
        while (ITCPConnection* connection = manager.GetFreeConnection(raw)) lent.insert(connection);
        ASSERT_EQ(lent.size(), count);
        // With all others lent, the released connection is the one left to hand out, so the same
        // pointer must come back.
        manager.ReleaseConnection(*lent.begin());
        EXPECT_EQ(manager.GetFreeConnection(raw), *lent.begin());
    }
}

TEST_F(NetManagerTest, ARawConnectionDeliversWhateverComes) {
    // The explicit size keeps the text from ending at its leading zero byte. Read as a frame, its
    // length would be 1, less than the two length bytes themselves.
    const std::string noFrame("\0\1 is no length", 15);
    CTCPConn& connection = connect(true);
    deliver(connection, noFrame);
    EXPECT_THAT(received, ElementsAre(noFrame));
    EXPECT_EQ(connection.GetStatus(), CONN_STATUS_CONNECTED);
}

TEST_F(NetManagerTest, APauseHoldsFramesBackForAsLongAsTheirConnectionStands) {
    manager.Pause();
    CTCPConn& dropped = connect(false);
    deliver(dropped, peer.frame("stale"));
    // Dropping the connection also discards its held frame: "stale" does not turn up after
    // Restore. The disconnect itself is reported during the pause.
    dropped.DoSimulatorDisconnect();
    deliver(connect(false), peer.frame("one") + peer.frame("two"));
    EXPECT_THAT(received, ElementsAre("disconnected"));
    manager.Restore();
    // Restore hands the frames over by itself, without another Update, in order and with their
    // length bytes still in front.
    EXPECT_THAT(received, ElementsAre("disconnected", peer.frame("one"), peer.frame("two")));
}

TEST_F(NetManagerTest, AConnectionWorksThroughItsDistinctPorts) {
    ITCPConnection& connection = *manager.GetFreeConnection(false);
    // With an empty list of ports the connection falls back to 443.
    connection.Initialize(sdk_inet_addr("10.0.0.200"), {});
    EXPECT_EQ(connection.GetConnIpAndPortStr(), "10.0.0.200:443");

    LoopbackPeer deaf;
    deaf.refuse();
    // The refusing port is listed twice. The first ChangePort must already reach the listening
    // one, so the repeat may not count as a port of its own.
    connection.Initialize(peer.address(), {deaf.port(), deaf.port(), peer.port()});
    EXPECT_EQ(connection.ConnectToServer(15s), NET_NOT_CONNECTED);
    for (int change = 0; change < 2; ++change) {
        connection.ChangePort();
        EXPECT_EQ(connection.ConnectToServer(15s), NET_OK);
    }
}

TEST(Statistics, SumsUpEachSecond) {
    CStatistics statistics;
    std::ostringstream out;
    statistics.OnRecv(10);
    statistics.OnRecv(30);
    statistics.Update(999ms, 7, &out);
    statistics.OnSend(5);
    // 999 ms + 1 ms fill the first second, which holds 10 + 30 = 40 bytes in two packets and one
    // sent packet of 5. The 35 that follow are not part of that line.
    statistics.Update(1ms, 7, &out);
    statistics.OnRecv(35);
    statistics.Update(1s, 7, &out);
    EXPECT_EQ(out.str(), "链接7:第1秒：收到2个包，收到数据40，发送1个包，发送数据5\n");

    // Appends to the line above, hence the search for parts. The total is 10 + 30 + 35 = 75 in
    // three packets, the best second has 40, and the largest packet 35.
    statistics.OutInfo(out);
    for (const char* part :
         {"收到的数据总和75，", "收到的包数目：3，", "最大数据和：40，", "最大的收包数据：35，"})
        EXPECT_THAT(out.str(), HasSubstr(part));
}

}  // namespace
