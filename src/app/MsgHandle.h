#pragma once

#include <ctime>
#include <string>

#include "core/ManageMsg.h"

/// Reacts to the app messages that matter whatever screen is shown. It sees each after the scenes.
class MsgHandle {
public:
    static MsgHandle* Get();

    void execute(Msg* msg);

    /// What a banned player is told, with the end of the ban in local time.
    static std::string banNotice(std::time_t banEnd);
};
