// The preset-deal file of the game against the computer. An input is its text.

#include "Fuzz.h"
#include "bridge/server/CConfigHelper.h"
#include "engine/io/Files.h"
#include "rules/Ranges.h"
#include "support/TempFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const TempFolder folder;
    const std::string path = folder.path() + "Config.xml";
    // Each input overwrites the same file, since the folder is static.
    engine::files::write(path, FuzzInput(data, size).rest());

    CConfigHelper& helper = *CConfigHelper::Get();
    helper.parseXml(path);
    // The pointer is null when there is no configuration, and each hand must then be empty.
    // Otherwise a hand has as many cards as its seat has pieces, even where a piece gives no card.
    const CConfigHelper::ConfigInfo* config = helper.getConfigInfo();
    for (const SeatId seat : kSeats) {
        const CardList hand = helper.getPresetHand(seat);
        check(hand.size() == (config ? config->players[seat].size() : 0), "a hand has a card for each piece");
        check(std::ranges::all_of(hand, isCardOrNone), "a hand holds cards or none");
    }
    return 0;
}
