// practice-server --port P --http-port H --data DIR [--pace N]: the practice server, its clock N times as
// fast as real time, until it is stopped.

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "server/PracticeServer.h"

namespace {

using practice::Millis;

// Written by the signal handlers and read by the main loop; volatile std::sig_atomic_t is a type
// that a handler may write.
volatile std::sig_atomic_t stopping = 0;

constexpr const char* kUsage =
    "usage: practice-server [--port P] [--http-port H] [--data DIR] [--pace N]\n"
    "  the game server on 127.0.0.1:P (8080), HTTP on 127.0.0.1:H (8060); 0 picks a free port.\n"
    "  DIR (practice-data) keeps the accounts, crash logs and feedback.\n"
    "  N (1, at most 100): the server's clock runs N times as fast as real time, for tests.\n";

constexpr int kFastestPace = 100;

// A whole number from 0 to `most`, in decimal digits only.
bool readNumber(std::string_view text, int most, int& number) {
    // Five digits are enough for 65535 and keep the sum at 99999 or less, so it cannot overflow.
    // Leading zeros count as digits.
    if (text.empty() || text.size() > 5) return false;
    int value = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9') return false;
        value = value * 10 + (digit - '0');
    }
    if (value > most) return false;
    // Stored only on success, so a refused text leaves the caller's default as it was.
    number = value;
    return true;
}

bool readPort(std::string_view text, uint16_t& port) {
    int value = 0;
    if (!readNumber(text, 65535, value)) return false;
    port = static_cast<uint16_t>(value);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    practice::PracticeServer::Options options{.port = 8080, .httpPort = 8060, .dataFolder = "practice-data"};
    int pace = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        const bool hasValue = i + 1 < argc;
        // The value is skipped only once it has been accepted. A flag without a value, or with a
        // bad one, falls through to the usage text.
        if (flag == "--port" && hasValue && readPort(argv[i + 1], options.port)) {
            ++i;
        } else if (flag == "--http-port" && hasValue && readPort(argv[i + 1], options.httpPort)) {
            ++i;
        } else if (flag == "--pace" && hasValue && readNumber(argv[i + 1], kFastestPace, pace) && pace > 0) {
            ++i;
        } else if (flag == "--data" && hasValue) {
            options.dataFolder = argv[++i];
        } else {
            std::cerr << kUsage;
            // `--help` has no branch of its own; it arrives here like an unknown flag and differs
            // only in the exit code.
            return flag == "--help" ? EXIT_SUCCESS : EXIT_FAILURE;
        }
    }

    // Set before the server is built, so that a signal during its start ends the loop before the
    // first step.
    std::signal(SIGINT, [](int) { stopping = 1; });
    std::signal(SIGTERM, [](int) { stopping = 1; });
    try {
        practice::PracticeServer server(options);
        // Whoever started it reads the ports from this line.
        std::cout << "practice-server: game 127.0.0.1:" << server.port()
                  << ", http 127.0.0.1:" << server.httpPort() << ", data " << options.dataFolder.string()
                  << std::endl;
        const auto start = std::chrono::steady_clock::now();
        while (!stopping) {
            server.waitForWork(Millis(50));
            // The time is worked out from `start` on each pass, not summed, so rounding does not
            // add up. At pace 10, 1250 ms of real time give 12500 ms. The steady clock does not
            // jump when the system time is changed.
            server.step(pace * std::chrono::duration_cast<Millis>(std::chrono::steady_clock::now() - start));
        }
    } catch (const std::exception& error) {
        std::cerr << "practice-server: " << error.what() << "\n";
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
