/*
 * Compares two ways into the MD5 code, MD5Run() with its hexadecimal text and CCrypt::Md5Hash()
 * with its raw digest, against the same table of known results.
 */
#include "util/Md5.h"

#include <gtest/gtest.h>

#include "util/CCrypt.h"

namespace {

TEST(Md5, AgreesWithRfc1321) {
    // Padding adds one byte and an eight-byte length: 55 + 1 + 8 fills a 64-byte block exactly,
    // while 56 bytes spill into a second one. The repeated byte lies above 0x7F, so it is negative
    // wherever char is signed.
    const std::pair<std::string, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        // Around the lengths at which the padding needs another block.
        {std::string(55, '\xE6'), "83ce0eecfff46994c3f5d065d797507b"},
        {std::string(56, '\xE6'), "02f762d00d667c4701fba3f15bf085b7"},
        {std::string(63, '\xE6'), "b2dc7c2e9e87822923d95ba7db434528"},
        {std::string(64, '\xE6'), "ce264d1dfba9741a169b700899f8a369"},
        {std::string(65, '\xE6'), "5070028078a1993848da43eed90cfe7f"},
    };
    for (const auto& [text, digest] : cases) {
        EXPECT_EQ(MD5Run(text), digest) << text.size() << " bytes";

        MD5Digest second;
        // The length is passed along, as the raw bytes carry no end mark.
        CCrypt::Md5Hash(second.data(), reinterpret_cast<const uint8_t*>(text.data()), text.size());
        EXPECT_EQ(bytesToHexString(second), digest);
    }
}

}  // namespace
