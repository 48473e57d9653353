/*
 * Runs a table's chat panel, where a line is typed, faces are added to it or a ready phrase is
 * picked, and the result is sent. `init` finds the widgets by tag and restores the draft kept in
 * `GameInfoModel`. Taps, list events and field events have handlers of their own, but every slide
 * goes through `slideTo`. Closing is a slide to `kHiddenY` whose end removes the scene, so the
 * handlers that start it can still use the field afterwards. `s_shared` points at the panel opened
 * last until it is closed.
 */
#include "scenes/table/ChatScene.h"

#include <algorithm>

#include "core/ManageMsg.h"
#include "engine/scene/Actions.h"
#include "net/models/GameInfoModel.h"
#include "net/models/PlayerInfoModel.h"
#include "net/session/MsgSDK.h"
#include "ui/DialogNewScene.h"

using namespace engine;

namespace {

// The widgets' tags in the layout.
constexpr int kOutsideTag = 148;
constexpr int kPanelTag = 149;
constexpr int kContentTag = 153;
constexpr int kFacesButtonTag = 155;
constexpr int kPhrasesButtonTag = 156;
constexpr int kSendButtonTag = 157;
constexpr int kFaceListTag = 166;
constexpr int kPhraseListTag = 294;
constexpr int kFieldHolderTag = 701;
constexpr int kFieldTag = 600;
// Not looked up in the layout: `onFieldEvent` puts it on its toast, to find one that is still up.
constexpr int kFullToastTag = 1024;

constexpr int kPanelZOrder = 15;
constexpr int kToastZOrder = 10;

// Where the panel's top edge slides to.
constexpr float kShownY = 240;
// More than a position: `slideTo` compares its target with this value and closes the panel when
// they match.
constexpr float kHiddenY = -60;
constexpr float kAboveKeyboardY = 350;
constexpr float kSlideSeconds = 0.2f;

constexpr int kMale = 1;

bool isBlanksOnly(const std::string& text) {
    // An empty text gives false, and only the space counts as blank: "   " gives true, a tab gives
    // false.
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c == ' '; });
}

std::array<std::string, ChatScene::kFaceCount> facePictures() {
    std::array<std::string, ChatScene::kFaceCount> pictures;
    // Stored by id, so that a picture and its code in `FACE_TABLE` share an index.
    for (int id = 0; id < ChatScene::kFaceCount; ++id) pictures[id] = getFaceImage(FACE_TABLE[id]);
    return pictures;
}

}  // namespace

// Filled during static initialization, so the lookup it uses must not depend on anything set up
// later by the running app.
const std::array<std::string, ChatScene::kFaceCount> ChatScene::FACE_Image = facePictures();
ChatScene* ChatScene::s_shared = nullptr;

// The faces

int ChatScene::getFaceID(const char* text) {
    return text ? ::getFaceID(text) : kNoFace;
}

const char* ChatScene::getFaceImage(const char* code) {
    if (!code) return nullptr;
    const int id = ::getFaceID(code);
    // An id alone is not enough: the text must equal that id's code exactly. The pointer leads
    // into the static array and stays valid while the program runs.
    return id != kNoFace && FACE_TABLE[id] == code ? FACE_Image[id].c_str() : nullptr;
}

const char* ChatScene::getFaceStringByTag(int tag) {
    // `FACE_tag` and `FACE_TABLE` run in parallel. A tag that is not in the list gives null, by
    // which the tap handler tells other widgets from faces.
    const auto found = std::ranges::find(FACE_tag, tag);
    // The codes are literals, so each ends in a zero.
    return found == FACE_tag.end() ? nullptr : FACE_TABLE[found - FACE_tag.begin()].data();
}

// Keeps the first `n` characters, taking a byte of 0x80 or above as the start of a two-byte one.
// For "a", a two-byte character and "b", `n` = 2 keeps three bytes. The cut never passes the end
// of the text, and an `n` of zero or less gives an empty string.
std::string ChatScene::strCountFix(const std::string& s, int n) {
    std::size_t end = 0;
    for (int count = 0; count < n && end < s.size(); ++count) {
        const bool isWide = static_cast<unsigned char>(s[end]) >= 0x80;
        end = std::min(s.size(), end + (isWide ? 2 : 1));
    }
    return s.substr(0, end);
}

std::string ChatScene::phraseVoice(int number) {
    const bool isMale = PlayerInfoModel::Get()->getMyInfo().iSex == kMale;
    // The zeros are fixed, not padding: 1 gives "Male_001.mp3" and 10 gives "Male_0010.mp3". Any
    // value of `iSex` other than `kMale` gets the female voice.
    return (isMale ? "Male_00" : "Female_00") + std::to_string(number) + ".mp3";
}

// Opening and closing

bool ChatScene::showChatPanel(Node* parent, const std::string& text) {
    hideChatPanel(parent);
    auto* panel = engine::create<ChatScene>();
    if (!panel) return false;
    if (parent) parent->addChild(panel, kPanelZOrder);
    panel->innerSetPanelVisible(true);
    // Replaces the draft that `init` put in; an empty text leaves the draft standing.
    if (!text.empty() && panel->m_field) panel->m_field->setString(text);
    return true;
}

// Takes the panel off at once, with no slide and without saving the draft. A panel under another
// parent is left alone.
bool ChatScene::hideChatPanel(Node* parent) {
    ChatScene* panel = s_shared;
    if (!panel || panel->getParent() != parent || !parent) return false;
    panel->closeKeyboard();
    // Its parent holds the last reference to it.
    panel->forget();
    panel->removeFromParent();
    return true;
}

ChatScene::~ChatScene() {
    // A panel opened under another parent may have taken over `s_shared` already, and must not be
    // unregistered by the old one going.
    if (s_shared == this) s_shared = nullptr;
}

void ChatScene::forget() {
    if (s_shared == this) s_shared = nullptr;
    // Sent even when `s_shared` has passed to a newer panel.
    postMsg(MSG_CHAT_PANEL_CLOSED);
}

bool ChatScene::init() {
    if (!BaseScene::init("ChatSceneUI/liaotian.ExportJson")) return false;
    // Set after the layout has loaded, so a failed panel never becomes the shared one.
    s_shared = this;

    // The outside may be the layout's root itself or a widget within it.
    m_root = m_pRootWidget->getTag() == kOutsideTag ? m_pRootWidget.get()
                                                    : m_pRootWidget->seek<Widget>(kOutsideTag);
    addBtnEventListener(m_root);
    m_panel = m_pRootWidget->seek<Widget>(kPanelTag);
    m_content = m_panel ? m_panel->seek<Widget>(kContentTag) : nullptr;
    if (m_panel) {
        for (const int tag : {kFacesButtonTag, kPhrasesButtonTag, kSendButtonTag})
            addBtnEventListener(m_panel->seek<Widget>(tag));
        m_faceButton = m_panel->seek<Widget>(kFacesButtonTag);
        m_phraseButton = m_panel->seek<Widget>(kPhrasesButtonTag);
    }

    if (m_content) {
        if (auto* holder = m_content->seek<Widget>(kFieldHolderTag))
            m_field = holder->seek<TextField>(kFieldTag);
        m_faceList = m_content->seek<ListView>(kFaceListTag);
        m_phraseList = m_content->seek<ListView>(kPhraseListTag);
    }
    if (m_field) {
        m_fieldSize = m_field->getContentSize();
        // One line, whose end shows when it is longer than the field.
        m_field->setTextAreaSize({0, m_fieldSize.height});
        m_field->setAlignment(HAlign::Left, VAlign::Centre);
        m_field->setFieldCallback([this](Ref*, TextFieldEventType type) { onFieldEvent(type); });
        m_field->setString(GameInfoModel::Get()->getChatContent());
    }
    // Kept aside until its button asks for it.
    if (m_faceList) m_faceList->detachFromParent();
    if (m_phraseList) {
        m_phraseList->setVisible(true);
        m_phraseList->setSelectionCallback([this](Ref*, ListViewEventType type) { onPhraseEvent(type); });
    }
    if (m_phraseButton) m_phraseButton->setFocused(true);

    scaleToFitScene(true);
    return true;
}

void ChatScene::relayoutControls() {
    // The outside must cover the whole screen, so the panel alone keeps the lift.
    if (!m_pRootWidget || m_pRootWidget->getPosition().y == 0) return;
    m_lift = m_pRootWidget->getPosition().y;
    m_pRootWidget->setPosition({});
    if (m_panel) m_panel->setPositionY(m_panel->getPosition().y + m_lift);
}

// Taps

void ChatScene::onBtnEventCallBack(Ref* sender, TouchEventType type) {
    auto* widget = dynamic_cast<Widget*>(sender);
    if (!widget) return;
    if (widget == m_root) {
        // The outside reacts when the touch begins, the buttons when it ends.
        if (type == TouchEventType::Began) onKeyBackReleased();
        return;
    }
    if (type != TouchEventType::Ended) return;

    switch (widget->getTag()) {
        case kFacesButtonTag: return showList(m_faceList.get(), m_phraseList.get());
        case kPhrasesButtonTag: return showList(m_phraseList.get(), m_faceList.get());
        case kSendButtonTag: return onSend();
        default:
            // Any other tag is tried as a face, whose code is added to the end of the field's
            // text. Unknown tags do nothing.
            if (const char* code = getFaceStringByTag(widget->getTag()); code && m_field)
                m_field->setString(m_field->getString() + code);
            return;
    }
}

// The two lists take turns as a child of `m_content`, while the members keep hold of the detached
// one. Asking for the list that is already there changes only the focus and the panel's position.
void ChatScene::showList(ListView* shown, ListView* hidden) {
    if (shown && m_content && shown->getParent() != m_content) {
        if (hidden) hidden->detachFromParent();
        m_content->addChild(shown);
        shown->setVisible(true);
        if (shown == m_faceList.get()) routeFaceCells();
    }
    if (m_faceButton) m_faceButton->setFocused(shown && shown == m_faceList.get());
    if (m_phraseButton) m_phraseButton->setFocused(shown && shown == m_phraseList.get());
    if (m_field && m_field->hasKeyboard()) {
        // No slide is started here: closing the keyboard raises `KeyboardClosed`, and
        // `changePanelPosY` then brings the panel to `kShownY`.
        closeKeyboard();
    } else {
        slideTo(kShownY);
    }
}

void ChatScene::routeFaceCells() {
    // Faces are the direct children of the list's rows. Each one reports to `onBtnEventCallBack`,
    // which knows it by its tag.
    for (Widget* row : m_faceList->getItems()) {
        for (const RefPtr<Node>& child : row->getChildren()) {
            auto* cell = dynamic_cast<Widget*>(child.get());
            if (!cell) continue;
            cell->setTouchEnabled(true);
            addBtnEventListener(cell);
        }
    }
}

void ChatScene::onPhraseEvent(ListViewEventType type) {
    switch (type) {
        case ListViewEventType::SelectionBegan: m_listMoved = false; return;
        case ListViewEventType::SelectionCancelled: m_listMoved = true; return;
        case ListViewEventType::SelectionEnded: {
            // A selection cancelled since the last `SelectionBegan` is ignored, so that a touch
            // that turned into something else sends no phrase.
            if (m_listMoved || !m_phraseList) return;
            m_selectedPhrase = m_phraseList->getSelectedIndex();
            Widget* item = m_phraseList->getItem(m_selectedPhrase);
            const auto* label = item ? item->seek<Text>("Label_phrase") : nullptr;
            // Rows count from 0 and voices from 1, so the first phrase uses voice 1.
            if (label) onSendMsg(label->getString(), phraseVoice(m_selectedPhrase + 1));
            return;
        }
    }
}

// Sending

void ChatScene::onSend() {
    if (!m_field) return;
    const std::string text = m_field->getString();
    if (text.empty()) return;
    // Nothing is sent for blanks, but the panel closes and the draft is emptied. An empty field,
    // by contrast, leaves the panel open.
    if (isBlanksOnly(text)) {
        m_field->setString("");
        GameInfoModel::Get()->setChatContent("");
        return innerSetPanelVisible(false);
    }
    onSendMsg(text, "");
    // The panel is already sliding out, but the scene and its field last until the slide ends.
    m_field->setString("");
}

void ChatScene::onSendMsg(const std::string& text, const std::string& voice) {
    innerSetPanelVisible(false);
    // An empty text still closes the panel; it just sends nothing and keeps the draft.
    if (text.empty()) return;
    MsgSDK::Get()->requestTalkOnTable(text, voice);
    GameInfoModel::Get()->setChatContent("");
}

int ChatScene::onKeyBackReleased() {
    close();
    return 1;
}

void ChatScene::close() {
    innerSetPanelVisible(false);
    if (!m_field) return;
    // Blanks are not worth keeping as a draft, so they are saved as an empty text.
    if (isBlanksOnly(m_field->getString())) m_field->setString("");
    GameInfoModel::Get()->setChatContent(m_field->getString());
}

// The field

void ChatScene::onFieldEvent(TextFieldEventType type) {
    switch (type) {
        case TextFieldEventType::KeyboardOpened: return changePanelPosY(true);
        case TextFieldEventType::KeyboardClosed: return changePanelPosY(false);
        case TextFieldEventType::TextInserted: {
            const std::size_t most = m_field->getMaxLength();
            const Node* shownToast = getChildByTag(kFullToastTag);
            // A limit of 0 means no limit. Otherwise reaching it is enough: with a limit of 15,
            // the 15th character brings the toast. While one is visible, no second is added.
            if (most == 0 || m_field->getCharacterCount() < most || (shownToast && shownToast->isVisible()))
                return;
            closeKeyboard();
            if (auto* toast = DialogNewScene::create(DLG_STYLE_TOAST, DLG_EVT_TOAST, 2, "最多发送15字")) {
                toast->setTag(kFullToastTag);
                addChild(toast, kToastZOrder);
            }
            return;
        }
        case TextFieldEventType::TextDeleted: return;
    }
}

void ChatScene::closeKeyboard() {
    if (m_field) m_field->closeKeyboard();
}

// Sliding

void ChatScene::innerSetPanelVisible(bool visible) {
    slideTo(visible ? kShownY : kHiddenY);
}

void ChatScene::changePanelPosY(bool keyboardIsUp) {
    // The event may arrive while the field still counts as having the keyboard. The slide then
    // waits for the event that this second closing raises.
    if (!keyboardIsUp && m_field && m_field->hasKeyboard()) return closeKeyboard();  // which comes back here
    slideTo(keyboardIsUp ? kAboveKeyboardY : kShownY);
}

void ChatScene::slideTo(float y) {
    if (!m_panel) return;
    m_targetY = y;
    const Point from = m_panel->getPosition();
    // Also drops the `onSlidEnd` of a closing slide that is under way, so a panel sent elsewhere
    // in the meantime stays open.
    m_panel->stopAllActions();
    m_panel->setPosition({from.x, from.y - 1});
    // The lift is added here alone, so `y` and `m_targetY` stay comparable with the constants.
    ActionPtr move = act::moveTo(kSlideSeconds, {from.x, y + m_lift});
    if (y == kHiddenY) {
        m_panel->runAction(act::sequence(std::move(move), act::call([this] { onSlidEnd(); })));
    } else {
        m_panel->runAction(std::move(move));
    }
}

void ChatScene::onSlidEnd() {
    forget();
    closeKeyboard();
    // Comes last, because the removal may free this object.
    removeFromParent();
}
