#pragma once

#include <string_view>

#include "util/NullableString.h"

/// Turns the BMP pictures that some servers send into JPEG files, with the encoder in jpeg/.
class ImageConverter {
public:
    /// False, with the path left as it was, for what `jpeg::loadbmpfromdata` refuses or a failed write.
    static bool Bmp2Jpeg(std::string_view bmp, const NullableString& path);

    // What nothing uses: legacy/ImageConverterSpares.cpp.

    /// Converts a file into one of its name followed by ".jpg".
    static bool Bmp2Jpeg(const NullableString& bmpPath);
    /// Prints the message and ends the process.
    [[noreturn]] static void exitmessage(std::string_view message);
};
