/*
 * Builds length-prefixed frames and cuts a received stream back into them, where taking bytes
 * advances an offset and the next append erases what lies before it.
 */
#include "net/tcp/Frames.h"

#include <cstdint>
#include <utility>

std::optional<std::string> makeFrame(std::string_view payload) {
    if (payload.empty() || payload.size() > kMaxPayloadSize) return std::nullopt;
    const std::size_t length = kFrameHeaderSize + payload.size();
    // A payload of 300 bytes gives a length of 302, stored as 0x01 0x2E.
    std::string frame{static_cast<char>(length >> 8), static_cast<char>(length & 0xFF)};
    frame += payload;
    return frame;
}

void FrameBuffer::append(std::string_view bytes) {
    m_bytes.erase(0, std::exchange(m_taken, 0));
    m_bytes += bytes;
}

void FrameBuffer::clear() {
    std::string().swap(m_bytes);
    m_taken = 0;
}

std::optional<std::string> FrameBuffer::takeFrame() {
    const auto length = nextLength();
    // Without the broken check, a length of 0 would yield empty frames and never move on.
    if (!length || isBroken() || *length > size()) return std::nullopt;
    return take(*length);
}

bool FrameBuffer::isBroken() const {
    const auto length = nextLength();
    return length && *length <= kFrameHeaderSize;
}

std::optional<std::size_t> FrameBuffer::nextLength() const {
    const std::string_view bytes = unread();
    if (bytes.size() < kFrameHeaderSize) return std::nullopt;
    // The casts keep bytes from 0x80 up from being sign-extended.
    return static_cast<uint8_t>(bytes[0]) << 8 | static_cast<uint8_t>(bytes[1]);
}

std::string FrameBuffer::take(std::size_t count) {
    std::string bytes(unread().substr(0, count));
    m_taken += count;
    if (size() == 0) clear();
    return bytes;
}
