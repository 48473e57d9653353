/*
 * Builds a dialog or toast from four values: the style picks the layout, the event picks the
 * behaviour and is what gets reported, the seconds drive a count-down, and the text fills the
 * label. init() looks up the widgets first, since the later steps work on those pointers. While a
 * count-down runs, updateDialogTime() rewrites the time left and hands over to onTimeUp() at zero.
 * An answer ends either in notifyEvent() to the owner or in the dialog removing itself.
 */
#include "ui/DialogNewScene.h"

#include <map>

#include "net/models/InviteModel.h"
#include "net/session/MsgSDK.h"
#include "ui/DialogPanel.h"
#include "ui/Loading.h"
#include "ui/Routes.h"
#include "util/Utils.h"

using namespace engine;

namespace {

// A style without an entry makes init() fail. Some styles share a file and differ only in
// behaviour: DLG_STYLE_PEER_OFFLINE is drawn on the strip of DLG_STYLE_TOAST, and isToast() has to
// name both.
const std::map<int, const char*> kLayouts = {
    {DLG_STYLE_MESSAGE, "bridge_tanchukuang/tanchukuang.ExportJson"},
    {DLG_STYLE_CONFIRM, "bridge_tanchukuang/tanchukuang2.ExportJson"},
    {DLG_STYLE_TOAST, "bridge_tanchukuang/tanchukuang11.ExportJson"},
    {DLG_STYLE_CLOSABLE, "bridge_tanchukuang/tanchukuang4.ExportJson"},
    {DLG_STYLE_RETRY_COUNTDOWN, "bridge_tanchukuang/tanchukuang5.ExportJson"},
    {DLG_STYLE_COUNTDOWN_TEXT, "bridge_tanchukuang/tanchukuang7.ExportJson"},
    {DLG_STYLE_GAME_RESULT, "bridge_tanchukuang/tanchukuang6.ExportJson"},
    {DLG_STYLE_THREE_TEXTS, "bridge_tanchukuang/tanchukuang8.ExportJson"},
    {DLG_STYLE_PANEL_9, "bridge_tanchukuang/tanchukuang9.ExportJson"},
    {DLG_STYLE_PANEL_10, "bridge_tanchukuang/tanchukuang10.ExportJson"},
    {DLG_STYLE_PEER_OFFLINE, "bridge_tanchukuang/tanchukuang11.ExportJson"},
    {DLG_STYLE_SERVER_BUSY, "bridge_tanchukuang/tanchukuang.ExportJson"},
    {DLG_STYLE_ANNOUNCEMENT, "bridge_tanchukuang/tanchukuang12.ExportJson"},
    {DLG_STYLE_ACCOUNT_NOTICE, "bridge_tanchukuang/tanchukuang.ExportJson"},
};

// A text with the time left in it, which takes the place of the dialog's own.
struct CountDownText {
    int style;
    int event;
    const char* before;
    const char* after;
    bool inMinutes = false;
};

// Style and event must both match. With 125 seconds left, the last row reads "服务器繁忙,请02:05后再重试!",
// while the one above it would put 125 between its two parts.
constexpr CountDownText kCountDownTexts[] = {
    {DLG_STYLE_PEER_OFFLINE, DLG_EVT_PEER_OFFLINE_DISSOLVE, "对方断线,", "秒后自动解散"},
    {DLG_STYLE_PEER_OFFLINE, DLG_EVT_PEER_OFFLINE_FORFEIT, "对方断线,", "秒后将判他负，请等待..."},
    {DLG_STYLE_SERVER_BUSY, DLG_EVT_SERVER_BUSY_SECONDS, "服务器繁忙,请", "秒后再重试"},
    {DLG_STYLE_SERVER_BUSY, DLG_EVT_SERVER_BUSY_MINUTES, "服务器繁忙,请", "后再重试!", true},
};

constexpr int kToastSeconds = 2;
constexpr int kToastCharacters = 13;  // what the strip holds before it has to grow
constexpr float kWidestToastText = 780;
constexpr float kSpinnerGap = 30;
constexpr float kSpinnerScale = 0.5f;
constexpr int kSpacesPerCharacter = 5;
constexpr float kOutsideScale = 2;  // covers the screen even from a parent that is a little out of place

bool isOneOf(int id, std::initializer_list<int> ids) {
    return std::ranges::find(ids, id) != ids.end();
}

// For these the back key has a result of its own, and a tap outside a DLG_STYLE_CONFIRM dialog
// counts as button 1.
bool asksAboutLeaving(int event) {
    return isOneOf(event,
                   {DLG_EVT_CONFIRM_LEAVE_TABLE, DLG_EVT_CONFIRM_EXIT_SPARE, DLG_EVT_CONFIRM_EXIT_GAME});
}

// Leaving the table is in both lists; the two exit questions are not in this one, so their button
// 2 keeps the look of the layout.
bool asksCancelOrSure(int event) {
    return isOneOf(event, {DLG_EVT_CONFIRM_DRAW_OFFER, DLG_EVT_CONFIRM_RESIGN, DLG_EVT_PEER_DRAW_OFFER,
                           DLG_EVT_PEER_UNDO_REQUEST, DLG_EVT_CONFIRM_LEAVE_TABLE, DLG_EVT_INVITE_BY_NQ,
                           DLG_EVT_SWITCH_TO_FRIEND_TABLE, DLG_EVT_INVITE_BY_PIM});
}

void dress(Button* button, const std::string& look) {
    const std::string stem = "commonPopView/" + look;
    if (button) button->loadTextures(stem + ".png", stem + "_selected.png", stem + "_dis.png");
}

void enable(Widget* widget, bool enabled) {
    if (widget) widget->setEnabled(enabled);
}

float hanWidthIn(const Text& label) {
    return label.getFont().widthOf("啊");
}

DialogNewScene* addTo(Node* parent, DialogNewScene* dialog, int zOrder) {
    if (!parent) return nullptr;
    parent->addChild(dialog, zOrder);
    return dialog;
}

}  // namespace

DialogNewScene* showToast(const std::string& text, int zOrder, Node* parent) {
    // The name is how the next toast finds this one, so only toasts of the same parent replace
    // each other.
    constexpr const char* kName = "toast";
    // Toasts share one place, so the ends of a longer one would show round its successor.
    if (Node* earlier = parent ? parent->getChildByName(kName) : nullptr) earlier->removeFromParent();
    auto* toast = DialogNewScene::create(DLG_STYLE_TOAST, DLG_EVT_TOAST, kToastSeconds, text);
    if (toast) toast->setName(kName);
    return addTo(parent, toast, zOrder);
}

DialogNewScene* showMessage(const std::string& text, int zOrder, Node* parent) {
    // DLG_EVT_INFO makes button 1, the back key and a tap outside remove the message without a
    // report; 0 seconds means that it waits for one of them.
    DialogNewScene* message = DialogNewScene::create(DLG_STYLE_MESSAGE, DLG_EVT_INFO, 0, text);
    addNotice(parent, message, zOrder);
    return parent ? message : nullptr;
}

// Setting up

DialogNewScene* DialogNewScene::create(int style, int event, int seconds, const std::string& text) {
    return engine::create<DialogNewScene>(style, event, seconds, text);
}

DialogNewScene::DialogNewScene(int style, int event, int seconds, std::string text)
    : m_style(style), m_event(event), m_seconds(seconds), m_text(std::move(text)) {}

bool DialogNewScene::init() {
    const auto layout = kLayouts.find(m_style);
    if (layout == kLayouts.end() || !BaseScene::init(layout->second)) return false;

    findWidgets();
    coverScreen();
    setUpForEvent();
    // The text has to be in the label before addSpinner() measures its width.
    showText(m_text);
    if (m_style == DLG_STYLE_GAME_RESULT) showResultLine("", "", "");
    if (isToast() && isOneOf(m_event, {DLG_EVT_CONNECTING, DLG_EVT_RECONNECT})) addSpinner();
    if (m_seconds > 0) {
        schedule(&DialogNewScene::updateDialogTime);
        showSecondsLeft(m_seconds);
    }
    // Taken after the layout is loaded, so that loading does not eat into the count-down.
    m_createdAt = Utils::getCurrentTime();
    scaleToFitScene(false);
    return true;
}

void DialogNewScene::findWidgets() {
    m_button1 = getNodeByName<Button>("comm_btn1");
    m_button2 = getNodeByName<Button>("comm_btn2");
    m_closeButton = getNodeByName("comm_close");
    m_panel = getNodeByName("comm_bg1");
    m_outside = getNodeByName("comm_bg2");
    m_label = getNodeByName<Text>(m_style == DLG_STYLE_PANEL_10 ? "comm_label4" : "comm_label1");
    m_timeLabel = getNodeByName<Text>("time_label");

    // Kept before any text is fitted: fitToastToText() grows the panel from this size, so repeated
    // texts do not add up.
    if (m_panel) m_panelSizeInLayout = m_panel->getContentSize();
    for (Widget* widget :
         std::initializer_list<Widget*>{m_button1, m_button2, m_closeButton, m_panel, m_outside}) {
        addBtnEventListener(widget);
    }
}

void DialogNewScene::coverScreen() {
    if (!m_outside) return;
    const Size window = Director::getInstance().getWinSize();
    m_outside->setSize(window);
    m_outside->setAnchorPoint(kAnchorCentre);
    m_outside->setPosition(window.centre());
    m_outside->setScale(kOutsideScale);
}

void DialogNewScene::setUpForEvent() {
    if (m_style == DLG_STYLE_CONFIRM) {
        if (asksCancelOrSure(m_event) || asksAboutLeaving(m_event)) dress(m_button1, "cancel");
        if (asksCancelOrSure(m_event)) dress(m_button2, "sure");
    }
    switch (m_event) {
        case DLG_EVT_RECONNECT: return enable(m_button2, m_style != DLG_STYLE_RETRY_COUNTDOWN);
        case DLG_EVT_TELL_BY_PIM: return setLabel("Label_5508", "用Pim告诉TA");
        case DLG_EVT_TELL_BY_NQ: return setLabel("Label_5508", "用蓝羽告诉TA");
        // Only onTimeUp() turns button 1 on again, and only in DLG_STYLE_SERVER_BUSY, so these two
        // events need that style and a count-down.
        case DLG_EVT_SERVER_BUSY_SECONDS:
        case DLG_EVT_SERVER_BUSY_MINUTES: return enable(m_button1, false);
    }
}

// The spinner goes left of the text; then both move right, the text on spaces, to be centred as a pair.
void DialogNewScene::addSpinner() {
    Widget* holder = getNodeByName("loadingLayout");
    if (!holder || !m_label) return;
    const Size room = holder->getContentSize();
    const float textWidth = m_label->getContentSize().width;
    // With a text 200 wide and a holder 60 wide, the holder lies 100 + 30 + 60 = 190 left of the
    // label's position.
    holder->setPosition(m_label->getPosition() - Point{textWidth / 2 + kSpinnerGap + room.width, 0});

    const int shift = static_cast<int>((room.width + kSpinnerGap) / 2);
    Loading::showLoading(holder, room.centre() + Point{static_cast<float>(shift), 0})
        ->setScale(kSpinnerScale);
    // In the same example the shift is (60 + 30) / 2 = 45; with characters 26 wide that gives 45 /
    // 26 + 1 = 2 characters, hence 10 spaces. The lower bound of 1 keeps a font width below 1 from
    // dividing by zero.
    const int characters = shift / std::max(1, static_cast<int>(hanWidthIn(*m_label))) + 1;
    showText(std::string(characters * kSpacesPerCharacter, ' ') + m_text);
}

// Texts

bool DialogNewScene::isToast() const {
    return isOneOf(m_style, {DLG_STYLE_TOAST, DLG_STYLE_PEER_OFFLINE});
}

void DialogNewScene::setLabel(const char* name, const std::string& text) {
    if (auto* label = getNodeByName<Text>(name)) label->setString(text);
}

void DialogNewScene::showText(const std::string& text) {
    if (!m_label) return;
    m_label->setString(text);
    isToast() ? fitToastToText() : fitPanelToText(*m_pRootWidget);
}

void DialogNewScene::fitToastToText() {
    if (m_label->getContentSize().width > kWidestToastText) m_label->setTextAreaSize({kWidestToastText, 0});
    if (!m_panel) return;
    const Size text = m_label->getContentSize();
    // With characters 26 wide the strip holds 13 * 26 = 338: a text 400 wide makes the panel 62
    // wider, and a text 300 wide leaves its width alone.
    const float wider = std::max(0.0f, text.width - kToastCharacters * hanWidthIn(*m_label));
    const float higher = text.height - m_label->getFont().lineHeight();
    m_panel->setSize({m_panelSizeInLayout.width + wider, m_panelSizeInLayout.height + higher});
}

void DialogNewScene::updateWritLabel(int n) {
    if (n < 0 || !m_label) return;
    // Built from m_text, not from what the label shows, so the new number replaces the last one.
    const std::string line = m_text + "(" + std::to_string(n) + ")";
    const Font& font = m_label->getFont();
    // One font size is kept as a margin: in a label 400 wide with size 24, a line up to 376 is
    // centred and a wider one starts at the left.
    const bool fits = font.widthOf(line) <= m_label->getContentSize().width - static_cast<float>(font.size);
    m_label->setAlignment(fits ? HAlign::Centre : HAlign::Left, VAlign::Centre);
    showText(line);
}

// The count-down

std::string DialogNewScene::timeToStr(unsigned long long seconds) {
    const auto twoDigits = [](unsigned long long n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return twoDigits(seconds / 60 % 60) + ":" + twoDigits(seconds % 60);
}

// The time left comes from the clock, not from adding up frames, so a slow or skipped frame does
// not stretch the count-down.
void DialogNewScene::updateDialogTime(float) {
    // The device's clock may have been set back since.
    const uint64_t milliseconds = std::max<uint64_t>(Utils::getCurrentTime(), m_createdAt) - m_createdAt;
    // Only whole seconds count: 3400 ms into a count-down of 10 gives 10 - 3 = 7.
    const int64_t left = m_seconds - static_cast<int64_t>(milliseconds / 1000);
    showSecondsLeft(static_cast<int>(std::max<int64_t>(left, 0)));
    // Comes last, as it may remove the dialog. It runs at each tick from zero on, so its branches
    // must bear repetition.
    if (left <= 0) onTimeUp();
}

void DialogNewScene::showSecondsLeft(int seconds) {
    if (m_timeLabel) m_timeLabel->setString(std::to_string(seconds));
    if (m_style == DLG_STYLE_COUNTDOWN_TEXT) updateWritLabel(seconds);
    for (const CountDownText& text : kCountDownTexts) {
        if (text.style != m_style || text.event != m_event) continue;
        showText(text.before + (text.inMinutes ? timeToStr(seconds) : std::to_string(seconds)) + text.after);
    }
}

void DialogNewScene::onTimeUp() {
    // A toast takes no taps, so one that merely informs has no other way to go either.
    if (m_style == DLG_STYLE_TOAST && isOneOf(m_event, {DLG_EVT_TOAST, DLG_EVT_INFO})) {
        removeFromParent();
    } else if (m_style == DLG_STYLE_RETRY_COUNTDOWN) {
        enable(m_button2, true);
        if (m_timeLabel) m_timeLabel->setVisible(false);
    } else if (m_style == DLG_STYLE_SERVER_BUSY) {
        enable(m_button1, true);
    } else {
        report(DLG_RESULT_TIMEOUT);
    }
}

// The player's answer

void DialogNewScene::onBtnEventCallBack(Ref* sender, TouchEventType type) {
    if (type != TouchEventType::Ended) return;
    if (sender == m_button1) return onButton1();
    if (sender == m_button2) return onButton2();
    if (sender == m_panel) return report(DLG_RESULT_BG_TAP);
    if (sender == m_outside) return onOutsideTap();
    if (sender == m_closeButton) return onCloseButton();
}

int DialogNewScene::onKeyBackReleased() {
    asksAboutLeaving(m_event) ? report(DLG_RESULT_BACK_KEY) : dismiss();
    return 1;
}

void DialogNewScene::onButton1() {
    if (m_event == DLG_EVT_SWITCH_ACCOUNT) {
        InviteModel::Get()->clearWakeupInviteInfo();
        InviteModel::Get()->setWakeupOpenId("");
    }
    // These end here without a report, so the owner learns nothing of button 1; a peer's request
    // is not among them, and its refusal is reported.
    if (isOneOf(m_event, {DLG_EVT_INFO, DLG_EVT_CONFIRM_DRAW_OFFER, DLG_EVT_CONFIRM_RESIGN,
                          DLG_EVT_SWITCH_ACCOUNT, DLG_EVT_SWITCH_TO_FRIEND_TABLE})) {
        return removeFromParent();
    }
    // report() would pass m_event, so notifyEvent() is called directly: an announcement gives 436
    // with DLG_RESULT_BUTTON1.
    const bool reportsStyle = isOneOf(m_style, {DLG_STYLE_ANNOUNCEMENT, DLG_STYLE_ACCOUNT_NOTICE});
    notifyEvent(this, reportsStyle ? m_style : m_event, DLG_RESULT_BUTTON1);
}

void DialogNewScene::onButton2() {
    if (m_event == DLG_EVT_SWITCH_ACCOUNT) {
        postMsg(MSG_SWITCH_ACCOUNT);
        removeFromParent();
    } else if (m_event == DLG_EVT_SWITCH_TO_FRIEND_TABLE) {
        // From here on nothing may touch a member, since the removal can destroy the dialog; the
        // calls below go to singletons.
        removeFromParent();
        MsgSDK::Get()->requestLeaveTable();
        Routes::get().openLogin("");
    } else {
        report(DLG_RESULT_BUTTON2);
    }
}

void DialogNewScene::onOutsideTap() {
    if (m_style != DLG_STYLE_CONFIRM) return dismiss();
    // Same report as from button 1, since no question about leaving is among the events that
    // button closes silently. Other DLG_STYLE_CONFIRM dialogs ignore the tap and wait for a
    // button.
    if (asksAboutLeaving(m_event)) report(DLG_RESULT_BUTTON1);
}

// Only two styles answer to the close button, and DLG_STYLE_PANEL_10 treats it as button 1.
void DialogNewScene::onCloseButton() {
    if (m_style == DLG_STYLE_CLOSABLE) return report(DLG_RESULT_DISMISS);
    if (m_style == DLG_STYLE_PANEL_10) return report(DLG_RESULT_BUTTON1);
}

void DialogNewScene::dismiss() {
    m_event == DLG_EVT_INFO ? removeFromParent() : report(DLG_RESULT_DISMISS);
}
