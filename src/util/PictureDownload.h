#pragma once

#include <functional>
#include <string>

#include "engine/http/HttpClient.h"

enum class DownloadOutcome {
    Failed,    ///< no answer, an error, or an empty body
    NotSaved,  ///< the body is no picture that the cache takes, or could not be written
    Saved,
};

/// The most that a picture's file may weigh. Its URL is the server's word, so it may lead to anything.
constexpr std::size_t kMaxPictureBytes = 8 * 1024 * 1024;

/// Fetches a picture, over http or https only, into `Utils::getCachePath(url)`. `done` runs in a later frame,
/// unless the call is dropped first.
engine::HttpCall downloadPicture(const std::string& url, std::function<void(DownloadOutcome)> done);
