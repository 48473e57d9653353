package com.marnet.halvo.desktop;

import com.marnet.halvo.qp.ActivityMain;
import com.marnet.pelm.desktop.SdkWarmUp;

/** The phone that the desktop stands in for. The native host switches it on and off, and plays its world. */
public final class Device {
    private static final int NETWORK_WIFI = 8;

    private static volatile int width;
    private static volatile int height;
    private static volatile int player;
    private static volatile int networkCode = NETWORK_WIFI;

    private Device() {}

    /** Loads the game's library and starts its activity, and readies the platform's login beside it. */
    public static void start(
        String library, int screenWidth, int screenHeight, int playerNumber, boolean realTime) {
        width = screenWidth;
        height = screenHeight;
        player = playerNumber;
        if (realTime) {
            Ticker.followRealTime();
        }
        System.load(library);
        ActivityMain.current().onCreate();
        SdkWarmUp.start();
    }

    /** No Java thread calls the game once this has returned. */
    public static void stop() throws InterruptedException {
        Ticker.stop();
        ActivityMain.current().onDestroy();
    }

    public static void setNetworkCode(int code) {
        networkCode = code;
        Ticker.once(0, () -> ActivityMain.current().onConnectivityChanged(code));
    }

    /** -1 for no network, 8 for Wi-Fi, and other codes for mobile networks. */
    public static int networkCode() {
        return networkCode;
    }

    public static int width() {
        return width;
    }

    public static int height() {
        return height;
    }

    /** The number of the account that the platform logs in. */
    public static int player() {
        return player;
    }

    /** Lays a picture of the game's resources over the window; "" takes it away. The host provides this. */
    public static native void setCover(String picture);
}
