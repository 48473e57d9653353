/*
 * Decodes a BMP from memory and saves it as a JPEG, writing nothing when the decoder refuses it.
 */
#include "util/ImageConverter.h"

#include "util/Utils.h"
#include "util/jpeg/Encoder.h"

bool ImageConverter::Bmp2Jpeg(std::string_view bmp, const NullableString& path) {
    const auto picture = jpeg::loadbmpfromdata(bmp);
    return picture && Utils::saveToFile(jpeg::encoder(*picture), path);
}
