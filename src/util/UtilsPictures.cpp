#include "engine/scene/Sprite.h"
#include "util/ImageConverter.h"
#include "util/Md5.h"
#include "util/Utils.h"

using namespace engine;
using namespace std::string_view_literals;

namespace {

constexpr const char* kDefaultHead = "defaultHead.png";
constexpr const char* kHeadMask = "head_mask.png";
constexpr const char* kSmallHeadMask = "head_mask1.png";
constexpr float kLeastLargeHead = 90;
constexpr float kSmallHeadSide = 80;

/// How one platform's head URLs are made to ask for the size that the game wants.
struct HeadSizes {
    const char* tooSmall;
    const char* wanted;
    const char* goodEnough;
};
constexpr HeadSizes kBigHeadSizes{"/40", "/100", "/100"};
constexpr HeadSizes kOtherHeadSizes{"/46", "/132", "/96"};

bool begins(std::string_view data, std::string_view magic, std::size_t leastSize) {
    return data.size() >= leastSize && data.starts_with(magic);
}

Sprite* maskedSprite(const Picture& picture, const char* mask) {
    const Picture round = picture.masked(loadPicture(mask));
    return round ? create<Sprite>(round) : nullptr;
}

}  // namespace

std::string Utils::getCachePath(std::string_view url) {
    return getWritableDir("file") + MD5Run(url);
}

bool Utils::isGif(std::string_view data) {
    return begins(data, "GIF", 7);
}

bool Utils::isBmp(std::string_view data) {
    return begins(data, "BM", 5);
}

bool Utils::isPng(std::string_view data) {
    return begins(data, "\x89PNG\r\n\x1A\n", 9);
}

bool Utils::isJpg(std::string_view data) {
    return begins(data, "\xFF\xD8", 5);
}

bool Utils::isTiff(std::string_view data) {
    return begins(data, "II*\0"sv, 5) || begins(data, "MM\0*"sv, 5);
}

bool Utils::isWebp(std::string_view data) {
    return begins(data, "RIFF", 13) && data.substr(8).starts_with("WEBP");
}

bool Utils::saveToImageFile(std::string_view data, const NullableString& path) {
    if (isGif(data)) return gifToJpgFile(data, path);
    if (isBmp(data)) return bmpToJpgFile(data, path);
    return (isPng(data) || isJpg(data) || isTiff(data) || isWebp(data)) && saveToFile(data, path);
}

bool Utils::bmpToJpgFile(std::string_view data, const NullableString& path) {
    return ImageConverter::Bmp2Jpeg(data, path);
}

std::string Utils::formatHeaderUrl(const std::string& url, bool big) {
    const HeadSizes& sizes = big ? kBigHeadSizes : kOtherHeadSizes;
    const auto has = [&](const char* size) { return url.find(size) != std::string::npos; };
    if (has(sizes.tooSmall)) return url.substr(0, url.find(sizes.tooSmall)) + sizes.wanted;
    return url.empty() || has(sizes.wanted) || has(sizes.goodEnough) ? url : url + sizes.wanted;
}

Sprite* Utils::getHeadSprite(const Sprite* picture) {
    const Picture source = picture ? picture->getPicture() : loadPicture(kDefaultHead);
    const Size size = source.size();
    const bool isSmall = size.width < kLeastLargeHead;
    const char* mask = isSmall ? kSmallHeadMask : kHeadMask;

    Sprite* head = maskedSprite(source, mask);
    if (!head) return maskedSprite(loadPicture(kDefaultHead), mask);
    if (isSmall) head->setScale(kSmallHeadSide / size.width, kSmallHeadSide / size.height);
    return head;
}
