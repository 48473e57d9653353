#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace engine::files {

/// A file that is written piece by piece beside its path, and takes that path only once it is whole.
/// One that is not committed leaves nothing behind.
class StagedFile {
public:
    /// The process's mask applies to the permissions.
    StagedFile(std::string path, mode_t permissions);
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    // Each is false, with the reason in `errno`, when the file cannot be written.
    bool append(std::string_view bytes);
    bool commit();

private:
    std::string m_path;
    std::string m_temporary;  // empty while there is no such file
    std::FILE* m_file = nullptr;
};

}  // namespace engine::files
