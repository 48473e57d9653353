#pragma once

#include <chrono>
#include <thread>

/// Waits, in real time, for something that another thread brings about. False if it never comes.
bool eventually(auto condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 15s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}
