/*
 * Gives every sound file a constant, and groups the constants into one list of effects and one of
 * music. SoundManager plays by constant, and walks the lists to load and unload.
 */
#pragma once

// The names of the game's sounds. Their recipes are in assets/sounds/.

inline constexpr const char* csAlarm = "alarm.wav";
inline constexpr const char* csBack = "back.wav";
inline constexpr const char* csClick = "btn.wav";
inline constexpr const char* csFeMalepass = "femalepass.wav";
inline constexpr const char* csFeMaledouble = "femaledouble.wav";
inline constexpr const char* csFeMaledouble2 = "femaledouble2.wav";
// Played as effects although they are mp3 files, so they belong in the effect list.
inline constexpr const char* csGameLose = "gamelose.mp3";
inline constexpr const char* csGameWin = "gamewin.mp3";
inline constexpr const char* csMalepass = "malepass.wav";
inline constexpr const char* csMaledouble = "maledouble.wav";
inline constexpr const char* csMaledouble2 = "maledouble2.wav";
inline constexpr const char* csOutPocker = "outpocker.wav";
inline constexpr const char* csSelect = "select.wav";
inline constexpr const char* csSendPoker = "send.wav";
inline constexpr const char* csShow = "show.wav";
inline constexpr const char* csOnturn = "tips_onturn.wav";
inline constexpr const char* csTip = "tips.wav";
inline constexpr const char* csWindun = "win_pocker.wav";

inline constexpr const char* csBgMusic = "bg.mp3";
inline constexpr const char* csRoomBgMusic = "MusicLobby.mp3";  // the table's, despite its name

// Every effect above must be listed here as well: SoundManager preloads and unloads in bulk from
// this list, and a constant missing from it gets neither.
inline constexpr const char* kEffectFiles[] = {
    csAlarm,    csBack,      csClick,    csFeMalepass, csFeMaledouble, csFeMaledouble2,
    csGameLose, csGameWin,   csMalepass, csMaledouble, csMaledouble2,  csOutPocker,
    csSelect,   csSendPoker, csShow,     csOnturn,     csTip,          csWindun,
};
// Unloaded together with the effects, but not preloaded.
inline constexpr const char* kMusicFiles[] = {csBgMusic, csRoomBgMusic};
