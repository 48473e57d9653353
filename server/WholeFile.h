#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace practice {

/// Writes the file whole or not at all: a new file beside it, then a rename. False when it could not.
inline bool writeWholeFile(const std::filesystem::path& file, const std::string& content) {
    std::filesystem::path temporary = file;
    temporary += ".new";
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << content;
    out.close();
    std::error_code error;
    if (out) std::filesystem::rename(temporary, file, error);
    return out && !error;
}

}  // namespace practice
