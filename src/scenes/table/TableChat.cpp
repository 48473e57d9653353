// What the table shows of its chat: a seated player's line in a bubble at their head, a viewer's across the
// top.

#include <exception>

#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/scene/Actions.h"
#include "net/codec/VyxStruct.h"
#include "net/models/GameInfoModel.h"
#include "net/models/LoginModel.h"
#include "net/proto/TableProto.h"
#include "scenes/table/ChatDisplay.h"
#include "scenes/table/TableScene.h"
#include "ui/Widgets.h"
#include "util/text/ChatStringAnalyze.h"
#include "util/text/StringHelper.h"

using namespace engine;

namespace {

constexpr int kBannerTag = 9527;
constexpr int kBannerZOrder = 10;
constexpr float kBannerWidth = 640;
constexpr float kBannerHeight = 46;
constexpr float kBannerSeconds = 2;
constexpr float kBannerFadeSeconds = 1;
constexpr const char* kBannerLayout = "chess_lookscene_new/chess_lookscene_lookers_talk.ExportJson";
constexpr const char* kViewerLineLayout = "ChatSceneUI/chatdisplayother.ExportJson";

constexpr int kBannerFontSize = 24;
constexpr int kBannerLineWidth = 600;
constexpr int kNameWidth = 120;
constexpr const char* kFont = "Microsoft YaHei";
// The background keeps this much room round the text, and never gets narrower than the least.
constexpr float kBannerPadding = 56;
constexpr float kLeastBannerWidth = 200;

}  // namespace

void TableScene::showChatMsg(const Msg& msg) {
    // A line is the server's word, which may be anything: whatever cannot be read is dropped.
    try {
        const std::string_view data = msg.text();
        const kesh::BytesView body(data.data(), data.size());
        if (LoginModel::Get()->isMe(msg.param)) {
            const auto answer = kesh::decode<TarenZoneProto::TResponseTalkOnTable>(body);
            if (answer.iResultID == SVR_RESULT_OK) return;
            if (auto* failed = DialogNewScene::create(DLG_STYLE_TOAST, DLG_EVT_INFO, 2, "消息发送失败!"))
                addChild(failed, kDialogZOrder);
            return;
        }
        if (body.empty()) return;
        const auto line = kesh::decode<TarenZoneProto::TNotifyTalkOnTable>(body);
        showChatLine(line.lSpeakerUin, line.sText);
    } catch (const std::exception& error) {
        writeLog(LogLevel::Warning, "table",
                 "dropped a chat line that cannot be read: " + std::string(error.what()));
    }
}

void TableScene::showChatLine(int64_t speaker, const std::string& text) {
    GameInfoModel& table = *GameInfoModel::Get();
    const bool isKnownUin = speaker >= 0 && speaker <= UINT32_MAX;
    const auto uin = static_cast<uint32_t>(speaker);
    const TarenCommProto::TPlayerInfo* viewer = isKnownUin ? table.getViewerInfo(uin) : nullptr;
    if ((viewer && viewer->bMask) || text.empty()) return;

    if (const TarenCommProto::TPlayerInfo* player = isKnownUin ? table.getPlayerInfo(uin) : nullptr) {
        const ViewId view = viewOf(player->nSeatID);
        const Widget* head = getNumberedNode("ImageView_touxiang", view);
        const Point at = head ? head->getWorldPosition() : Point{};
        ChatDisplay::showPanel(this, static_cast<int>(at.x), static_cast<int>(at.y), view, text);
        return;
    }

    // One whom the table does not know, perhaps a player who has just left, is named by number.
    const std::string name = viewer ? nameOrUin(viewer->sName, uin) : std::to_string(speaker);
    showViewerLine(StringHelper::strWidthFix_UTF8(name, kNameWidth, "...", kBannerFontSize, kFont) + "：" +
                   text);
}

void TableScene::showViewerLine(const std::string& line) {
    if (RefPtr<Widget> check = loadLayout(kViewerLineLayout); !check) return;

    const Size screen = Director::getInstance().getVisibleSize();
    for (const std::string& piece :
         ChatStringAnalyze::ChatStringAnalyzeMsg(line, kBannerFontSize, kBannerLineWidth, false)) {
        // A banner has no room for pictures, so a face ends what it shows.
        if (ChatStringAnalyze::isFaceInString(piece)) break;
        RefPtr<Widget> banner = loadLayout(kBannerLayout);
        if (!banner) return;
        banner->setTag(kBannerTag);
        if (auto* label = banner->seek<Text>("label_talk")) {
            label->setString(piece);
            label->setAlignment(HAlign::Centre, VAlign::Centre);
        }
        if (auto* background = banner->seek<Widget>("image_bg")) {
            const float width =
                StringHelper::getStringWidth_UTF8(piece, kBannerFontSize, kFont) + kBannerPadding;
            const Size room = background->getContentSize();
            background->setSize({std::clamp(width, kLeastBannerWidth, room.width), room.height});
        }
        // Across the top of the table, in the middle, whatever the screen's shape.
        banner->setPosition({(screen.width - kBannerWidth) * 0.5f, screen.height - kBannerHeight});
        m_banners.push_back(banner);
    }
    if (!getChildByTag(kBannerTag)) showNextBanner();
}

void TableScene::showNextBanner() {
    if (m_banners.empty()) return;
    const RefPtr<Widget> banner = m_banners.front();
    m_banners.pop_front();
    addChild(banner.get(), kBannerZOrder);
    // The next one comes as this one goes.
    banner->runAction(act::sequence(act::delay(kBannerSeconds), act::fadeOut(kBannerFadeSeconds),
                                    act::call([this] { showNextBanner(); }), act::removeSelf()));
}

/// The lines of a table that the user has left are not shown beside the players of the next.
void TableScene::clearChat() {
    for (const ViewId view : kViews) ChatDisplay::showPanel(this, 0, 0, view, "");
    m_banners.clear();
    if (Node* banner = getChildByTag(kBannerTag)) banner->removeFromParent();
}
