#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// A frame is a big-endian 16-bit length, which counts its own two bytes, and then the payload.

constexpr std::size_t kFrameHeaderSize = 2;
constexpr std::size_t kMaxFrameSize = 0xFFFF;
constexpr std::size_t kMaxPayloadSize = kMaxFrameSize - kFrameHeaderSize;

/// The frame that carries the payload. There is none for a payload that is empty or too long.
std::optional<std::string> makeFrame(std::string_view payload);

/// Gathers the bytes of a stream, and gives them back as whole frames.
class FrameBuffer {
public:
    void append(std::string_view bytes);
    /// Also gives the memory back.
    void clear();
    std::size_t size() const { return unread().size(); }

    /// The first frame, with its length, once all of it is here.
    std::optional<std::string> takeFrame();
    std::string takeAll() { return take(size()); }
    /// The next frame's length leaves no room for a payload, so nothing more can be read from this stream.
    bool isBroken() const;

private:
    std::string_view unread() const { return std::string_view(m_bytes).substr(m_taken); }
    std::optional<std::size_t> nextLength() const;
    std::string take(std::size_t count);

    std::string m_bytes;
    std::size_t m_taken = 0;
};
