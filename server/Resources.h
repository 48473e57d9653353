#pragma once

#include <optional>
#include <string>

#include "server/Controls.h"

namespace practice {

/// The texts that the client asks for by name: "RankRanged.ini", how many players have how many points, and
/// "UpdateGame.xml", the update description, written for the version that asks. Nothing for another name.
std::optional<std::string> resourceText(const std::string& name, Controls::Update update,
                                        const std::string& versionName, const std::string& downloadBase);

/// The version after this one, such as "1.0.1.2" after "V1.0.1.1".
std::string nextVersion(const std::string& versionName);

}  // namespace practice
