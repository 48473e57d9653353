#pragma once

#include <cstdint>
#include <vector>

#include "engine/widgets/Button.h"
#include "net/proto/CommProto.h"
#include "ui/BaseScene.h"
#include "util/DownloadManger.h"

/// The viewers of a table, with their heads, and the buttons that keep their chat lines off the table, one by
/// one or all at once. The mute marks are those of the table model's viewer records, which the table's chat
/// reads. No control of the table opens the panel yet.
class LookersPanel : public DownloadRespHandler {
public:
    /// The panel's tag among the table's children.
    static constexpr int kTag = 1025;
    /// The placeholder of a head that is still being fetched, in its row.
    static constexpr int kWaitingHeadTag = 100;

    explicit LookersPanel(BaseScene& table) : m_table(table) {}
    LookersPanel(const LookersPanel&) = delete;
    LookersPanel& operator=(const LookersPanel&) = delete;

    /// Opens the panel with the viewers that the table model has now, in place of one that is open.
    void showViews();
    /// Closes the panel, and forgets the heads that it waits for.
    void hideViews();
    bool isOpen() const { return m_table.getChildByTag(kTag) != nullptr; }
    bool mutesAll() const { return m_mutesAll; }

    /// Mutes every viewer, or lets them all speak again.
    void switchMuteAll(engine::Button* pressed);
    /// Mutes one viewer, or lets them speak again; nothing while all are muted, nor for one who has left.
    void switchMute(uint32_t uin, engine::Button* pressed);
    /// Opens the card of a viewer who is still at the table.
    void showViewer(uint32_t uin);

    void onDownloadFinish(unsigned int uin, const char* path) override;

private:
    /// A viewer's row, and the head that it waits for; a row with a cached head waits for none.
    struct Row {
        uint32_t uin = 0;
        engine::RefPtr<engine::Widget> row;
        engine::RefPtr<DownloadRequestInfo> request;
    };

    void addHeader(engine::Widget& list, std::size_t viewers);
    void addRow(engine::Widget& list, const TarenCommProto::TPlayerInfo& viewer);
    void showHead(engine::Widget& row, const std::string& path, engine::Point at);

    BaseScene& m_table;
    bool m_mutesAll = false;
    std::vector<Row> m_rows;  ///< of the open panel
};
