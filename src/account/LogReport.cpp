/*
 * Collects log lines in memory, saves the newest of them to a file and uploads that file. `Log`
 * stamps and formats a line, passes it to the engine's log and adds it to `m_lines`; `saveLogFile`
 * writes those lines below a short header. `httpSendLogFile` works from the file alone, so it can
 * send what an earlier run saved, and the file goes only when the server answers "OK". `m_lines`
 * has no lock here, so logging and saving must not overlap on different threads.
 */
#include "account/LogReport.h"

#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <vector>

#include "account/ManagePelm.h"
#include "core/Deployment.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "net/models/LoginModel.h"
#include "net/system/CApnService.h"
#include "util/Utils.h"

using namespace engine;

namespace {

struct LocalMoment {
    std::tm time{};
    int milliseconds = 0;
};

LocalMoment now() {
    const auto sinceEpoch =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::wallTime().time_since_epoch());
    LocalMoment moment;
    // Seconds and milliseconds come from one reading of the clock; two readings could join the
    // seconds of one moment to the milliseconds of the next.
    const std::time_t seconds = std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count();
    localtime_r(&seconds, &moment.time);
    moment.milliseconds = static_cast<int>(sinceEpoch.count() % 1000);
    return moment;
}

template <class... Args>
std::string format(const char* pattern, Args... args) {
    // The first pass only measures, the second writes. std::snprintf also writes a closing zero,
    // so the buffer has one byte more, which is removed afterwards: "%02d" with 7 measures 2, uses
    // 3 bytes and leaves "07".
    const int size = std::snprintf(nullptr, 0, pattern, args...);
    if (size <= 0) return {};
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(text.data(), text.size(), pattern, args...);
    text.pop_back();
    return text;
}

/// Cuts the text to at most `most` bytes, and never inside a UTF-8 character.
void cutTo(std::string& text, std::size_t most) {
    if (text.size() <= most) return;
    // `text[end]` is the first byte to go. While it is a continuation byte (binary 10xxxxxx), the
    // cut lies inside a character, so it moves back to that character's first byte. Cutting "a中"
    // (4 bytes) to 3 moves `end` from 3 to 1 and leaves "a".
    std::size_t end = most;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
}

}  // namespace

LogReport* LogReport::Get() {
    static auto* instance = new LogReport;  // never destroyed: its upload may outlive the HTTP client
    return instance;
}

void LogReport::addLog(std::string line) {
    // Drops a block of the oldest lines at once, so that erasing is not needed for every new line.
    // The test comes before the push, so the list can reach `kMostLines` + 1. `kLinesDropped` must
    // not be larger than that.
    if (m_lines.size() > kMostLines) m_lines.erase(m_lines.begin(), m_lines.begin() + kLinesDropped);
    m_lines.push_back(std::move(line));
}

void LogReport::Log(const char* tag, const char* pattern, ...) {
    const LocalMoment moment = now();
    const std::tm& t = moment.time;
    std::string line = format("%d-%02d-%02d %02d:%02d:%02d.%03d(%s) ", t.tm_year + 1900, t.tm_mon + 1,
                              t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, moment.milliseconds, kVersionName);
    if (tag && *tag) line += std::string(tag) + ",";

    std::va_list arguments;
    va_start(arguments, pattern);
    std::va_list again;
    // std::vsnprintf uses up the list it is given, so the second pass needs a copy made before the
    // first.
    va_copy(again, arguments);
    const int size = pattern ? std::vsnprintf(nullptr, 0, pattern, arguments) : 0;
    // For a null pattern, a failed format or an empty message this is a single zero byte, so the
    // text appended below is empty.
    std::vector<char> message(size > 0 ? static_cast<std::size_t>(size) + 1 : 1, '\0');
    if (size > 0) std::vsnprintf(message.data(), message.size(), pattern, again);
    va_end(again);
    va_end(arguments);

    line += message.data();
    cutTo(line, kMostLineBytes - 1);  // with room for the line's end
    line += "\n";
    // This log gets the line without its line break, and has to come before the move, which gives
    // the text away.
    writeLog(LogLevel::Debug, kLogTag, std::string_view(line).substr(0, line.size() - 1));
    addLog(std::move(line));
}

std::string LogReport::genLogFileName() const {
    const LocalMoment moment = now();
    const std::tm& t = moment.time;
    return format("%d%02d%02d_%02d%02d%02d%03d_%u", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour,
                  t.tm_min, t.tm_sec, moment.milliseconds, LoginModel::Get()->getUin());
}

std::string LogReport::getCrashLogPath() {
    return Utils::getWritableDir("file") + "taren_crashlog.txt";
}

std::string LogReport::saveLogFile() {
    std::string name = genLogFileName();
    // The name must stay on the first line, because `getLogContent` reads it back from there.
    std::string content = name + "\n" + "version:" + kVersionName + "\n" + "openid:" + m_strOpenId + "\n" +
                          "platform:" + std::to_string(ManagePelm::Get().getLoginType()) + "\n";

    // The newest lines that fit, oldest first.
    std::size_t bytes = 0;
    auto first = m_lines.end();
    // Walks back from the newest line until the next would pass the limit; the header is not
    // counted. With a limit of 100 and lines of 50, 40 and 30 bytes, it takes 30 and 40 and stops
    // before 50.
    while (first != m_lines.begin() && bytes + std::prev(first)->size() <= kMostLogBytes) {
        --first;
        bytes += first->size();
    }
    for (; first != m_lines.end(); ++first) content += *first;

    Utils::saveToFile(content, getCrashLogPath());
    return name;
}

std::string LogReport::getLogContent(std::string& content) {
    std::vector<char> bytes;
    content = Utils::readFromFile(bytes, getCrashLogPath()) ? std::string(bytes.begin(), bytes.end()) : "";
    // `content` keeps the whole file, first line included. A missing file or one without a line
    // break gives an empty name, and then nothing is uploaded.
    const std::size_t end = content.find('\n');
    return end == std::string::npos ? "" : content.substr(0, end);
}

void LogReport::httpSendLogFile() {
    // Without Wi-Fi nothing is lost: the file stays for a later call.
    if (queryApnType() != APN_TYPE_WIFI) return;
    std::string content;
    const std::string name = getLogContent(content);
    if (name.empty() || content.empty()) return;

    HttpRequest request{.method = HttpMethod::Post,
                        .url = Deployment::get().logUploadUrl + kUploadPath + percentEncode(name),
                        .body = std::move(content),
                        .headers = {"Content-Type: text/plain; charset=utf-8"}};
    // The callback keeps `this`, which holds because the instance from `Get` is never destroyed.
    m_upload = HttpClient::send(std::move(request),
                                [this](const HttpResponse& response) { onHttpResponse(response); });
}

void LogReport::onHttpResponse(const HttpResponse& response) {
    // Any other body leaves the file in place, so that it can be sent again.
    if (response.body == "OK") Utils::deleteFile(getCrashLogPath());
}

std::string LogReport::percentEncode(std::string_view text) {
    constexpr const char* kDigits = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        // Without this conversion, a byte above 127 could be negative where char is signed, and
        // the shift below would give an index outside the digits.
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                           (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                           byte == '~';
        if (plain) {
            encoded += c;
        } else {
            encoded += '%';
            // Each byte is encoded by itself, high half first: "é" in UTF-8 becomes "%C3%A9".
            encoded += kDigits[byte >> 4];
            encoded += kDigits[byte & 0xF];
        }
    }
    return encoded;
}
