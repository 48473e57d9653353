#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

/// Conversions between Unicode and GBK (code page 936), in which a character is one byte or two.
class GBK_HELPER {
public:
    /// A GBK code has its lead byte in the low half. 0 stands for "none".
    struct Codes {
        char16_t unicode;  // of the GBK code that is this entry's index
        uint16_t gbk;      // of the Unicode value that is this entry's index
    };
    using CodeTable = std::array<Codes, 0x10000>;

    /// Filled from the C library's converter at first use.
    static CodeTable& g_ushCodeTable();

    /// Bytes that are no part of a two-byte character stay as they are.
    static std::string GB2312ToUTF_8(std::string_view gbk);

    /// Two bytes where they are a valid character, else one; nothing of an empty text.
    static std::string_view firstCharacter(std::string_view gbk);
    /// Of one character; U+FFFD when it has none.
    static char16_t unicodeOf(std::string_view character);

    // These two are in legacy/.
    static std::u16string Gb2312ToUnicode(std::string_view gbk);
    /// What GBK lacks becomes "?".
    static std::string UnicodeToGB2312(std::u16string_view text);
};

bool IsGBKHeadByte(uint8_t byte);
bool IsGBK(uint8_t lead, uint8_t trail);

/// GBK to UTF-8 between buffers, as RawText.h describes them.
int GB2312ToUTF_8(char* out, const char* gbk, unsigned length);
