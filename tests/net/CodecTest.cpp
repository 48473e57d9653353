/*
 * Holds the codec to exact bytes, given as hex, in both directions. Single values go through
 * `written` and `readBack`, whole structures through `encode` and `decode`, with the two small
 * structures below as samples. The later tests feed in hand-made messages: fields that the reader
 * doesn't know, messages that stop early, and broken ones whose exception type and text must match
 * exactly. The last test covers the readable dump.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "net/codec/VyxStruct.h"
#include "support/Hex.h"

using namespace kesh;
using namespace testing;

namespace {

// Tag 20 is too large for the half byte that a field's head has for it, so this structure also
// covers the longer head. The default of `bShown` is true, so a false that was read can be told
// from a field that never came.
struct TPoint : VyxStruct<TPoint> {
    VYX_OPTIONAL(20, bool, bShown, true);  // out of order: the tags decide
    VYX_REQUIRED(1, int16_t, nX);
};

// One field for each layout: text, structure, list of structures, list of numbers and raw bytes.
// `iLast` follows them all, so it reads correctly only if everything before it was consumed to the
// exact byte.
struct TShape : VyxStruct<TShape> {
    VYX_OPTIONAL(0, std::string, sName);
    VYX_OPTIONAL(1, TPoint, stCentre);
    VYX_OPTIONAL(2, std::vector<TPoint>, vecCorners);
    VYX_OPTIONAL(3, std::vector<int64_t>, vecWeights);
    VYX_OPTIONAL(4, Bytes, vecRaw);
    VYX_OPTIONAL(5, int32_t, iLast);
};

Bytes written(const auto& value, uint8_t tag) {
    VyxOutputStream<> out;
    out.write(value, tag);
    return out.getBytes();
}

template <class T>
T readBack(const std::string& hex, uint8_t tag) {
    const Bytes bytes = fromHex(hex);
    T value{};
    VyxInputStream<>(bytes).read(value, tag, true);
    return value;
}

std::string repeated(const std::string& text, int times) {
    std::string all;
    while (times-- > 0) all += text;
    return all;
}

TEST(Codec, IntegersTakeTheShortestFormAndKeepTheirSign) {
    // The low half of the head byte is the type and the high half the tag; from tag 15 on the high
    // half is f and the tag follows in its own byte. So 128 at tag 15 is f1, 0f, then 0080. The
    // values sit on both sides of each width's limit, and zero is a type with no payload.
    const std::tuple<int64_t, uint8_t, const char*> cases[] = {
        {0, 3, "3c"},
        {127, 0, "00 7f"},
        {-128, 14, "e0 80"},
        {128, 15, "f1 0f 0080"},
        {-129, 255, "f1 ff ff7f"},
        {32767, 1, "11 7fff"},
        {32768, 1, "12 00008000"},
        {-32769, 1, "12 ffff7fff"},
        {2147483647, 1, "12 7fffffff"},
        {2147483648, 1, "13 0000000080000000"},
        {INT64_MIN, 1, "13 8000000000000000"},
    };
    for (const auto& [value, tag, hex] : cases) {
        EXPECT_EQ(written(value, tag), fromHex(hex)) << value;
        EXPECT_EQ(readBack<int64_t>(hex, tag), value);
    }
    EXPECT_EQ(written(3'000'000'000u, 0), fromHex("03 00000000b2d05e00"));
    // The high word is 1 here, and the read keeps the low 32 bits alone.
    EXPECT_EQ(readBack<uint32_t>("03 00000001b2d05e00", 0), 3'000'000'000u);
    EXPECT_EQ(written('\xff', 0), fromHex("00 ff"));
    EXPECT_TRUE(readBack<bool>("00 80", 0));
}

TEST(Codec, TextsBytesListsAndStructuresHaveTheirLayouts) {
    const TShape shape{.sName = "abc",
                       .stCentre = {.bShown = false, .nX = 5},
                       .vecCorners = {{.nX = -1}},
                       .vecWeights = {0, 300},
                       .vecRaw = {'\x00', '\xfe'}};
    // Fields at their default are written too: the corner's true `bShown` is f01401, and the zero
    // `iLast` is the closing 5c.
    const Bytes bytes = fromHex(
        "06 03 616263  1a 1005 fc14 0b  29 0001 0a 10ff f01401 0b  39 0002 0c 01012c  4d 00 0002 00fe 5c");
    EXPECT_EQ(encode(shape), bytes);
    EXPECT_EQ(encode(decode<TShape>(bytes)), bytes);

    EXPECT_EQ(written(Bytes{}, 1), fromHex("1d 00 0c"));
    // Bytes may also arrive as an ordinary list, with a head before each element.
    EXPECT_EQ(readBack<Bytes>("19 0002 0041 0c", 1), (Bytes{'A', 0}));
    // A length up to 255 fits one byte (type 6); 256 needs the four-byte form (type 7).
    for (const auto& [length, head] : {std::pair{255, "06 ff"}, {256, "07 00000100"}}) {
        const std::string hex = head + repeated("78", length);
        EXPECT_EQ(written(std::string(length, 'x'), 0), fromHex(hex));
        EXPECT_EQ(readBack<std::string>(hex, 0), std::string(length, 'x'));
    }
}

TEST(Codec, UnknownFieldsOfEveryTypeAreSkipped) {
    // Several payloads contain 0b, the mark that ends a structure, so a skip that ignored sizes or
    // nesting would stop too early.
    for (const std::string unknown :
         {"20 01", "21 0102", "22 01020304", "23 0102030405060708", "24 3f800000", "25 3ff0000000000000",
          "26 02 0b0b", "27 00000001 0b", "28 0001 06016b 1a0b", "29 0002 0a 0001 0b 0a 0b", "2a 1a 0c 0b 0b",
          "2c", "2d 00 0002 0b0b"}) {
        EXPECT_EQ(readBack<int32_t>(unknown + "30 07", 3), 7) << unknown;
        // The same between the fields of a nested structure, and after them.
        const TShape shape = decode<TShape>(fromHex("1a 1005" + unknown + "fc14" + unknown + "0b 5007"));
        EXPECT_FALSE(shape.stCentre.bShown) << unknown;
        EXPECT_EQ(shape.iLast, 7) << unknown;
    }
}

TEST(Codec, AbsentOrCutOffOptionalFieldsGetTheirDefaults) {
    // In turn: the data ends, the structure's end mark comes before tag 20, the head lacks its tag
    // byte, and an unknown four-byte number has two bytes left.
    for (const char* hex : {"1005", "1005 0b fc14", "1005 f0", "1005 22 0102"}) {
        const Bytes bytes = fromHex(hex);
        VyxInputStream<> in(bytes);
        // Starts at false, so the true expected below shows that reading resets an absent field to
        // its default.
        TPoint point{.bShown = false};
        point.readFrom(in);
        EXPECT_EQ(point.nX, 5);
        EXPECT_TRUE(point.bShown) << hex;
    }
}

template <class Exception>
void expectRefused(std::initializer_list<std::pair<std::string, const char*>> cases) {
    for (const auto& [hex, message] : cases) {
        try {
            decode<TShape>(fromHex(hex));
            ADD_FAILURE() << "accepted " << hex.substr(0, 40);
        } catch (const VyxException& error) {
            // Compares the exact dynamic type, so a class derived from the expected one fails as
            // well.
            EXPECT_EQ(typeid(error), typeid(Exception)) << error.what();
            EXPECT_STREQ(error.what(), message);
        }
    }
}

TEST(Codec, BrokenMessagesAreRefusedWithTheirReason) {
    expectRefused<VyxDecodeRequireNotExist>({{"1a 0b", "require field not exist, tag: 1"}});
    expectRefused<VyxDecodeMismatch>({
        {"00 01", "read 'string' type mismatch, tag: 0, get type: 0."},
        {"1c", "read 'struct' type mismatch, tag: 1, get type: 12."},
        {"1a 12 00000001 0b", "read 'Short' type mismatch, tag: 1, get type: 2."},
        {"1a 1c f114 0001 0b", "read 'Char' type mismatch, tag: 20, get type: 1."},
        {"1a 1c fc14 fe15 0b", "skipField with invalid type, type value:14."},
        {"2d 00 0c", "read 'vector' type mismatch, tag: 2, get type: 13."},
        {"39 0001 06 00", "read 'Int64' type mismatch, tag: 0, get type: 6."},
        {"46 00", "type mismatch, tag: 4, type: 6"},
        {"4d 01 0c", "type mismatch, tag: 4, type: 13, 1"},
        {"53 0000000000000001", "read 'Int32' type mismatch, tag: 5, get type: 3."},
    });
    // Sizes are signed: the single byte ff reads as -1. The long repeats open structures or lists
    // inside an unknown field, and the depth limit must stop the skipping before the stack runs
    // out.
    expectRefused<VyxDecodeInvalidValue>({
        {"07 ffffffff", "invalid string size, tag: 0, size: -1"},
        {"29 00ff", "invalid size, tag: 2, type: 9, size: -1"},
        {"4d 00 00fe", "invalid size, tag: 4, type: 13, 0, size: -2"},
        {"1a 1c fc14" + repeated("0a", 60000), "nesting too deep, over 64."},
        {"1a 1c fc14" + repeated("09 0001", 20000), "nesting too deep, over 64."},
    });
    // A size that the message is too short for is refused before any room is made.
    expectRefused<VyxDecodeException>({
        {"07 06400000 78", "buffer overflow when skip, over 6."},
        {"29 02 7fffffff 0a", "buffer overflow when skip, over 7."},
        {"4d 00 02 7fffffff", "buffer overflow when skip, over 7."},
        {"1a 1c", "buffer overflow when peekBuf, over 2."},
    });
}

TEST(Codec, DisplayIndentsByLevel) {
    std::ostringstream text;
    // `stCentre` is left unset and shows its defaults, with `nX` before `bShown` by tag, not by
    // declaration.
    TShape{.sName = "abc", .vecCorners = {{.bShown = false, .nX = 2}}}.display(text, 0);
    EXPECT_EQ(text.str(),
              "sName: abc\nstCentre: {\n\tnX: 0\n\tbShown: T\n}\n"
              "vecCorners: 1, [\n\t{\n\t\tnX: 2\n\t\tbShown: F\n\t}\n]\n"
              "vecWeights: 0, []\nvecRaw: 0, []\niLast: 0\n");
}

}  // namespace
