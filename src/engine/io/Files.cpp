/*
 * Turns resource names into paths and does the app's file work, telling of failure by return value
 * or in the log. The folders and the set of missing names live in one shared state without a lock,
 * so its use must not overlap a change. Reading resolves its name through `fullPath`, while
 * `write` and the folder calls take their path as given.
 */
#include "engine/io/Files.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/io/StagedFile.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

struct State {
    std::string writablePath;
    std::string externalStoragePath;
    std::vector<std::string> searchPaths;
    std::set<std::string> missing;
};

// Never destroyed: singletons may still save their data while the process exits.
State& state() {
    static auto* instance = new State;
    return *instance;
}

std::string asFolder(const std::string& path) {
    if (path.empty()) return path;
    std::error_code ignored;
    // Joining with an empty name adds the slash only where it is absent, so "/data" and "/data/"
    // both give "/data/". `fullPath` relies on it when it appends a name.
    return (fs::absolute(path, ignored) / "").string();
}

bool isFile(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool climbs(const fs::path& name) {
    // Whole path parts are compared: "a/../b.png" climbs, while "a..b.png" does not.
    return std::find(name.begin(), name.end(), "..") != name.end();
}

}  // namespace

void setWritablePath(const std::string& folder) {
    state().writablePath = asFolder(folder);
    if (!createFolder(writablePath())) logError("cannot create the folder ", folder);
}

const std::string& writablePath() {
    return state().writablePath;
}

void setExternalStoragePath(const std::string& folder) {
    state().externalStoragePath = asFolder(folder);
}

const std::string& externalStoragePath() {
    return state().externalStoragePath;
}

void setSearchPaths(const std::vector<std::string>& folders) {
    // Built apart from the state, so that a caller may pass in `searchPaths()` itself.
    std::vector<std::string> paths;
    std::ranges::transform(folders, std::back_inserter(paths), asFolder);
    state().searchPaths = std::move(paths);
}

const std::vector<std::string>& searchPaths() {
    return state().searchPaths;
}

std::string fullPath(const std::string& name) {
    if (name.starts_with('/')) return isFile(name) ? name : "";
    if (climbs(name)) return "";
    for (const std::string& folder : searchPaths()) {
        if (isFile(folder + name)) return folder + name;
    }
    return "";
}

std::optional<std::string> read(const std::string& name) {
    std::FILE* file = std::fopen(fullPath(name).c_str(), "rb");
    if (!file) return std::nullopt;
    std::string content;
    char chunk[16384];
    while (const std::size_t size = std::fread(chunk, 1, sizeof chunk, file)) content.append(chunk, size);
    // `fread` gives 0 at the end and on an error alike, so the error flag is read before closing,
    // and a partial read is not returned.
    const bool failed = std::ferror(file);
    std::fclose(file);
    if (failed) return std::nullopt;
    return content;
}

std::optional<std::string> readResource(const std::string& name) {
    auto content = read(name);
    if (!content) reportMissing(name);
    return content;
}

bool write(const std::string& path, std::string_view content) {
    StagedFile file(path, S_IRUSR | S_IWUSR);
    if (file.append(content) && file.commit()) return true;
    logError("cannot write ", path, ": ", std::strerror(errno));
    return false;
}

bool createFolder(const std::string& path) {
    std::error_code ignored;
    fs::create_directories(path, ignored);
    // Asks the disk instead of using the call's result, which is false for a folder that already
    // existed.
    return fs::is_directory(path, ignored);
}

bool removeFolder(const std::string& path) {
    std::error_code error;
    fs::remove_all(path, error);
    return !error;
}

void reportMissing(const std::string& name, std::string_view reason) {
    // `second` is false for a name already in the set, so a later reason for it is not logged.
    if (state().missing.insert(name).second) logError("resource ", name, ": ", reason);
}

const std::set<std::string>& missingResources() {
    return state().missing;
}

}  // namespace engine::files
