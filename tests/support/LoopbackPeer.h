#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// A real listening socket on a free port of 127.0.0.1, with which a test plays the server. It has no thread,
/// and talks to one client at a time. What cannot be done, or does not come, throws std::runtime_error.
class LoopbackPeer {
public:
    LoopbackPeer();
    ~LoopbackPeer();
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;

    /// In network byte order.
    static uint32_t address();
    uint16_t port() const { return m_port; }

    /// Waits for the next client, and drops the one before. A client's connect succeeds without this call.
    void accept();
    bool hasWaitingClient() const;
    /// Connects are refused until `listen`. The port stays ours, and so does the accepted client.
    void refuse();
    void listen();
    /// For clients that connect from now on, the system holds only about that many unread bytes.
    void limitUnread(int bytes);

    /// The payload behind its length.
    static std::string frame(std::string_view payload);
    void send(std::string_view bytes);
    void sendFrame(std::string_view payload) { send(frame(payload)); }

    /// The payloads of the whole frames that have come and are not taken yet. It does not wait.
    std::vector<std::string> takeFrames();
    /// Waits for the next frame, and gives its payload.
    std::string awaitFrame();
    /// Whether the client has ended the connection. It does not wait.
    bool clientHasLeft();

    /// Ends the connection in good order.
    void close();
    /// Ends it with a reset, which the client sees as an error.
    void reset();

private:
    void receive();
    /// 0 while the first frame is not whole.
    std::size_t wholeFrameSize() const;

    int m_reservation = -1;  // keeps the port from others while nothing listens on it
    int m_listener = -1;
    int m_client = -1;
    uint16_t m_port = 0;
    std::string m_received;
    bool m_clientHasLeft = false;
};
