/*
 * Gathers the traffic of both directions second by second. `count` fills the running second, and
 * `Update` closes it once enough time has passed, folding it into the totals and peaks that
 * `OutInfo` prints. Traffic of the unfinished second is therefore missing there, except in the
 * largest packet, which is kept up at once.
 */
#include "net/tcp/CStatistics.h"

#include <algorithm>
#include <ostream>

void CStatistics::Direction::count(std::size_t bytes) {
    ++thisSecond.packets;
    thisSecond.bytes += bytes;
    largestPacket = std::max(largestPacket, bytes);
}

void CStatistics::Direction::endSecond() {
    total.packets += thisSecond.packets;
    total.bytes += thisSecond.bytes;
    mostInASecond.packets = std::max(mostInASecond.packets, thisSecond.packets);
    mostInASecond.bytes = std::max(mostInASecond.bytes, thisSecond.bytes);
    thisSecond = {};
}

void CStatistics::Update(std::chrono::nanoseconds elapsed, int index, std::ostream* stream) {
    m_gathered += elapsed;
    if (m_gathered < std::chrono::seconds(1)) return;
    // Any surplus is dropped: with updates 0.6 seconds apart, every second one closes a period of
    // 1.2 seconds.
    m_gathered = {};
    ++m_seconds;

    // References, so the line must be written before `endSecond` zeroes the counts.
    const Traffic& in = m_received.thisSecond;
    const Traffic& out = m_sent.thisSecond;
    if (stream && in.packets && out.packets) {
        *stream << "链接" << index << ":第" << m_seconds << "秒：收到" << in.packets << "个包，收到数据"
                << in.bytes << "，发送" << out.packets << "个包，发送数据" << out.bytes << '\n';
    }
    m_received.endSecond();
    m_sent.endSecond();
}

void CStatistics::OutInfo(std::ostream& stream) const {
    const Direction& in = m_received;
    const Direction& out = m_sent;
    stream << "\n收到的数据总和" << in.total.bytes << "，发出的数据总和：" << out.total.bytes;
    stream << "\n收到的包数目：" << in.total.packets << "，发出的包数目：" << out.total.packets;
    stream << "\n每秒收到的最大数据和：" << in.mostInASecond.bytes;
    stream << "，每秒发出的最大数据和：" << out.mostInASecond.bytes;
    stream << "\n每秒收到的最大包数：" << in.mostInASecond.packets;
    stream << "，每秒发出的最大包数：" << out.mostInASecond.packets;
    stream << "\n最大的收包数据：" << in.largestPacket << "，最大的发包数据：" << out.largestPacket;
}
