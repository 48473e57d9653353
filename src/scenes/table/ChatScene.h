#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/widgets/ListView.h"
#include "engine/widgets/TextField.h"
#include "ui/BaseScene.h"
#include "util/text/Faces.h"

/// The chat panel of a table: a field, a picker of faces and a list of fixed phrases, which slides up from
/// the bottom of the screen and sends a line to the table. At most one is open, anywhere.
class ChatScene : public BaseScene {
public:
    static constexpr int kFaceCount = std::size(::FACE_TABLE);

    // The faces, the same index in all three: the codes, their pictures and their buttons' tags.
    static constexpr const auto& FACE_TABLE = ::FACE_TABLE;
    static const std::array<std::string, kFaceCount> FACE_Image;
    static constexpr std::array<int, kFaceCount> FACE_tag = {
        230, 231, 232, 233, 235, 236, 237, 238, 239, 240, 241, 242, 243, 244, 246, 247, 248, 249,
        250, 251, 252, 255, 256, 257, 258, 259, 260, 261, 264, 265, 266, 267, 268, 269, 270, 273,
        274, 275, 276, 277, 278, 279, 281, 282, 283, 284, 285, 286, 287, 289, 290, 291, 292, 293,
    };

    /// Opens a new panel on the parent, in place of one that is open there; a text that is not empty goes
    /// into its field. False when the panel cannot be made.
    static bool showChatPanel(engine::Node* parent, const std::string& text);
    /// Takes the panel away at once, if it is open on the parent.
    static bool hideChatPanel(engine::Node* parent);
    /// The panel that is open, or null.
    static ChatScene* shared() { return s_shared; }

    static int getFaceCount() { return kFaceCount; }
    /// The first face whose code the text starts with, or -1.
    static int getFaceID(const char* text);
    /// The picture of the face that has exactly this code, or null.
    static const char* getFaceImage(const char* code);
    static const char* getFaceStringByTag(int tag);
    /// The first `n` characters, where a byte with its top bit set and the one after it are one character.
    static std::string strCountFix(const std::string& s, int n);
    /// The name of the recorded voice of the fixed phrase at that place in the list, counted from 1.
    static std::string phraseVoice(int number);

    ~ChatScene() override;

    bool init() override;
    int onKeyBackReleased() override;
    void onBtnEventCallBack(engine::Ref* sender, engine::TouchEventType type) override;
    void layoutAfterVisit(engine::EventCustom*) override {}
    void relayoutControls() override;

    engine::TextField* field() const { return m_field; }

private:
    void onFieldEvent(engine::TextFieldEventType type);
    void onPhraseEvent(engine::ListViewEventType type);
    void showList(engine::ListView* shown, engine::ListView* hidden);
    void routeFaceCells();
    void onSend();
    void onSendMsg(const std::string& text, const std::string& voice);
    /// Slides the panel away, and keeps what was typed unless it is only blanks.
    void close();

    void innerSetPanelVisible(bool visible);
    /// Raises the panel above the keyboard, or lowers it again after closing the keyboard.
    void changePanelPosY(bool keyboardIsUp);
    void slideTo(float y);
    void onSlidEnd();
    void closeKeyboard();
    void forget();

    static ChatScene* s_shared;

    engine::Widget* m_root = nullptr;
    engine::Widget* m_panel = nullptr;
    engine::Widget* m_content = nullptr;
    engine::TextField* m_field = nullptr;
    engine::RefPtr<engine::ListView> m_faceList;
    engine::RefPtr<engine::ListView> m_phraseList;
    engine::Widget* m_faceButton = nullptr;
    engine::Widget* m_phraseButton = nullptr;
    engine::Size m_fieldSize;
    /// On a tablet the layout lies higher, by this much, in the middle of the screen's height.
    float m_lift = 0;
    float m_targetY = 0;
    bool m_listMoved = false;
    int m_selectedPhrase = -1;
};
