#pragma once

#include <string>
#include <vector>

#include "engine/widgets/Text.h"

/// A seated player's chat line, in a bubble beside their head, for two seconds a line. Each of the four
/// places at the table (a ViewId) shows one bubble at a time: a new line replaces the last.
class ChatDisplay : public engine::Node {
public:
    /// Replaces the bubble of that view by a new one for the text, anchored at (x, y) on the parent. With no
    /// parent, or an empty text, the view is left without a bubble.
    static bool showPanel(engine::Node* parent, int x, int y, int view, const std::string& text);
    /// The view's bubble that is shown, or null.
    static ChatDisplay* instance(int view);

    static constexpr const char* kLayout = "ChatSceneUI/chatdisplayself.ExportJson";
    static constexpr float kSecondsPerLine = 2;

    ~ChatDisplay() override;

    bool createUI(int view);
    void setString(const char* text);
    /// Stops the time-out and takes the bubble off the screen.
    void resetDisplay();
    /// The same, and this goes too.
    void resetChatDisplay();
    void displayTimeout(float);

    engine::Widget* bubble() const { return m_bubble.get(); }
    const std::vector<engine::RichText*>& lines() const { return m_lines; }

private:
    static ChatDisplay*& slotOf(int view);

    static ChatDisplay* _instance0;
    static ChatDisplay* _instance1;
    static ChatDisplay* _instance2;
    static ChatDisplay* _instance3;

    engine::RefPtr<engine::Widget> m_bubble;
    int m_view = 0;
    engine::Point m_anchor;
    std::vector<engine::RichText*> m_lines;
};
