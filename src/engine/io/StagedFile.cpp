#include "engine/io/StagedFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace engine::files {

// Not `mkstemp`, which would make the file private whatever was asked for.
StagedFile::StagedFile(std::string path, mode_t permissions) : m_path(std::move(path)) {
    for (int number = 0; m_temporary.empty(); ++number) {
        const std::string name = m_path + kTemporaryMark + std::to_string(number);
        const int descriptor = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, permissions);
        if (descriptor < 0 && errno == EEXIST) continue;
        if (descriptor < 0) return;
        m_temporary = name;
        m_file = ::fdopen(descriptor, "wb");
        if (!m_file) ::close(descriptor);
    }
}

StagedFile::~StagedFile() {
    if (m_file) std::fclose(m_file);
    if (!m_temporary.empty()) ::unlink(m_temporary.c_str());
}

bool StagedFile::append(std::string_view bytes) {
    return m_file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, m_file) == 1);
}

bool StagedFile::commit() {
    if (!m_file || std::ferror(m_file) || std::fflush(m_file) != 0 || ::fsync(::fileno(m_file)) != 0)
        return false;
    if (std::fclose(std::exchange(m_file, nullptr)) != 0) return false;
    if (std::rename(m_temporary.c_str(), m_path.c_str()) != 0) return false;
    m_temporary.clear();
    return true;
}

}  // namespace engine::files
