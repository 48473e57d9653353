/*
 * Computes MD5 digests of data given in pieces, and writes bytes as hex. MD5Update collects bytes
 * in the context's buffer and has MD5Transform fold each full block of 64 into the state. MD5Final
 * pads the rest, appends the length and reads the state out, after which the context needs MD5Init
 * before a new digest. MD5Run takes a text through all of this in one call.
 */
#include "util/Md5.h"

#include <bit>
#include <cmath>

namespace {

constexpr std::size_t kBlockSize = MD5_CTX::kBlockSize;
constexpr int kStepsPerRound = 16;
constexpr int kSteps = 4 * kStepsPerRound;

constexpr std::array<uint8_t, kBlockSize> PADDING = {0x80};
constexpr std::string_view HEX = "0123456789abcdef";

/// How a round mixes the state, in which order it takes the block's words, and how far it rotates.
struct Round {
    uint32_t (*mix)(uint32_t b, uint32_t c, uint32_t d);
    int firstWord;
    int wordStride;
    int rotations[4];
};

constexpr Round kRounds[] = {
    {[](uint32_t b, uint32_t c, uint32_t d) { return (b & c) | (~b & d); }, 0, 1, {7, 12, 17, 22}},
    {[](uint32_t b, uint32_t c, uint32_t d) { return (b & d) | (c & ~d); }, 1, 5, {5, 9, 14, 20}},
    {[](uint32_t b, uint32_t c, uint32_t d) { return b ^ c ^ d; }, 5, 3, {4, 11, 16, 23}},
    {[](uint32_t b, uint32_t c, uint32_t d) { return c ^ (b | ~d); }, 0, 7, {6, 10, 15, 21}},
};

/// The constant of each step: the first 32 binary places of the sine of its number.
const std::array<uint32_t, kSteps>& sines() {
    static const auto table = [] {
        std::array<uint32_t, kSteps> values{};
        // The angle is in radians: step 0 takes the sine of 1, about 0.84147, which times 2^32 and
        // cut to a whole number is 0xD76AA478.
        for (int i = 0; i < kSteps; ++i)
            values[i] = static_cast<uint32_t>(std::abs(std::sin(i + 1)) * 0x1p32);
        return values;
    }();
    return table;
}

template <std::size_t Count>
std::array<uint8_t, 4 * Count> MD5Encode(const std::array<uint32_t, Count>& words) {
    std::array<uint8_t, 4 * Count> bytes{};
    // The lowest byte of a word comes first: byte 5 is word 1 shifted right by 8.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(words[i / 4] >> i % 4 * 8);
    return bytes;
}

std::array<uint32_t, kBlockSize / 4> MD5Decode(const std::array<uint8_t, kBlockSize>& bytes) {
    std::array<uint32_t, kBlockSize / 4> words{};
    for (std::size_t i = 0; i < bytes.size(); ++i) words[i / 4] |= uint32_t{bytes[i]} << i % 4 * 8;
    return words;
}

/// Folds the full buffer into the state.
void MD5Transform(MD5_CTX& context) {
    const auto words = MD5Decode(context.buffer);
    auto state = context.state;
    for (int step = 0; step < kSteps; ++step) {
        const Round& round = kRounds[step / kStepsPerRound];
        const auto [a, b, c, d] = state;
        // The step need not restart with the round, as 16 strides are a multiple of 16: step 17
        // takes word (1 + 17 * 5) % 16 = 6.
        const uint32_t word = words[(round.firstWord + step * round.wordStride) % words.size()];
        const uint32_t sum = a + round.mix(b, c, d) + word + sines()[step];
        state = {d, b + std::rotl(sum, round.rotations[step % 4]), b, c};
    }
    // The steps worked on a copy, because the state from before the block is added to their
    // result.
    for (std::size_t i = 0; i < state.size(); ++i) context.state[i] += state[i];
}

std::size_t bytesInBuffer(const MD5_CTX& context) {
    return context.bitCount / 8 % kBlockSize;
}

}  // namespace

void MD5Init(MD5_CTX& context) {
    context = {};
}

void MD5Update(MD5_CTX& context, std::span<const uint8_t> data) {
    for (const uint8_t byte : data) {
        context.buffer[bytesInBuffer(context)] = byte;
        context.bitCount += 8;
        // A count of 0 just after a byte went in means that the buffer is full.
        if (bytesInBuffer(context) == 0) MD5Transform(context);
    }
}

MD5Digest MD5Final(MD5_CTX& context) {
    // The length is taken before the padding, which itself raises bitCount.
    const auto length = MD5Encode(
        std::array{static_cast<uint32_t>(context.bitCount), static_cast<uint32_t>(context.bitCount >> 32)});
    // At least one byte of padding, and so many that the length ends a block.
    const std::size_t padSize = kBlockSize - (bytesInBuffer(context) + length.size()) % kBlockSize;
    // After 3 bytes of data this is 64 - 11 = 53 bytes; after 56 it is a full 64, which makes one
    // more block.
    MD5Update(context, std::span(PADDING).first(padSize));
    MD5Update(context, length);
    return MD5Encode(context.state);
}

std::string bytesToHexString(std::span<const uint8_t> data) {
    std::string text;
    for (const uint8_t byte : data) text += {HEX[byte >> 4], HEX[byte & 0x0F]};
    return text;
}

std::string MD5Run(std::string_view text) {
    // A new context already holds the starting state, so MD5Init is not needed.
    MD5_CTX context;
    MD5Update(context, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
    return bytesToHexString(MD5Final(context));
}
