// The unpacker of the resource package. An input is a zip archive.

#include <filesystem>

#include "Fuzz.h"
#include "engine/io/Files.h"
#include "support/TempFolder.h"
#include "util/Utils.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const TempFolder folder;
    const std::string archive = folder.path() + "ResUpdate.zip";
    const std::string unpacked = folder.path() + "Resources/";
    engine::files::write(archive, FuzzInput(data, size).rest());

    // The result is not looked at, because the rules below hold for an archive that fails halfway
    // as well.
    Utils::unCompressFile(archive, unpacked);
    // The walk starts at the parent folder, so an entry such as "../x" that landed beside the
    // archive would be seen.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder.path())) {
        const std::string path = entry.path().string();
        // The added slash lets the folder "Resources" itself match, while "Resources2" does not.
        check(path == archive || (path + "/").starts_with(unpacked),
              "nothing is unpacked outside the folder");
        check(!entry.is_symlink(), "an entry is unpacked as a file or a folder");
    }
    return 0;
}
