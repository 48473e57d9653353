/*
 * Measures, cuts and filters text for display. Widths come from the engine's font, and UTF-16 text
 * is turned into UTF-8 to be measured. Functions that decode characters first cut the text at its
 * first invalid byte with `validStart`, while `clipBytes` judges lengths by lead bytes alone.
 */
#include "util/text/StringHelper.h"

#include <utf8.h>

#include <algorithm>

#include "engine/base/Utf8.h"
#include "engine/widgets/Text.h"
#include "util/Utils.h"

using namespace engine;

namespace {

struct UnitRange {
    char16_t first;
    char16_t last;
};

constexpr UnitRange kChineseAndLatin[] = {
    {0x0000, 0x0100},  // Latin
    {0x2E80, 0x2EFF},  // radicals
    {0x3000, 0x303F},  // punctuation
    {0x31C0, 0x31EF},  // strokes
    {0x3200, 0x33FF},  // enclosed and squared signs
    {0x3400, 0x4DBF},  // rare Han characters
    {0x4E00, 0x9FBF},  // Han characters
    {0xF900, 0xFAFF},  // their compatibility forms
    {0xFE30, 0xFE4F},  // vertical punctuation
};

// Tests single UTF-16 units. Surrogates lie in none of the ranges, so characters stored as a pair,
// such as emoji, lose both halves.
bool isForeign(char16_t unit) {
    return std::ranges::none_of(
        kChineseAndLatin, [unit](UnitRange range) { return unit >= range.first && unit <= range.last; });
}

}  // namespace

int StringHelper::getStringWidth_UTF8(std::string_view text, int fontSize, const std::string& fontName) {
    return static_cast<int>(Font{fontName, fontSize}.widthOf(text));
}

int StringHelper::getStringWidth_UTF16(std::u16string_view text, int fontSize, const std::string& fontName) {
    return getStringWidth_UTF8(toUtf8(text), fontSize, fontName);
}

std::string_view StringHelper::validStart(std::string_view text) {
    return {text.begin(), utf8::find_invalid(text.begin(), text.end())};
}

std::u16string StringHelper::UTF8ToUTF16(std::string_view text) {
    return toUtf16(validStart(text));
}

// Keeps whole characters within the byte limit: "a啊" cut to 3 bytes gives "a", as the second
// character would need bytes 2 to 4. Stray continuation bytes count as one.
std::string_view StringHelper::clipBytes(std::string_view text, std::size_t bytes) {
    std::size_t kept = 0;
    while (kept < text.size()) {
        // The length of the character from its first byte.
        const auto lead = static_cast<unsigned char>(text[kept]);
        const std::size_t length = lead >= 0xF8   ? 1
                                   : lead >= 0xF0 ? 4
                                   : lead >= 0xE0 ? 3
                                   : lead >= 0xC0 ? 2
                                                  : 1;
        if (kept + length > bytes) break;
        kept += length;
    }
    // A character broken off at the end can push `kept` past the text; `substr` stops at the real
    // end.
    return text.substr(0, kept);
}

std::string StringHelper::strWidthFix_UTF8(std::string_view text, int maxWidth, std::string_view suffix,
                                           int fontSize, const std::string& fontName) {
    // Text that fits is returned untouched, even if it is not valid UTF-8.
    if (getStringWidth_UTF8(text, fontSize, fontName) <= maxWidth) return std::string(text);
    text = validStart(text);
    // A single character is never replaced by the suffix, however narrow the space.
    if (toUtf16(text).size() <= 1) return std::string(text);

    std::string kept;
    int width = 0;
    for (const char32_t code : toCodePoints(text)) {
        const std::string character = toUtf8({&code, 1});
        width += getStringWidth_UTF8(character, fontSize, fontName);
        // The suffix comes on top of `maxWidth`. With 100 and characters 28 wide, three make 84,
        // the fourth would make 112, so three and the suffix remain.
        if (width > maxWidth) return kept.append(suffix);
        kept += character;
    }
    // Reached when the characters fit one by one although the whole text measured wider; no suffix
    // is added.
    return kept;
}

std::string StringHelper::clipStringByHanziNumber(std::string_view text, const Text* label, int hanziCount) {
    std::u16string units = UTF8ToUTF16(text);
    std::erase_if(units, isForeign);
    // Without a label there is no font to measure with, so the text is filtered but not shortened.
    if (!label) return toUtf8(units);

    const Font& font = label->getFont();
    // Takes a Han character to be as wide as the font size: five at size 28 allow 140.
    return strWidthFix_UTF8(toUtf8(units), font.size * hanziCount, "...", font.size, font.name);
}

// The parts stay strings; compared as text, "10" would sort before "9".
std::vector<std::string> StringHelper::StringToVersion(std::string_view version) {
    std::vector<std::string> parts;
    Utils::splitString(parts, version, ".");
    return parts;
}
