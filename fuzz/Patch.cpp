// The patch applier. An input that starts like a patch is one. Chance does not get past bzip2, so any other
// input describes a patch: the number of steps and the length of the diff block in a byte each, the size of
// the new file as in the header, and the three blocks, not compressed.

#include <fstream>
#include <utility>

#include "Fuzz.h"
#include "net/update/DeltaPatch.h"
#include "support/PatchFile.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kNumberSize = 8;
constexpr std::size_t kNewSizeOffset = 24;

std::string patchFrom(FuzzInput input) {
    if (input.rest().starts_with("BSDIFF")) return std::string(input.rest());
    const std::size_t stepCount = input.takeByte();
    const std::size_t diffLength = input.takeByte();
    const std::string_view newSize = input.take(kNumberSize);
    const std::string steps(input.take(stepCount * 3 * kNumberSize));
    const std::string diff(input.take(diffLength));
    return patch::file(0, steps, diff, std::string(input.rest()))
        .replace(kNewSizeOffset, newSize.size(), newSize);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string patchFile = patchFrom({data, size});
    const TempFolder folder;
    const std::string oldPath = folder.path() + "old";
    const std::string newPath = folder.path() + "new";
    const std::string patchPath = folder.path() + "patch";
    std::ofstream(oldPath) << "the forty bytes of the installed package";
    std::ofstream(patchPath) << patchFile;

    if (applyDeltaPatch(oldPath, newPath, patchPath) == PATCH_OK) {
        check(std::cmp_equal(fs::file_size(newPath), compute_value(&patchFile[kNewSizeOffset]).value()),
              "the new file has the size that the header gives");
        fs::remove(newPath);
    }
    check(std::distance(fs::directory_iterator(folder.path()), {}) == 2, "nothing else is left behind");
    return 0;
}
