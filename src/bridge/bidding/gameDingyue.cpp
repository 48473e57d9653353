/*
 * Runs the player's side of an auction. The table reports turns through whoSpeak and calls through
 * addJiaoPai; both update m_state and end in canOption, which starts or stops the clock and
 * redraws the keys through showKeys. A tap on a level and then a strain, or on a single key, leads
 * to send, which only stores the call and tells the callback. The call enters the record when the
 * table reports it back, and that report also ends the turn.
 */
#include "bridge/bidding/gameDingyue.h"

#include <algorithm>
#include <functional>

#include "bridge/TurnClock.h"
#include "bridge/bidding/KeyHighlight.h"
#include "net/models/GameInfoModel.h"
#include "ui/Widgets.h"
#include "util/sound/SoundManager.h"

using namespace engine;

namespace {

constexpr Strain kStrains[] = {STRAIN_CLUBS, STRAIN_DIAMONDS, STRAIN_HEARTS, STRAIN_SPADES, STRAIN_NOTRUMP};
constexpr const char* kLevelKeyNames[kHighestLevel] = {"Button_1", "Button_2", "Button_3", "Button_4",
                                                       "Button_5", "Button_6", "Button_7"};
constexpr const char* kStrainKeyNames[kStrainCount] = {"Button_Mei", "Button_Fang", "Button_Hong",
                                                       "Button_Hei", "Button_NT"};
/// Besides the cover, what a tap on closes a review.
constexpr const char* kReviewSurfaces[] = {"Panel_mengBan", "Panel_12881", "ScrollView_jiaopai"};
constexpr CallByte kLowestBid = 1;
constexpr int kMale = 1;
constexpr int kNoResult = -1;

CallByte bidOf(int level, Strain strain) {
    return getchNode(level, kSuitOfStrain[strain]);
}

}  // namespace

bool gameDingyue::init() {
    if (!BaseScene::init("RoomOtherUI/ConfirmQue.ExportJson")) return false;
    m_clock = engine::create<TurnClock>();
    if (!m_clock) return false;
    m_grid.emplace(*m_pRootWidget);
    hookWidgets();
    addClockAndHighlights();
    // Comes after the set-up above, because it redraws the keys and so uses the grid, the clock,
    // the hooked keys and the highlights. Running here and not in a constructor, it reaches the
    // overrides of a derived box.
    resetData();
    scaleToFitScene(false);
    return true;
}

void gameDingyue::hookWidgets() {
    // Gives null for a name that the layout lacks. showKeys uses the call keys and the cover
    // unchecked, so those must be there; the review surfaces may be absent.
    const auto hook = [this](const char* name) {
        Widget* widget = getNodeByName(name);
        if (widget) widget->setTouchCallback(std::bind_front(&gameDingyue::touchedEvent, this));
        return widget;
    };
    for (int level = 1; level <= kHighestLevel; ++level)
        m_levelKeys[level - 1] = hook(kLevelKeyNames[level - 1]);
    for (const Strain strain : kStrains) m_strainKeys[strain - 1] = hook(kStrainKeyNames[strain - 1]);
    m_passKey = hook("Button_Pass");
    m_doubleKey = hook("Button_Double1");
    m_redoubleKey = hook("Button_Double2");
    m_cover = hook("Panel");
    for (const char* name : kReviewSurfaces) hook(name);
}

void gameDingyue::touchedEvent(Ref* sender, TouchEventType type) {
    if (type != TouchEventType::Ended || !sender) return;
    if (const auto key = std::ranges::find(m_levelKeys, sender); key != m_levelKeys.end()) {
        // The arrays start at level 1 and the first strain, hence the added one: the third level
        // key, at index 2, means level 3.
        return chooseLevel(static_cast<int>(key - m_levelKeys.begin()) + 1);
    }
    if (const auto key = std::ranges::find(m_strainKeys, sender); key != m_strainKeys.end()) {
        return chooseStrain(static_cast<Strain>(key - m_strainKeys.begin() + 1));
    }
    if (sender == m_passKey) return send(CALL_PASS);
    if (sender == m_doubleKey) return send(CALL_DOUBLE);
    if (sender == m_redoubleKey) return send(CALL_REDOUBLE);
    // The cover, the mask, the panel and the history.
    if (m_state.isReview) close();
}

void gameDingyue::addClockAndHighlights() {
    getNodeByName("Panel_clock")->addChild(m_clock);

    m_levelHighlight =
        engine::create<KeyHighlight>("bridge_common/shuzi_lignt1.png", "bridge_common/shuzi_lignt2.png");
    m_strainHighlight =
        engine::create<KeyHighlight>("bridge_common/huaSe_light1.png", "bridge_common/huaSe_light2.png");
    for (Node* highlight : {m_levelHighlight, m_strainHighlight})
        getNodeByName("image_bg2")->addChild(highlight);
}

// The auction

void gameDingyue::resetData() {
    m_state = {};
    // Read again after the wipe, which sets it to false. The trustee setting and the callback lie
    // outside State and outlast the auction.
    m_state.isWatching = GameInfoModel::Get()->isWatching;
    m_grid->clear();
    canOption(false);
}

void gameDingyue::setCanOption() {
    m_state.isWatching = false;
    showKeys();
}

void gameDingyue::setTrustee(bool isOn) {
    m_isTrustee = isOn;
    showKeys();
}

void gameDingyue::whoSpeak(ViewId view) {
    m_grid->setDealer(view);
    // The table names a next seat even after the closing pass.
    m_grid->showTicker(awaitsCall());
    canOption(view == VIEW_BOTTOM && awaitsCall());
}

void gameDingyue::addJiaoPai(CallByte call, ViewId view, SeatId voice) {
    if (isSeat(voice)) speak(call, voice);
    record(call, view);
    m_grid->setDealer(view);
    m_grid->add(call);
    m_grid->showTicker(awaitsCall());
    canOption(false);
}

void gameDingyue::record(CallByte call, ViewId view) {
    // Starts at four, and a call other than a pass sets it to three. Four opening passes thus
    // reach zero, as do three passes after a bid, and awaitsCall then turns false.
    m_state.passesToEnd = call == CALL_PASS ? m_state.passesToEnd - 1 : kSeatCount - 1;
    if (isBid(call)) {
        // A new bid also wipes the double. isDoubledByPlayer may keep an old value, but it is read
        // only under DOUBLE_X, which is set together with it.
        m_state.contract = {call, DOUBLE_NONE};
    } else if (call == CALL_DOUBLE || call == CALL_REDOUBLE) {
        m_state.contract.doubled = call == CALL_DOUBLE ? DOUBLE_X : DOUBLE_XX;
        m_state.isDoubledByPlayer = view == VIEW_BOTTOM;
    }
}

void gameDingyue::speak(CallByte call, SeatId seat) const {
    const bool male = GameInfoModel::Get()->getPlayingPlayerInfoByseatid(seat).iSex == kMale;
    SoundManager* sounds = SoundManager::getInstance();
    switch (call) {
        case CALL_PASS: return sounds->playPass(male);
        case CALL_DOUBLE: return sounds->playDouble(male);
        case CALL_REDOUBLE: return sounds->playDouble2(male);
        default: return;
    }
}

void gameDingyue::CallRecord() {
    m_state.hasEnded = true;
    m_grid->showTicker(false);
    canOption(false);
}

void gameDingyue::startClock() {
    m_clock->setTimeClock(VIEW_BOTTOM, TurnClock::kTurnSeconds, false);
}

void gameDingyue::canOption(bool isPlayersTurn) {
    // Set before showKeys, which reads it through canCall. Beginning a turn leaves the chosen
    // level and strain alone; ending it clears them.
    m_state.isPlayersTurn = isPlayersTurn;
    if (isPlayersTurn) {
        startClock();
    } else {
        m_clock->clearTimeClock();
        m_state.chosenLevel = kNoLevel;
        m_state.chosenStrain = STRAIN_NONE;
    }
    showKeys();
}

// The keys

bool gameDingyue::offers(CallByte call) const {
    switch (call) {
        case CALL_PASS: return true;
        case CALL_DOUBLE: return m_state.contract.doubled == DOUBLE_NONE;
        case CALL_REDOUBLE: return m_state.contract.doubled == DOUBLE_X && !m_state.isDoubledByPlayer;
        // Bids compare as bytes, so a higher bid must have a larger byte. Passes and doubles are
        // dealt with above and never reach this comparison.
        default: return call > m_state.contract.bid;
    }
}

void gameDingyue::showKeys() {
    showLevels();
    showHuabtn();
    showOtherCalls();
    m_cover->setVisible(!canCall());
    markKeys();
}

void gameDingyue::showLevels() {
    for (int level = 1; level <= kHighestLevel; ++level) {
        const auto isOffered = [&](Strain strain) { return offers(bidOf(level, strain)); };
        // A level stays bright while one strain in it is still high enough. After three spades,
        // levels one and two go dim, but three remains for notrump.
        levelKey(level)->setEnabled(std::ranges::any_of(kStrains, isOffered));
        levelKey(level)->setFocused(level == m_state.chosenLevel);
    }
}

// With no level chosen, the strains are bright only while every bid is still to be had.
void gameDingyue::showHuabtn() {
    for (const Strain strain : kStrains) {
        strainKey(strain)->setEnabled(
            offers(hasChosenLevel() ? bidOf(m_state.chosenLevel, strain) : kLowestBid));
    }
}

// Double and redouble share a place.
void gameDingyue::showOtherCalls() {
    // With no double, the double key shows bright; doubled by another, the redouble key does.
    // Doubled by the player, the double key shows dim, and once redoubled the redouble key does.
    const bool showsRedouble = offers(CALL_REDOUBLE) || m_state.contract.doubled == DOUBLE_XX;
    m_doubleKey->setVisible(!showsRedouble);
    m_doubleKey->setEnabled(offers(CALL_DOUBLE));
    m_redoubleKey->setVisible(showsRedouble);
    m_redoubleKey->setEnabled(offers(CALL_REDOUBLE));
    m_passKey->setEnabled(offers(CALL_PASS));
}

void gameDingyue::markKeys() {
    m_levelHighlight->showAt(levelKey(m_state.chosenLevel));
    m_strainHighlight->showAt(strainKey(m_state.chosenStrain));
}

void gameDingyue::chooseLevel(int level) {
    // The turn may have passed while the finger was down.
    if (!canCall()) return;
    m_state.chosenLevel = level;
    m_state.chosenStrain = STRAIN_NONE;
    showKeys();
}

void gameDingyue::chooseStrain(Strain strain) {
    if (!hasChosenLevel()) return;
    m_state.chosenStrain = strain;
    // Before send, whose callback may already end the turn and clear the choice.
    showKeys();
    send(bidOf(m_state.chosenLevel, strain));
}

// The table's answer may arrive inside the callback, so nothing follows it.
void gameDingyue::send(CallByte call) {
    if (!canCall()) return;
    // Stored first, for the callback gets only the box and reads the call through getChosenCall.
    m_state.chosenCall = call;
    // A copy, so that the callback may set another while it runs.
    if (const TouchBack callback = m_touchBack) callback(*this);
}

// The review

void gameDingyue::isHide(bool review) {
    m_state.isReview = review;
    if (!review) return;
    // Raises the cover over the keys, and a tap on it closes the review.
    canOption(false);
    m_grid->scrollToTop();
}

// During the auction the key goes on to the table, which asks whether to leave it, as its menu does.
// Afterwards it closes the box.
int gameDingyue::onKeyBackReleased() {
    if (!m_takesBackKey || !(m_state.hasEnded || m_state.isReview)) return 0;
    close();
    return 1;
}

void gameDingyue::close() {
    notifyEvent(this, DLG_EVT_BIDDING_CLOSED, kNoResult);
}
