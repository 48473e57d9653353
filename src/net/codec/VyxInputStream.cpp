/*
 * Decodes tagged fields from borrowed bytes. A read goes through enterField, which skips fields
 * with lower tags, moves past the head of the wanted one and hands its type to the code that
 * checks it and takes the value. The cursor only moves forward, so fields must be asked for in
 * ascending order of tag. Whatever moves it goes through BufferReader::skip and its bounds check,
 * and values that nobody asks for are walked by the same rules as those that are read.
 */
#include "net/codec/VyxInputStream.h"

#include <algorithm>

namespace kesh {

namespace {

// Far beyond any message of the protocol, and far short of the stack.
constexpr int kMaxDepth = 64;

// By the widest type that the reader takes.
constexpr const char* kIntegerMismatch[] = {
    "read 'Char' type mismatch, tag: %d, get type: %d.",
    "read 'Short' type mismatch, tag: %d, get type: %d.",
    "read 'Int32' type mismatch, tag: %d, get type: %d.",
    "read 'Int64' type mismatch, tag: %d, get type: %d.",
};

}  // namespace

void BufferReader::peekBuf(void* target, std::size_t length, std::size_t offset) const {
    const BytesView rest = m_bytes.subspan(m_cursor);
    // The offset is checked first, so that the subtraction cannot wrap below zero.
    if (offset > rest.size() || length > rest.size() - offset) {
        fail<VyxDecodeException>("buffer overflow when peekBuf, over %u.", unsigned(m_bytes.size()));
    }
    std::copy_n(rest.begin() + offset, length, static_cast<char*>(target));
}

void BufferReader::readBuf(void* target, std::size_t length) {
    std::copy_n(skip(length).begin(), length, static_cast<char*>(target));
}

BytesView BufferReader::skip(std::size_t length) {
    // Checked before the cursor moves, so a failure leaves it in place.
    requireBytes(length);
    m_cursor += length;
    return m_bytes.subspan(m_cursor - length, length);
}

void BufferReader::requireBytes(std::size_t length) const {
    // The cursor never passes the end, so this difference cannot wrap, whereas cursor plus length
    // could.
    if (length > m_bytes.size() - m_cursor) {
        fail<VyxDecodeException>("buffer overflow when skip, over %u.", unsigned(m_bytes.size()));
    }
}

template <class Reader>
void VyxInputStream<Reader>::read(std::string& text, uint8_t tag, bool isRequire) {
    const auto type = enterField(tag, isRequire);
    if (!type) return;
    if (type != TYPE_STRING1 && type != TYPE_STRING4) {
        fail<VyxDecodeMismatch>("read 'string' type mismatch, tag: %d, get type: %d.", tag, *type);
    }
    const uint32_t length = type == TYPE_STRING1 ? readByType<uint8_t>() : readByType<uint32_t>();
    if (length > kMaxStringLength) {
        fail<VyxDecodeInvalidValue>("invalid string size, tag: %d, size: %d", tag, int32_t(length));
    }
    const BytesView bytes = this->skip(length);
    text.assign(bytes.begin(), bytes.end());
}

template <class Reader>
void VyxInputStream<Reader>::read(Bytes& bytes, uint8_t tag, bool isRequire) {
    const auto type = enterField(tag, isRequire);
    if (!type) return;
    // Bytes may also come as an ordinary list, in which each element has its own head.
    if (type == TYPE_LIST) return readElements(bytes, tag);
    if (type != TYPE_SIMPLE_LIST) fail<VyxDecodeMismatch>("type mismatch, tag: %d, type: %d", tag, *type);

    const VyxType element = readHead().type;
    if (element != TYPE_CHAR) {
        fail<VyxDecodeMismatch>("type mismatch, tag: %d, type: %d, %d", tag, *type, element);
    }
    const int32_t length = readSize();
    if (length < 0) {
        fail<VyxDecodeInvalidValue>("invalid size, tag: %d, type: %d, %d, size: %d", tag, *type, element,
                                    length);
    }
    const BytesView content = this->skip(length);
    bytes.assign(content.begin(), content.end());
}

template <class Reader>
std::size_t VyxInputStream<Reader>::peekHead(VyxHead& head) const {
    uint8_t byte = 0;
    this->peekBuf(&byte, 1);
    // The low four bits are the type and the high four the tag, so 0x53 splits into type code 3
    // and tag 5. When the high bits hold kLongTag, the tag is in a second byte instead.
    head = {static_cast<VyxType>(byte & 0x0F), static_cast<uint8_t>(byte >> 4)};
    if (head.tag != VyxHead::kLongTag) return 1;
    this->peekBuf(&head.tag, 1, 1);
    return 2;
}

template <class Reader>
VyxHead VyxInputStream<Reader>::readHead() {
    VyxHead head;
    this->skip(peekHead(head));
    return head;
}

template <class Reader>
bool VyxInputStream<Reader>::skipToTag(uint8_t tag) {
    try {
        while (!this->hasEnded()) {
            VyxHead head;
            peekHead(head);
            // The end mark is left unread, so that looking for an absent field does not run on
            // into the enclosing structure.
            if (head.type == TYPE_STRUCT_END) return false;
            // Looking for tag 3 among 1, 2 and 5 skips two fields and stops before 5, which a
            // later read can still find.
            if (head.tag >= tag) return head.tag == tag;
            skipField();
        }
    } catch (const VyxDecodeException&) {
        // What is cut off counts as absent.
    }
    return false;
}

template <class Reader>
void VyxInputStream<Reader>::skipField(VyxType type, int depth) {
    // Containers inside containers recurse through here, each adding one to the depth, so this
    // bounds the use of the stack.
    if (depth > kMaxDepth) fail<VyxDecodeInvalidValue>("nesting too deep, over %d.", kMaxDepth);
    switch (type) {
        case TYPE_CHAR:
        case TYPE_SHORT:
        case TYPE_INT32:
        case TYPE_INT64: this->skip(widthOf(type)); break;
        case TYPE_FLOAT: this->skip(4); break;
        case TYPE_DOUBLE: this->skip(8); break;
        case TYPE_STRING1: this->skip(readByType<uint8_t>()); break;
        case TYPE_STRING4: this->skip(readByType<uint32_t>()); break;
        // A map holds a key and a value for each entry. Widening comes before doubling, as
        // 1,500,000,000 entries make 3,000,000,000 fields, too many for 32 bits.
        case TYPE_MAP: skipFields(int64_t{2} * readSize(), depth + 1); break;
        case TYPE_LIST: skipFields(readSize(), depth + 1); break;
        case TYPE_STRUCT_BEGIN: skipToStructEnd(depth + 1); break;
        case TYPE_STRUCT_END:
        case TYPE_ZERO: break;
        case TYPE_SIMPLE_LIST:
            if (const VyxType element = readHead().type; element != TYPE_CHAR) {
                fail<VyxDecodeMismatch>("skipField with invalid type, type value: %d, %d.", type, element);
            }
            // A negative size turns into a huge unsigned one, -1 into 4294967295, which then goes
            // through the bounds check of skip.
            this->skip(static_cast<uint32_t>(readSize()));
            break;
        default: fail<VyxDecodeMismatch>("skipField with invalid type, type value:%d.", type);
    }
}

template <class Reader>
void VyxInputStream<Reader>::skipToStructEnd(int depth) {
    // Nested structures are consumed whole by skipField, so the end mark that stops this loop is
    // the structure's own.
    for (VyxHead head = readHead(); head.type != TYPE_STRUCT_END; head = readHead()) {
        skipField(head.type, depth);
    }
}

template <class Reader>
void VyxInputStream<Reader>::skipFields(int64_t count, int depth) {
    // Every round reads at least one byte of head, so an overstated count ends in an exception
    // when the bytes run out. A negative count skips nothing.
    for (int64_t i = 0; i < count; ++i) skipField(readHead().type, depth);
}

template <class Reader>
std::optional<VyxType> VyxInputStream<Reader>::enterField(uint8_t tag, bool isRequire,
                                                          const char* whenAbsent) {
    if (skipToTag(tag)) return readHead().type;
    if (isRequire) fail<VyxDecodeRequireNotExist>(whenAbsent, tag);
    return std::nullopt;
}

template <class Reader>
std::optional<int64_t> VyxInputStream<Reader>::readInteger(VyxType widest, uint8_t tag, bool isRequire) {
    const auto type = widest == TYPE_CHAR ? enterField(tag, isRequire, "require field not exist, tag: %d.")
                                          : enterField(tag, isRequire);
    if (!type) return std::nullopt;
    // Zero is sent as a head alone, with no value bytes to read.
    if (type == TYPE_ZERO) return 0;
    // Relies on the codes of the integer types rising with their width and lying below those of
    // other values. The type counts, not the number: a 16-bit target refuses an Int32 field even
    // if it holds 5.
    if (type > widest) fail<VyxDecodeMismatch>(kIntegerMismatch[widest], tag, *type);
    switch (*type) {
        // Read as signed, so that the sign survives the widening: the byte 0xFF gives -1, not 255.
        case TYPE_CHAR: return readByType<int8_t>();
        case TYPE_SHORT: return readByType<int16_t>();
        case TYPE_INT32: return readByType<int32_t>();
        default: return readByType<int64_t>();
    }
}

template <class Reader>
int32_t VyxInputStream<Reader>::readSize() {
    int32_t size = 0;
    // The size is itself a required integer field with tag 0, so it may come in any width up to 32
    // bits.
    read(size, 0, true);
    return size;
}

// The member templates are defined in this source file, so another kind of reader needs its own
// instantiation here to link.
template class VyxInputStream<BufferReader>;

}  // namespace kesh
