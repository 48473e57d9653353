#include <algorithm>

#include "engine/base/Clock.h"
#include "engine/scene/Director.h"
#include "platform/JavaHalf.h"
#include "util/Utils.h"

using namespace engine;
using namespace std::chrono;

namespace {

constexpr const char* kVersionName = "V1.0.1.1";
constexpr int kClientType = 64;

constexpr float kPhoneShape = 1.5f;
constexpr float kBaseDeviceWidth = 640;

/// An age is told in the first unit of which it has no more than `most`.
struct AgeUnit {
    seconds length;
    int most;
    const char* text;
};
constexpr AgeUnit kAgeUnits[] = {
    {1s, 59, "秒前"}, {1min, 59, "分钟前"}, {1h, 24, "小时前"}, {24h, 7, "天前"}};

}  // namespace

uint64_t Utils::getCurrentTime() {
    return duration_cast<milliseconds>(Clock::wallTime().time_since_epoch()).count();
}

std::tm Utils::getTimeData(int64_t seconds) {
    const std::time_t moment = seconds;
    std::tm local{};
    if (!localtime_r(&moment, &local)) return {};
    local.tm_year += 1900;
    local.tm_mon += 1;
    if (local.tm_wday == 0) local.tm_wday = 7;
    return local;
}

std::string Utils::getTimeString(int64_t moment) {
    const seconds now = duration_cast<seconds>(Clock::wallTime().time_since_epoch());
    // The server's clock may be ahead of the device's, and an age is never negative.
    const seconds age = now - std::clamp(seconds(moment), 0s, now);
    for (const AgeUnit& unit : kAgeUnits) {
        if (age / unit.length <= unit.most) return std::to_string(age / unit.length) + unit.text;
    }
    return "一周前";
}

std::string Utils::getDateString() {
    const std::tm today = getTimeData(system_clock::to_time_t(Clock::wallTime()));
    return std::to_string(today.tm_year) + "." + std::to_string(today.tm_mon) + "." +
           std::to_string(today.tm_mday);
}

std::string Utils::getVersionName() {
    return kVersionName;
}

int Utils::getVersionNumber() {
    int number = 0;
    for (const char letter : getVersionName()) {
        if (letter >= '0' && letter <= '9') number = number * 10 + (letter - '0');
    }
    return number;
}

int Utils::getClientType() {
    return kClientType;
}

int Utils::getChannel() {
    return JavaHalf::getChannel();
}

bool Utils::isiPadAdaptation() {
    const GameView* view = Director::getInstance().getView();
    if (!view) return false;
    const Size frame = view->getFrameSize();
    return std::max(frame.width, frame.height) / std::min(frame.width, frame.height) < kPhoneShape;
}

void Utils::getCurDeviceWindowSize(float& width, float& height) {
    if (const auto pixels = JavaHalf::GetDeviceWidth()) width = static_cast<float>(*pixels);
    if (const auto pixels = JavaHalf::GetDeviceHeight()) height = static_cast<float>(*pixels);
}

float Utils::getCurDeviceDpi() {
    return static_cast<float>(JavaHalf::GetDeviceWidth().value_or(0)) / kBaseDeviceWidth;
}

std::string Utils::getDeviceName() {
    static std::string lastKnown;
    if (std::string name = JavaHalf::getDeviceName(); !name.empty()) lastKnown = std::move(name);
    return lastKnown;
}

void Utils::updateGameApp(const NullableString& url, bool force) {
    if (!url.empty()) JavaHalf::downloadPkgByUrl(url, force);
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
