#pragma once

// What reaches the lobby's `notifyEvent` beyond what ui/DialogIds.h names.
namespace lobby_event {

inline constexpr int kOpenAbout = 404;  ///< from the settings, like the next
inline constexpr int kSettingsClosed = 406;

}  // namespace lobby_event
