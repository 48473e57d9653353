#pragma once

#include "ui/BaseScene.h"

/// Offers the new version of the app that the update description announces. A forced update leaves only the
/// choice between updating and quitting.
class UpdateScene : public BaseScene {
public:
    /// Null when the layout cannot be loaded.
    static UpdateScene* create(bool forced) { return engine::create<UpdateScene>(forced); }

    explicit UpdateScene(bool forced) : m_forced(forced) {}

    bool init() override;
    int onKeyBackReleased() override;

    /// Where the app of that version is to fetch its update: its patch, if the description has one for it.
    static std::string addressFor(const std::string& version);

private:
    void update() const;
    void cancel();

    const bool m_forced;
};
