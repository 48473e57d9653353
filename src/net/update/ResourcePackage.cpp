// CUpdateGameHelper's care of the resource package: downloaded in one run, unpacked at the start of the next.

#include "core/Deployment.h"
#include "engine/base/Numbers.h"
#include "engine/io/Files.h"
#include "net/update/CUpdateGameHelper.h"
#include "util/Utils.h"

using namespace engine;

namespace {

constexpr const char* kVersionFile = "Version.txt";
constexpr std::size_t kMaxPackageBytes = 256 * 1024 * 1024;
constexpr int kHttpOk = 200;

std::string archivePath() {
    return Utils::getWritableDir() + "ResUpdate.zip";
}

// A file that cannot be read counts as an empty text.
int versionIn(const std::string& file) {
    return leadingNumber<int>(files::read(file).value_or(""));
}

// Encrypts the .conf files in place and passes over the rest, as well as those that cannot be
// read. The first failure ends the loop with the earlier files already encrypted, so the caller
// has to discard the folder.
bool encryptConfFiles(const std::string& folder) {
    for (const std::string& name : Utils::getFilesInDir(folder)) {
        const auto text = name.ends_with(".conf") ? files::read(folder + name) : std::nullopt;
        if (!text) continue;
        std::vector<char> cipher;
        if (!Utils::encryptBytes({text->begin(), text->end()}, cipher, Deployment::get().resourceKey) ||
            !Utils::saveToFile({cipher.data(), cipher.size()}, folder + name)) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool CUpdateGameHelper::isResNeedUpdate(std::string_view version) {
    // Only a greater number counts: with 12 in place, "12" asks for nothing and "13" does.
    return versionIn(Utils::getResPath(kVersionFile)) < leadingNumber<int>(version);
}

void CUpdateGameHelper::downloadNewerResources() {
    // A package that still waits to be unpacked also holds back a new download.
    if (m_download.isPending() || files::exists(archivePath())) return;
    // A package for this very version of the app comes before the one for all.
    for (const std::string& appVersion : {Utils::getVersionName(), std::string()}) {
        // For app version 1.2 the first round looks for ResUpdateUrl1.2 and ResUpdateVersion1.2,
        // the second for the two names without a suffix.
        const std::string url = UpdateInfo::textOf(m_info->resUpdateUrls, "ResUpdateUrl" + appVersion);
        const std::string version =
            UpdateInfo::textOf(m_info->resUpdateVersions, "ResUpdateVersion" + appVersion);
        if (url.empty() || version.empty()) continue;
        if (isResNeedUpdate(version)) {
            m_download =
                HttpClient::send({.url = url, .maxResponseBytes = kMaxPackageBytes}, onDownloadResZipFinish);
        }
        // Outside the version test: the first complete pair decides, even when it is not newer,
        // and the general one is then not looked at.
        return;
    }
}

void CUpdateGameHelper::onDownloadResZipFinish(const HttpResponse& response) {
    // Any other status leaves no archive, so a later downloadNewerResources may try again.
    if (response.status == kHttpOk) Utils::saveToFile(response.body, archivePath());
}

void CUpdateGameHelper::checkResZipUpdate() {
    if (files::exists(archivePath())) {
        const std::string folder = Utils::getUnpackedResDir();
        // The old folder goes first, so that no file of an earlier package mixes with the new
        // ones. Each step runs only if the one before it succeeded.
        const bool unpacked = files::removeFolder(folder) && Utils::unCompressFile(archivePath(), folder) &&
                              encryptConfFiles(folder);
        if (!unpacked) files::removeFolder(folder);
        // Last, so that a start that is cut short is made good by the next.
        Utils::deleteFile(archivePath());
    }
    checkResourcesFolder();
}

void CUpdateGameHelper::checkResourcesFolder() {
    const std::string unpackedVersionFile = Utils::getUnpackedResDir() + kVersionFile;
    const int unpacked = versionIn(unpackedVersionFile);
    const int installed = versionIn(kVersionFile);
    // Unpacked 5 with installed 5 or 6 is caught up, and the folder goes; unpacked 6 with
    // installed 5 stays in use.
    const bool caughtUp = unpacked >= 1 && installed >= unpacked;
    if (caughtUp || !files::exists(unpackedVersionFile)) files::removeFolder(Utils::getUnpackedResDir());
}
