/*
 * Holds a CRC, an MD5 digest made through three thin wrappers, and a cipher for blocks of two
 * shorts.
 */
#include <algorithm>

#include "util/CCrypt.h"
#include "util/Md5.h"

// Works from the highest bit down, so its results differ from zlib's `crc32`. Without input it
// returns 0.
uint32_t CCrypt::CRC32Hash(const uint8_t* data, int len) {
    constexpr uint32_t kPolynomial = 0x04C11DB7;
    uint32_t crc = ~0u;
    for (int i = 0; i < len; ++i) {
        crc ^= uint32_t{data[i]} << 24;
        for (int bit = 0; bit < 8; ++bit) crc = (crc << 1) ^ (crc >> 31 ? kPolynomial : 0);
    }
    return ~crc;
}

void CCrypt::Md5Hash(uint8_t* out16, const uint8_t* data, int len) {
    MD5_CTX context;
    MD5_Init(&context);
    // A negative length would turn into a huge unsigned one.
    MD5_Update(&context, data, std::max(len, 0));
    MD5_Final(out16, &context);
}

void CCrypt::MD5_Init(MD5_CTX* context) {
    MD5Init(*context);
}

void CCrypt::MD5_Update(MD5_CTX* context, const uint8_t* data, unsigned int len) {
    MD5Update(*context, {data, len});
}

void CCrypt::MD5_Final(uint8_t* out16, MD5_CTX* context) {
    const MD5Digest digest = MD5Final(*context);
    std::copy(digest.begin(), digest.end(), out16);
}

// Changes the block in place with a key of four shorts. The second half is mixed with the already
// changed first, so undoing a round must start from the second.
void CCrypt::_4UINT8sEncryptAFrame(short* block, const short* key) {
    constexpr int kDelta = 0x325F;
    constexpr int kRounds = 32;
    const auto mix = [](short word, int sum, const short* keys) {
        return ((word << 4) + keys[0]) ^ (word + sum) ^ ((word >> 5) + keys[1]);
    };
    for (int round = 1; round <= kRounds; ++round) {
        block[0] = static_cast<short>(block[0] + mix(block[1], round * kDelta, key));
        block[1] = static_cast<short>(block[1] + mix(block[0], round * kDelta, key + 2));
    }
}
