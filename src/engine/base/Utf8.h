#pragma once

#include <string>
#include <string_view>

// Conversions that accept any input: what is not well formed becomes U+FFFD.
namespace engine {

std::u32string toCodePoints(std::string_view utf8);
std::u16string toUtf16(std::string_view utf8);
std::string toUtf8(std::u32string_view codePoints);
std::string toUtf8(std::u16string_view utf16);

}  // namespace engine
