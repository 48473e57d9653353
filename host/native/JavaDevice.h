#pragma once

#include <jni.h>

#include <vector>

#include "HostOptions.h"
#include "engine/base/Clock.h"

/// The desktop's stand-in for a phone: a JVM in this process, whose Java half loads the game's library and
/// runs its start hook. Destroying it ends the game. A process can have only one, once.
class JavaDevice {
public:
    enum class Time {
        Real,
        ByHand  ///< the Java half's timers run only in `advanceTo`
    };

    /// Also points the engine at the resources and the data folder. Throws std::runtime_error on failure.
    JavaDevice(const HostOptions& options, Time time, std::vector<std::string> vmOptions = {});
    ~JavaDevice();
    JavaDevice(const JavaDevice&) = delete;
    JavaDevice& operator=(const JavaDevice&) = delete;

    /// Runs what the Java half has to do up to that steady time of the engine's clock.
    void advanceTo(engine::Clock::Duration time);
    void setNetworkCode(int code);

private:
    void startVm(std::vector<std::string> vmOptions);

    JavaVM* m_vm = nullptr;
    // `advanceTo` is called for every frame, so its method is looked up once.
    jclass m_ticker = nullptr;
    jmethodID m_advanceTo = nullptr;
};
