#pragma once

#include <jni.h>

#include <functional>
#include <optional>
#include <string>

/// The VM that every call into Java uses. The start hook sets it; without one each call gives its default.
extern JavaVM* gJavaVM;

/// The calls into the app's Java half. One whose method is missing, or throws, does nothing and gives the
/// default.
namespace JavaHalf {

void playVideo(const std::string& file);
void disposeVideo();
void delLoading();
/// The platform's network code: -1 none, 8 Wi-Fi, and others for mobile networks. Default 0.
int GetAPNType();
std::optional<int> GetDeviceWidth();
std::optional<int> GetDeviceHeight();
std::string getDeviceName();
bool isInstallApp(const std::string& package);
void startApp(const std::string& package, const std::string& activity);
void downloadPkgByUrl(const std::string& url, bool forced);
void showWebView(const std::string& page, int x, int y, int width, int height);
void cleanWebView();
void registerConnChangeBroadcast();
void unregisterConnChangeBroadcast();
std::string GetHostByName(const std::string& host);
/// Starts, or restarts, a repeating tick.
void SetTimer(int id, int milliseconds);
void KillTimer(int id);
/// The install channel, which the platform SDK knows. Default 0.
int getChannel();

// Who hears of what the Java half reports. They are called on one of its threads, under the EngineLock.

void setTimerListener(std::function<void(unsigned int id)> listener);
void setConnectivityListener(std::function<void()> listener);

}  // namespace JavaHalf
