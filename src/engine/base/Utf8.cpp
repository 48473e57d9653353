/*
 * Converts text so that the unchecked library calls only ever meet well-formed input. UTF-16
 * output is made from UTF-8 that has first been through code points and back, and both toUtf8
 * overloads end in the same check of each code point.
 */
#include "engine/base/Utf8.h"

#include <utf8.h>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isLeadSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isTrailSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

std::u32string toCodePoints(std::string_view utf8) {
    std::u32string codePoints;
    for (auto next = utf8.begin(); next != utf8.end();) {
        const auto invalid = utf8::find_invalid(next, utf8.end());
        utf8::unchecked::utf8to32(next, invalid, std::back_inserter(codePoints));
        if (invalid == utf8.end()) break;
        codePoints += kReplacement;
        // Skips one byte only, so a good character right after a bad byte survives; a three-byte
        // sequence cut to two bytes gives two replacements.
        next = invalid + 1;
    }
    return codePoints;
}

std::u16string toUtf16(std::string_view utf8) {
    const std::string valid = toUtf8(toCodePoints(utf8));
    std::u16string units;
    utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
    return units;
}

std::string toUtf8(std::u32string_view codePoints) {
    std::string bytes;
    for (const char32_t code : codePoints) {
        const bool valid = code <= 0x10FFFF && !isLeadSurrogate(code) && !isTrailSurrogate(code);
        utf8::unchecked::append(valid ? code : kReplacement, std::back_inserter(bytes));
    }
    return bytes;
}

std::string toUtf8(std::u16string_view utf16) {
    std::u32string codePoints;
    for (const char16_t unit : utf16) {
        if (isTrailSurrogate(unit) && !codePoints.empty() && isLeadSurrogate(codePoints.back())) {
            // D83D DE00 becomes 0x10000 + 0xF400 + 0x200 = 0x1F600. An unpaired surrogate stays as
            // it is here and is replaced in the final toUtf8.
            codePoints.back() = 0x10000 + ((codePoints.back() - 0xD800) << 10) + (unit - 0xDC00);
        } else {
            codePoints += unit;
        }
    }
    return toUtf8(codePoints);
}

}  // namespace engine
