/*
 * Shows a table's viewers in a panel and lets the user mute them singly or all together. The panel
 * is built anew at each opening, and a row's taps carry only the viewer's uin, by which the
 * current record is looked up. Mute marks live in the model's records and the mute-all switch in
 * this object, so both outlast the panel's widgets. A head that is not cached is requested while
 * the row is built, and takes its placeholder's place when the download reports back.
 */
#include "scenes/table/legacy/LookersPanel.h"

#include <algorithm>

#include "engine/layout/LayoutReader.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ListView.h"
#include "net/models/GameInfoModel.h"
#include "ui/Routes.h"
#include "ui/Widgets.h"
#include "util/Utils.h"

using namespace engine;

namespace {

constexpr int kPanelZOrder = 10;
constexpr const char* kLayout = "chess_gameui_common/lianwang/chess_gamelookers_lookers.ExportJson";
constexpr const char* kHeaderLayout =
    "chess_gameui_common/lianwang/chess_gamelookers_lookers_start.ExportJson";
constexpr const char* kRowLayout = "chess_gameui_common/lianwang/chess_gamelookers_lookers_item.ExportJson";
constexpr const char* kBackground = "chess_gameui_common/lianwang/lookers_bk.png";
/// Where a row takes a head when its placeholder has gone.
constexpr Point kHeadPosition{50, 52};
/// How wide a head is in its row.
constexpr float kHeadSide = 72;

using Viewers = std::vector<TarenCommProto::TPlayerInfo>;

// A reference to the model's own list, so that a mute mark written through it is seen by the other
// readers of that list.
Viewers& viewers() {
    return GameInfoModel::Get()->getViewerInfos();
}

// The pointer leads into the model's vector and holds only until that list changes, so use it at
// once and don't store it. Null means that the viewer is no longer listed.
TarenCommProto::TPlayerInfo* viewerOf(uint32_t uin) {
    Viewers& all = viewers();
    const auto found = std::ranges::find(all, uin, [](const auto& viewer) { return viewer.tUserID.uUin; });
    return found == all.end() ? nullptr : &*found;
}

/// A button says what a tap on it does next.
void showMuteAll(Button* button, bool mutesAll) {
    if (!button) return;
    if (mutesAll) return button->loadTextures("no_shut_up_all.png", "no_shut_up_all_sel.png", "");
    button->loadTextures("shut_up_all.png", "shut_up_all_sel.png", "");
}

void showMute(Button* button, bool isMuted) {
    if (!button) return;
    if (isMuted) return button->loadTextures("no_shut_up.png", "no_shut_up_sel.png", "");
    button->loadTextures("shut_up.png", "shut_up_sel.png", "");
}

// Scales by width alone, so the proportions stay: a picture 144 wide gets scale 0.5. One without a
// width keeps its scale, which avoids a division by zero.
void fitHead(Sprite& head, Point at) {
    const float width = head.getContentSize().width;
    if (width > 0) head.setScale(kHeadSide / width);
    head.setPosition(at);
}

}  // namespace

void LookersPanel::showViews() {
    // Takes away an open panel first, so that one panel at most carries the tag and m_rows never
    // mixes the rows of two panels.
    hideViews();
    Widget* panel = loadLayout(kLayout);
    if (!panel) return;
    panel->setTag(kTag);
    panel->setPosition({0, 0});
    m_table.addChild(panel, kPanelZOrder);

    onTap(panel->seek<Widget>("panel_gamelookers_bk"), [this] { hideViews(); });
    showPicture(panel->seek<ImageView>("image_bk"), kBackground);

    // A copy, so the loop below doesn't depend on the model's list staying unchanged while rows
    // are built.
    const Viewers shown = viewers();
    auto* list = panel->seek<ListView>("lv_lookers");
    setShown(panel->seek<Widget>("image_empty"), shown.empty());
    setShown(list, !shown.empty());
    if (shown.empty() || !list) return;

    addHeader(*list, shown.size());
    for (const TarenCommProto::TPlayerInfo& viewer : shown) addRow(*list, viewer);
    list->scrollToTop();
}

void LookersPanel::hideViews() {
    if (Node* panel = m_table.getChildByTag(kTag)) panel->removeFromParent();
    // A head that is still on its way lands in no row; the queue keeps it for the next time.
    m_rows.clear();
}

void LookersPanel::addHeader(Widget& list, std::size_t count) {
    Widget* header = loadLayout(kHeaderLayout);
    if (!header) return;
    list.addChild(header);
    setText(header->seek<Text>("label_num"), std::to_string(count));
    if (auto* button = header->seek<Button>("btn_state")) {
        // The switch outlasts a closed panel, so a new header must show its present state and not
        // a default.
        showMuteAll(button, m_mutesAll);
        onTap(button, [this, button] { switchMuteAll(button); });
    }
}

void LookersPanel::addRow(Widget& list, const TarenCommProto::TPlayerInfo& viewer) {
    Widget* row = loadLayout(kRowLayout);
    if (!row) return;
    list.addChild(row);
    const uint32_t uin = viewer.tUserID.uUin;
    // The row is held by reference count, so it stays valid for as long as it is listed in m_rows.
    Row shown{.uin = uin, .row = RefPtr<Widget>(row)};

    const Widget* place = row->seek<Widget>("image_head");
    const Point at = place ? place->getPosition() : kHeadPosition;
    const std::string path = Utils::getCachePath(viewer.sHeadUrl);
    if (Utils::isFileExist(path, true)) {
        showHead(*row, path, at);
    } else {
        if (!viewer.sHeadUrl.empty()) {
            // The uin goes with the request and comes back to onDownloadFinish, which finds the
            // row by it.
            shown.request = makeRef<DownloadRequestInfo>(uin, viewer.sHeadUrl, this);
            DownloadManger::sharedDownloadManger()->addTask(shown.request.get());
        }
        if (place) {
            if (Sprite* head = Utils::getHeadSprite(nullptr)) {
                // The tag lets onDownloadFinish find this placeholder, take over its position and
                // remove it.
                head->setTag(kWaitingHeadTag);
                fitHead(*head, at);
                row->addChild(head);
            }
        }
    }

    setPlayerName(row->seek<Text>("label_name"), viewer.sName, uin, 5);
    if (auto* button = row->seek<Button>("btn_state")) {
        // While everyone is muted the single buttons are hidden, in step with switchMute, which
        // refuses to act then.
        button->setVisible(!m_mutesAll);
        showMute(button, viewer.bMask);
        // Captures the uin and not the viewer, because the viewer belongs to the local copy in
        // showViews, which is gone by the time of a tap.
        onTap(button, [this, uin, button] { switchMute(uin, button); });
    }
    onTap(row->seek<Widget>("image_button"), [this, uin] { showViewer(uin); });
    m_rows.push_back(std::move(shown));
}

void LookersPanel::switchMuteAll(Button* pressed) {
    m_mutesAll = !m_mutesAll;
    // Overwrites the single marks: a viewer who was muted alone can speak again once all have been
    // muted and then released.
    for (TarenCommProto::TPlayerInfo& viewer : viewers()) viewer.bMask = m_mutesAll;
    for (const Row& row : m_rows) {
        auto* button = row.row->seek<Button>("btn_state");
        if (!button) continue;
        button->setVisible(!m_mutesAll);
        // The unmuted look is right both ways: after muting all, the button is hidden, and after
        // releasing all, nobody is muted.
        showMute(button, false);
    }
    showMuteAll(pressed, m_mutesAll);
}

void LookersPanel::switchMute(uint32_t uin, Button* pressed) {
    TarenCommProto::TPlayerInfo* viewer = viewerOf(uin);
    if (m_mutesAll || !viewer) return;
    viewer->bMask = !viewer->bMask;
    showMute(pressed, viewer->bMask);
}

void LookersPanel::showViewer(uint32_t uin) {
    if (const TarenCommProto::TPlayerInfo* viewer = viewerOf(uin))
        Routes::get().openPlayerPanel(m_table, *viewer, false);
}

void LookersPanel::onDownloadFinish(unsigned int uin, const char* path) {
    // Only a row that still has a request counts as waiting. A late answer after the panel has
    // closed, or a second one for a served row, therefore finds nothing. A null path leaves the
    // placeholder standing and the row waiting.
    const auto waiting =
        std::ranges::find_if(m_rows, [uin](const Row& row) { return row.request && row.uin == uin; });
    if (waiting == m_rows.end() || !path) return;
    Widget& row = *waiting->row;
    Point at = kHeadPosition;
    if (Node* placeholder = row.getChildByTag(kWaitingHeadTag)) {
        // The position is read before the removal, which may destroy the placeholder.
        at = placeholder->getPosition();
        placeholder->removeFromParent();
    }
    showHead(row, path, at);
    // Marks the row as served, so that another answer does not add a second head on top.
    waiting->request = nullptr;
}

void LookersPanel::showHead(Widget& row, const std::string& path, Point at) {
    const RefPtr<Sprite> picture(create<Sprite>(loadPicture(path)));
    Sprite* head = Utils::getHeadSprite(picture.get());
    if (!head) return;
    fitHead(*head, at);
    row.addChild(head);
}
