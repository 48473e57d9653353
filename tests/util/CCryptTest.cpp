/*
 * Checks a block cipher with salted padding against fixed texts, by round trips over many lengths,
 * and with damaged or cut input. The helpers wrap its raw buffers: encrypt() trims the output to
 * the size reported, and decrypt() turns a refusal into an empty optional. Two separate helpers of
 * the class, a checksum and a small frame cipher, are compared with known values.
 */
#include "util/CCrypt.h"

#include <gmock/gmock.h>

#include <numeric>
#include <optional>

#include "engine/base/Numbers.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Takes two digits for each byte, so the text must have an even number of them.
Bytes fromHex(std::string_view hex) {
    Bytes bytes;
    for (; !hex.empty(); hex.remove_prefix(2))
        bytes.push_back(engine::parseNumber<uint8_t>(hex.substr(0, 2), 16).value());
    return bytes;
}

class CCryptTest : public testing::Test {
protected:
    Bytes encrypt(const Bytes& plain) {
        Bytes out(cipher.FindEncryptSize(plain.size()));
        int size = 0;
        cipher.Encrypt(plain.data(), plain.size(), out.data(), size);
        out.resize(size);
        return out;
    }

    // The capacity goes in as the room available and comes back as the length of the plain text.
    std::optional<Bytes> decrypt(const Bytes& text, int capacity = 100) {
        Bytes out(capacity);
        if (!cipher.Decrypt(text.data(), text.size(), out.data(), capacity)) return std::nullopt;
        out.resize(capacity);
        return out;
    }

    CCrypt cipher{fromHex("000102030405060708090a0b0c0d0e0f").data(), 0, 0};
};

TEST_F(CCryptTest, AgreesWithASeparateImplementation) {
    EXPECT_EQ(cipher.TeaEncryptECB(0x0123456789abcdef), 0x9b38757c61d7741b);
    const std::pair<const char*, const char*> cases[] = {
        {"", "0affb8cecea5c17ceb126aebfcb72fc9"},
        {"627269646765", "2d35d3f0259a871ee11739d97f3808a2"},
        {"e69cb5e69cb5e6a1a5e7898c20334e54",
         "530fc8bb78211b26266ac326f84cfd898dbe8e3f660d3619e5df905892fae30b"},
    };
    // Only decryption is compared with fixed texts, because the salt makes each encryption of the
    // same bytes come out differently.
    for (const auto& [plain, text] : cases) EXPECT_EQ(decrypt(fromHex(text)), fromHex(plain)) << plain;
}

TEST_F(CCryptTest, EveryLengthComesBackFromTheFewestBlocksAndIsSalted) {
    for (int length = 0; length <= 100; ++length) {
        Bytes plain(length);
        std::iota(plain.begin(), plain.end(), 200);
        const Bytes text = encrypt(plain);
        // The text is made of blocks of eight bytes and carries at least ten bytes of its own: 6
        // bytes fit into 16, which is 10 more, while 7 need 24, which is 17 more.
        EXPECT_THAT(text.size() - length, testing::AllOf(testing::Ge(10), testing::Le(17)));
        EXPECT_EQ(decrypt(text, length), plain);
    }
    EXPECT_NE(encrypt(Bytes(7)), encrypt(Bytes(7)));
}

TEST_F(CCryptTest, RefusesWhatDoesNotCheck) {
    Bytes text = encrypt(Bytes(14, 'x'));
    // The whole text is 24 bytes. 0 and 8 are below the smallest text of 16, 15 and 20 are not
    // whole blocks, and 16 has lost its end.
    for (const int size : {0, 8, 15, 16, 20})
        EXPECT_FALSE(decrypt({text.begin(), text.begin() + size})) << size;
    EXPECT_FALSE(decrypt(text, 13)) << "no room";
    text.back() ^= 1;
    EXPECT_FALSE(decrypt(text));

    // Seven bytes of padding, where two blocks have room for six.
    text = encrypt(Bytes(7));
    text.resize(16);
    EXPECT_FALSE(decrypt(text));
}

TEST_F(CCryptTest, OnlyAWholeKeyIsTakenAndOnlyTeaWorks) {
    const Bytes plain(3, 'x'), text = encrypt(plain), otherKey(16, 7);
    // A key of 15 bytes is ignored and the old one stays in force, so the earlier text can still
    // be read.
    cipher.SetKey(otherKey.data(), 15);
    EXPECT_EQ(decrypt(text), plain);

    cipher.SetArith(1, 1);
    EXPECT_EQ(cipher.FindEncryptSize(7), 24);
    EXPECT_EQ(encrypt(plain), Bytes{});
    EXPECT_FALSE(decrypt(text));

    cipher.SetArith(2, 0);
    EXPECT_EQ(cipher.FindEncryptSize(7), 0);
    cipher.SetKey(otherKey.data(), 16);
    EXPECT_FALSE(decrypt(text));
}

TEST(CCryptSpares, GiveTheirCheckValues) {
    EXPECT_EQ(CCrypt::CRC32Hash(fromHex("313233343536373839").data(), 9), 0xFC891918);

    short block[] = {0x1234, -2};
    const short key[] = {1, -20000, 3, 30000};
    CCrypt::_4UINT8sEncryptAFrame(block, key);
    EXPECT_THAT(block, testing::ElementsAre(17858, 28524));
}

}  // namespace
