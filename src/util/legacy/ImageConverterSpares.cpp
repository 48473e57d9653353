/*
 * Converts a BMP file by path, and adds a fatal exit and a JPEG comment segment.
 */
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "util/ImageConverter.h"
#include "util/jpeg/Writer.h"

namespace {

// An unreadable file gives the same empty string as an empty one.
std::string loadbmpfromfile(const std::string& path) {
    return engine::files::read(path).value_or("");
}

}  // namespace

bool ImageConverter::Bmp2Jpeg(const NullableString& bmpPath) {
    return Bmp2Jpeg(loadbmpfromfile(bmpPath), bmpPath + ".jpg");
}

void ImageConverter::exitmessage(std::string_view message) {
    engine::logError(message);
    std::exit(EXIT_FAILURE);
}

void jpeg::Writer::write_comment(std::string_view text) {
    // Leaves 65533 bytes, as the length field counts its own two.
    text = text.substr(0, UINT16_MAX - sizeof(uint16_t));
    writeSegment(Marker::COM, {text.begin(), text.end()});
}
