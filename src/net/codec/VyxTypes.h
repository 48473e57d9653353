#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

/// The tag/type encoding of everything on the game-server link; docs/network.md describes it.
namespace kesh {

using Bytes = std::vector<char>;
using BytesView = std::span<const char>;

/// How the bytes that follow a field's head are laid out. Numbers and lengths are big-endian.
enum VyxType : uint8_t {
    TYPE_CHAR = 0,
    TYPE_SHORT = 1,
    TYPE_INT32 = 2,
    TYPE_INT64 = 3,
    TYPE_FLOAT = 4,    ///< only ever skipped
    TYPE_DOUBLE = 5,   ///< only ever skipped
    TYPE_STRING1 = 6,  ///< one byte of length, then the text
    TYPE_STRING4 = 7,  ///< four bytes of length, then the text
    TYPE_MAP = 8,      ///< a count, then that many keys and values; only ever skipped
    TYPE_LIST = 9,     ///< a count, then that many fields
    TYPE_STRUCT_BEGIN = 10,
    TYPE_STRUCT_END = 11,
    TYPE_ZERO = 12,         ///< an integer 0 of any width, with no bytes
    TYPE_SIMPLE_LIST = 13,  ///< a TYPE_CHAR head, a length, then raw bytes
};

/// What every field begins with: the tag in the high half of a byte, and the type in its low half.
struct VyxHead {
    /// From this tag on, the high half holds this mark and a second byte holds the tag.
    static constexpr uint8_t kLongTag = 15;

    VyxType type = TYPE_ZERO;
    uint8_t tag = 0;
};

inline constexpr std::size_t kMaxStringLength = 100 * 1024 * 1024;

/// The bytes of an integer, from TYPE_CHAR to TYPE_INT64.
constexpr std::size_t widthOf(VyxType integer) {
    return std::size_t{1} << integer;
}

/// Between the machine's byte order and the wire's.
constexpr uint64_t vyx_htonll(uint64_t value) {
    return std::endian::native == std::endian::big ? value : __builtin_bswap64(value);
}

/// Marks a type as a structure for the streams.
struct VyxStructBase {};

template <class T>
concept Structure = std::derived_from<T, VyxStructBase>;

/// What travels as an integer: bool and enums too.
template <class T>
concept Integer = std::integral<T> || std::is_enum_v<T>;

}  // namespace kesh
