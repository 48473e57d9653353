#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/graphics/Bitmap.h"
#include "engine/io/Files.h"
#include "engine/io/ZipReader.h"
#include "util/CCrypt.h"
#include "util/Utils.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr const char* kDataFolder = ".Taren/ok/";
constexpr std::size_t kLeastFileSize = 4;
constexpr std::size_t kLongestEntryName = 512;

bool isPictureFile(const fs::path& path) {
    std::error_code ignored;
    return !Bitmap::decode(files::read(fs::absolute(path, ignored)).value_or("")).isEmpty();
}

bool staysInside(const std::string& entryName) {
    const fs::path path(entryName);
    return entryName.size() <= kLongestEntryName && entryName.find('\0') == std::string::npos &&
           path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

bool unpackEntry(ZipReader& zip, const fs::path& folder) {
    if (!staysInside(zip.entryName())) return false;
    const fs::path target = folder / zip.entryName();
    if (!files::createFolder(target.parent_path())) return false;
    if (zip.entryName().ends_with('/')) return true;

    std::ofstream file(target, std::ios::binary);
    for (std::string_view chunk; file && !(chunk = zip.readChunk()).empty();) file << chunk;
    file.close();
    return file.good();
}

}  // namespace

std::string Utils::getWritableDir(const NullableString& name) {
    const std::string& external = files::externalStoragePath();
    std::string path = (external.empty() ? files::writablePath() : external) + kDataFolder;
    if (!name.empty()) path += name + "/";
    files::createFolder(path);
    return path;
}

std::string Utils::getUnpackedResDir() {
    return getWritableDir() + "Resources/";
}

std::string Utils::getResPath(const std::string& name) {
    const std::string unpacked = getUnpackedResDir() + name;
    return files::exists(unpacked) ? unpacked : files::fullPath(name);
}

bool Utils::isFileExist(const NullableString& path, bool asImage) {
    std::error_code error;
    const auto size = fs::file_size(path.c_str(), error);
    if (error || ::access(path.c_str(), R_OK) != 0) return false;
    if (size > 0 && (!asImage || isPictureFile(path.c_str()))) return true;
    deleteFile(path);
    return false;
}

bool Utils::deleteFile(const NullableString& path) {
    return ::unlink(path.c_str()) == 0;
}

bool Utils::saveToFile(std::string_view data, const NullableString& path) {
    return data.size() >= kLeastFileSize && !path.empty() && files::write(path, data);
}

bool Utils::readFromFile(std::vector<char>& out, const NullableString& path) {
    const std::string content = files::read(path).value_or("");
    out.assign(content.begin(), content.end());
    return !out.empty();
}

std::vector<std::string> Utils::getFilesInDir(const NullableString& path) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(path.c_str(), error), end; entry != end; entry.increment(error))
        names.push_back(entry->path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

bool Utils::unCompressFile(const NullableString& zip, const NullableString& folder) {
    if (zip.empty() || folder.empty()) return false;
    ZipReader reader(zip);
    while (reader.nextEntry()) {
        if (!unpackEntry(reader, folder.c_str())) return false;
    }
    return reader.failure() == ZipReader::Failure::None;
}

bool Utils::encryptBytes(const std::vector<char>& in, std::vector<char>& out, std::string_view key) {
    std::optional<std::vector<char>> sealed = CCrypt::encryptWhole(in, key);
    if (sealed) out = std::move(*sealed);
    return sealed.has_value();
}

bool Utils::decryptBytes(const std::vector<char>& in, std::vector<char>& out, std::string_view key) {
    std::optional<std::vector<char>> plain = CCrypt::decryptWhole(in, key);
    if (plain) out = std::move(*plain);
    return plain.has_value();
}
