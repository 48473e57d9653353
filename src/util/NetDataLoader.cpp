/*
 * Gives a delegate the cache path of a picture, at once for a cached file or else when its
 * download ends.
 */
#include "util/NetDataLoader.h"

#include "util/PictureDownload.h"
#include "util/Utils.h"

namespace {

// The delegate may destroy the loader, so this is the last thing that any caller does.
void report(const std::string& url, NetDataLoaderDelegate* delegate, unsigned int tag) {
    if (delegate) delegate->onNetDataLoader(Utils::getCachePath(url).c_str(), tag);
}

}  // namespace

void NetDataLoader::load(const std::string& url, NetDataLoaderDelegate* delegate, unsigned int tag) {
    if (Utils::isFileExist(Utils::getCachePath(url), true)) {
        report(url, delegate, tag);
    } else {
        download(url, delegate, tag);
    }
}

void NetDataLoader::reload(const std::string& url, NetDataLoaderDelegate* delegate, unsigned int tag) {
    // The request goes out first, because the report may destroy the loader.
    download(url, delegate, tag);
    if (Utils::isFileExist(Utils::getCachePath(url))) report(url, delegate, tag);
}

void NetDataLoader::download(const std::string& url, NetDataLoaderDelegate* delegate, unsigned int tag) {
    // Finished calls are cleared here, since the callback leaves m_calls alone. Without this the
    // list would grow with every download.
    std::erase_if(m_calls, [](const engine::HttpCall& call) { return !call.isPending(); });
    m_calls.push_back(downloadPicture(url, [url, delegate, tag](DownloadOutcome outcome) {
        if (outcome != DownloadOutcome::Failed) report(url, delegate, tag);
    }));
}
