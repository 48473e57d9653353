#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Rebuilds a new app package from the installed one and a BSDIFF40 patch, for the updater in the Java half.
// It touches no game state, so any thread may run it.

enum PatchResult {
    PATCH_OK = 0,
    PATCH_FAILED = 1,  ///< the patch is missing or corrupt, or the new file cannot be written
    PATCH_NO_OLD_FILE = 2,
    PATCH_OLD_FILE_CUT_SHORT = 3,
};

/// Every failure is logged, and leaves the new path as it was.
PatchResult applyDeltaPatch(const std::string& oldPath, const std::string& newPath,
                            const std::string& patchPath);
/// The same as a command: its name, and then the three paths.
PatchResult applyDeltaPatch(int argc, const char* const* argv);

/// One of a patch's numbers: eight bytes, little-endian, of which the top bit is the sign and the rest the
/// magnitude. Files stay below 2 GB, so there is none that does not fit 32 bits.
std::optional<int32_t> compute_value(const char* bytes);
