// The update description that the server sends. An input is its text.

#include "Fuzz.h"
#include "core/ManageMsg.h"
#include "engine/io/Files.h"
#include "net/update/CUpdateGameHelper.h"
#include "support/TempFolder.h"
#include "util/Utils.h"

namespace {

void start() {
    static const TempFolder data;
    engine::files::setWritablePath(data.path());
    // With an archive waiting, no description can start a download.
    engine::files::write(Utils::getWritableDir() + "ResUpdate.zip", "");
}

// Reduces a comparison to -1, 0 or 1, as 7 gives 1 - 0 = 1. Two comparisons can then be opposite
// without having the same magnitude.
int sign(int number) {
    return (number > 0) - (number < 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    [[maybe_unused]] static const bool started = (start(), true);
    const std::string path = Utils::getWritableDir() + CUpdateGameHelper::kDescription;
    engine::files::write(path, FuzzInput(data, size).rest());

    CUpdateGameHelper& helper = *CUpdateGameHelper::Get();
    // The helper is one object for all inputs, so both flags are cleared first. Otherwise a flag
    // set by an earlier description could decide the check below.
    helper.setisForceUpdate(false);
    helper.setisDecidingUpdate(false);
    helper.parseXml(path);
    check(!helper.getisForceUpdate() || helper.getisDecidingUpdate(),
          "an update that must be is one to decide");
    if (const UpdateInfo* info = helper.getUpdateInfo()) {
        helper.getUpdateUrl();
        const Version oldest(info->miniVersion), newest(info->currVersion);
        // Swapping the two versions must flip the sign, and equal versions give 0 both ways.
        check(sign(oldest.compare(newest)) == -sign(newest.compare(oldest)), "versions are ordered");
        check(oldest.compare(oldest) == 0, "a version is its own equal");
    }
    // ManageMsg is shared between inputs too, so nothing is left in it for the next one.
    ManageMsg::Get()->removeMsgAll();
    return 0;
}
