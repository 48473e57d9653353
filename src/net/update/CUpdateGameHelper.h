#pragma once

#include <optional>

#include "engine/base/Ref.h"
#include "engine/http/HttpClient.h"
#include "engine/io/SaxParser.h"
#include "net/proto/LoginProto.h"
#include "net/update/UpdateInfo.h"

/// Reads the update description, and decides from it whether the app must or may be updated, which it tells
/// with MSG_UPDATE_AVAILABLE. It downloads a newer resource package, and unpacks that at the next start.
class CUpdateGameHelper : public engine::Ref, private engine::SaxDelegate {
public:
    /// The description's name, on the server and in the data folder.
    static constexpr const char* kDescription = "UpdateGame.xml";

    static CUpdateGameHelper* Get();

    /// What the server is asked with, so that it need not send the same description again.
    static std::string getCachedMd5();
    /// Keeps a new description, and parses it or the one that is still current. Other answers are ignored.
    void onResourceAnswer(const TarenZoneProto::TResponseResource& answer);
    /// Each section is acted on as it ends, so also before a fault that makes this false.
    bool parseXml(const std::string& path);

    /// Null before the first description.
    const UpdateInfo* getUpdateInfo() const { return m_info ? &*m_info : nullptr; }
    /// Where the whole app package is, for the channel that it was installed through.
    std::string getUpdateUrl() const;
    bool getisForceUpdate() const { return m_isForceUpdate; }
    void setisForceUpdate(bool forced) { m_isForceUpdate = forced; }
    /// Whether there is an update that the player has not yet turned down.
    bool getisDecidingUpdate() const { return m_isDecidingUpdate; }
    void setisDecidingUpdate(bool deciding) { m_isDecidingUpdate = deciding; }
    bool getisLoadingXmlFinished() const { return m_isLoadingXmlFinished; }

    // The resource package: ResourcePackage.cpp.

    /// Whether the resources in use are older than that version.
    static bool isResNeedUpdate(std::string_view version);
    /// At start: unpacks a package that the last run downloaded, and drops one that the app has caught up
    /// with.
    static void checkResZipUpdate();

private:
    void startElement(void* parser, const char* name, const char** attributes) override;
    void endElement(void* parser, const char* name) override;
    void textHandler(void* parser, const char* text, int length) override;

    void processUpdateInfo();
    void processCommConfigInfo();

    void downloadNewerResources();
    static void onDownloadResZipFinish(const engine::HttpResponse& response);
    static void checkResourcesFolder();

    std::string m_element;
    std::optional<UpdateInfo> m_info;
    bool m_isForceUpdate = false;
    bool m_isDecidingUpdate = false;
    bool m_isInUpdateSection = false;
    bool m_isLoadingXmlFinished = false;
    engine::HttpCall m_download;
};
