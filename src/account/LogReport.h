#pragma once

#include <deque>
#include <string>

#include "engine/base/Ref.h"
#include "engine/http/HttpClient.h"

/// Keeps the recent log lines, writes the crash log when the platform SDK reports a crash, and uploads that
/// file at the next start on Wi-Fi. The file stays until the log server has confirmed it.
class LogReport : public engine::Ref {
public:
    static constexpr const char* kVersionName = "V1.0.1.1";
    /// The Android log's tag for the lines of `Log`.
    static constexpr const char* kLogTag = "com.marnet.halvo.qp";
    static constexpr std::size_t kMostLines = 2000;
    /// Dropped at once when the list has grown past the most.
    static constexpr std::size_t kLinesDropped = 500;
    /// The most bytes of log lines in the crash log.
    static constexpr std::size_t kMostLogBytes = 0xEFFF;
    static constexpr std::size_t kMostLineBytes = 1023;
    static constexpr const char* kUploadPath = "/cgi-bin/taren/uploadcgi?filename=";

    static LogReport* Get();

    /// The open id of the account that the platform logged in.
    const std::string& getOpenId() const { return m_strOpenId; }
    void setOpenId(std::string openId) { m_strOpenId = std::move(openId); }

    void addLog(std::string line);
    /// Writes a dated line, with the tag if there is one, to the Android log and to the list.
    void Log(const char* tag, const char* format, ...) __attribute__((format(printf, 3, 4)));
    const std::deque<std::string>& getLines() const { return m_lines; }

    /// The name under which the crash log is uploaded: the local time to the millisecond, and the uin.
    std::string genLogFileName() const;
    static std::string getCrashLogPath();
    /// Writes the crash log, in place of an older one, and gives its first line.
    std::string saveLogFile();
    /// The whole crash log, and its first line; "" for the line when there is none.
    static std::string getLogContent(std::string& content);

    /// Uploads the crash log, if there is one and the device is on Wi-Fi.
    void httpSendLogFile();
    /// Deletes the crash log once the log server has answered "OK".
    void onHttpResponse(const engine::HttpResponse& response);

    /// The text with every byte but letters, digits and "-._~" written as %XX, for a URL's query.
    static std::string percentEncode(std::string_view text);

private:
    std::string m_strOpenId;
    std::deque<std::string> m_lines;
    engine::HttpCall m_upload;
};
