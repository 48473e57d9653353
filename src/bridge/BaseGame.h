#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "bridge/legacy/BoardGameScene.h"
#include "bridge/records/SavedDeals.h"
#include "engine/base/Numbers.h"
#include "rules/ZoneId.h"
#include "rules/messages/BoardMessages.h"
#include "rules/messages/OnlineMessages.h"

/// Base of the table scenes. Its adapter tells it what happens at the table; a game against the computer
/// does so from inside the scene's own request.
class BaseGame : public BoardGameScene {
public:
    /// The kind of table that the player is at. Whoever opens a table sets it first.
    static inline ZoneId zoneID = ZONE_NONE;
    /// A board is in progress.
    static inline bool isBeginGame = false;
    /// The chessboard is seen from the other side.
    static inline bool isFlipped = false;

    BaseGame();

    // The course of a board. Seats, counts, cards and calls have been checked for their range.

    virtual void onSendRoundIMP(const RoundImpMsg&) {}
    virtual void onSendPocker(const SendCardsMsg&) {}
    virtual void onCallPocker(const CallMsg&) {}
    /// All four have passed.
    virtual void onSetGameEnd() {}
    virtual void onNotifyRoundinfo(const RoundInfoMsg&) {}
    virtual void onDummyPocker(const DummyCardsMsg&) {}
    virtual void onOutPocker(const OutCardMsg&) {}
    virtual void onGameEnd(const TCMD_NOTIFY_MONEY_SCORE&) {}
    virtual void onNotifyScore(const NotifyScoreMsg&) {}

    // Only at an online table.

    virtual void onNotifyReplay(const ReplayMsg&) {}
    virtual void onNotifyWatcher(const WatcherMsg&) {}
    virtual void onSetGameHistory(const HistoryMsg&) {}
    virtual void onTrustee(const TrusteeMsg&) {}
    virtual void onNotifyEscape(const EscapeMsg&) {}
    virtual void onSendcards(const ShowHandMsg&) {}

    /// Called once a second while the scene is running.
    virtual void updateGame(float /*seconds*/) {}
    /// Writes the time of day into "Label_time", if the layout has it.
    void drawCurrentTime();

    /// Captures the screen, or that area of it. `screenShotCallBack` hears of a file that was written.
    void saveScreenShotImage(std::optional<engine::Rect> area = std::nullopt);
    virtual void screenShotCallBack(BaseGame*, const std::string& /*path*/) {}

    // Saved deals, which SavedDeals keeps.

    /// False when the deal was not saved.
    static bool saveBridgeVecToFile(bool isAuto, const BoardSummary& summary,
                                    const tagBRIDGERECORDER& record) {
        return SavedDeals::saveBridgeVecToFile(isAuto, summary, record);
    }
    static engine::ValueMap getBridgeSaveValue(const BoardSummary& summary, const tagBRIDGERECORDER& record) {
        return SavedDeals::getBridgeSaveValue(summary, record);
    }
    static std::string getQiPuSaveFileName(int64_t time) { return SavedDeals::getQiPuSaveFileName(time); }
    static engine::ValueMap getQiPuInfo(bool isAuto) { return SavedDeals::getQiPuInfo(isAuto); }
    static bool seveQiPuInfo(bool isAuto, const engine::ValueMap& index) {
        return SavedDeals::seveQiPuInfo(isAuto, index);
    }
    static bool addQiPuInfo(const engine::ValueMap& entry, const std::string& name, bool isAuto) {
        return SavedDeals::addQiPuInfo(entry, name, isAuto);
    }
    static bool delQiPuInfo(const std::string& name, bool isAuto) {
        return SavedDeals::delQiPuInfo(name, isAuto);
    }
    static bool delQiPuFileAndInfo(const std::string& name, bool isAuto) {
        return SavedDeals::delQiPuFileAndInfo(name, isAuto);
    }
    static engine::ValueMap getOneQiPuInfoWithTime(const std::string& name, bool isAuto) {
        return SavedDeals::getOneQiPuInfoWithTime(name, isAuto);
    }

    // The number that a text begins with, or 0; and the other way.
    static int strToInt(std::string_view text) { return engine::leadingNumber<int>(text); }
    static uint32_t strToUint(std::string_view text) { return static_cast<uint32_t>(strToLong(text)); }
    static int64_t strToLong(std::string_view text) { return engine::leadingNumber<int64_t>(text); }
    static std::string intToString(int number) { return std::to_string(number); }
    static std::string unsigedToString(uint32_t number) { return std::to_string(number); }
    static std::string longToString(int64_t number) { return std::to_string(number); }
    /// "07" for 7.
    static std::string formatNum(int number) { return (number <= 9 ? "0" : "") + intToString(number); }
    /// "02:05"; whole hours are dropped.
    static std::string timeToStr(uint64_t seconds);
    /// The local date and time, with the year in full and January as 1.
    static std::tm getCurDate();

private:
    void updateGameTime(float seconds);
};
