#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <ranges>
#include <span>
#include <type_traits>
#include <vector>

#include "rules/messages/GameCmdId.h"

// A table game message is a struct with its `kId`, its `kSize` in bytes, a `layout` that says once where
// each field lies, and an `isValid` for the ranges that a receiver relies on.

using GameBytes = std::vector<uint8_t>;
using GameBytesView = std::span<const uint8_t>;

/// Moves the fields of a layout into a message's bytes or, when the bytes are const, out of them.
/// Numbers are little-endian. The items of an array or a list lie one after another.
template <class Byte>
class GameWire {
public:
    explicit GameWire(std::span<Byte> bytes) : m_bytes(bytes) {}

    void u8(std::size_t at, auto& value) { field<uint8_t>(at, value); }
    void i8(std::size_t at, auto& value) { field<int8_t>(at, value); }
    void i32(std::size_t at, auto& value) { field<int32_t>(at, value); }

    /// The length of a list; name it before the items. A longer list is cut when written, refused when read.
    void length8(std::size_t at, auto& list, int capacity) { length<int8_t>(at, list, capacity); }
    void length32(std::size_t at, auto& list, int capacity) { length<int32_t>(at, list, capacity); }

    /// False once something read did not fit its member.
    bool isIntact() const { return m_intact; }

private:
    template <class Number, class Item>
    void length(std::size_t at, std::vector<Item>& list, std::size_t capacity) {
        std::size_t count = std::min(list.size(), capacity);
        field<Number>(at, count);
        if (count > capacity) m_intact = false;  // a negative one too
        list.resize(std::min(count, capacity));
    }

    template <class Number, std::ranges::range Items>
    void field(std::size_t at, Items& items) {
        for (auto& item : items) {
            field<Number>(at, item);
            at += sizeof(Number);
        }
    }

    template <class Number, class Member>
    void field(std::size_t at, Member& member) {
        if constexpr (std::is_const_v<Byte>) {
            uint32_t bits = 0;
            for (std::size_t i = 0; i < sizeof(Number); ++i) bits |= uint32_t{m_bytes[at + i]} << (8 * i);
            const auto number = static_cast<Number>(bits);
            member = static_cast<Member>(number);
            if (static_cast<Number>(member) != number) m_intact = false;
        } else {
            const auto bits = static_cast<uint32_t>(member);
            for (std::size_t i = 0; i < sizeof(Number); ++i) m_bytes[at + i] = (bits >> (8 * i)) & 0xFF;
        }
    }

    std::span<Byte> m_bytes;
    bool m_intact = true;
};

/// The message's bytes. Those that no field covers are zero.
template <class Message>
GameBytes encodeGameMsg(Message message) {
    GameBytes bytes(Message::kSize);
    bytes[0] = Message::kId;
    GameWire<uint8_t> wire(bytes);
    message.layout(wire);
    return bytes;
}

/// Nothing when the bytes are another message, are too few, or hold a value out of range.
/// Bytes beyond the layout are ignored.
template <class Message>
std::optional<Message> decodeGameMsg(GameBytesView bytes) {
    if (bytes.size() < Message::kSize || bytes[0] != Message::kId) return std::nullopt;
    Message message;
    GameWire<const uint8_t> wire(bytes);
    message.layout(wire);
    if (!wire.isIntact() || !message.isValid()) return std::nullopt;
    return message;
}
