#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/widgets/ImageView.h"
#include "util/DownloadManger.h"

/// A head picture on its way to a row: the image to fill, or the row that takes it.
struct DownloadInfo {
    engine::RefPtr<engine::ImageView> image;
    engine::RefPtr<engine::Widget> row;
    unsigned int id = 0;  ///< the player's uin
    engine::RefPtr<DownloadRequestInfo> request;
};

/// The head pictures of one kind of row in the lobby's lists: the friend rows, or the rows of one of the two
/// rankings of friends. A head that is cached shows at once; one that is not shows the default head until the
/// download queue brings it. A friend row's head fills its image; a ranking row gets a round picture of its
/// own.
class TabHeads : public DownloadRespHandler {
public:
    /// The child of a ranking row that holds its head.
    static constexpr int kRankHeadTag = 100;

    /// `headPosition` is where a row takes a head that waited for the lobby's first frame.
    TabHeads(bool fillsImages, engine::Point headPosition)
        : m_fillsImages(fillsImages), m_headPosition(headPosition) {}
    ~TabHeads() override;
    TabHeads(const TabHeads&) = delete;
    TabHeads& operator=(const TabHeads&) = delete;

    /// Shows the head of `url` in `image`, or the default head while it is being fetched. A held-back
    /// request waits for `delayUpdateTabHead`.
    void setTabHead(uint32_t uin, const std::string& url, bool heldBack, engine::Widget* row,
                    engine::ImageView* image);
    /// Sends the held-back requests, and gives the rows whose heads were cached their pictures.
    void delayUpdateTabHead();
    void onDownloadFinish(unsigned int tag, const char* path) override;
    /// Forgets every request; downloads already queued still finish, unheard.
    void clear();

    std::size_t runningCount() const { return m_running.size(); }

private:
    /// A round head picture of the file, at `position` in the row, in place of the one it had.
    static bool giveRowHead(engine::Widget* row, const std::string& path, engine::Point position);

    const bool m_fillsImages;
    const engine::Point m_headPosition;
    std::vector<DownloadInfo> m_running;
    std::vector<DownloadInfo> m_heldBack;
    std::map<std::string, engine::RefPtr<engine::Widget>> m_cachedRows;  ///< by the file of the head
};
