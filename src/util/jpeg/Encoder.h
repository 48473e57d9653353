#pragma once

#include <string>

#include "util/jpeg/Bmp.h"

namespace jpeg {

/// The picture as the bytes of a JPEG file.
std::string encoder(const Bmp& picture);

}  // namespace jpeg
