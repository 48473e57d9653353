/*
 * Finds the data folder, judges the screen's shape, and passes video, loading and network calls on
 * to the Java half.
 */
#include "util/Utils.h"

#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "platform/JavaHalf.h"

using namespace engine;

namespace {

constexpr const char* kDataFolder = ".Taren/ok/";
constexpr float kPhoneShape = 1.5f;

}  // namespace

std::string Utils::getWritableDir(const char* name) {
    const std::string& external = files::externalStoragePath();
    // The folder is joined on without a slash, so both base paths must end with one. The writable
    // path serves when there is no external one.
    std::string path = (external.empty() ? files::writablePath() : external) + kDataFolder;
    if (name) path += std::string(name) + "/";
    files::createFolder(path);
    return path;
}

bool Utils::isiPadAdaptation() {
    const GameView* view = Director::getInstance().getView();
    if (!view) return false;
    const Size frame = view->getFrameSize();
    // The longer side goes over the shorter, so turning the screen changes nothing: 1024 x 768
    // gives 1.33 and true, 1920 x 1080 gives 1.78 and false.
    return std::max(frame.width, frame.height) / std::min(frame.width, frame.height) < kPhoneShape;
}

void Utils::playVideo(const char* file) {
    if (file) JavaHalf::playVideo(file);
}

void Utils::disposeVideo() {
    JavaHalf::disposeVideo();
}

void delLoadingJNI() {
    JavaHalf::delLoading();
}

int GetAPNType() {
    return JavaHalf::GetAPNType();
}

void registerConnChangeBroadcast() {
    JavaHalf::registerConnChangeBroadcast();
}

void unregisterConnChangeBroadcast() {
    JavaHalf::unregisterConnChangeBroadcast();
}
