#pragma once

#include "engine/layout/Json.h"

namespace engine {

/// The root widget of a layout file with every "style", "include", "each" and "{n}" written out, so that
/// only plain properties and "children" are left. Throws a std::exception on a bad file.
json::Json expandLayoutFile(const std::string& name);

}  // namespace engine
