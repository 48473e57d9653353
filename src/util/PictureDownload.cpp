/*
 * Sends the request for a picture, stores the answer in the cache and passes the outcome on.
 */
#include "util/PictureDownload.h"

#include "util/Utils.h"

using namespace engine;

namespace {

DownloadOutcome store(const HttpResponse& response, const std::string& url) {
    if (!response.succeeded() || response.body.empty()) return DownloadOutcome::Failed;
    const bool saved = Utils::saveToImageFile(response.body, Utils::getCachePath(url));
    return saved ? DownloadOutcome::Saved : DownloadOutcome::NotSaved;
}

}  // namespace

HttpCall downloadPicture(const std::string& url, std::function<void(DownloadOutcome)> done) {
    // The callback keeps its own copy of the URL, since the caller's may be gone when the answer
    // comes.
    return HttpClient::send(
        {.url = url, .maxResponseBytes = kMaxPictureBytes},
        [url, done = std::move(done)](const HttpResponse& response) { done(store(response, url)); });
}
