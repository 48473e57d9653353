/*
 * Converts text between GBK, UTF-16 and UTF-8, for callers with strings and for callers with raw
 * buffers. The directions that touch GBK go through GBK_HELPER, while those between UTF-8 and
 * UTF-16 go straight to the engine. The buffer functions wrap the same conversions between
 * readRawText and writeRawText. The code table is shared state: InitCodeTableFromeFile overwrites
 * it in place, so later conversions to GBK use the new values.
 */
#include "util/text/legacy/GbkConversions.h"

#include "engine/base/Utf8.h"
#include "engine/io/Files.h"
#include "util/text/RawText.h"

using namespace engine;

std::u16string GBK_HELPER::Gb2312ToUnicode(std::string_view gbk) {
    std::u16string text;
    for (; !gbk.empty(); gbk.remove_prefix(firstCharacter(gbk).size()))
        text += unicodeOf(firstCharacter(gbk));
    return text;
}

std::string GBK_HELPER::UnicodeToGB2312(std::u16string_view text) {
    std::string gbk;
    for (const char16_t unit : text) {
        const uint16_t code = g_ushCodeTable()[unit].gbk;
        // The low byte of a code is written first and the high byte after it, if not 0: 0xA1B0
        // gives the bytes B0 A1. A unit without a code becomes '?', except unit 0, which stays a
        // zero byte.
        gbk += code != 0 || unit == 0 ? static_cast<char>(code) : '?';
        if (const auto trail = static_cast<char>(code >> 8)) gbk += trail;
    }
    return gbk;
}

int Gb2312ToUnicode(char16_t* out, const char* gbk, unsigned length) {
    return writeRawText(out, GBK_HELPER::Gb2312ToUnicode(readRawText(gbk, length)));
}

int UnicodeToGB2312(char* out, const char16_t* text, unsigned length) {
    return writeRawText(out, GBK_HELPER::UnicodeToGB2312(readRawText(text, length)));
}

int UTF_8ToGB2312(char* out, const char* utf8, unsigned length) {
    return writeRawText(out, GBK_HELPER::UnicodeToGB2312(toUtf16(readRawText(utf8, length))));
}

int UnicodeToUTF8(char* out, const char16_t* text, unsigned length) {
    return writeRawText(out, toUtf8(readRawText(text, length)));
}

std::u16string Gb2312ToUnicode_Ex(std::string_view gbk) {
    return GBK_HELPER::Gb2312ToUnicode(gbk);
}

std::string UnicodeToGB2312_Ex(std::u16string_view text) {
    return GBK_HELPER::UnicodeToGB2312(text);
}

std::string GB2312ToUTF_8_Ex(std::string_view gbk) {
    return GBK_HELPER::GB2312ToUTF_8(gbk);
}

char16_t UTF_8ToUnicode(std::string_view utf8) {
    // Index 0 of an empty string is its terminator, hence the 0 for an empty text.
    return toUtf16(utf8.substr(0, 3))[0];
}

std::string UnicodeToUTF_8(char16_t unit) {
    return toUtf8({&unit, 1});
}

bool IsGB2312(uint8_t lead, uint8_t trail) {
    return lead >= 0xB0 && lead <= 0xF7 && trail >= 0xA1 && trail <= 0xFE;
}

std::string_view GBKStringCheker(std::string_view gbk) {
    std::size_t end = 0;
    while (end < gbk.size()) {
        const std::size_t size = GBK_HELPER::firstCharacter(gbk.substr(end)).size();
        // A lead byte that comes back as a character of one byte has no trail byte.
        if (size == 1 && IsGBKHeadByte(gbk[end])) break;
        end += size;
    }
    return gbk.substr(0, end);
}

bool InitCodeTableFromeFile(const std::string& path) {
    const std::string bytes = files::read(path).value_or("");
    // Checked before the table is touched. A missing file counts as empty and fails here too.
    if (bytes.size() != sizeof(GBK_HELPER::CodeTable)) return false;

    auto next = bytes.begin();
    const auto readValue = [&next] {
        const uint8_t low = *next++, high = *next++;
        return static_cast<uint16_t>(low | high << 8);
    };
    // A braced list is evaluated from left to right, so the values are read in the file's order.
    // The bytes 34 12 give 0x1234.
    for (GBK_HELPER::Codes& codes : GBK_HELPER::g_ushCodeTable()) codes = {readValue(), readValue()};
    return true;
}

G_CodeConverter* G_CodeConverter::getInstance() {
    static G_CodeConverter instance;
    return &instance;
}

std::u16string G_CodeConverter::utf8ToUnicode(std::string_view utf8) const {
    return toUtf16(utf8);
}

std::string G_CodeConverter::unicodeToUtf8(std::u16string_view text) const {
    return toUtf8(text);
}
