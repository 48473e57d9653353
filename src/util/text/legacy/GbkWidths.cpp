// The members of StringHelper and ChatStringAnalyze that measure and cut GBK text.

#include "util/text/ChatStringAnalyze.h"
#include "util/text/Gbk.h"
#include "util/text/StringHelper.h"

namespace {

// Sizes 0 to 127 are cached; a character of another size is measured at every call.
constexpr int kCachedSizes = 128;
constexpr int kAsciiEnd = 0x80;
constexpr int kHanOverlap = 4;

// By font size; 0 until measured.
int charenWidthBufferMap[kCachedSizes][kAsciiEnd];
// One width per size is enough here, as Han characters are taken to be equally wide.
int charcnWidthBufferList[kCachedSizes];

/// Signs and foreign letters, which unlike Han characters differ in width.
bool isSymbolLead(uint8_t lead) {
    return lead >= 0xA1 && lead <= 0xA9;
}

}  // namespace

int StringHelper::getStringWidth_GB2312(std::string_view gbk, int fontSize, const std::string& fontName) {
    return getStringWidth_UTF8(GBK_HELPER::GB2312ToUTF_8(gbk), fontSize, fontName);
}

std::string StringHelper::strWidthFix_GB2312(std::string_view gbk, int maxWidth, std::string_view suffix,
                                             int fontSize, const std::string& fontName, bool byBytes) {
    const auto widthOf = [&](std::string_view text) {
        return byBytes ? static_cast<int>(text.size()) : getStringWidth_GB2312(text, fontSize, fontName);
    };
    // A text of one character is returned whole, however wide it is.
    if (GBK_HELPER::firstCharacter(gbk) == gbk || widthOf(gbk) <= maxWidth) return std::string(gbk);

    std::string kept;
    // In bytes the suffix comes on top of the limit: three characters of two bytes, cut to 4 with
    // "...", give 4 + 3 = 7 bytes.
    int width = byBytes ? 0 : widthOf(suffix);
    while (kept.size() < gbk.size()) {
        const std::string_view character = GBK_HELPER::firstCharacter(gbk.substr(kept.size()));
        width += widthOf(character);
        if (width > maxWidth) return kept.append(suffix);
        kept += character;
    }
    // Reached when the characters fit one by one although the text as a whole measured wider; no
    // suffix is added then.
    return kept;
}

std::string StringHelper::strWidthFix_GB2312_UTF8(std::string_view gbk, int maxWidth, std::string_view suffix,
                                                  int fontSize, const std::string& fontName, bool byBytes) {
    return GBK_HELPER::GB2312ToUTF_8(strWidthFix_GB2312(gbk, maxWidth, suffix, fontSize, fontName, byBytes));
}

int ChatStringAnalyze::getCharWidth(std::string_view gbk, int fontSize) {
    const int width =
        StringHelper::getStringWidth_GB2312(GBK_HELPER::firstCharacter(gbk), fontSize, kShownFont);
    // A character that cannot be rendered still takes room, as wide as the font size.
    return width > 0 ? width : fontSize;
}

int ChatStringAnalyze::getGBKCharWidth(std::string_view gbk, int fontSize) {
    if (gbk.empty()) return 0;
    const uint8_t lead = gbk.front();
    const bool isHan = GBK_HELPER::firstCharacter(gbk).size() == 2 && !isSymbolLead(lead);
    const auto measure = [&] { return getCharWidth(gbk, fontSize) - (isHan ? kHanOverlap : 0); };
    // Besides odd sizes, this keeps symbols and lone lead bytes out of the caches: their widths
    // differ, and a lead from 0x80 on would be past the end of the ASCII row.
    if (fontSize < 0 || fontSize >= kCachedSizes || (lead >= kAsciiEnd && !isHan)) return measure();

    int& width = isHan ? charcnWidthBufferList[fontSize] : charenWidthBufferMap[fontSize][lead];
    // The caches have no key for the font, which works because getCharWidth measures in kShownFont
    // alone. A width that comes out as 0 is measured again next time.
    if (width == 0) width = measure();
    return width;
}

int ChatStringAnalyze::getGBKStringWidth(std::string_view gbk, int fontSize) {
    int width = 0;
    // A lone lead byte at the end also steps by 2, which takes the index past the size and ends
    // the loop.
    for (std::size_t at = 0; at < gbk.size(); at += static_cast<uint8_t>(gbk[at]) < kAsciiEnd ? 1 : 2) {
        width += getGBKCharWidth(gbk.substr(at), fontSize);
    }
    return width;
}
