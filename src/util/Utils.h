#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "util/NullableString.h"

namespace engine {
class Sprite;
class Text;
}  // namespace engine

/// Small services that the whole game uses. None throws: a failure gives false, 0 or nothing.
class Utils {
public:
    // The data folder and files: UtilsFiles.cpp.

    /// The data folder, or the folder of that name in it. It is created, and its path ends with a slash.
    static std::string getWritableDir(const NullableString& name = nullptr);
    /// Where a resource package is unpacked. The folder is not created.
    static std::string getUnpackedResDir();
    /// The resource's copy from an unpacked resource package, else the installed one; "" without either.
    static std::string getResPath(const std::string& name);
    /// Whether the file is there and of use. One that is empty, or with `asImage` no picture, is deleted.
    static bool isFileExist(const NullableString& path, bool asImage = false);
    static bool deleteFile(const NullableString& path);
    /// Replaces the file with the whole of the data, or leaves it as it was. Under four bytes are refused.
    static bool saveToFile(std::string_view data, const NullableString& path);
    /// False for a file that is missing or empty.
    static bool readFromFile(std::vector<char>& out, const NullableString& path);
    /// The names of the folder's entries, sorted.
    static std::vector<std::string> getFilesInDir(const NullableString& path);
    /// Unpacks into the folder, and stops at the first entry that is damaged or would land outside it.
    static bool unCompressFile(const NullableString& zip, const NullableString& folder);
    /// `CCrypt` under the first 16 bytes of the key; a shorter key fails. `out` may be `in`.
    static bool encryptBytes(const std::vector<char>& in, std::vector<char>& out, std::string_view key);
    static bool decryptBytes(const std::vector<char>& in, std::vector<char>& out, std::string_view key);

    // Downloaded pictures: UtilsPictures.cpp.

    /// The file in which the picture of that URL is cached, whether or not it is there yet.
    static std::string getCachePath(std::string_view url);

    static bool isGif(std::string_view data);
    static bool isBmp(std::string_view data);
    static bool isPng(std::string_view data);
    static bool isJpg(std::string_view data);
    static bool isTiff(std::string_view data);
    static bool isWebp(std::string_view data);
    /// Saves a PNG, JPEG, TIFF or WebP as it is, and a BMP as a JPEG. On failure the path is left as it was.
    static bool saveToImageFile(std::string_view data, const NullableString& path);
    static bool bmpToJpgFile(std::string_view data, const NullableString& path);
    /// The game has no GIF decoder, so this writes nothing and says so.
    static bool gifToJpgFile(std::string_view, const NullableString&) { return false; }

    /// A head's URL ends with its size. This asks for 100 pixels with `big`, and otherwise for 132.
    static std::string formatHeaderUrl(const std::string& url, bool big);
    /// A new, round sprite of the picture, or of the default head when there is none. A picture under 90
    /// units wide is scaled to 80 x 80. Null only when the default head or its mask is missing too.
    static engine::Sprite* getHeadSprite(const engine::Sprite* picture);

    // Time, version and device: UtilsDevice.cpp.

    /// Milliseconds since 1970.
    static uint64_t getCurrentTime();
    /// The local time, with the year in full, January as 1 and Sunday as 7.
    static std::tm getTimeData(int64_t seconds);
    /// How long ago a moment, in seconds since 1970, was: "5分钟前".
    static std::string getTimeString(int64_t moment);
    /// Today, as "2024.3.9".
    static std::string getDateString();

    static std::string getVersionName();
    /// The digits of the version name.
    static int getVersionNumber();
    static int getClientType();
    /// The store that the app was installed from.
    static int getChannel();

    /// Whether the screen is squarer than 3:2, as a tablet's is.
    static bool isiPadAdaptation();
    /// In pixels. A side that the Java half does not tell is left as it was.
    static void getCurDeviceWindowSize(float& width, float& height);
    /// The device's width in pixels, over 640.
    static float getCurDeviceDpi();
    static std::string getDeviceName();
    /// Has the Java half download and install the app package.
    static void updateGameApp(const NullableString& url, bool force);
    static void playVideo(const char* file);
    static void disposeVideo();
    /// The game has one font, so this changes nothing.
    static void setTextMediumFont(engine::Text*) {}

    // Levels: UtilsLevels.cpp. Each appends the title of the level that it returns.

    /// The level, 1 to 13, of a total of master points.
    static int getLvIndex(int64_t points, std::string& title);
    static int getLvIndex(int64_t points);
    /// How far, 5 to 95 per cent, the master points have come towards the next level.
    static int getLvPercent(int64_t points);
    /// The level of a total of contest points: 1 to 6, or 13.
    static int getMatchLevel(int64_t points, std::string& title);
    /// The older rank, 1 to 13, named after the offices of ancient China.
    static int loadLevel(int64_t points, std::string& title);
    /// The player's best in the stage game: a rank at the summit, or else a stage up to 20.
    static int loadBarrier(int level, int rank, std::string& title);

    // Strings: UtilsStrings.cpp.

    static bool stringEndsWith(std::string_view text, std::string_view end) { return text.ends_with(end); }
    /// Splits at any of the delimiters, and appends the parts that are not empty.
    static void splitString(std::vector<std::string>& out, std::string_view text, const char* delimiters);
    /// Every piece between the separators, the empty ones too.
    static std::vector<std::string> splitKeepingEmpty(std::string_view text, char separator);

    // What nothing uses: legacy/UtilsSpares.cpp.

    static bool removeWritableDir(const NullableString& name);
    static std::string getOldWritableDir(const char*) { return {}; }
    static bool removeOldWritableDir(const char*) { return false; }
    static bool copyFile(const NullableString& source, const NullableString& destination);
    /// The content of a resource, deciphered if it is a ".conf" text of a resource package.
    static bool getResConfContent(const std::string& name, std::vector<char>& out);
    static std::string getHostByName(const char* host);
    static bool isInstallApp(const char* package);
    static void startApp(const char* package, const char* activity);
    static void stringReplaceAll(std::string& text, std::string_view from, std::string_view to);
    /// The text from where its ninth part first occurs; "" when it has fewer parts.
    static std::string splitFindOpenidString(std::string_view text, const char* delimiters);
    static int calcCharCount(const NullableString& utf8);
};

void delLoadingJNI();
/// The platform's network code; 0 when the Java half does not tell.
int GetAPNType();
void registerConnChangeBroadcast();
void unregisterConnChangeBroadcast();
