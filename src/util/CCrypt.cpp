/*
 * Enciphers and deciphers byte buffers with a TEA block cipher, chained so that each block depends
 * on the ones before it. Encrypt has the data wrapped, with random bytes in front and zeros
 * behind, and runs the blocks through TeaEncryptECB. Decrypt undoes the chain with decrypt_helper
 * and then checks the zeros. encryptWhole and decryptWhole build a cipher for a single buffer and
 * size its output. Both directions share the key words in m_key, so the key has to be set first.
 */
#include "util/CCrypt.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "core/Random.h"

namespace {

constexpr uint32_t kDelta = 0x9E3779B9;
constexpr uint32_t kRounds = 16;

constexpr int kHeaderSize = 1;
constexpr int kSaltSize = 2;
constexpr int kTrailerSize = 7;
constexpr int kOverhead = kHeaderSize + kSaltSize + kTrailerSize;
constexpr uint8_t kPadCountBits = 0x07;

/// A second algorithm was given a number and sizes, and nothing else.
constexpr uint8_t kLastSizedAlgo = 1;

uint32_t mix(uint32_t word, uint32_t sum, uint32_t firstKey, uint32_t secondKey) {
    return ((word << 4) + firstKey) ^ (word + sum) ^ ((word >> 5) + secondKey);
}

uint64_t joined(uint32_t high, uint32_t low) {
    return uint64_t{high} << 32 | low;
}

uint64_t loadBlock(const uint8_t* bytes) {
    return joined(CCrypt::DWORD_ntoh(bytes), CCrypt::DWORD_ntoh(bytes + 4));
}

void storeBlock(uint8_t* bytes, uint64_t block) {
    CCrypt::DWORD_hton(bytes, static_cast<uint32_t>(block >> 32));
    CCrypt::DWORD_hton(bytes + 4, static_cast<uint32_t>(block));
}

uint8_t randomByte() {
    return static_cast<uint8_t>(lrand48() % 0xFFFE);
}

/// The data between its random start and its zero trailer, `size` bytes in all.
std::vector<uint8_t> wrapped(const uint8_t* data, int len, int size) {
    // The size is rounded up to whole blocks, so this is 0 to 7 and fits the header's three bits:
    // 5 data bytes in 16 give 16 - 10 - 5 = 1.
    const int padCount = size - kOverhead - len;
    // The vector starts as zeros, and nothing below writes to the last seven bytes, which become
    // the trailer.
    std::vector<uint8_t> plain(size);
    seedRandomOnce();
    const auto dataStart = std::generate_n(plain.begin(), kHeaderSize + padCount + kSaltSize, randomByte);
    std::copy_n(data, len, dataStart);
    // The count goes in last, because the random fill has covered byte 0. The upper five bits stay
    // random.
    plain.at(0) = static_cast<uint8_t>((plain.at(0) & ~kPadCountBits) | padCount);
    return plain;
}

}  // namespace

CCrypt::CCrypt(const uint8_t* key, uint8_t encryptAlgo, uint8_t decryptAlgo)
    : m_encryptAlgo(encryptAlgo), m_decryptAlgo(decryptAlgo) {
    SetKey(key, kKeySize);
}

void CCrypt::SetKey(const uint8_t* key, int len) {
    if (!key || len != kKeySize) return;
    for (std::size_t i = 0; i < m_key.size(); ++i) m_key[i] = DWORD_ntoh(key + i * sizeof(uint32_t));
}

void CCrypt::SetArith(uint8_t encryptAlgo, uint8_t decryptAlgo) {
    m_encryptAlgo = encryptAlgo;
    m_decryptAlgo = decryptAlgo;
}

namespace {

const uint8_t* bytesOf(std::span<const char> chars) {
    return reinterpret_cast<const uint8_t*>(chars.data());
}

}  // namespace

std::optional<std::vector<char>> CCrypt::encryptWhole(std::span<const char> plain, std::string_view key) {
    // The constructor reads 16 bytes without seeing the length, so a shorter key has to stop here.
    if (key.size() < kKeySize) return std::nullopt;
    const CCrypt cipher(bytesOf(key), kTea, kTea);
    const int plainSize = static_cast<int>(plain.size());
    int size = cipher.FindEncryptSize(plainSize);
    std::vector<uint8_t> sealed(size);
    cipher.Encrypt(bytesOf(plain), plainSize, sealed.data(), size);
    return std::vector<char>(sealed.begin(), sealed.begin() + size);
}

std::optional<std::vector<char>> CCrypt::decryptWhole(std::span<const char> sealed, std::string_view key) {
    if (key.size() < kKeySize) return std::nullopt;
    const CCrypt cipher(bytesOf(key), kTea, kTea);
    std::vector<uint8_t> plain(sealed.size());
    int size = static_cast<int>(plain.size());
    if (!cipher.Decrypt(bytesOf(sealed), static_cast<int>(sealed.size()), plain.data(), size))
        return std::nullopt;
    return std::vector<char>(plain.begin(), plain.begin() + size);
}

int CCrypt::FindEncryptSize(int plainLen) const {
    if (m_encryptAlgo > kLastSizedAlgo) return 0;
    // Rounded up to whole blocks: 6 bytes need 16, 7 need 24, and empty data still needs 16.
    return (plainLen + kOverhead + kBlockSize - 1) / kBlockSize * kBlockSize;
}

void CCrypt::Encrypt(const uint8_t* in, int len, uint8_t* out, int& outLen) const {
    if (m_encryptAlgo != kTea || len < 0) return;
    outLen = FindEncryptSize(len);
    const std::vector<uint8_t> plain = wrapped(in, len, outLen);

    uint64_t lastInput = 0;
    uint64_t lastCipher = 0;
    for (int at = 0; at < outLen; at += kBlockSize) {
        // The block is mixed with the cipher block before it, and its enciphered form with the
        // input before it. Both are 0 for the first block.
        const uint64_t input = loadBlock(&plain[at]) ^ lastCipher;
        lastCipher = TeaEncryptECB(input) ^ lastInput;
        lastInput = input;
        storeBlock(out + at, lastCipher);
    }
}

bool CCrypt::Decrypt(const uint8_t* in, int len, uint8_t* out, int& outLen) const {
    // Even empty data fills two blocks, so Encrypt never yields a shorter text.
    if (m_decryptAlgo != kTea || len % kBlockSize != 0 || len < 2 * kBlockSize) return false;

    std::vector<uint8_t> plain(len);
    uint64_t lastInput = 0;
    uint64_t lastCipher = 0;
    for (int at = 0; at < len; at += kBlockSize) {
        const uint64_t cipher = loadBlock(in + at);
        // The previous input undoes the outer mixing, so the blocks must be taken in order. The
        // previous cipher block is still needed for the next line, and is replaced only after it.
        lastInput = decrypt_helper(cipher ^ lastInput);
        storeBlock(&plain[at], lastInput ^ lastCipher);
        lastCipher = cipher;
    }

    const int dataLen = len - kOverhead - (plain[0] & kPadCountBits);
    // A wrong key can give any padding count: 16 bytes with a count of 7 would leave -1 bytes of
    // data.
    if (dataLen < 0 || dataLen > outLen) return false;
    outLen = dataLen;
    const auto trailer = plain.end() - kTrailerSize;
    std::copy(trailer - dataLen, trailer, out);
    // The output and its length are already written here, so a caller may use them only on true.
    return std::count(trailer, plain.end(), 0) == kTrailerSize;
}

uint64_t CCrypt::TeaEncryptECB(uint64_t block) const {
    auto y = static_cast<uint32_t>(block >> 32);
    auto z = static_cast<uint32_t>(block);
    for (uint32_t round = 1; round <= kRounds; ++round) {
        y += mix(z, round * kDelta, m_key[0], m_key[1]);
        z += mix(y, round * kDelta, m_key[2], m_key[3]);
    }
    return joined(y, z);
}

uint64_t CCrypt::decrypt_helper(uint64_t block) const {
    auto y = static_cast<uint32_t>(block >> 32);
    auto z = static_cast<uint32_t>(block);
    // The rounds run backwards and z goes first, because its mixing used the y that the round
    // ended with. The counter is unsigned, so the loop has to end at 0 and not below it.
    for (uint32_t round = kRounds; round >= 1; --round) {
        z -= mix(y, round * kDelta, m_key[2], m_key[3]);
        y -= mix(z, round * kDelta, m_key[0], m_key[1]);
    }
    return joined(y, z);
}

void CCrypt::WORD_hton(uint8_t* bytes, uint16_t value) {
    bytes[0] = static_cast<uint8_t>(value >> 8);
    bytes[1] = static_cast<uint8_t>(value);
}

void CCrypt::DWORD_hton(uint8_t* bytes, uint32_t value) {
    WORD_hton(bytes, static_cast<uint16_t>(value >> 16));
    WORD_hton(bytes + 2, static_cast<uint16_t>(value));
}

uint16_t CCrypt::WORD_ntoh(const uint8_t* bytes) {
    return static_cast<uint16_t>(bytes[0] << 8 | bytes[1]);
}

uint32_t CCrypt::DWORD_ntoh(const uint8_t* bytes) {
    // The first byte is the highest: 12 34 56 78 in hex loads as 0x12345678.
    return uint32_t{WORD_ntoh(bytes)} << 16 | WORD_ntoh(bytes + 2);
}
