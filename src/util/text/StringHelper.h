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
    static std::u16string UTF8ToUTF16(std::string_view text);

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
};
