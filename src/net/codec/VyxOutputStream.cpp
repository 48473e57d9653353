/*
 * Turns values into the tagged byte format of the game-server link. Every write overload puts a
 * head first, then a length or count where the type has one, then the content. All of it ends in
 * writeBuf, which only appends, so the order of calls is the order on the wire.
 */
#include "net/codec/VyxOutputStream.h"

#include <algorithm>
#include <utility>

#include "net/codec/VyxException.h"

namespace kesh {

namespace {

constexpr std::size_t kLeastCapacity = 128;

// Tries the ranges from narrow to wide: 127 goes as TYPE_CHAR, 128 as TYPE_SHORT, 40000 as
// TYPE_INT32.
VyxType shortestTypeFor(int64_t value) {
    if (value == 0) return TYPE_ZERO;
    if (std::in_range<int8_t>(value)) return TYPE_CHAR;
    if (std::in_range<int16_t>(value)) return TYPE_SHORT;
    return std::in_range<int32_t>(value) ? TYPE_INT32 : TYPE_INT64;
}

}  // namespace

void BufferWriter::writeBuf(const void* source, std::size_t length) {
    const std::size_t needed = m_bytes.size() + length;
    // Doubling the need keeps many small appends from reallocating each time.
    if (m_bytes.capacity() < needed) m_bytes.reserve(std::max(2 * needed, kLeastCapacity));
    const auto* bytes = static_cast<const char*>(source);
    m_bytes.insert(m_bytes.end(), bytes, bytes + length);
}

template <class Writer>
void VyxOutputStream<Writer>::writeHead(VyxType type, uint8_t tag) {
    // Tag 3 with TYPE_INT32 gives the byte 0x32; tag 20 gives 0xF2, then 0x14.
    writeBigEndian(std::min(tag, VyxHead::kLongTag) << 4 | type, 1);
    if (tag >= VyxHead::kLongTag) writeBigEndian(tag, 1);
}

template <class Writer>
void VyxOutputStream<Writer>::write(const std::string& text, uint8_t tag) {
    if (text.size() > kMaxStringLength) {
        fail<VyxDecodeInvalidValue>("invalid string size, tag: %d, size: %u", tag, unsigned(text.size()));
    }
    const bool isShort = std::in_range<uint8_t>(text.size());
    writeHead(isShort ? TYPE_STRING1 : TYPE_STRING4, tag);
    writeBigEndian(text.size(), isShort ? 1 : 4);
    this->writeBuf(text.data(), text.size());
}

template <class Writer>
void VyxOutputStream<Writer>::write(const Bytes& bytes, uint8_t tag) {
    writeHead(TYPE_SIMPLE_LIST, tag);
    writeHead(TYPE_CHAR, 0);
    write(bytes.size(), 0);
    this->writeBuf(bytes.data(), bytes.size());
}

template <class Writer>
void VyxOutputStream<Writer>::writeInteger(int64_t value, uint8_t tag) {
    const VyxType type = shortestTypeFor(value);
    writeHead(type, tag);
    // A zero is complete with its head, and widthOf holds only for the four integer types.
    if (type != TYPE_ZERO) writeBigEndian(value, widthOf(type));
}

template <class Writer>
void VyxOutputStream<Writer>::writeBigEndian(uint64_t value, std::size_t width) {
    // In big-endian order the low bytes stand last, so the last width bytes are the number: 0x0102
    // at width 2 sends 01 02.
    const uint64_t wire = vyx_htonll(value);
    this->writeBuf(reinterpret_cast<const char*>(&wire) + sizeof wire - width, width);
}

template class VyxOutputStream<BufferWriter>;

}  // namespace kesh
