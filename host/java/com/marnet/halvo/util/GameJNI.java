package com.marnet.halvo.util;

import com.marnet.halvo.desktop.Device;
import com.marnet.halvo.desktop.Log;
import com.marnet.halvo.desktop.Ticker;
import com.marnet.halvo.qp.ActivityMain;

/** What the game asks of the device. Where a desktop has no counterpart, the call is logged. */
public final class GameJNI {
    private static final long VIDEO_MILLIS = 3000;
    private static volatile Ticker.Task videoEnd;

    private GameJNI() {}

    /** The picture of the same name stands in for the video. */
    public static void playVideo(String file) {
        disposeVideo();
        final int dot = file.lastIndexOf('.');
        Device.setCover((dot < 0 ? file : file.substring(0, dot)) + ".png");
        videoEnd = Ticker.once(VIDEO_MILLIS, () -> {
            disposeVideo();
            ActivityMain.current().nativeOnVideoFinish();
        });
    }

    public static void disposeVideo() {
        if (videoEnd != null) {
            videoEnd.cancel();
        }
        Device.setCover("");
    }

    /** The window opens with the first frame, so there is no loading view to hide. */
    public static void delLoading() {}

    public static int GetAPNType() {
        return Device.networkCode();
    }

    public static int GetDeviceWidth() {
        return Device.width();
    }

    public static int GetDeviceHeight() {
        return Device.height();
    }

    public static String getDeviceName() {
        return System.getProperty("os.name") + " " + System.getProperty("os.arch");
    }

    public static boolean isInstallApp(String packageName) {
        Log.info("isInstallApp " + packageName);
        return false;
    }

    public static void startApp(String packageName, String activity) {
        Log.info("startApp " + packageName + " " + activity);
    }

    public static void downloadPkgByUrl(String url, boolean forced) {
        Log.info("downloadPkgByUrl " + url + (forced ? " (forced)" : ""));
    }

    public static void showWebView(String page, int x, int y, int width, int height) {
        Log.info("showWebView " + page + " at " + x + "," + y + " size " + width + "x" + height);
    }

    public static void cleanWebView() {
        Log.info("cleanWebView");
    }
}
