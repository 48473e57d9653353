#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// Walks a zip archive entry by entry. The first failure is logged and ends the walk:
///
///     ZipReader zip(path);
///     while (zip.nextEntry()) {
///         for (std::string_view chunk; !(chunk = zip.readChunk()).empty();) use(zip.entryName(), chunk);
///     }
///     return zip.failure() == ZipReader::Failure::None;
class ZipReader {
public:
    enum class Failure {
        None,
        Archive,   // no such file, or no zip archive
        Header,    // an entry's header cannot be read
        Data,      // an entry's data cannot be unpacked
        Checksum,  // an entry's data is not what was packed
    };

    /// Opens the archive that the name stands for (see files::fullPath).
    explicit ZipReader(const std::string& name);

    /// Moves to the first entry, then to each next one. False after the last, and after a failure.
    bool nextEntry();
    /// As stored: a folder's name ends with a slash, and a hostile one may be absolute or hold "..".
    const std::string& entryName() const { return m_entryName; }
    /// The next few kilobytes of the entry, valid until the next call. Empty at the entry's end, where its
    /// checksum is verified, and after a failure.
    std::string_view readChunk();

    Failure failure() const { return m_failure; }

private:
    bool openEntry();
    void finishEntry();
    void fail(Failure failure, std::string_view reason);

    std::string m_name;
    std::unique_ptr<void, int (*)(void*)> m_archive;
    Failure m_failure = Failure::None;
    std::uint64_t m_entryCount = 0;
    std::uint64_t m_entriesVisited = 0;

    std::string m_entryName;
    bool m_entryIsOpen = false;
    std::uint64_t m_bytesLeft = 0;
    char m_chunk[8192];
};

}  // namespace engine
