// The replay's screen: opening, the deal and its players, and the controls. The playback is in
// HuiguScenePlay.cpp.

#include "scenes/lobby/HuiguScene.h"

#include <algorithm>

#include "bridge/CompassPictures.h"
#include "bridge/cards/CardSheets.h"
#include "bridge/cards/HandLayout.h"
#include "bridge/records/QiPuData.h"
#include "bridge/records/SavedDeals.h"
#include "engine/scene/Director.h"
#include "net/models/PlayerInfoModel.h"
#include "ui/DialogNewScene.h"
#include "ui/HeadPicture.h"
#include "ui/Routes.h"
#include "ui/Widgets.h"
#include "util/Utils.h"
#include "util/sound/SoundManager.h"

using namespace engine;

namespace {

constexpr const char* kLayout = "RoomUI/VideoPlay.ExportJson";
constexpr const char* kCloth = "game_bg_xlch.png";

constexpr int kClothZOrder = 0;
constexpr int kBiddingZOrder = 200;
constexpr int kToastZOrder = 400;
constexpr int kSliderZOrder = 2;
constexpr int kOptionBarZOrder = 1000;
constexpr int kPlayBoxZOrder = 2000;

constexpr float kOptionSlideSeconds = 0.3f;
// How far below its home position the option bar slides when it hides.
constexpr float kOptionHiddenBelow = 200;
/// The slider lies between the play button and the mark at the right end of the bar, this far from either.
constexpr float kSliderLeftEdge = 110;
constexpr float kSliderRightEdge = 110;

constexpr int kNickHanzi = 3;
/// The bottom hand makes room for the auction, as at the table.
constexpr float kLoweredForAuction = 80;

/// How far below the window's centre the bottom card of a trick reaches, with its shadow.
constexpr float kTrickReachBelowCentre = 152;
/// How far a card's shadow reaches beyond the card.
constexpr float kCardShadow = 5;
/// The bottom hand's height at full size: a card of the fan, with its shadow.
constexpr float kBottomHandHeight = (kCardSize.height + 2 * kCardShadow) * 0.8f;

}  // namespace

// Opening

bool HuiguScene::init() {
    if (!BaseScene::init(kLayout)) return false;

    const Size screen = Director::getInstance().getVisibleSize();
    auto* cloth = engine::create<ImageView>(kCloth);
    cloth->setSize(screen);
    cloth->setPosition(screen.centre());
    addChild(cloth, kClothZOrder);

    // Everything that depends on a deal starts hidden or with a default; LoadUserHead and
    // setGaiKuang fill it in once a record is loaded.
    for (const ViewId view : kViews) {
        setShown(getNumberedNode<ImageView>("ImageView_Zhuang", view), false);
        setShown(getNumberedNode<ImageView>("location_flag_", view), false);
        HeadPicture(getNumberedNode<ImageView>("ImageView_touxiang", view)).showDefault();
        if (Widget* button = getNumberedNode<Widget>("Button_User", view)) button->setTouchEnabled(false);
    }

    initOptionBar();
    Widget* table = getNodeByName("Panel_7370");
    // The cards need widgets of the loaded layout, so they are made here and not with the scene.
    // Without the table panel they lie on the root widget. getCards may not be called before this.
    m_cards.emplace(*this, table ? *table : *m_pRootWidget);
    for (const ViewId view : kViews) m_cards->hand(view).setTouchEnabled(false);
    // Comes after initOptionBar and the making of the cards, because it reads the bar's home
    // position and moves a hand.
    placeBottomHand(false);

    for (const char* name : {"Button_menu", "Button_score", "Button_callRecord", "Panel_7370"}) {
        if (Widget* widget = getNodeByName(name))
            widget->setTouchCallback(std::bind_front(&HuiguScene::touchedEvent, this));
    }

    m_biddingBox = gameDingyue::create(true);
    if (m_biddingBox) {
        // The box reports its closing to its owner, where notifyEvent hides it and puts the bottom
        // hand back.
        m_biddingBox->m_pOwnerScene = this;
        addChild(m_biddingBox, kBiddingZOrder);
        hideDingque();
    }
    scaleToFitScene(false);
    return true;
}

void HuiguScene::initOptionBar() {
    m_optionBar = getNodeByName("ImageView_diban");
    m_playBox = getNodeByName<CheckBox>("CheckBox_player");
    // Without the bar there is no slider either, and m_slider stays null; that is why its other
    // users test it first.
    if (!m_optionBar) return;
    // The layout's position is where the shown bar belongs. Slides are measured from it, not from
    // where the bar happens to be, so an interrupted slide adds no drift.
    m_optionHome = m_optionBar->getPosition();
    m_optionBar->setZOrder(kOptionBarZOrder);
    if (m_playBox) {
        m_playBox->setZOrder(kPlayBoxZOrder);
        m_playBox->setCheckCallback(std::bind_front(&HuiguScene::checkedEvent, this));
    }
    initSlider();
}

void HuiguScene::initSlider() {
    m_slider = engine::create<Slider>();
    m_slider->setName("Slider_progress");
    m_slider->loadTextures("game_add_coins_bg2.png", "game_add_coins_bg1.png", "game_add_btnselect.png");
    m_slider->setRange(0, kLastProgress);
    m_slider->setValue(0);
    m_slider->setSliderCallback(std::bind_front(&HuiguScene::slideCallback, this));

    // The bar hangs over both edges of the screen by as much.
    const float bar = m_optionBar->getContentSize().width;
    // For a bar 1400 wide on a screen 1280 wide, the overhang is 60 on each side and the room 1400
    // - 120 - 220 = 1060. The slider's middle then lies at 60 + 110 + 530 = 700.
    const float overhang = (bar - Director::getInstance().getVisibleSize().width) / 2;
    const float room = bar - 2 * overhang - kSliderLeftEdge - kSliderRightEdge;
    const float width = m_slider->getContentSize().width;
    // The slider is shrunk to fit the room but not stretched: 1200 wide in a room of 1060 gives a
    // scale of about 0.88, and 900 stays at 1.
    m_slider->setScale(std::min(1.0f, room / width));
    const float middleY = m_playBox ? m_playBox->getPosition().y : m_optionBar->getContentSize().height / 2;
    m_slider->setPosition({overhang + kSliderLeftEdge + room / 2, middleY});
    m_optionBar->addChild(m_slider, kSliderZOrder);
}

// The deal

ViewId HuiguScene::viewOf(SeatId seat) const {
    // Turns the table so that the recording seat gets view 0. Adding kSeatCount keeps the
    // remainder from going negative: with four seats and recordSeat 3, seat 1 gives (1 + 4 - 3) %
    // 4 = 2.
    return static_cast<ViewId>((seat + kSeatCount - m_record.recordSeat) % kSeatCount);
}

void HuiguScene::setFupanInfo(const TQiJuInfo* entry, bool autoSaved) {
    // Cleared first, so that a missing entry leaves the score and auction buttons without effect,
    // even if a deal was shown before.
    m_hasRecord = false;
    if (!entry) return showDamaged();
    const std::string path = SavedDeals::getRecordPath(entry->fileName, autoSaved);
    // The order matters: the record can be fetched from QiPuData after the file has loaded, and is
    // tested before it is copied into the scene.
    m_hasRecord = !path.empty() && QiPuData::loadDataFile(path) && isReplayable(QiPuData::getFupanRecord());
    if (!m_hasRecord) return showDamaged();

    m_record = QiPuData::getFupanRecord();
    m_outcome = static_cast<BoardOutcome>(entry->resultState);
    m_step = 0;
    m_progress = 0;
    if (m_slider) m_slider->setValue(0);
    for (const ViewId view : kViews) {
        // The names shown are those of the index entry, whose arrays are read by view, and they
        // replace the names in the record.
        m_record.users[view].nickname = entry->nicks[view];
        m_record.playerNames[view].name = entry->nicks[view];
    }
    dealHands(0);
    // Sets m_northView, from which GetLocationBySeatid works out compass points. The auction box
    // and the summary ask for these, so both are filled afterwards.
    LoadUserHead(*entry);
    fillBiddingBox();
    setGaiKuang(*entry);
}

// Drops the record and shuts off whatever would play or show it. Button_menu is left out of the
// disabled buttons, so the player can still leave.
void HuiguScene::showDamaged() {
    m_record = {};
    stopPlayRecord();
    showDisabled(m_playBox);
    if (m_slider) m_slider->setEnabled(false);
    for (const char* name : {"Button_score", "Button_callRecord"}) showDisabled(getNodeByName(name));
    for (const ViewId view : kViews) setShown(getNumberedNode<Widget>("Panel_User", view), false);
    showToast(kDamagedDealText, kToastZOrder, this);
}

void HuiguScene::LoadUserHead(const TQiJuInfo& entry) {
    for (const ViewId view : kViews) {
        const Compass compass = compassOf(view, viewOf(m_record.northSeat));
        // Remembers which view sits north; later compass look-ups start from it.
        if (compass == COMPASS_NORTH) m_northView = view;
        m_record.playerNames[view].compass = compass;
        showPicture(getNumberedNode<ImageView>("location_flag_", view), compassPicture(compass));

        tagUSERINFO& user = m_record.users[view];
        user.headUrl = entry.headUrls[view];
        setPlayerName(getNumberedNode<Text>("Label_nick", view), user.nickname, user.uin, kNickHanzi);
        showPicture(getNumberedNode<ImageView>("ImageView_xunZhang", view),
                    "bridge_common/level_" + std::to_string(Utils::getLvIndex(user.points)) + ".png");
        loadHead(view);
    }
}

void HuiguScene::loadHead(ViewId view) {
    const tagUSERINFO& user = m_record.users[view];
    HeadPicture head(getNumberedNode<ImageView>("ImageView_touxiang", view));
    // Up to kLastComputerUin the user is a computer player, whose headUrl names a resource of the
    // game and needs no download.
    if (user.uin <= kLastComputerUin) return head.showResource(user.headUrl);
    head.showDefault();
    // The uin goes along as the tag, by which onNetDataLoader finds the player's view again. The
    // default head shows until then.
    if (!user.headUrl.empty()) m_headLoader.load(user.headUrl, this, user.uin);
}

void HuiguScene::onNetDataLoader(const char* path, unsigned int uin) {
    if (uin <= kLastComputerUin) return;
    // Looks the uin up in the present record, so a picture for someone who is no longer shown
    // changes nothing.
    for (const ViewId view : kViews) {
        if (m_record.users[view].uin == uin)
            HeadPicture(getNumberedNode<ImageView>("ImageView_touxiang", view)).showFile(path);
    }
}

void HuiguScene::fillBiddingBox() {
    if (!m_biddingBox) return;
    // Without this, the calls of a deal shown earlier would stay in front of the new ones.
    m_biddingBox->clearInfo();
    m_biddingBox->setLocation(GetLocationBySeatid(VIEW_BOTTOM));
    for (int index = 0; index < m_record.callCount; ++index) {
        // The record stores the calls in order without their callers; each caller follows from the
        // first one, going round the table.
        m_biddingBox->addJiaoPai(m_record.calls[index],
                                 static_cast<ViewId>((m_record.firstCaller + index) % kSeatCount));
    }
    m_biddingBox->CallRecord();
}

void HuiguScene::setGaiKuang(const TQiJuInfo& entry) {
    const tagROUNDINFO& round = m_record.roundInfo;
    const ViewId declarer = viewOf(round.declarer);
    for (const ViewId view : kViews)
        setShown(getNumberedNode<ImageView>("ImageView_Zhuang", view), view == declarer);
    m_summary.setVisible(true);
    m_summary.showContract(round, GetLocationBySeatid(declarer));
    // The trick counts come from the index entry, while the contract comes from the record.
    m_summary.showTricks(entry.northSouthTricks, entry.eastWestTricks);
}

// Controls

void HuiguScene::touchedEvent(Ref* sender, TouchEventType type) {
    const auto* widget = dynamic_cast<const Widget*>(sender);
    // Acts when the finger lifts; the other touch events pass without effect.
    if (!widget || type != TouchEventType::Ended) return;
    const std::string& name = widget->getName();
    if (name == "Button_menu") return goBack();
    if (name == "Button_score" && m_hasRecord) return onGameEnd();
    if (name == "Button_callRecord" && m_hasRecord) return showDingque();
    // A tap on the table toggles the bar; showOption may still refuse.
    if (name == "Panel_7370") return showOption(!m_isOptionShown);
}

void HuiguScene::checkedEvent(Ref*, CheckBoxEventType type) {
    setPlaying(type == CheckBoxEventType::Selected);
}

int HuiguScene::onKeyBackReleased() {
    goBack();
    return 1;
}

void HuiguScene::goBack() {
    stopPlayRecord();
    // Set before the lobby opens, so that the lobby can already find it.
    PlayerInfoModel::Get()->reopensSavedDeals = true;
    Routes::get().openLobby();
}

void HuiguScene::armHiding() {
    // Drops the pending countdown, so the bar hides kOptionSeconds after the latest call and not
    // after an earlier one.
    unschedule(&HuiguScene::HideOption);
    scheduleOnce(&HuiguScene::HideOption, kOptionSeconds);
}

// While the bar shows, the bottom hand stands on it rather than under it, made as small as it must be to
// stay clear of the trick; with the bar away it lies at the foot of the screen, as at the table. For the
// auction it goes `lowered` below the foot.
void HuiguScene::placeBottomHand(bool animated, float lowered) {
    if (!m_cards) return;
    KfzHandTileBase& hand = m_cards->hand(VIEW_BOTTOM);
    const Size window = windowSize();
    Point place = handOrigin(VIEW_BOTTOM);
    float scale = 1;
    if (m_isOptionShown && m_optionBar) {
        // Measured from the bar's home position, because the bar itself may still be sliding.
        const float barTop = m_optionHome.y + m_optionBar->getContentSize().height;
        // In a window 720 high with barTop at 100, the room is 360 - 152 - 100 = 108. A hand 144
        // high would get the scale 0.75, and in a window 1280 wide it would start at x = 160.
        // Below half size it shrinks no further, even if it then reaches the trick.
        const float room = window.height / 2 - kTrickReachBelowCentre - barTop;
        scale = std::clamp(room / kBottomHandHeight, 0.5f, 1.0f);
        // The fan is centred on the window, and the hand is scaled from its left edge.
        place = {window.width * (1 - scale) / 2, std::max(place.y, barTop + kCardShadow * scale)};
    }
    // Lowered, it goes from the foot of the screen, out of the box's way and under the bar.
    if (lowered > 0) place.y = handOrigin(VIEW_BOTTOM).y - lowered;
    // A slide still under way would otherwise go on pulling the hand to its old target.
    hand.stopAllActions();
    if (!animated) {
        hand.setPosition(place);
        hand.setScale(scale);
        return;
    }
    hand.runAction(act::together(act::moveTo(kOptionSlideSeconds, place, Ease::SineOut),
                                 act::scaleTo(kOptionSlideSeconds, scale, Ease::SineOut)));
}

void HuiguScene::showOption(bool show) {
    // The bar stays put under a finger on the slider.
    if ((!show && !m_isPlaying) || (m_slider && m_slider->isHeld()) || !m_optionBar) return;
    m_optionBar->stopAllActions();
    // Must be set before placeBottomHand, which reads it to choose between the places on the bar
    // and at the foot.
    m_isOptionShown = show;
    placeBottomHand(true);
    if (show) {
        m_optionBar->runAction(act::moveTo(kOptionSlideSeconds, m_optionHome, Ease::SineOut));
        armHiding();
    } else {
        // A tap hid the bar early, or the countdown has run out; either way no countdown may
        // remain.
        unschedule(&HuiguScene::HideOption);
        m_optionBar->runAction(
            act::moveTo(kOptionSlideSeconds, m_optionHome - Point{0, kOptionHiddenBelow}, Ease::SineOut));
    }
}

// The auction

void HuiguScene::showDingque() {
    // The replay pauses before the auction covers the table.
    setPlaying(false);
    if (!m_biddingBox) return;
    m_biddingBox->m_pOwnerScene = this;
    m_biddingBox->setVisible(true);
    m_biddingBox->setScale(1);
    m_biddingBox->setTouchEnable(true);
    m_biddingBox->isHide(true);
    m_biddingBox->setLocation(GetLocationBySeatid(VIEW_BOTTOM));
    // The hand ends 80 below its usual place at the foot of the screen, whether or not the bar
    // shows.
    placeBottomHand(true, kLoweredForAuction);
    SoundManager::getInstance()->playShow();
}

// Leaves the bottom hand where it is, since init calls this too; after an auction, notifyEvent
// moves the hand back.
void HuiguScene::hideDingque() {
    if (!m_biddingBox) return;
    m_biddingBox->setVisible(false);
    m_biddingBox->setTouchEnable(false);
    m_biddingBox->isHide(false);
}

void HuiguScene::notifyEvent(BaseScene* from, int event, int result) {
    if (event == DLG_EVT_BIDDING_CLOSED) {
        hideDingque();
        placeBottomHand(true);
    } else if (event == DLG_EVT_RESULT_CLOSED && from && from == m_resultPanel) {
        closeResult();
    } else {
        BaseScene::notifyEvent(from, event, result);
    }
}
