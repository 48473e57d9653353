#pragma once

/// The switches and volumes that the player chooses. The settings panel loads, changes and saves them;
/// the values here hold until it first loads.
struct PlayerSettings {
    static PlayerSettings& get();

    bool bgSound = true;           // the music
    bool effectSound = true;       // the effects and the voices
    bool bgSoundAndEffect = true;  // set when both are switched on, cleared when both are off
    float sound = 50;              // the music's volume, in percent
    float effect = 50;             // the effects' volume, in percent
    bool vibrate = false;

    // Only loaded and saved.
    bool goTips = true;
    bool showLine = false;
    bool saveData = false;
    bool consultTime = false;
};
