#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <iosfwd>

/// The traffic of one socket, for diagnosis. A packet is one successful `recv` or `send`.
class CStatistics {
public:
    void OnRecv(std::size_t bytes) { m_received.count(bytes); }
    void OnSend(std::size_t bytes) { m_sent.count(bytes); }

    /// Once a second has gathered, adds it to the totals. One with traffic both ways is written to the
    /// stream.
    void Update(std::chrono::nanoseconds elapsed, int index, std::ostream* stream);
    /// Writes the totals and the peaks.
    void OutInfo(std::ostream& stream) const;

private:
    struct Traffic {
        uint64_t packets = 0;
        uint64_t bytes = 0;
    };

    struct Direction {
        void count(std::size_t bytes);
        void endSecond();

        Traffic thisSecond;
        Traffic total;
        Traffic mostInASecond;
        std::size_t largestPacket = 0;
    };

    Direction m_received;
    Direction m_sent;
    std::chrono::nanoseconds m_gathered{};
    uint64_t m_seconds = 0;
};
