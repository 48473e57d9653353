/*
 * Runs the result screen of a board: it opens the layout, takes in the result and the players, and
 * answers the buttons. Figures go to m_sheet and the animation to m_show, both set up in init.
 * setDetail stores m_result and settles the bottom seat; setUserDetail and share read what it
 * stored, so it has to come before them. m_escapedView steers both setters and must be known
 * earlier still.
 */
#include "bridge/result/gameOver.h"

#include "bridge/CompassPictures.h"
#include "net/IAccount.h"
#include "net/models/GameInfoModel.h"
#include "net/models/PlayerInfoModel.h"
#include "ui/DialogNewScene.h"
#include "ui/Routes.h"
#include "ui/Widgets.h"
#include "util/Utils.h"

using namespace engine;

namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kSlideStart = 1.2f;  // of the card's left edge, in window widths

/// What leaving in the middle of a board costs.
constexpr SideFigures kForfeit{.imps = 0, .adjustedScore = -20};

constexpr ViewId kSideViews[] = {VIEW_BOTTOM, VIEW_LEFT};

// Views count on from the bottom in seat order: with seat 3 at the bottom, view 1 is seat (3 + 1)
// % 4 = 0.
SeatId seatAt(int view, SeatId bottomSeat) {
    return (bottomSeat + view) % kSeatCount;
}

// Works back from where seat 0 is seen: at view 1, the bottom seat is (4 - 1) % 4 = 3. The last %
// turns 4 into 0 when seat 0 itself is at the bottom.
SeatId bottomSeatOfTable() {
    const int viewOfSeat0 = GameInfoModel::Get()->switchSeatidtoViewid(0);
    return (kSeatCount - viewOfSeat0) % kSeatCount;
}

SideFigures figuresOf(const TCMD_NOTIFY_MONEY_SCORE& result, SeatId seat) {
    return {result.imps[seat], result.adjustedScores[seat]};
}

}  // namespace

// Opening

bool gameOver::init() {
    if (!init("GameEndAndShare/GameEndNewAdd.ExportJson")) return false;
    PlayerInfoModel::Get()->isFriendShareAllowed = true;
    PlayerInfoModel::Get()->isCircleShareAllowed = true;
    hookButtons({"Button_close", "Button_xuanYao"});
    showXuanYan(!GameInfoModel::Get()->isWatching);
    return true;
}

// The tutorial's screen starts here too, with other buttons of its own, so only the two tab
// buttons are hooked. The sheet and the show need the loaded widgets and are made after them.
bool gameOver::init(const char* layout) {
    if (!BaseScene::init(layout) || !m_pRootWidget) return false;
    m_sheet = ResultSheet(m_pRootWidget);
    m_show = OutcomeShow(getNodeByName("Panel_14690"));
    hookButtons({"Button_jiesuan", "Button_detail"});
    m_sheet.showTab(ResultSheet::Tab::Summary);
    for (const int view : kSeats) m_sheet.head(view).showDefault();
    slideIn();
    scaleToFitScene(false);
    return true;
}

void gameOver::hookButtons(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        // touchedEvent is virtual, so the bound call reaches a subclass's override.
        if (Widget* button = getNodeByName(name))
            button->setTouchCallback(std::bind_front(&gameOver::touchedEvent, this));
    }
}

void gameOver::slideIn() {
    Widget* card = getNodeByName("ImageView_midBg");
    if (!card) return;
    // Read before the card is moved, since it is where the slide ends. In a window 1000 wide, a
    // card of 600 starts with its centre at 1500 and its left edge at 1200.
    const Point home = card->getPosition();
    card->setPositionX(kSlideStart * getContentSize().width + card->getContentSize().width / 2);
    card->runAction(act::moveTo(kSlideSeconds, home, Ease::SineOut));
}

// The result

void gameOver::setWin(BoardOutcome outcome) {
    m_outcome = outcome;
    m_show.play(outcome);
}

void gameOver::setDetail(const TCMD_NOTIFY_MONEY_SCORE& result, Vulnerability vulnerability,
                         CallByte contract, SeatId referenceSeat) {
    m_result = result;
    m_sheet.showContract(contract, vulnerability);
    m_sheet.showBreakdown(result);
    m_sheet.markLeaver(m_escapedView);
    // Reads m_result, so that is stored first, and sets m_bottomSeat, so the score below is read
    // after it.
    setFupanResult(referenceSeat);

    // playWin starts the win by itself if setWin has played something else; m_outcome stays as
    // setWin left it.
    if (const int score = result.adjustedScores[m_bottomSeat]; score > 0) m_show.playWin(score);
}

void gameOver::setFupanResult(SeatId referenceSeat) {
    m_bottomSeat = isSeat(referenceSeat) ? referenceSeat : bottomSeatOfTable();
    // The figures of an opponent who left are a forfeit, so their partner stands for that side.
    const ViewId opponent = m_escapedView == VIEW_LEFT ? VIEW_RIGHT : VIEW_LEFT;
    m_sheet.showSide(VIEW_BOTTOM, figuresOf(m_result, m_bottomSeat));
    m_sheet.showSide(VIEW_LEFT, figuresOf(m_result, seatAt(opponent, m_bottomSeat)));
}

// Unlike setFupanResult, this writes the forfeit itself when the player who left sits at the
// bottom or on the left, and does not turn to the partner.
void gameOver::setResult() {
    m_bottomSeat = bottomSeatOfTable();
    for (const ViewId view : kSideViews)
        m_sheet.showSide(view,
                         view == m_escapedView ? kForfeit : figuresOf(m_result, seatAt(view, m_bottomSeat)));
}

// The players

void gameOver::setUserDetail(const UserDetailInfo& user) {
    if (!isSeat(user.view)) return;
    // Kept for share, and for onNetDataLoader, which finds the view by its uin once the picture
    // has arrived.
    m_users[user.view] = user;

    const Compass declarer = compassOf(user.declarer, user.north);
    m_sheet.showBanker(user.declarer, declarer);
    // North-South win when both sides of the comparison agree: they declared and made it, or
    // East-West declared and went down.
    m_sheet.markWinners(isNorthSouth(declarer) == m_result.parts.isMade());
    // Of a player who left, a saved deal may know nothing; the sheet then goes on saying that they have left.
    if (user.view != m_escapedView || !user.nick.empty()) m_sheet.showName(user.view, user.nick, user.uin);
    setUserLocation(user.north, user.view);

    if (user.uin > kLastUinWithoutDownload && !user.headUrl.empty()) {
        m_headLoader.load(user.headUrl, this, user.uin);
    } else {
        m_sheet.head(user.view).showResource(user.headUrl);
    }
}

void gameOver::setUserLocation(ViewId north, ViewId view) {
    const bool hasLeft = view == m_escapedView && marksLeaverOnCompass();
    m_sheet.showBadge(view, hasLeft ? "taoPaoImg.png" : compassPicture(compassOf(view, north)));
}

void gameOver::onNetDataLoader(const char* path, unsigned int uin) {
    for (const UserDetailInfo& user : m_users) {
        if (user.uin == uin && uin > kLastUinWithoutDownload) m_sheet.head(user.view).showFile(path);
    }
}

// Leaving and sharing

void gameOver::touchedEvent(Ref* sender, TouchEventType type) {
    // Anything but a finished touch on a widget gives an empty name, which matches no branch.
    const std::string name = buttonName(sender, type);
    if (name == "Button_close") return close();
    if (name == "Button_xuanYao") return share();
    if (name == "Button_jiesuan") return m_sheet.showTab(ResultSheet::Tab::Summary);
    if (name == "Button_detail") return m_sheet.showTab(ResultSheet::Tab::Breakdown);
}

std::string gameOver::buttonName(Ref* sender, TouchEventType type) {
    const auto* button = dynamic_cast<const Widget*>(sender);
    return button && type == TouchEventType::Ended ? button->getName() : "";
}

int gameOver::onKeyBackReleased() {
    close();
    return 1;
}

void gameOver::showXuanYan(bool enabled) {
    if (Widget* button = getNodeByName("Button_xuanYao")) button->setEnabled(enabled);
}

void gameOver::share() {
    if (IAccount::get().getLoginType() == LOGIN_TYPE_GUEST) {
        showToast("游客登录不可以炫耀", kDialogZOrder, this);
        return;
    }
    // The figures belong to the bottom seat and the name and picture to the bottom view, so
    // setDetail and setUserDetail must both have run for that player.
    const UserDetailInfo& user = m_users[VIEW_BOTTOM];
    Routes::get().openBoardShare(*this, {.boardScore = m_result.scores[m_bottomSeat],
                                         .adjustedScore = m_result.adjustedScores[m_bottomSeat],
                                         .outcome = m_outcome,
                                         .nick = user.nick,
                                         .uin = user.uin,
                                         .headUrl = user.headUrl,
                                         .date = Utils::getDateString()});
}
