#pragma once

#include <optional>
#include <string>

#include "net/codec/VyxException.h"
#include "net/codec/VyxTypes.h"

namespace kesh {

/// A cursor on borrowed bytes. Going past their end throws VyxDecodeException and leaves it where it was.
class BufferReader {
public:
    explicit BufferReader(BytesView bytes) : m_bytes(bytes) {}

    void peekBuf(void* target, std::size_t length, std::size_t offset = 0) const;
    void readBuf(void* target, std::size_t length);
    /// Moves past that many bytes, and gives them.
    BytesView skip(std::size_t length);

    bool hasEnded() const { return m_cursor == m_bytes.size(); }
    void requireBytes(std::size_t length) const;

private:
    BytesView m_bytes;
    std::size_t m_cursor = 0;
};

/// Looks fields up by tag, in ascending order, and skips those that nobody asks for. An optional field that
/// is absent leaves its target as it was. Failures are VyxDecodeExceptions: drop the whole message then.
template <class Reader = BufferReader>
class VyxInputStream : public Reader {
public:
    using Reader::Reader;

    /// Takes any integer that is no wider than the target. An unsigned one keeps the low 32 of 64 bits.
    template <Integer T>
    void read(T& value, uint8_t tag, bool isRequire) {
        constexpr VyxType widest = std::same_as<T, uint32_t> || sizeof(T) == 8 ? TYPE_INT64
                                   : sizeof(T) == 4                            ? TYPE_INT32
                                   : sizeof(T) == 2                            ? TYPE_SHORT
                                                                               : TYPE_CHAR;
        if (const auto number = readInteger(widest, tag, isRequire)) value = static_cast<T>(*number);
    }
    void read(std::string& text, uint8_t tag, bool isRequire);
    void read(Bytes& bytes, uint8_t tag, bool isRequire);

    void read(Structure auto& structure, uint8_t tag, bool isRequire) {
        const auto type = enterField(tag, isRequire);
        if (!type) return;
        if (type != TYPE_STRUCT_BEGIN) {
            fail<VyxDecodeMismatch>("read 'struct' type mismatch, tag: %d, get type: %d.", tag, *type);
        }
        structure.readFrom(*this);
        skipToStructEnd();
    }

    template <class T>
    void read(std::vector<T>& list, uint8_t tag, bool isRequire) {
        const auto type = enterField(tag, isRequire);
        if (!type) return;
        if (type != TYPE_LIST) {
            fail<VyxDecodeMismatch>("read 'vector' type mismatch, tag: %d, get type: %d.", tag, *type);
        }
        readElements(list, tag);
    }

    /// Gives the length of the head, and stays before it.
    std::size_t peekHead(VyxHead& head) const;
    VyxHead readHead();

    template <std::integral T>
    T readByType() {
        uint64_t bits = 0;
        for (const char byte : this->skip(sizeof(T))) bits = bits << 8 | static_cast<uint8_t>(byte);
        return static_cast<T>(bits);
    }

    /// Stops before the head of that tag. False when a later tag, the end of the structure or broken bytes
    /// come first.
    bool skipToTag(uint8_t tag);
    void skipField() { skipField(readHead().type); }
    /// Skips the value whose head has just been read. `depth` counts the containers being skipped around it.
    void skipField(VyxType type, int depth = 0);
    void skipToStructEnd(int depth = 0);

private:
    /// Moves past the field's head and gives its type; nothing when an optional field is absent.
    std::optional<VyxType> enterField(uint8_t tag, bool isRequire,
                                      const char* whenAbsent = "require field not exist, tag: %d");
    std::optional<int64_t> readInteger(VyxType widest, uint8_t tag, bool isRequire);
    /// The count or length with which a container begins.
    int32_t readSize();
    void skipFields(int64_t count, int depth);

    template <class T>
    void readElements(std::vector<T>& list, uint8_t tag) {
        const int32_t count = readSize();
        if (count < 0) {
            fail<VyxDecodeInvalidValue>("invalid size, tag: %d, type: %d, size: %d", tag, TYPE_LIST, count);
        }
        this->requireBytes(count);  // every element has a head
        list.clear();
        for (int32_t i = 0; i < count; ++i) read(list.emplace_back(), 0, true);
    }
};

extern template class VyxInputStream<BufferReader>;

}  // namespace kesh
