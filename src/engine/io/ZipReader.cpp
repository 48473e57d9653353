#include "engine/io/ZipReader.h"

#include <minizip/unzip.h>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace engine {

ZipReader::ZipReader(const std::string& name)
    : m_name(name), m_archive(unzOpen64(files::fullPath(name).c_str()), unzClose) {
    unz_global_info64 info{};
    if (m_archive && unzGetGlobalInfo64(m_archive.get(), &info) == UNZ_OK) {
        m_entryCount = info.number_entry;
    } else {
        fail(Failure::Archive, "cannot be opened");
    }
}

bool ZipReader::nextEntry() {
    m_entryIsOpen = false;
    m_entryName.clear();
    if (m_failure != Failure::None || m_entriesVisited == m_entryCount) return false;

    const auto move = m_entriesVisited++ == 0 ? unzGoToFirstFile : unzGoToNextFile;
    m_entryIsOpen = move(m_archive.get()) == UNZ_OK && openEntry();
    if (!m_entryIsOpen) fail(Failure::Header, "an entry's header is damaged");
    return m_entryIsOpen;
}

std::string_view ZipReader::readChunk() {
    if (!m_entryIsOpen) return {};
    if (m_bytesLeft == 0) {
        finishEntry();
        return {};
    }
    const int size = unzReadCurrentFile(m_archive.get(), m_chunk, sizeof m_chunk);
    if (size <= 0) {
        fail(Failure::Data, "an entry's data is damaged");
        return {};
    }
    m_bytesLeft -= size;
    return {m_chunk, static_cast<std::size_t>(size)};
}

bool ZipReader::openEntry() {
    unz_file_info64 info{};
    const auto readHeader = [&] {
        return unzGetCurrentFileInfo64(m_archive.get(), &info, m_entryName.data(), m_entryName.size(),
                                       nullptr, 0, nullptr, 0) == UNZ_OK;
    };
    if (!readHeader()) return false;  // for the length of the name
    m_entryName.resize(info.size_filename);
    m_bytesLeft = info.uncompressed_size;

    // A NUL would make the name that a caller checks differ from the path that it then opens.
    return readHeader() && m_entryName.find('\0') == std::string::npos &&
           unzOpenCurrentFile(m_archive.get()) == UNZ_OK;
}

void ZipReader::finishEntry() {
    m_entryIsOpen = false;
    if (unzCloseCurrentFile(m_archive.get()) != UNZ_OK)
        fail(Failure::Checksum, "an entry's checksum is wrong");
}

void ZipReader::fail(Failure failure, std::string_view reason) {
    m_failure = failure;
    m_entryIsOpen = false;
    logError("zip archive ", m_name, ": ", reason);
}

}  // namespace engine
