/*
 * Finds faces by their codes; no code begins another, so the table's order cannot change a match.
 */
#include "util/text/Faces.h"

#include <iterator>

int getFaceID(std::string_view text) {
    for (int id = 0; id < std::ssize(FACE_TABLE); ++id) {
        if (text.starts_with(FACE_TABLE[id])) return id;
    }
    return kNoFace;
}

std::string getFaceImage(std::string_view code) {
    const int id = getFaceID(code);
    if (id == kNoFace || FACE_TABLE[id] != code) return "";
    const std::string number = std::to_string(id + 1);
    // Pictures count from 01: id 0 gives "xitong_01.png".
    return (number.size() == 1 ? "xitong_0" : "xitong_") + number + ".png";
}
