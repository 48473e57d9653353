/*
 * Serves two texts by name: a fixed table of rank ranges, and an XML update description put
 * together anew at each call. For the description, the asker's version name is split into numbers,
 * the last one is raised by one, and the numbers are joined again with dots. Nothing is stored
 * between calls, so the text depends on the arguments alone.
 */
#include "server/Resources.h"

#include <vector>

namespace practice {
namespace {

constexpr const char* kRankRanges =
    "<Rank>\n<Main>\nRangeNum=3\n</Main>\n"
    "<Ranged0>\nLow=0\nHigh=1000\nNum=600\n</Ranged0>\n"
    "<Ranged1>\nLow=1000\nHigh=5000\nNum=300\n</Ranged1>\n"
    "<Ranged2>\nLow=5000\nHigh=100000\nNum=100\n</Ranged2>\n"
    "</Rank>\n";

/// The digits of the parts, without the leading "V"; nothing for a name that is not a version.
std::optional<std::vector<long>> partsOf(const std::string& versionName) {
    std::string text = versionName;
    if (!text.empty() && (text[0] == 'V' || text[0] == 'v')) text.erase(0, 1);
    // One part is there from the start, so parts.back() is valid before the first digit, and also
    // for nextVersion.
    std::vector<long> parts{0};
    for (const char letter : text) {
        if (letter == '.') {
            parts.push_back(0);
        } else if (letter >= '0' && letter <= '9' && parts.back() < 100'000) {
            // The limit is tested before the digit is added, so a part can reach 999999 and no
            // more, which fits a long on every platform.
            parts.back() = parts.back() * 10 + (letter - '0');
        } else {
            return std::nullopt;
        }
    }
    // Without this check "V" would pass as 0, and "1.0." as 1.0.0.
    if (text.empty() || text.back() == '.') return std::nullopt;
    return parts;
}

std::string joined(const std::vector<long>& parts) {
    std::string text;
    for (const long part : parts) text += (text.empty() ? "" : ".") + std::to_string(part);
    return text;
}

std::string updateDescription(Controls::Update update, const std::string& versionName,
                              const std::string& downloadBase) {
    // An asker whose version cannot be read is told of the oldest one, and so of no update.
    const std::optional<std::vector<long>> parts = partsOf(versionName);
    const std::string running = parts ? joined(*parts) : "1.0.0.0";
    const std::string next = nextVersion(versionName);
    const std::string oldest = update == Controls::Update::Forced ? next : running;
    const std::string newest = update == Controls::Update::None ? running : next;
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<KRO>\n<xqUpdateInfoAndroid>\n"
           "<MiniVersion>" +
           oldest +
           "</MiniVersion>\n"
           "<CurrVersion>" +
           newest +
           "</CurrVersion>\n"
           "<MustVersion></MustVersion>\n"
           "<UpdateURL>" +
           downloadBase + "/update/duoduo-bridge-" + newest +
           ".apk</UpdateURL>\n"
           "<NormalUpdateComment>朵朵桥牌有新版本了，是否立即更新？</NormalUpdateComment>\n"
           "<MustUpdateComment>朵朵桥牌有了重要的新版本，请更新后再玩。</MustUpdateComment>\n"
           "</xqUpdateInfoAndroid>\n<xqCommConfigInfo>\n"
           "<heatMinLevel>0</heatMinLevel>\n<heatMaxLevel>0</heatMaxLevel>\n"
           "</xqCommConfigInfo>\n</KRO>\n";
}

}  // namespace

std::string nextVersion(const std::string& versionName) {
    std::vector<long> parts = partsOf(versionName).value_or(std::vector<long>{1, 0, 0, 0});
    ++parts.back();
    return joined(parts);
}

std::optional<std::string> resourceText(const std::string& name, Controls::Update update,
                                        const std::string& versionName, const std::string& downloadBase) {
    if (name == "RankRanged.ini") return kRankRanges;
    if (name == "UpdateGame.xml") return updateDescription(update, versionName, downloadBase);
    return std::nullopt;
}

}  // namespace practice
