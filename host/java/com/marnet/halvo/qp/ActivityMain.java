package com.marnet.halvo.qp;

/** The app's one activity: it starts and ends the game, and tells it when the network changes. */
public final class ActivityMain {
    private static final ActivityMain CURRENT = new ActivityMain();
    private static volatile boolean reportsConnectivity;

    private ActivityMain() {}

    public static ActivityMain current() {
        return CURRENT;
    }

    public static void registerConnChangeBroadcast() {
        reportsConnectivity = true;
    }

    public static void unregisterConnChangeBroadcast() {
        reportsConnectivity = false;
    }

    public void onCreate() {
        nativeInit();
    }

    public void onDestroy() {
        nativeDestroy();
    }

    public void onConnectivityChanged(int networkCode) {
        if (reportsConnectivity) {
            nativeChangeNetworkInfo(networkCode);
        }
    }

    public native int nativeGetChannel();

    public native void nativeOnVideoFinish();

    private native void nativeChangeNetworkInfo(int networkCode);

    private native void nativeInit();

    private native void nativeDestroy();
}
