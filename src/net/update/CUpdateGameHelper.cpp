/*
 * Stores the server's update description with its digest, then runs a SAX parse whose callbacks
 * fill m_info and act on each section as it closes. The end of the update section compares
 * versions and sets the force and deciding flags. The end of the config section starts the
 * resource download and passes on the heat levels, unless an update is forced. For a forced update
 * to hold these back, the update section has to come first in the description.
 */
#include "net/update/CUpdateGameHelper.h"

#include <algorithm>

#include "core/ManageMsg.h"
#include "engine/io/Files.h"
#include "net/IAccount.h"
#include "net/models/CommConfigInfoModel.h"
#include "util/Utils.h"

using namespace engine;

namespace {

constexpr std::string_view kRoot = "KRO";
constexpr std::string_view kUpdateSection = "xqUpdateInfoAndroid";
constexpr std::string_view kConfigSection = "xqCommConfigInfo";

// A build of this version is never told to update.
constexpr std::string_view kExemptVersion = "1.0.0.0";

std::string md5Path() {
    return Utils::getWritableDir() + "UpdateGame.md5";
}

}  // namespace

CUpdateGameHelper* CUpdateGameHelper::Get() {
    static auto* instance = new CUpdateGameHelper;
    return instance;
}

std::string CUpdateGameHelper::getCachedMd5() {
    return files::read(md5Path()).value_or("");
}

void CUpdateGameHelper::onResourceAnswer(const TarenZoneProto::TResponseResource& answer) {
    if (answer.sFileName != kDescription) return;
    const std::string path = Utils::getWritableDir() + kDescription;
    if (answer.iResultID == SVR_RESULT_OK) {
        // A digest that is not the cached copy's would keep the server from sending the right one.
        const bool cached =
            Utils::saveToFile(answer.sContent, path) && Utils::saveToFile(answer.sMd5, md5Path());
        if (!cached) Utils::deleteFile(md5Path());
    }
    if (answer.iResultID == SVR_RESULT_OK || answer.iResultID == SVR_RESULT_RES_UNCHANGED) parseXml(path);
}

bool CUpdateGameHelper::parseXml(const std::string& path) {
    // m_info is left alone here: the last description stays readable until a new root element
    // replaces it.
    m_element.clear();
    m_isInUpdateSection = false;
    return SaxParser(*this).parseFile(path);
}

std::string CUpdateGameHelper::getUpdateUrl() const {
    if (!m_info) return {};
    // For channel 7 this looks up "UpdateURL7", and falls back to "UpdateURL" if the description
    // has no such entry.
    const std::string forChannel = "UpdateURL" + IAccount::get().getChannelId();
    return UpdateInfo::textOf(m_info->updateUrls,
                              m_info->updateUrls.contains(forChannel) ? forChannel : "UpdateURL");
}

void CUpdateGameHelper::startElement(void*, const char* name, const char**) {
    m_element = name;
    if (name == kRoot) m_info = UpdateInfo{};
    if (name == kUpdateSection) m_isInUpdateSection = true;
}

void CUpdateGameHelper::textHandler(void*, const char* text, int length) {
    if (!m_info) return;
    const std::string content(text, length);
    if (m_isInUpdateSection) m_info->readAppElement(m_element, content);
    m_info->readConfigElement(m_element, content);
}

void CUpdateGameHelper::endElement(void*, const char* name) {
    // White space between elements also arrives as text; with the name cleared, it is not credited
    // to the element that has just ended.
    if (name == m_element) m_element.clear();
    if (name == kUpdateSection) {
        m_isInUpdateSection = false;
        processUpdateInfo();
    }
    if (name == kConfigSection) processCommConfigInfo();
    if (name == kRoot) m_isLoadingXmlFinished = true;
}

void CUpdateGameHelper::processUpdateInfo() {
    const std::string runningText = Utils::getVersionName().substr(1);  // without its "V"
    if (!m_info || runningText == kExemptVersion) return;
    const Version running(runningText), oldest(m_info->miniVersion), newest(m_info->currVersion);
    // If one of the three versions is empty, nothing is decided and both flags keep their values.
    if (running.empty() || oldest.empty() || newest.empty()) return;

    const auto& must = m_info->mustVersions;
    // With 2.0.0 as the oldest and 3.0.0 as the newest, 1.9.0 is forced and 2.5.0 is merely
    // offered. The must list is matched by exact text and forces a version even if it is in range.
    m_isForceUpdate =
        running.compare(oldest) < 0 || std::find(must.begin(), must.end(), runningText) != must.end();
    m_isDecidingUpdate = m_isForceUpdate || running.compare(newest) < 0;
    if (m_isDecidingUpdate) postMsg(MSG_UPDATE_AVAILABLE, m_isForceUpdate);
}

void CUpdateGameHelper::processCommConfigInfo() {
    if (m_isForceUpdate || !m_info) return;
    downloadNewerResources();
    CommConfigInfoModel::Get()->setHeatLevelArea(UpdateInfo::textOf(m_info->heatMinLevels, "heatMinLevel"),
                                                 UpdateInfo::textOf(m_info->heatMaxLevels, "heatMaxLevel"));
}
