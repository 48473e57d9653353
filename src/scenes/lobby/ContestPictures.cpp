/*
 * Puts a contest's picture on an image from the cache, or queues a download and remembers which
 * image waits for it. The download's tag is the contest's id, by which onDownloadFinish finds the
 * waiting entry again.
 */
#include "scenes/lobby/ContestPictures.h"

#include "engine/widgets/ImageView.h"
#include "util/Utils.h"

using namespace engine;

namespace {

void putPicture(ImageView& image, const Picture& picture) {
    image.setPicture(picture);
    image.setVisible(true);
}

}  // namespace

void ContestPictures::setMatchIcon(int contestId, const std::string& url, ImageView* image) {
    if (!image) return;
    const std::string path = Utils::getCachePath(url);
    if (Utils::isFileExist(path, true)) {
        // A cached file that holds no picture falls through to a new download.
        if (const Picture picture = loadPicture(path)) return putPicture(*image, picture);
    }
    if (url.empty()) return;
    const auto id = static_cast<unsigned int>(contestId);
    // The entry holds a reference to the image, which keeps it alive until the download ends or
    // the entry is dropped.
    DownloadInfo info{
        .image = RefPtr<ImageView>(image), .id = id, .request = makeRef<DownloadRequestInfo>(id, url, this)};
    DownloadManger::sharedDownloadManger()->addTask(info.request.get());
    m_running.push_back(std::move(info));
}

void ContestPictures::onDownloadFinish(unsigned int tag, const char* path) {
    // The last request for the contest is the one whose image is still on screen.
    for (auto info = m_running.rbegin(); info != m_running.rend(); ++info) {
        if (info->id != tag || !info->image) continue;
        if (const Picture picture = path ? loadPicture(path) : Picture()) putPicture(*info->image, picture);
        // next(info).base() is the forward iterator to the same entry. Erasing invalidates the
        // loop's iterators, hence the return.
        m_running.erase(std::next(info).base());
        return;
    }
}

void ContestPictures::cancel() {
    DownloadManger::sharedDownloadManger()->cancelTask(this);
    m_running.clear();
}
