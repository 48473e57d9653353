#pragma once

#include <string>

#include "net/codec/VyxTypes.h"

namespace kesh {

/// Collects the bytes of a message.
class BufferWriter {
public:
    void writeBuf(const void* source, std::size_t length);
    const Bytes& getBytes() const { return m_bytes; }

private:
    Bytes m_bytes;
};

/// Appends fields to a buffer. Readers need them in ascending order of their tags.
template <class Writer = BufferWriter>
class VyxOutputStream : public Writer {
public:
    void writeHead(VyxType type, uint8_t tag);

    /// In the shortest form that holds the value. Unsigned values from 2^31 on therefore take eight bytes.
    template <Integer T>
    void write(T value, uint8_t tag) {
        if constexpr (std::same_as<T, char>) {
            writeInteger(static_cast<int8_t>(value), tag);
        } else {
            writeInteger(static_cast<int64_t>(value), tag);
        }
    }
    /// Throws VyxDecodeInvalidValue, with nothing written, for more than kMaxStringLength bytes.
    void write(const std::string& text, uint8_t tag);
    void write(const Bytes& bytes, uint8_t tag);

    void write(const Structure auto& structure, uint8_t tag) {
        writeHead(TYPE_STRUCT_BEGIN, tag);
        structure.writeTo(*this);
        writeHead(TYPE_STRUCT_END, 0);
    }

    template <class T>
    void write(const std::vector<T>& list, uint8_t tag) {
        writeHead(TYPE_LIST, tag);
        write(list.size(), 0);
        for (const T& element : list) write(element, 0);
    }

private:
    void writeInteger(int64_t value, uint8_t tag);
    void writeBigEndian(uint64_t value, std::size_t width);
};

extern template class VyxOutputStream<BufferWriter>;

}  // namespace kesh
