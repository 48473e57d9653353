// The members of StringHelper that cut by counting, not by measuring.

#include "engine/base/Utf8.h"
#include "util/text/StringHelper.h"

std::string StringHelper::trunceNickName(std::string_view name, int maxCount) {
    constexpr char16_t kLastLatin1 = 0xFF, kLastSingleUnit = 0xFFFF;
    constexpr int kWide = 2;

    std::u32string kept;
    int count = 0;
    for (const char32_t code : engine::toCodePoints(validStart(name))) {
        // The two units of a surrogate pair stay or go together.
        count += code <= kLastLatin1 ? 1 : code <= kLastSingleUnit ? kWide : 2 * kWide;
        if (count > maxCount) return engine::toUtf8(kept) + "...";
        kept += code;
    }
    return engine::toUtf8(kept);
}

std::vector<std::string> StringHelper::split(std::string_view text, std::string_view delimiter) {
    std::vector<std::string> parts;
    for (auto at = text.find(delimiter); at > 0 && at != text.npos; at = text.find(delimiter)) {
        parts.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    if (!text.empty()) parts.emplace_back(text);
    return parts;
}
