/*
 * Keeps the four seat panels in step with the table model, and remembers in m_faces whose head
 * each view shows. ShowHead and showEmpty change that record, and both compare with it, so a
 * repeated update neither loads a picture twice nor clears an empty seat again. Downloads end
 * later in onNetDataLoader, which uses the record to find the seat. The compass badges and marks
 * are set directly on the widgets, with no copy kept here.
 */
#include "scenes/table/TableSeats.h"

#include "bridge/CompassPictures.h"
#include "net/IAccount.h"
#include "net/models/GameInfoModel.h"
#include "net/models/LoginModel.h"
#include "net/models/PlayerInfoModel.h"
#include "ui/HeadPicture.h"
#include "ui/Widgets.h"
#include "util/Utils.h"

using namespace engine;

namespace {

/// By TableSeats::Mark.
constexpr const char* kMarks[] = {"ImageView_Ready", "ImageView_Zhuang", "ImageView_Trustee", "EscapeImg_"};
constexpr const char* kHead = "ImageView_touxiang";
constexpr const char* kNick = "Label_nick";
constexpr const char* kMedal = "ImageView_xunZhang";
constexpr const char* kCompass = "location_flag_";

constexpr int kNickHanzi = 3;
constexpr uint32_t kLastReservedUin = 100;  // none of these has a picture to download

}  // namespace

void TableSeats::updatePlayers() {
    const GameInfoModel& table = *GameInfoModel::Get();
    std::array<const TPlayerInfo*, kSeatCount> byView{};
    for (const TPlayerInfo& player : table.getPlayerInfos()) {
        if (isSeat(player.nSeatID)) byView[table.switchSeatidtoViewid(player.nSeatID)] = &player;
    }
    // The bottom panel is not emptied when the model has nobody there, because initPlayersInfo may
    // have shown the user before a seat was given.
    for (const ViewId view : kViews) {
        if (byView[view]) {
            ShowHead(view, *byView[view]);
        } else if (view != VIEW_BOTTOM) {
            showEmpty(view);
        }
    }
}

void TableSeats::initPlayersInfo() {
    ShowHead(VIEW_BOTTOM, PlayerInfoModel::Get()->getMyInfo());
}

void TableSeats::ShowHead(ViewId view, const TPlayerInfo& player) {
    setPlayerName(partOf<Text>(view, kNick), player.sName, player.tUserID.uUin, kNickHanzi);
    showPicture(partOf(view, kMedal),
                "bridge_common/level_" + std::to_string(Utils::getLvIndex(player.lPoints)) + ".png");

    const Face face{player.tUserID.uUin, player.sHeadUrl};
    // The name and medal are refreshed on each call, the picture only for a new uin or url. The
    // face is stored before loading starts, so that onNetDataLoader can match the answer.
    if (std::exchange(m_faces[view], face) != face) loadHead(view, face);
}

void TableSeats::showEmpty(ViewId view) {
    if (!std::exchange(m_faces[view], std::nullopt)) return;
    setText(partOf<Text>(view, kNick), "");
    setShown(partOf(view, kMedal), false);
    setShown(partOf(view, kCompass), false);
    // The other marks stay as they are until setMark or hideMarks changes them.
    setMark(Mark::Ready, view, false);
    HeadPicture(partOf(view, kHead)).showResource("gameLayer/touXiang.png");
}

void TableSeats::loadHead(ViewId view, const Face& face) {
    HeadPicture head(partOf(view, kHead));
    const bool isMe = LoginModel::Get()->isMe(face.uin);
    // Up to this uin the url names a bundled resource, so nothing is downloaded.
    if (!isMe && face.uin <= kLastComputerUin) return head.showResource(face.url);

    // This stays for guests, for uins up to 100, for an empty url and until a download arrives.
    head.showDefault();
    const bool hasPicture =
        isMe ? IAccount::get().getLoginType() != LOGIN_TYPE_GUEST : face.uin > kLastReservedUin;
    if (hasPicture && !face.url.empty()) m_loader.load(face.url, this, face.uin);
}

void TableSeats::onNetDataLoader(const char* path, unsigned int uin) {
    for (const ViewId view : kViews) {
        // Matched by uin, not by the view that asked, since players may move or leave during the
        // download. A picture nobody shows any more is dropped.
        if (m_faces[view] && m_faces[view]->uin == uin) HeadPicture(partOf(view, kHead)).showFile(path);
    }
}

const TableSeats::TPlayerInfo* TableSeats::playerAt(ViewId view) const {
    if (!m_faces[view]) return nullptr;
    const uint32_t uin = m_faces[view]->uin;
    // The table may not know the user yet after initPlayersInfo, hence the second lookup in the
    // user's own record.
    if (const TPlayerInfo* seated = GameInfoModel::Get()->getPlayerInfo(uin)) return seated;
    const TPlayerInfo& me = PlayerInfoModel::Get()->getMyInfo();
    return me.tUserID.uUin == uin ? &me : nullptr;
}

void TableSeats::showCompass(ViewId north) {
    for (const ViewId view : kViews)
        showPicture(partOf(view, kCompass), compassPicture(compassOf(view, north)));
}

void TableSeats::hideCompass() {
    for (const ViewId view : kViews) setShown(partOf(view, kCompass), false);
}

void TableSeats::setMark(Mark mark, ViewId view, bool shown) {
    setShown(partOf<Widget>(view, kMarks[static_cast<int>(mark)]), shown);
}

void TableSeats::setZhuangJia(ViewId declarer) {
    // Writing all four views also clears the previous declarer's mark.
    for (const ViewId view : kViews) setMark(Mark::Declarer, view, view == declarer);
}

void TableSeats::hideMarks() {
    for (const ViewId view : kViews) {
        for (const char* mark : kMarks) setShown(partOf<Widget>(view, mark), false);
    }
}
