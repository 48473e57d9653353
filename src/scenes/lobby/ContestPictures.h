#pragma once

#include <string>
#include <vector>

#include "scenes/lobby/TabHeads.h"
#include "util/DownloadManger.h"

namespace engine {
class ImageView;
}

/// The contests' pictures on a screen's images. A cached picture shows at once; another shows when the
/// download queue brings it. Until then, and for a file that holds no picture, the image stays as it was.
class ContestPictures : public DownloadRespHandler {
public:
    ContestPictures() = default;
    ContestPictures(const ContestPictures&) = delete;
    ContestPictures& operator=(const ContestPictures&) = delete;

    void setMatchIcon(int contestId, const std::string& url, engine::ImageView* image);
    void onDownloadFinish(unsigned int tag, const char* path) override;
    /// Forgets the pictures on their way; their downloads, still queued, finish unheard.
    void clear() { m_running.clear(); }
    /// Takes the pictures on their way off the queue too.
    void cancel();

private:
    std::vector<DownloadInfo> m_running;
};
