#pragma once

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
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

/// Hands the JSON of a file that the server keeps to `read`. A file that is not there gives nothing to read.
/// One that cannot be read, or in which `read` finds what it does not expect, throws std::runtime_error and
/// is left as it is, so that nothing in it is lost.
inline void readJsonFile(const std::filesystem::path& file, auto&& read) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (!std::filesystem::exists(file)) return;
        throw std::runtime_error("cannot read " + file.string());
    }
    try {
        read(nlohmann::json::parse(in));
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(file.string() + " is damaged, and was left as it is: " + error.what());
    }
}

}  // namespace practice
