#pragma once

#include <functional>
#include <vector>

#include "engine/widgets/Widget.h"

/// The menu that drops from the corner of the table. Any tap closes it, and one on an entry then acts.
class GameMenu {
public:
    struct Entry {
        const char* button;
        bool isEnabled;
        std::function<void()> action;
    };

    void open(engine::Node& table, const std::vector<Entry>& entries);
    void close();
    bool isOpen() const { return m_root != nullptr; }

private:
    engine::Widget* m_root = nullptr;
};
