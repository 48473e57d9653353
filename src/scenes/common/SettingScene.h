#pragma once

#include "core/PlayerSettings.h"
#include "engine/widgets/Button.h"
#include "ui/BaseScene.h"

/// The settings panel: music, effects and vibration, the account and its switch, help, feedback, the
/// community page and the version. Its static members are the player's settings, which it loads from the
/// settings store and saves there; they are the same values as `PlayerSettings`, by other names.
class SettingScene : public BaseScene {
public:
    /// Whether the account switch is offered to a player logged in through a platform.
    static SettingScene* create(bool canChangePim);
    ~SettingScene() override;

    /// Reads every switch and volume from the settings store, and sets the two volumes by them.
    static void loadSettingData();
    /// Writes them all, sets the two volumes, and flushes the store.
    static void saveSettingData();

    bool init() override;
    void layoutAfterVisit(engine::EventCustom*) override;
    int onKeyBackReleased() override;
    void onBtnEventCallBack(engine::Ref* sender, engine::TouchEventType type) override;

    /// Withdraws the account switch, as a table does. The argument is not used.
    void getGameState(bool);
    void refreshUI();
    void setAccountState();

    // No screen calls these.
    void showHelpScene();
    void setBgSoundAndEffect(bool on);
    void updateSoundSet(engine::Button* allOn, engine::Button* allOff, bool music, bool effects);
    void sliderEvent(engine::Ref*, int) {}

    static inline bool& bgSound = PlayerSettings::get().bgSound;
    static inline bool& effectSound = PlayerSettings::get().effectSound;
    static inline float& sound = PlayerSettings::get().sound;
    static inline float& effect = PlayerSettings::get().effect;
    static inline bool& goTips = PlayerSettings::get().goTips;
    static inline bool& showLine = PlayerSettings::get().showLine;
    static inline bool& saveData = PlayerSettings::get().saveData;
    static inline bool& consultTime = PlayerSettings::get().consultTime;
    static inline bool& vibrate = PlayerSettings::get().vibrate;
    static inline bool& bgSoundAndEffect = PlayerSettings::get().bgSoundAndEffect;

    static inline bool isCanchangePim = false;
    /// The lobby opens a panel only while this is clear. Only the destructor changes it.
    static inline bool m_bShow = false;

    /// Where `showHelpScene` puts the rules in the panel's parent.
    static constexpr int kHelpZOrder = 108;

private:
    void onSwitch(engine::Widget* box, bool on);
    void openCommunityPage();
    static void applyVolumes();
};
