/*
 * Converts GBK to UTF-8 through a table of 65536 entries that serves both directions. The table is
 * built once, on first use, from iconv. Conversion then walks the text from its start, taking one
 * or two bytes at a time, and looks up the pairs.
 */
#include "util/text/Gbk.h"

#include <iconv.h>

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "util/text/RawText.h"

namespace {

constexpr uint16_t kAsciiEnd = 0x80;
constexpr char16_t kReplacement = 0xFFFD;

// Reading past the end gives 0, which is no valid trail byte, so a lead byte at the end counts as
// a single byte.
uint8_t byteAt(std::string_view text, std::size_t index) {
    return index < text.size() ? static_cast<uint8_t>(text[index]) : 0;
}

// The bytes D6 D0 become 0xD0D6, with the lead byte low as the table expects.
uint16_t littleEndian(std::string_view bytes) {
    return static_cast<uint16_t>(byteAt(bytes, 0) | byteAt(bytes, 1) << 8);
}

/// 0 for a code that the code page leaves unassigned.
char16_t convert(iconv_t toUtf16, uint8_t lead, uint8_t trail) {
    char gbk[] = {static_cast<char>(lead), static_cast<char>(trail)}, unit[2] = {};
    char *in = gbk, *out = unit;
    std::size_t inLeft = sizeof gbk, outLeft = sizeof unit;
    return iconv(toUtf16, &in, &inLeft, &out, &outLeft) == 0 ? littleEndian({unit, sizeof unit}) : 0;
}

void addTwoByteCharacters(GBK_HELPER::CodeTable& table) {
    const iconv_t toUtf16 = iconv_open("UTF-16LE", "GBK");
    // iconv's own value for a failure.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    if (toUtf16 == reinterpret_cast<iconv_t>(-1)) return engine::logError("the C library cannot convert GBK");

    for (std::size_t code = 0; code < table.size(); ++code) {
        const auto lead = static_cast<uint8_t>(code), trail = static_cast<uint8_t>(code >> 8);
        const char16_t unicode = IsGBK(lead, trail) ? convert(toUtf16, lead, trail) : 0;
        if (unicode == 0) continue;
        table[code].unicode = unicode;
        // Fills the opposite direction, in the entry of the Unicode value. If two codes share one
        // value, the later code stays.
        table[unicode].gbk = static_cast<uint16_t>(code);
    }
    iconv_close(toUtf16);
}

}  // namespace

GBK_HELPER::CodeTable& GBK_HELPER::g_ushCodeTable() {
    // Initialised once even with several threads, and never freed, so it can still be used during
    // exit.
    static CodeTable& table = []() -> CodeTable& {
        auto& codes = *new CodeTable{};
        for (uint16_t ascii = 0; ascii < kAsciiEnd; ++ascii) codes[ascii] = {ascii, ascii};
        addTwoByteCharacters(codes);
        return codes;
    }();
    return table;
}

std::string GBK_HELPER::GB2312ToUTF_8(std::string_view gbk) {
    std::string utf8;
    while (!gbk.empty()) {
        const std::string_view character = firstCharacter(gbk);
        if (character.size() == 1) {
            utf8 += character;
        } else {
            utf8 += engine::toUtf8(std::u16string{unicodeOf(character)});
        }
        gbk.remove_prefix(character.size());
    }
    return utf8;
}

std::string_view GBK_HELPER::firstCharacter(std::string_view gbk) {
    return gbk.substr(0, IsGBK(byteAt(gbk, 0), byteAt(gbk, 1)) ? 2 : 1);
}

char16_t GBK_HELPER::unicodeOf(std::string_view character) {
    const uint16_t code = littleEndian(character);
    const char16_t unicode = g_ushCodeTable()[code].unicode;
    // Code 0 is the NUL character, whose value really is 0; for other codes 0 means unassigned.
    return unicode != 0 || code == 0 ? unicode : kReplacement;
}

bool IsGBKHeadByte(uint8_t byte) {
    return byte >= 0x81 && byte <= 0xFE;
}

// Trail bytes overlap ASCII: 0x41 may be "A" or half a character, so a text cannot be entered in
// the middle.
bool IsGBK(uint8_t lead, uint8_t trail) {
    return IsGBKHeadByte(lead) && trail >= 0x40 && trail <= 0xFE && trail != 0x7F;
}

int GB2312ToUTF_8(char* out, const char* gbk, unsigned length) {
    // Converts even when `out` is null, since that is how the needed size is found.
    return writeRawText(out, GBK_HELPER::GB2312ToUTF_8(readRawText(gbk, length)));
}
