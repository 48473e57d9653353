#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

struct MD5_CTX;

/// The cipher of message bodies and resource texts: 16-round TEA, in the chaining mode that the server
/// speaks.
///
/// What is enciphered is a header byte whose low three bits count the padding, the padding, two bytes of
/// salt, the data, and seven zeros by which a wrong key shows.
class CCrypt {
public:
    static constexpr int kKeySize = 16;
    static constexpr int kBlockSize = 8;
    /// The one algorithm there is. Any other value turns its direction off.
    static constexpr uint8_t kTea = 0;

    CCrypt() = default;
    CCrypt(const uint8_t* key, uint8_t encryptAlgo, uint8_t decryptAlgo);
    virtual ~CCrypt() = default;

    /// A whole buffer, under the first `kKeySize` bytes of the key; nothing for a shorter key.
    static std::optional<std::vector<char>> encryptWhole(std::span<const char> plain, std::string_view key);
    /// Nothing also for a text that does not check.
    static std::optional<std::vector<char>> decryptWhole(std::span<const char> sealed, std::string_view key);

    /// A key of any length but `kKeySize` is ignored.
    void SetKey(const uint8_t* key, int len);
    void SetArith(uint8_t encryptAlgo, uint8_t decryptAlgo);

    /// The length of the cipher text of that many plain bytes.
    int FindEncryptSize(int plainLen) const;
    /// `out` must hold `FindEncryptSize(len)` bytes.
    void Encrypt(const uint8_t* in, int len, uint8_t* out, int& outLen) const;
    /// `outLen` brings the capacity of `out` and takes the plain length. False when the text does not check.
    bool Decrypt(const uint8_t* in, int len, uint8_t* out, int& outLen) const;

    /// The block cipher and its inverse, on eight bytes read as a big-endian number.
    uint64_t TeaEncryptECB(uint64_t block) const;
    uint64_t decrypt_helper(uint64_t block) const;

    // Big-endian stores and loads.
    static void WORD_hton(uint8_t* bytes, uint16_t value);
    static void DWORD_hton(uint8_t* bytes, uint32_t value);
    static uint16_t WORD_ntoh(const uint8_t* bytes);
    static uint32_t DWORD_ntoh(const uint8_t* bytes);

    // What nothing uses: legacy/CCryptSpares.cpp.

    /// CRC-32/BZIP2.
    static uint32_t CRC32Hash(const uint8_t* data, int len);
    static void Md5Hash(uint8_t* out16, const uint8_t* data, int len);
    static void MD5_Init(MD5_CTX* context);
    static void MD5_Update(MD5_CTX* context, const uint8_t* data, unsigned int len);
    static void MD5_Final(uint8_t* out16, MD5_CTX* context);
    /// The block cipher on two 16-bit words, with a key of four. It has no inverse here.
    static void _4UINT8sEncryptAFrame(short* block, const short* key);
    static void _4UINT8sDecryptAFrame(short*, const short*) {}

private:
    std::array<uint32_t, 4> m_key{};
    uint8_t m_encryptAlgo = kTea;
    uint8_t m_decryptAlgo = kTea;
};
