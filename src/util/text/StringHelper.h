#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Text;
}

/// Measures texts as they are rendered, and cuts them to fit. Widths are in design units.
class StringHelper {
public:
    /// 0 for an empty text, and for one that cannot be rendered.
    static int getStringWidth_UTF8(std::string_view text, int fontSize, const std::string& fontName);
    static int getStringWidth_UTF16(std::u16string_view text, int fontSize, const std::string& fontName);

    /// The text up to its first sequence that is not UTF-8.
    static std::string_view validStart(std::string_view text);
    /// Converts the valid start.
    static std::u16string UTF8ToUTF16(std::string_view text);
    /// The longest start of whole characters in at most `bytes` bytes; a byte that starts no character
    /// counts as one.
    static std::string_view clipBytes(std::string_view text, std::size_t bytes);

    /// The text if it fits, else the characters that do and then the suffix, for which no room is kept.
    /// A text of one UTF-16 unit is never cut.
    static std::string strWidthFix_UTF8(std::string_view text, int maxWidth, std::string_view suffix,
                                        int fontSize, const std::string& fontName);

    /// A name as a label shows it: only its Chinese and Latin characters and, if there is a label, no more
    /// of them than take the room of `hanziCount` Han characters in its font, followed by "...".
    static std::string clipStringByHanziNumber(std::string_view text, const engine::Text* label,
                                               int hanziCount);

    /// The parts between the dots, without the empty ones.
    static std::vector<std::string> StringToVersion(std::string_view version);

    // What no screen uses. These are in legacy/.

    /// Keeps `maxCount` units, of which one beyond Latin-1 counts as two, and marks a cut with "...".
    static std::string trunceNickName(std::string_view name, int maxCount);
    /// Only a delimiter's first byte is dropped, and splitting stops at a part that would be empty.
    static std::vector<std::string> split(std::string_view text, std::string_view delimiter);

    static int getStringWidth_GB2312(std::string_view gbk, int fontSize, const std::string& fontName);
    /// Cuts to `maxWidth` bytes or, keeping room for the suffix, to that rendered width.
    static std::string strWidthFix_GB2312(std::string_view gbk, int maxWidth, std::string_view suffix,
                                          int fontSize, const std::string& fontName, bool byBytes);
    /// The same cut, given in UTF-8.
    static std::string strWidthFix_GB2312_UTF8(std::string_view gbk, int maxWidth, std::string_view suffix,
                                               int fontSize, const std::string& fontName, bool byBytes);
};
