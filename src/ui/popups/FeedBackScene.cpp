/*
 * Shows the feedback form and posts what the player writes to the forum. A tap on the send button
 * goes through send, which checks the text, to sendFeedback, which builds the request from the
 * static title, body and form functions. Those functions use nothing of the open form, so the
 * request can outlive it. Closing is only reported to the owner, which has to remove the pop-up.
 */
#include "ui/popups/FeedBackScene.h"

#include <cstdio>
#include <utility>

#include "core/Deployment.h"
#include "engine/http/HttpClient.h"
#include "net/IAccount.h"
#include "net/models/LoginModel.h"
#include "ui/DialogIds.h"
#include "ui/DialogNewScene.h"
#include "ui/popups/PopUpPlacing.h"
#include "util/Utils.h"
#include "util/sound/SoundManager.h"

using namespace engine;

namespace {

constexpr std::size_t kMostTitleBytes = 255;
constexpr const char* kThanks = "感谢您对朵朵桥牌的支持！";
constexpr const char* kEmpty = "请输入内容！";

/// Form data: every byte but the unreserved ones as %XX, so that "&", "=" and "+" stay inside their value.
std::string formEncoded(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char letter : value) {
        // Through unsigned char, since a plain char may be negative for bytes of 0x80 and up, and
        // the shift below would then give a bad index.
        const auto byte = static_cast<unsigned char>(letter);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~';
        if (unreserved) {
            encoded += letter;
        } else {
            // High half first: "&" is 0x26 and becomes "%26". A Chinese character of three UTF-8
            // bytes becomes three such groups, nine characters long.
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0xF];
        }
    }
    return encoded;
}

/// At most that many bytes, cut before a character rather than through it.
std::string cutToBytes(std::string text, std::size_t most) {
    if (text.size() <= most) return text;
    // UTF-8 bytes of the form 10xxxxxx continue a character. For two characters of three bytes
    // each and a limit of 4, byte 4 is such a byte and byte 3 begins the second character, so 3
    // bytes are kept.
    std::size_t end = most;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    return text;
}

std::string accountLine() {
    const LoginModel& login = *LoginModel::Get();
    const LoginStatus status = login.getLoginStatus();
    // A guest counts as logged in, and gets a line with a uin too.
    if (status != LOGIN_STATUS_LOGGED_IN && status != LOGIN_STATUS_GUEST) return "NO Login\n\n";
    const char* platform = nullptr;
    switch (IAccount::get().getLoginType()) {
        case LOGIN_TYPE_NQ: platform = "Nq"; break;
        case LOGIN_TYPE_PIM: platform = "Pim"; break;
        case LOGIN_TYPE_GUEST: platform = "GUEST"; break;
        // With any other login type the post has no account line at all, not even "NO Login".
        default: return "";
    }
    return std::string(platform) + ":" + std::to_string(login.getUin()) + "\n\n";
}

}  // namespace

FeedBackScene* FeedBackScene::create() {
    return engine::create<FeedBackScene>();
}

FeedBackScene::~FeedBackScene() {
    // However the form is removed, the keyboard does not stay open without it.
    dropKeyboard();
}

bool FeedBackScene::init() {
    if (!BaseScene::init("bridge_tanchukuang/feedback.ExportJson")) return false;
    SoundManager::getInstance()->playShow();
    for (const char* name : {"image_bg", "common_close", "sendButton"}) {
        // A widget that the layout lacks is skipped; the form still opens.
        if (Widget* widget = getNodeByName(name)) {
            widget->setTouchEnabled(true);
            widget->setTouchCallback(std::bind_front(&FeedBackScene::touchedEvent, this));
        }
    }
    if (Widget* background = getNodeByName("imgae_background")) background->setTouchEnabled(false);
    m_field = getNodeByName<TextField>("textfield");
    // The text area takes the size that the layout gives the field.
    if (m_field) m_field->setTextAreaSize(m_field->getContentSize());
    scaleToFitScene(true);
    if (!Utils::isiPadAdaptation()) centreOnScreen(getNodeByName("panel"));
    coverScreen(getNodeByName("Panel_mengBan"));
    return true;
}

int FeedBackScene::onKeyBackReleased() {
    notifyEvent(this, DLG_EVT_POPUP_BACK, -1);
    return 1;
}

void FeedBackScene::touchedEvent(Ref* sender, TouchEventType type) {
    const auto* widget = dynamic_cast<Widget*>(sender);
    if (type != TouchEventType::Ended || !widget) return;
    // One callback serves all three widgets, so the names here must match those that init
    // registers.
    const std::string& name = widget->getName();
    if (name == "sendButton") return send();
    if (name == "common_close") return closeOrDropKeyboard();
    if (name == "image_bg") dropKeyboard();
}

void FeedBackScene::send() {
    // A missing field counts as empty text.
    const std::string text = m_field ? m_field->getString() : "";
    if (!text.empty()) sendFeedback(text.c_str());
    // The thanks appear at once, without waiting for the server, so they do not prove that the
    // post arrived. Empty text is not posted and only brings up the request to write something.
    showMessage(text.empty() ? kEmpty : kThanks, kDialogZOrder, this);
    if (m_field) m_field->setString("");
}

void FeedBackScene::closeOrDropKeyboard() {
    // While the keyboard is open, the first tap only closes it, and a second one closes the form.
    // The back key does not go this way and reports at once.
    if (!dropKeyboard()) notifyEvent(this, DLG_EVT_POPUP_CLOSE, -1);
}

bool FeedBackScene::dropKeyboard() {
    // False tells closeOrDropKeyboard that there was no keyboard to close.
    if (!m_field || !m_field->hasKeyboard()) return false;
    m_field->closeKeyboard();
    return true;
}

std::string FeedBackScene::feedbackTitle() {
    char title[kMostTitleBytes + 1];
    // Cuts at 255 bytes and always ends the string, however long the version name is. With version
    // 1.2.0 the title starts "27_1.2.0_", and the device name follows.
    std::snprintf(title, sizeof title, "%d_%s_", kGameId, Utils::getVersionName().c_str());
    return cutToBytes(title + Utils::getDeviceName(), kMostTitleBytes);
}

std::string FeedBackScene::feedbackBody(const std::string& text) {
    const std::string version = Utils::getVersionName();
    // Plain text with real line breaks; feedbackForm encodes it as a whole, so it must not be
    // encoded here.
    return accountLine() + "Content:\n" + text + "\n" + "Channel:" + std::to_string(Utils::getChannel()) +
           "\n" + "GameVersion:" + version + "\n" + "Platform:" + Utils::getDeviceName() + "\n" +
           "GameID:" + std::to_string(kGameId) + "\n";
}

std::string FeedBackScene::feedbackForm(const std::string& text) {
    const std::pair<const char*, std::string> fields[] = {
        {"json", "1"},
        {"fid", std::to_string(kForumId)},
        {"moodtag", "0"},
        {"yk", "1"},
        {"title", feedbackTitle()},
        {"text", feedbackBody(text)},
        {"info", Utils::getDeviceName()},
        {"lock", "0"},
    };
    std::string form;
    for (const auto& [key, value] : fields) {
        if (!form.empty()) form += '&';
        // Only the values are encoded, since the keys are plain letters. The form starts
        // "json=1&fid=1157&moodtag=0".
        form += std::string(key) + "=" + formEncoded(value);
    }
    return form;
}

void FeedBackScene::sendFeedback(const char* text) {
    const Deployment& deployment = Deployment::get();
    HttpRequest request{.method = HttpMethod::Post,
                        .url = deployment.forumUrl + "/cgi-bin/addpost",
                        .body = feedbackForm(text ? text : ""),
                        .headers = {"referer: " + deployment.refererBase + "/" + std::to_string(kGameId) +
                                    "/" + std::to_string(kClientType) + "/0"},
                        .tag = "FeedBack"};
    // Nothing reads the answer, and the pop-up that asked may be gone before it comes.
    HttpClient::send(std::move(request)).detach();
}
