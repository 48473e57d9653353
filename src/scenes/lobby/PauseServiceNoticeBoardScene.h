#pragma once

#include <string>

#include "ui/BaseScene.h"

/// Tells the player that the service is paused. Whatever they touch then ends the app.
class PauseServiceNoticeBoardScene : public BaseScene {
public:
    /// The title is not shown. Null when the layout lacks its panel or its text.
    static PauseServiceNoticeBoardScene* create(const std::string& title, const std::string& content) {
        return engine::create<PauseServiceNoticeBoardScene>(title, content);
    }

    PauseServiceNoticeBoardScene(std::string title, std::string content)
        : m_title(std::move(title)), m_content(std::move(content)) {}

    bool init() override;
    int onKeyBackReleased() override;

private:
    const std::string m_title;
    const std::string m_content;
};
