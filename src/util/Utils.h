#pragma once

#include <string>

/// Small services that the whole game uses.
class Utils {
public:
    /// The data folder, or the folder of that name in it. It is created, and its path ends with a slash.
    static std::string getWritableDir(const char* name);

    /// Whether the screen is squarer than 3:2, as a tablet's is.
    static bool isiPadAdaptation();

    static void playVideo(const char* file);
    static void disposeVideo();
};

void delLoadingJNI();
/// The platform's network code; 0 when the Java half does not tell.
int GetAPNType();
void registerConnChangeBroadcast();
void unregisterConnChangeBroadcast();
