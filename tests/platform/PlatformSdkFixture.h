#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "JavaDevice.h"
#include "RecordingObserver.h"
#include "engine/jni/Jni.h"
#include "platform/JavaHalf.h"
#include "platform/ZvPlatform.h"
#include "support/TempFolder.h"

// What the tests of the platform SDK have in common: the desktop's Java half of it, player 3, under
// -Xcheck:jni.

inline unsigned char* u(const char* text) {
    return reinterpret_cast<unsigned char*>(const_cast<char*>(text));
}

inline std::string yes(bool value) {
    return value ? "true" : "false";
}

inline std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The Java SDK's results come on its timer's thread, which runs in real time here.
class PlatformSdkFixture : public testing::Test {
protected:
    /// Makes the desktop's SDK answer otherwise.
    template <class... Args>
    void control(const char* method, const char* signature, const Args&... args) {
        ASSERT_TRUE(
            engine::jni::StaticCall(gJavaVM, {"com/marnet/pelm/desktop/SdkControl", method, signature})
                .run(args...));
    }

    const TempFolder data;
    const std::filesystem::path outbox = std::filesystem::path(data.path()) / "pelm/outbox";
    RecordingObserver observer;
    const JavaDevice device{
        {.dataFolder = data.path(), .player = 3}, JavaDevice::Time::Real, {"-Xcheck:jni"}};
    ZvPlatform& sdk = *ZvPlatform::GetInstance();

    /// The text with the data folder's path as "DATA/".
    std::string inData(std::string text) const {
        for (std::size_t at; (at = text.find(data.path())) != std::string::npos;)
            text.replace(at, data.path().size(), "DATA/");
        return text;
    }
};
