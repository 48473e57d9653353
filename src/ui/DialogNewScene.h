#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "ui/BaseScene.h"
#include "ui/DialogIds.h"

/// The one modal dialog and toast. Whoever opens it adds it to a scene and, to hear the answer, becomes its
/// owner. The owner then gets `notifyEvent(dialog, event, result)`, and removes the dialog.
class DialogNewScene : public BaseScene {
public:
    /// With `seconds` above 0 it counts down, from now. Null for a style that has no layout.
    static DialogNewScene* create(int style, int event, int seconds, const std::string& text);
    /// For DLG_STYLE_GAME_RESULT, which no screen shows.
    static DialogNewScene* createWatch(int style, int event, int seconds, const std::string& win,
                                       const std::string& middle, const std::string& lose);
    /// For DLG_STYLE_THREE_TEXTS, which no screen shows.
    static DialogNewScene* createUpdate(int style, int event, int seconds, const std::string& text,
                                        const std::string& second, const std::string& third);

    DialogNewScene(int style, int event, int seconds, std::string text);

    bool init() override;
    int onKeyBackReleased() override;
    void onBtnEventCallBack(engine::Ref* sender, engine::TouchEventType type) override;

    /// What the dialog is about, as it reports it.
    int getEvent() const { return m_event; }

    void updateDialogTime(float);
    /// Shows the text followed by "(n)", unless n is negative.
    void updateWritLabel(int n);
    /// "02:05"; whole hours are dropped.
    static std::string timeToStr(unsigned long long seconds);

private:
    void findWidgets();
    void coverScreen();
    void setUpForEvent();
    void addSpinner();

    bool isToast() const;
    void setLabel(const char* name, const std::string& text);
    void showText(const std::string& text);
    void fitToastToText();
    void showSecondsLeft(int seconds);
    void showResultLine(const std::string& win, const std::string& middle, const std::string& lose);

    void onButton1();
    void onButton2();
    void onOutsideTap();
    void onCloseButton();
    void onTimeUp();
    void dismiss();
    void report(DialogResult result) { notifyEvent(this, m_event, result); }

    const int m_style;
    const int m_event;
    const int m_seconds;
    const std::string m_text;
    uint64_t m_createdAt = 0;  ///< in milliseconds

    // Null where the layout has none.
    engine::Button* m_button1 = nullptr;
    engine::Button* m_button2 = nullptr;
    engine::Widget* m_closeButton = nullptr;
    engine::Widget* m_panel = nullptr;
    engine::Widget* m_outside = nullptr;
    engine::Text* m_label = nullptr;
    engine::Text* m_timeLabel = nullptr;
    engine::Size m_panelSizeInLayout;
};

/// Where a dialog lies in a scene that has nothing higher.
inline constexpr int kDialogZOrder = 10;

/// A notice that goes after two seconds, or when the parent's next one comes. Null without a parent.
DialogNewScene* showToast(const std::string& text, int zOrder = kDialogZOrder,
                          engine::Node* parent = engine::Director::getInstance().getRunningScene());

/// A message that the player closes, and that reports to nobody. It lies over every pop-up of the parent, as
/// a notice does. Null without a parent.
DialogNewScene* showMessage(const std::string& text, int zOrder = kDialogZOrder,
                            engine::Node* parent = engine::Director::getInstance().getRunningScene());
