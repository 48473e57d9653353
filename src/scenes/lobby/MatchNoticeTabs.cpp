/*
 * Fills the four tabs of the contest panel from m_detail. execute() stores a new detail, empties
 * the two lists and then calls the fills; each of them reads m_detail and writes to widgets found
 * by name. The notice fill also resets the sign-up buttons, so the signed-up state has to be
 * applied after it. The last three methods replace all or part of m_detail and then run a single
 * fill.
 */
#include "engine/layout/LayoutReader.h"
#include "engine/widgets/ListView.h"
#include "net/models/LoginModel.h"
#include "net/models/PlayerInfoModel.h"
#include "scenes/common/ProfileFigures.h"
#include "scenes/lobby/MatchNoticeScene.h"
#include "ui/Widgets.h"
#include "util/Utils.h"
#include "util/text/StringHelper.h"

using namespace engine;
using namespace TarenContestProto;

// What the four tabs of the contest detail show.

namespace {

constexpr const char* kDefaultRules =
    "每场比赛为4人一桌，连续完成16副牌，采用平均牌技指数排名决出本场的名次，每场的平均牌技指数通过公式转化为"
    "赛事牌技指数，来进行“vod”排行。";
// The room for one line of rules; fitRules() multiplies the height by the number of lines.
constexpr Size kRulesLine{800, 36};
constexpr Point kRulesShift{-45, -30};
constexpr int kMedalRows = 3;
constexpr int kNickHanzi = 5;
constexpr int kOwnNickHanzi = 10;

std::string place(int rank) {
    return "第" + std::to_string(rank) + "名";
}

}  // namespace

// Leaves the buttons as for a player who has not signed up, whatever m_bSigned says; the caller
// then runs showSignUp() if the detail reports a sign-up.
void MatchNoticeScene::setGongGaoInfo() {
    const TContestNotice& notice = m_detail.stNotice;
    setText(getNodeByName<Text>("Label_rule3"), notice.sRuleText2);
    m_pictures.setMatchIcon(m_nContestId, notice.sPicUrl, getNodeByName<ImageView>("ImageView_gongGao"));
    // An empty rule text from the server is replaced by the built-in rules, so the label is not
    // left blank.
    fitRules(getNodeByName<Text>("Label_rule2"), notice.sRuleText.empty() ? kDefaultRules : notice.sRuleText);

    const bool over = isOver();
    for (const char* name : {"jieShuImg", "jieShuImg2"}) setShown(getNodeByName(name), over);
    offerSignUp(true);
    for (const char* name : {"btn_signup_cancle", "Button_quXiao"}) offer(getNodeByName(name), false);
}

void MatchNoticeScene::fitRules(Text* label, const std::string& text) {
    if (!label) return;
    label->setString(text);
    const Font& font = label->getFont();
    // The width is that of the whole text set on one line, which the line count below is worked
    // out from.
    const float width = static_cast<float>(StringHelper::getStringWidth_UTF8(text, font.size, font.name));
    // A text longer than a line fills lines from the left; a short one stands in the middle.
    if (width > kRulesLine.width - static_cast<float>(font.size)) {
        label->setAlignment(HAlign::Left, VAlign::Top);
    } else {
        label->setAlignment(HAlign::Centre, VAlign::Top);
    }
    // A text 1700 wide gives 1700 / 800 = 2.125, cut to 2, plus 1: three lines and an area 108
    // high. A width of exactly 800 gives two lines.
    const int lines = static_cast<int>(width / kRulesLine.width) + 1;
    label->setTextAreaSize({kRulesLine.width, static_cast<float>(lines) * kRulesLine.height});
    // From where the layout put it, however many details have come.
    label->setPosition(m_rulesHome + kRulesShift);
}

void MatchNoticeScene::setRuKouInfo() {
    const TContestResultInfo& mine = m_detail.stResultInfo;
    // This is the count the detail came with; showSignCount() later overwrites it with m_nSignNum
    // for a signed-up player.
    setText(getNodeByName<Text>("ruKouNum"), std::to_string(m_detail.iSignNum));
    const TarenCommProto::TPlayerInfo& me = PlayerInfoModel::Get()->getMyInfo();
    // The profile may not carry an id yet, which shows as 0; the id of the login then stands in.
    const uint32_t uin = me.tUserID.uUin != 0 ? me.tUserID.uUin : LoginModel::Get()->getUin();
    setPlayerName(getNodeByName<Text>("infoNum"), me.sName, uin, kOwnNickHanzi);
    // Rank 0 means no rank, so it must not reach place(), which would print it as 第0名.
    setText(getNodeByName<Text>("Label_paiMing_Copy0"), mine.iRank == 0 ? "未上榜" : place(mine.iRank));
    setText(getNodeByName<Text>("Label_zhiShu_Copy0"), profile::hundredthsPercent(mine.iSkillIndex));
    std::string level;
    Utils::getMatchLevel(mine.iLevelPoints, level);
    setText(getNodeByName<Text>("levelNum"), level);
    setText(getNodeByName<Text>("juShuNum"), std::to_string(mine.iRoundCount));
    setText(getNodeByName<Text>("weekNum"), std::to_string(mine.iWeekCount));
    setText(getNodeByName<Text>("diLabel"), m_detail.stNotice.sFooterText);
}

void MatchNoticeScene::setRecordInfo() {
    const auto& records = m_detail.vecRoundRecords;
    // The note for an empty record is set before the list is checked, so it is right even if the
    // layout has no list.
    setShown(getNodeByName("Label_wu"), records.empty());
    if (!m_pRecordList) return;
    // Walks from the back, so the last record in the vector becomes the top row: a, b, c is shown
    // as c, b, a.
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
        const bool isShort = record->iRecordKind == 2;
        Widget* row = loadLayout(isShort ? "bridge_match_info/SingleMacthRecord2.ExportJson"
                                         : "bridge_match_info/SingleMacthRecord.ExportJson");
        if (!row) continue;
        // If the named child is missing, the row itself is searched, and the texts are still
        // filled where they can be found.
        Widget* line = row->seek<Widget>("singleMatchRecordImg");
        if (!line) line = row;
        if (Widget* time = line->seek<Widget>("timeImg")) {
            setText(time->seek<Text>("Label_time"), Utils::getTimeString(record->iTime));
        }
        // The short row of kind 2 gets its time and nothing more.
        if (!isShort) {
            setText(line->seek<Text>("paiJiNum"), profile::hundredthsPercent(record->iSkillIndex));
            // A table that ended early has no place to show, so the text says that a player ran
            // away instead of giving a rank.
            setText(line->seek<Text>("mingCiNum"), record->iRecordKind == RECORD_KIND_ENDED_EARLY
                                                       ? "本桌有选手逃跑"
                                                       : "获得" + place(record->iRank));
            setText(line->seek<Text>("jiangLiNum"), std::to_string(record->iCoins));
            setText(line->seek<Text>("jiFenNum"), std::to_string(record->iContestPoints));
        }
        m_pRecordList->addChild(row);
    }
    m_pRecordList->scrollToTop();
}

void MatchNoticeScene::setRankInfo() {
    const auto& ranking = m_detail.stRankList.vecRankInfos;
    for (const char* name : {"Label_1", "Label_2"}) setShown(getNodeByName(name), ranking.empty());
    if (!m_pRankList) return;
    // The place comes from the position in the vector and not from a field of the entry, so the
    // ranking must arrive in order.
    for (int i = 0; i < static_cast<int>(ranking.size()); ++i) {
        const TContestRankInfo& entry = ranking[static_cast<std::size_t>(i)];
        const bool hasMedal = i < kMedalRows;
        Widget* row = loadLayout(hasMedal ? "bridge_match_info/SinglePaiMing.ExportJson"
                                          : "bridge_match_info/SinglePaiMing2.ExportJson");
        // A row that fails to load is left out, but the places go on counting: without the second
        // row the list reads 1, 3, 4.
        if (!row) continue;
        Widget* line = row->seek<Widget>(hasMedal ? "ImageView_paiHang" : "ImageView_paiHang2");
        if (!line) line = row;
        for (int medal = 0; hasMedal && medal < kMedalRows; ++medal) {
            // The medal layout holds the pictures 0 to 2 together; for i = 1 only rankImg_1 stays
            // visible.
            setShown(line->seek("rankImg_" + std::to_string(medal)), medal == i);
        }
        setText(line->seek<Text>("Label_rank"), place(i + 1));
        setPlayerName(line->seek<Text>("Label_nick"), entry.sNickName, entry.tUserID.uUin, kNickHanzi);
        setText(line->seek<Text>("Label_saiShiNum"), std::to_string(entry.iContestCount));
        setText(line->seek<Text>("Label_paiJiZhiShuNum"), profile::hundredthsPercent(entry.iSkillIndex));
        m_pRankList->addChild(row);
    }
    m_pRankList->scrollToTop();
}

// Answers of an older layout

void MatchNoticeScene::setContestDetail(TContestDetailInfo detail) {
    m_detail = std::move(detail);
    setRuKouInfo();
}

void MatchNoticeScene::setMatchListInfo(TarenContestProto::TResponseGetContestRank answer) {
    // Only the ranking is replaced; the notice, the records and the player's own result keep their
    // values.
    m_detail.stRankList = std::move(answer.stRankList);
    setRankInfo();
}

void MatchNoticeScene::setMyContestRecord(TarenContestProto::TResponseGetMyContentResultList answer) {
    m_detail.vecRoundRecords = std::move(answer.vecRoundRecords);
    setRecordInfo();
}
