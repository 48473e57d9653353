/*
 * Drives a table scene's one-second tick, which the constructor schedules: updateCountTime runs
 * first, then the clocks are drawn, and updateGame comes last, so that a subclass acts after both.
 */
#include "bridge/BaseGame.h"

#include "engine/scene/Director.h"
#include "engine/widgets/Text.h"
#include "ui/DialogNewScene.h"
#include "util/Utils.h"

using namespace engine;

namespace {

constexpr float kTickSeconds = 1;
constexpr const char* kScreenShotFile = "image-0.jpg";

}  // namespace

BaseGame::BaseGame() {
    // The flag is static, so a value left by an earlier table is reset here.
    isFlipped = false;
    schedule(&BaseGame::updateGameTime, kTickSeconds);
}

void BaseGame::updateGameTime(float seconds) {
    updateCountTime();
    if (!m_areClocksHidden) drawElapseTime();
    drawCurrentTime();
    updateGame(seconds);
}

void BaseGame::drawCurrentTime() {
    Text* label = getNodeByName<Text>("Label_time");
    if (!label) return;
    const std::tm now = getCurDate();
    label->setString(formatNum(now.tm_hour) + ":" + formatNum(now.tm_min));
}

void BaseGame::saveScreenShotImage(std::optional<Rect> area) {
    // The captured RefPtr keeps the scene alive until the capture has reported. A failed capture
    // ends here without a callback.
    const auto report = [self = RefPtr(this)](bool saved, const std::string& path) {
        if (saved) self->screenShotCallBack(self, path);
    };
    Director::getInstance().captureScreen(kScreenShotFile, report, area);
}

std::string BaseGame::timeToStr(uint64_t seconds) {
    return DialogNewScene::timeToStr(seconds);
}

std::tm BaseGame::getCurDate() {
    return Utils::getTimeData(std::chrono::system_clock::to_time_t(Clock::wallTime()));
}
