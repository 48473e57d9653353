#pragma once

#include "engine/io/Files.h"
#include "rules/Deck.h"
#include "util/Utils.h"

/// The preset-deal file, through which a test chooses the cards of the game against the computer.
namespace presetFile {

inline std::string path() {
    return Utils::getWritableDir("file") + "Config.xml";
}

inline void write(const std::string& elements) {
    engine::files::write(path(), "<SingleGame>\n" + elements + "</SingleGame>\n");
}

/// Each hand is its numbers, with a bar after each.
inline void writeHands(const std::array<std::string, kSeatCount>& hands) {
    std::string elements = "<IsEffect>1</IsEffect>\n";
    for (const SeatId seat : kSeats) {
        const std::string name = "Player" + std::to_string(seat + 1);
        elements += "<" + name + ">" + hands[seat] + "</" + name + ">\n";
    }
    write(elements);
}

inline void writeDeal(const Deal& deal) {
    std::array<std::string, kSeatCount> hands;
    for (const SeatId seat : kSeats) {
        for (const CardByte card : deal[seat]) hands[seat] += std::to_string(card) + "|";
    }
    writeHands(hands);
}

}  // namespace presetFile
