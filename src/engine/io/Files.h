#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

/// Files, and the search for resources by name. Nothing here throws. Folder paths end with a slash.
namespace engine::files {

/// Where the app may write. The host sets it before launch; the folder is created.
void setWritablePath(const std::string& folder);
const std::string& writablePath();

/// Shared storage, on a device that has it; otherwise empty.
void setExternalStoragePath(const std::string& folder);
const std::string& externalStoragePath();

/// The folders that hold resources; the first one that has a name wins.
void setSearchPaths(const std::vector<std::string>& folders);
const std::vector<std::string>& searchPaths();

/// The file that a name stands for, or "" when there is none. An absolute path stands for itself.
/// Any other name is looked for in the search paths, and cannot leave them through "..".
std::string fullPath(const std::string& name);
inline bool exists(const std::string& name) {
    return !fullPath(name).empty();
}

/// The whole content of the file that the name stands for.
std::optional<std::string> read(const std::string& name);
/// As `read`, for a file that ought to be there: its absence is reported with `reportMissing`.
std::optional<std::string> readResource(const std::string& name);

/// Writes through a temporary file and a rename: the path holds the old content or all of the new.
bool write(const std::string& path, std::string_view content);

/// Creates the folder and its parents; true when it is there afterwards.
bool createFolder(const std::string& path);
/// Removes the folder with all it holds; true when it is gone afterwards.
bool removeFolder(const std::string& path);

/// Logs, once for each name, a resource that was asked for and is absent or unusable.
void reportMissing(const std::string& name, std::string_view reason = "not found");
const std::set<std::string>& missingResources();

}  // namespace engine::files
