// The dialogs of several texts, which no screen opens.

#include "ui/DialogNewScene.h"
#include "ui/DialogPanel.h"
#include "util/text/StringHelper.h"

using namespace engine;

namespace {

constexpr int kNameCharacters = 5;

}  // namespace

DialogNewScene* DialogNewScene::createWatch(int style, int event, int seconds, const std::string& win,
                                            const std::string& middle, const std::string& lose) {
    DialogNewScene* dialog = create(style, event, seconds, "对局结束，");
    if (dialog) dialog->showResultLine(win, middle, lose);
    return dialog;
}

DialogNewScene* DialogNewScene::createUpdate(int style, int event, int seconds, const std::string& text,
                                             const std::string& second, const std::string& third) {
    DialogNewScene* dialog = create(style, event, seconds, text);
    // In other styles only the first text is shown, and the second and third are dropped.
    if (!dialog || style != DLG_STYLE_THREE_TEXTS) return dialog;
    dialog->setLabel("comm_label2", second);
    dialog->setLabel("comm_label3", third);
    // Fitted last, when all three texts are in place.
    fitPanelToText(*dialog->m_pRootWidget);
    return dialog;
}

// One row, centred over button 1. The names are measured as they are shown, so a cut one leaves no gap.
void DialogNewScene::showResultLine(const std::string& win, const std::string& middle,
                                    const std::string& lose) {
    // The names stay unset in any other style, or when the first label or button 1 is missing.
    if (m_style != DLG_STYLE_GAME_RESULT || !m_label || !m_button1) return;
    // The names are held by reference, so this table may not outlive the call.
    const struct {
        const char* label;
        const std::string& name;
        const char* ending;
    } parts[] = {{"win_label", win, ""}, {"middle_label", middle, ""}, {"lose_label", lose, " !"}};

    // The first label leads the row with the text it already has; only the names after it are
    // filled in.
    std::vector<Text*> row{m_label};
    float width = m_label->getContentSize().width;
    for (const auto& part : parts) {
        Text* label = getNodeByName<Text>(part.label);
        // A label that the layout lacks takes no room, and those after it close up.
        if (!label) continue;
        const std::string name = StringHelper::clipStringByHanziNumber(part.name, label, kNameCharacters);
        label->setString(name + part.ending);
        width += label->getFont().widthOf(name);
        row.push_back(label);
    }
    // The row starts half its width left of the button: with a width of 260 and the button at x
    // 400, at x 270. Each label then starts where the one before it ends.
    Point next{m_button1->getPosition().x - width / 2, m_label->getPosition().y};
    for (Text* label : row) {
        label->setPosition(next);
        next.x += label->getContentSize().width;
    }
}
