#pragma once

#include "ui/BaseScene.h"

/// A scene that writes what it is offered into a journal, as its name and the message id or "back",
/// and then answers as the test tells it to.
class ScriptedScene : public BaseScene {
public:
    using Journal = std::vector<std::string>;

    ScriptedScene(Journal& journal, std::string name) : m_journal(journal) { setName(std::move(name)); }

    int execute(Msg* msg) override { return answer(std::to_string(msg->id)); }
    int onKeyBackReleased() override { return answer("back"); }

    bool takes = false;
    /// Runs at the next offer only.
    std::function<void()> once;

private:
    int answer(const std::string& what) {
        if (const auto reaction = std::exchange(once, nullptr)) reaction();
        m_journal.push_back(getName() + " " + what);
        return takes;
    }

    Journal& m_journal;
};
