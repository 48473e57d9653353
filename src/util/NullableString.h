#pragma once

#include <string>
#include <utility>

/// A parameter that takes a string or a C string. A null pointer stands for the empty string.
struct NullableString : std::string {
    NullableString(const char* text) : std::string(text ? text : "") {}
    NullableString(std::string text) : std::string(std::move(text)) {}
};
