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

    /// Whether the name is one that a file has until it is committed. A process that is killed leaves it.
    static bool isTemporary(std::string_view name) { return name.find(kTemporaryMark) != name.npos; }

private:
    static constexpr const char* kTemporaryMark = ".tmp-";

    std::string m_path;
    std::string m_temporary;  // empty while there is no such file
    std::FILE* m_file = nullptr;
};

}  // namespace engine::files
