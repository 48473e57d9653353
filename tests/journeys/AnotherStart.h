#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <functional>

#include <gtest/gtest.h>

/// Runs one start of the game in a process of its own, since a process can start the game only once, and the
/// next start begins afresh. What fails there is reported as it happens; true when nothing did.
inline bool inAnotherStart(const std::function<void()>& start) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        int code = 2;
        try {
            start();
            code = testing::Test::HasFailure() ? 1 : 0;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
        }
        std::fflush(nullptr);
        std::_Exit(code);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}
