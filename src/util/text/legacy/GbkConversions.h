#pragma once

#include "util/text/Gbk.h"

// The conversions that the game has no use for. Those with buffers work as RawText.h describes.

int Gb2312ToUnicode(char16_t* out, const char* gbk, unsigned length);
int UnicodeToGB2312(char* out, const char16_t* text, unsigned length);
int UTF_8ToGB2312(char* out, const char* utf8, unsigned length);
int UnicodeToUTF8(char* out, const char16_t* text, unsigned length);

std::u16string Gb2312ToUnicode_Ex(std::string_view gbk);
std::string UnicodeToGB2312_Ex(std::u16string_view text);
std::string GB2312ToUTF_8_Ex(std::string_view gbk);

/// One character, which in UTF-8 is three bytes if it is Chinese. An empty text gives 0.
char16_t UTF_8ToUnicode(std::string_view utf8);
std::string UnicodeToUTF_8(char16_t unit);

/// Whether it is one of the Han characters of GB 2312, the older set within GBK.
bool IsGB2312(uint8_t lead, uint8_t trail);
/// The text up to the first lead byte that has no trail byte.
std::string_view GBKStringCheker(std::string_view gbk);
/// Replaces the code table by a file of its values, each in two bytes, the low one first.
/// False, with nothing changed, when the file is missing or of another size.
bool InitCodeTableFromeFile(const std::string& path);

/// The same conversions, as an object.
class G_CodeConverter {
public:
    static G_CodeConverter* getInstance();

    std::u16string utf8ToUnicode(std::string_view utf8) const;
    std::string unicodeToUtf8(std::u16string_view text) const;
    std::u16string gbkToUnicode(std::string_view gbk) const { return GBK_HELPER::Gb2312ToUnicode(gbk); }
    std::string unicodeToGbk(std::u16string_view text) const { return GBK_HELPER::UnicodeToGB2312(text); }
    std::string gbkToUtf8(std::string_view gbk) const { return GBK_HELPER::GB2312ToUTF_8(gbk); }
    std::string utf8ToGbk(std::string_view utf8) const { return unicodeToGbk(utf8ToUnicode(utf8)); }
};
