// The index of saved deals, a property list. An input is the file.

#include <filesystem>

#include "Fuzz.h"
#include "bridge/records/SavedDeals.h"
#include "engine/io/Files.h"
#include "support/TempFolder.h"
#include "util/Utils.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

const ValueMap kNewEntry = {{"TIME", 1767225600}, {"MY_UIN", 10001}, {"MY_PLATFORM", 1}};
constexpr const char* kNewName = "2026-01-01_00-00-00_sirelEX.che";

// The folder is static because the writable path points into it for as long as the process runs.
void start() {
    static const TempFolder data;
    files::setWritablePath(data.path());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // The comma expression calls start() and yields true, so the static's initialisation runs it
    // once, at the first input.
    [[maybe_unused]] static const bool started = (start(), true);
    const std::string folder = Utils::getWritableDir();
    const std::string path = folder + "fupanSaveInfo";
    const std::string_view file = FuzzInput(data, size).rest();
    files::write(path, file);

    // This direct reading is the reference that the answers of SavedDeals are compared with.
    const PropertyList list = readPropertyList(path);
    check(list.status != PropertyList::Status::Absent, "a file is there");
    check(list.status == PropertyList::Status::Ok || list.entries.empty(), "damage gives no entries");
    check(SavedDeals::getQiPuInfo(false) == list.entries, "the index is the list");

    // A deal added keeps every other, and a damaged index is put aside whole.
    check(SavedDeals::addQiPuInfo(kNewEntry, kNewName, false), "a deal can be added");
    ValueMap expected = list.entries;
    // Assignment by key replaces an entry the input already has under this name, so a duplicate
    // still gives the right expectation.
    expected[kNewName] = kNewEntry;
    check(SavedDeals::getQiPuInfo(false) == expected, "the index reads back as it was written");
    if (list.status == PropertyList::Status::Damaged)
        check(files::read(path + ".damaged-0") == file, "the damaged index is put aside whole");

    // The folder outlives this input. A ".damaged-0" left in it would hold an earlier input's
    // bytes, and the comparison above would read those.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
    return 0;
}
