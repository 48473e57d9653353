#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

/// A new empty folder, removed with all it holds when this object goes.
class TempFolder {
public:
    TempFolder() : m_path((std::filesystem::temp_directory_path() / "duoduo-XXXXXX").string()) {
        if (!mkdtemp(m_path.data())) throw std::runtime_error("cannot create " + m_path);
        m_path += '/';
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    /// Ends with a slash.
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};
