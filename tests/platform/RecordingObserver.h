/*
 * Turns the callbacks of three observer interfaces into lines of text, so that a test can compare
 * a whole result with one plain string. A callback formats its arguments without the lock, then
 * hands the line to add(), which stores it and notes whether it came on the thread that made the
 * observer. The test takes lines in order of arrival, either waiting for one or emptying the
 * queue. One mutex guards both the queue and the thread count, since callbacks may arrive while
 * the test is reading.
 */
#pragma once

#include <deque>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <utility>

#include "platform/ZvPlatform.h"
#include "support/Eventually.h"

/// Hears the platform SDK's results, and writes each down as a line, with what each record holds.
class RecordingObserver : public ZvPlatformObserver, public ZvADObserver, public ZvSaveUpdateObserver {
public:
    /// The next result, waiting for it to come; "none" if it never does.
    std::string next() {
        // lines() locks for itself at each poll, so the mutex must not be held during the wait: it
        // is not recursive, and add() could never deliver the line. The removal below locks anew,
        // so one thread at a time may do the taking; another could empty the queue in between and
        // leave front() without an element.
        if (!eventually([&] { return !lines().empty(); })) return "none";
        const std::lock_guard lock(m_mutex);
        std::string line = m_lines.front();
        m_lines.pop_front();
        return line;
    }

    /// The results not yet taken.
    std::deque<std::string> lines() {
        const std::lock_guard lock(m_mutex);
        return m_lines;
    }

    /// The results not yet taken, which are then taken.
    std::deque<std::string> take() {
        const std::lock_guard lock(m_mutex);
        // The swap happens under one lock, so a line that arrives meanwhile lands either in this
        // batch or in the next.
        return std::exchange(m_lines, {});
    }

    /// Whether every result came on a thread other than the one that made this.
    bool cameFromOtherThreads() {
        const std::lock_guard lock(m_mutex);
        // Also true when nothing has come yet, so a test should first see a result arrive. Taking
        // lines does not reset the count.
        return m_fromOwnThread == 0;
    }

    // Read without the lock in the crash callback, so it must be set before a crash can be
    // reported.
    std::string crashNote = "a note";

    void OnLoginNotify(loginRet_& ret) override { add(describe(ret)); }

    /// A "+" after a token's value says that it has an expiry time.
    static std::string describe(const loginRet_& ret) {
        std::ostringstream line;
        line << "login " << ret.flag << " " << ret.platform << " " << ret.open_id << " [";
        // A token of type 1 with value abc and an expiry time gives "1:abc+ ". The space ends the
        // token, so an empty list shows as "[]".
        for (const TokenRet& token : ret.token)
            line << token.type << ":" << token.value << (token.expiration > 0 ? "+" : "") << " ";
        line << "] " << ret.desc << "|" << ret.user_id << "|" << ret.pf << "|" << ret.pf_key;
        return line.str();
    }

    void OnShareNotify(ShareRet& ret) override {
        add("share " + std::to_string(ret.platform) + " " + std::to_string(ret.flag) + " " + ret.desc + "|" +
            ret.extInfo);
    }

    void OnWakeupNotify(WakeupRet& ret) override {
        std::ostringstream line;
        line << "wakeup " << ret.flag << " " << ret.platform << " " << ret.media_tag_name << "|"
             << ret.open_id << "|" << ret.desc << "|" << ret.lang << "|" << ret.country << "|"
             << ret.messageExt << " [";
        for (const KVPair& pair : ret.extInfo) line << pair.key << "=" << pair.value << " ";
        line << "]";
        add(line.str());
    }

    void OnRelationNotify(RelationRet& ret) override { add("relation " + describe(ret)); }
    void OnLocationNotify(RelationRet& ret) override { add("nearby " + describe(ret)); }

    void OnLocationGotNotify(LocationRet& ret) override {
        std::ostringstream line;
        // Longitude comes first. The default stream format keeps six significant digits of a
        // floating-point number, so 113.123456 would read 113.123.
        line << "location " << ret.flag << " " << ret.desc << " " << ret.longitude << " " << ret.latitude;
        add(line.str());
    }

    void OnFeedbackNotify(int flag, std::string desc) override {
        add("feedback " + std::to_string(flag) + " " + desc);
    }

    std::string OnCrashExtMessageNotify() override {
        add("crash");
        return crashNote;
    }

    void OnADNotify(ADRet& ret) override { add("ad " + ret.viewTag + " " + std::to_string(ret.scene)); }
    void OnADBackPressedNotify(ADRet& ret) override {
        add("ad back " + ret.viewTag + " " + std::to_string(ret.scene));
    }

    void OnCheckNeedUpdateInfo(int64_t newApkSize, std::string newFeature, int64_t patchSize, int status,
                               std::string updateDownloadUrl, int updateMethod) override {
        std::ostringstream line;
        line << "update " << newApkSize << " " << newFeature << " " << patchSize << " " << status << " "
             << updateDownloadUrl << " " << updateMethod;
        add(line.str());
    }
    void OnDownloadAppProgressChanged(int64_t receivedBytes, int64_t totalBytes) override {
        add("app progress " + std::to_string(receivedBytes) + "/" + std::to_string(totalBytes));
    }
    void OnDownloadAppStateChanged(int state, int errorCode, std::string errorMessage) override {
        add("app state " + std::to_string(state) + " " + std::to_string(errorCode) + " " + errorMessage);
    }
    void OnDownloadFjdProgressChanged(int64_t receivedBytes, int64_t totalBytes) override {
        add("store progress " + std::to_string(receivedBytes) + "/" + std::to_string(totalBytes));
    }
    void OnDownloadFjdStateChanged(int state, int errorCode, std::string errorMessage) override {
        add("store state " + std::to_string(state) + " " + std::to_string(errorCode) + " " + errorMessage);
    }

private:
    // The bars keep the place of an empty field, so a value that slips into its neighbour's place
    // changes the line.
    static std::string describe(const RelationRet& ret) {
        std::ostringstream line;
        line << ret.flag << " " << ret.desc << " [";
        for (const PersonInfo& person : ret.persons) {
            line << person.nickName << "|" << person.openId << "|" << person.gender << "|"
                 << person.pictureSmall << "|" << person.pictureMiddle << "|" << person.pictureLarge << "|"
                 << person.province << "|" << person.city << "|" << person.isFriend << "|" << person.distance
                 << "|" << person.lang << "|" << person.country << "|" << person.gpsCity << " ";
        }
        line << "]";
        return line.str();
    }

    void add(std::string line) {
        const std::lock_guard lock(m_mutex);
        // The comparison adds 0 or 1. It shares the lock with the push, so a line that can be seen
        // has already been counted.
        m_fromOwnThread += std::this_thread::get_id() == m_ownThread;
        m_lines.push_back(std::move(line));
    }

    std::mutex m_mutex;
    std::deque<std::string> m_lines;
    // Set at construction, so the observer must be made on the thread that callbacks are expected
    // to stay off.
    const std::thread::id m_ownThread = std::this_thread::get_id();
    int m_fromOwnThread = 0;
};
