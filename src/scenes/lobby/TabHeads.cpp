/*
 * Puts head pictures into list rows from the app's resources, the file cache or the download
 * queue. `setTabHead` either shows a head at once or files the request: held-back cached heads in
 * `m_cachedRows`, held-back downloads in `m_heldBack`, queued ones in `m_running`.
 * `delayUpdateTabHead` releases the two waiting stores, and `onDownloadFinish` matches a finished
 * file to its entry by id and drops the entry.
 */
#include "scenes/lobby/TabHeads.h"

#include "engine/io/Files.h"
#include "engine/scene/Sprite.h"
#include "ui/HeadPicture.h"
#include "util/Utils.h"

using namespace engine;

namespace {

bool isWebAddress(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

/// Where a ranking row's head goes, by the row's tag.
Point rankHeadPosition(int rowTag) {
    // Tag 1999 gives x = 52.5, tag 2000 gives 136.5; the height is the same.
    return rowTag < 2000 ? Point{52.5f, 54.5f} : Point{136.5f, 54.5f};
}

}  // namespace

TabHeads::~TabHeads() {
    clear();
}

void TabHeads::setTabHead(uint32_t uin, const std::string& url, bool heldBack, Widget* row,
                          ImageView* image) {
    HeadPicture head(image);
    // The players whom the computer plays wear the app's own pictures.
    if (!isWebAddress(url)) return url.empty() ? head.showDefault() : head.showResource(url);

    const std::string path = Utils::getCachePath(url);
    const bool isCached = Utils::isFileExist(path, true);
    if (isCached && !heldBack) return head.showFile(path.c_str());
    head.showDefault();
    if (isCached) {
        m_cachedRows[path] = RefPtr<Widget>(row);
        return;
    }
    DownloadInfo info{.image = RefPtr<ImageView>(image),
                      .row = RefPtr<Widget>(row),
                      .id = uin,
                      .request = makeRef<DownloadRequestInfo>(uin, url, this)};
    if (heldBack) return m_heldBack.push_back(std::move(info));
    // Queued before the move below, after which `info` must not be read.
    DownloadManger::sharedDownloadManger()->addTask(info.request.get());
    m_running.push_back(std::move(info));
}

void TabHeads::delayUpdateTabHead() {
    // Goes from the newest to the oldest: requests held back as A, B, C are queued as C, B, A.
    for (auto info = m_heldBack.rbegin(); info != m_heldBack.rend(); ++info) {
        DownloadManger::sharedDownloadManger()->addTask(info->request.get());
        m_running.push_back(std::move(*info));
    }
    m_heldBack.clear();
    for (const auto& [path, row] : m_cachedRows) {
        if (!giveRowHead(row.get(), path, m_headPosition)) return;
    }
    m_cachedRows.clear();
}

void TabHeads::onDownloadFinish(unsigned int tag, const char* path) {
    // The newest match wins. With ids 7, 9, 7 waiting, tag 7 settles the last entry and leaves the
    // first for another finish.
    for (auto info = m_running.rbegin(); info != m_running.rend(); ++info) {
        if (info->id != tag || (m_fillsImages && !info->image)) continue;
        if (m_fillsImages) {
            HeadPicture(info->image.get()).showFile(path);
        } else if (info->row && path) {
            giveRowHead(info->row.get(), path, rankHeadPosition(info->row->getTag()));
        }
        // A reverse iterator's `base` lies one element further on, hence the `next`: for the entry
        // at index 1, `info.base()` is index 2 and this gives index 1. The erase invalidates
        // `info`, so the loop must end here.
        m_running.erase(std::next(info).base());
        return;
    }
}

void TabHeads::clear() {
    m_running.clear();
    m_heldBack.clear();
    m_cachedRows.clear();
}

bool TabHeads::giveRowHead(Widget* row, const std::string& path, Point position) {
    if (!row || !files::exists(path)) return false;
    const Picture picture = loadPicture(path);
    if (!picture) return false;
    const RefPtr<Sprite> source(create<Sprite>(picture));
    Sprite* head = Utils::getHeadSprite(source.get());
    if (!head) return false;
    // The old head goes only once the new one is ready, so a missing or unreadable file leaves the
    // row as it was.
    if (Node* old = row->getChildByTag(kRankHeadTag)) old->removeFromParent();
    head->setTag(kRankHeadTag);
    head->setPosition(position);
    row->addChild(head);
    return true;
}
