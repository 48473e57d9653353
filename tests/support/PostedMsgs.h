#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "core/ManageMsg.h"

/// An app message, in a form that compares and prints.
struct Posted {
    int id = 0;
    uint32_t param = 0;
    std::string data;

    bool operator==(const Posted&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Posted& msg) {
        return out << '{' << msg.id << ", " << msg.param << ", \"" << msg.data << "\"}";
    }
};

using PostedMsgs = std::vector<Posted>;

/// Empties the app message queue, and gives what was in it.
inline PostedMsgs takePosted() {
    PostedMsgs posted;
    for (const auto& msg : ManageMsg::Get()->getMsgs()) {
        posted.push_back({msg->id, msg->param, std::string(msg->text())});
    }
    ManageMsg::Get()->removeMsgAll();
    return posted;
}
